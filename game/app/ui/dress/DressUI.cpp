/*
 * Draws the outfit window and handles its buttons for hub pages 1 wear, 2 strengthen, 3 revert and
 * 5 breakthrough. A page notice goes to switchPage, which rebuilds the card carousel if the list
 * differs, selects a card and draws the page. The methods share the current page and two card
 * positions, the worn and the selected one, both counted from 1 within that page's list. Buttons
 * check the conditions and send a request; the DressData model changes with the reply, whose event
 * redraws the card and page and updates the formation runtime.
 */
#include "app/ui/dress/DressUI.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/OutfitTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/dress/DressInfoUI.h"
#include "app/ui/dress/DressMsg.h"
#include "app/ui/dress/DressQHPreviewUI.h"
#include "app/ui/dress/DressStars.h"
#include "app/ui/dress/DressTuPoOkUI.h"
#include "app/ui/dress/DressWindowIds.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>

HG_REGISTER_WINDOW(DressUI);

namespace {

using dress::DressRecord;

// Names the entries of LevelCfg::attr by position, so the order has to stay the same as there.
constexpr std::array<const char*, 4> kDressStrengKeys = {"atk", "maxhp", "def", "mdef"};
// Breakthrough values are looked up by key, but the order still fixes which line of the page each
// one fills; the fifth goes to the total line.
constexpr std::array<const char*, 5> kDressTupoKeys = {"atk", "maxhp", "def", "mdef", "mdefpercent"};
constexpr engine::Color4B kDressNormal{124, 92, 65, 255};
constexpr engine::Color4B kDressMaterial{104, 52, 19, 255};
constexpr engine::Color4B kDressRed{255, 0, 0, 255};
constexpr engine::Color4B kDressWhite{255, 255, 255, 255};

// Adds full opacity, since the shared quality table gives colours without an alpha value.
engine::Color4B dressQualityColour(std::int64_t colour) {
    const Color3B c = GlobaVar::qualityColor(static_cast<int>(colour));
    return {c.r, c.g, c.b, 255};
}

std::string dressNumber(double value) {
    return std::to_string(engine::saturatingWhole(value));
}

// A breakthrough value: the fifth key is a percentage.
std::string dressTupoValue(const dress::LevelCfg& cfg, std::size_t row) {
    // Level 0 is the state before the first breakthrough and has no attributes. The fifth line
    // then also reads "0", without a percent sign.
    if (cfg.level == 0) {
        return "0";
    }
    const auto found = cfg.tupoAttr.find(kDressTupoKeys[row]);
    const double value = found == cfg.tupoAttr.end() ? 0 : found->second;
    // The small addition makes up for binary fractions. A stored 0.29 times 100 gives
    // 28.999999999999996, which would turn into 28 when cut to a whole number; with it the line
    // reads 29%.
    return row == 4 ? dressNumber(value * 100 + 1e-9) + "%" : dressNumber(value);
}

std::string dressVertical(const std::string& text) {
    // One character per line; the texts are UTF-8.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, otherwise four. A Chinese character starting with 0xE6 is thus
        // taken as three bytes and never split. If the text ends inside a character, substr stops
        // at the end and the loop finishes.
        const std::size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The break goes before each character but the first, so the result has no empty line at
        // either end.
        if (!out.empty()) {
            out += "\n";
        }
        out += text.substr(i, width);
        i += width;
    }
    return out;
}

// A card's stars and the breakthrough page's.
template <class Star>
void dressSetStars(const std::array<Star, 5>& images, std::int64_t colour, std::int64_t level) {
    const std::array<std::string, 5> row = dress::starRow(colour, level);
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i]->setVisible(!row[i].empty());
        // An empty name stands for a hidden star and must not be loaded as a texture. A star shown
        // again later gets its picture anew here.
        if (!row[i].empty()) {
            images[i]->loadTexture(row[i]);
        }
    }
}

}  // namespace

void DressUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::DRESS_NOTIFY_PAGETYPE& asked) { switchPage(asked.page); });
    registMember<&DressUI::onWornChanged>();
    registMember<&DressUI::onStrengthened>();
    registMember<&DressUI::onBrokenThrough>();
    registMember<&DressUI::onReverted>();
    // The set of outfits or their state has changed: the model is refreshed first, then the page
    // is built again from it.
    registEvent(EVT::DRESS_UPDATE_CHANGE, EventHandler([this](const EventArgs&) {
                    DressData::get().refreshData();
                    const int page = curPageType_;
                    // Page 0 matches no list, so switchPage cannot take its short way for pages 2
                    // and 3 and has to rebuild the cards. Without this, a change seen on page 2
                    // would leave the old cards standing.
                    curPageType_ = 0;
                    switchPage(page);
                }),
                this);
    registEvent([this](const evt::UPDATE_PRO& changed) {
        // The bind amount decides whether the cost on page 2 is red, so that page is redrawn when
        // the amount changes. A notice without a field list is passed over.
        if (changed.fields && curPageType_ == 2 &&
            std::find(changed.fields->begin(), changed.fields->end(), TopBarUI::BIND) !=
                changed.fields->end()) {
            drawPage();
        }
    });
}

void DressUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* base = binder.need<engine::Node>("//Panel_attr_base");
    WidgetBinder baseRows = binderFor(*base, "base rows");
    auto* streng = binder.need<engine::Node>("//Panel_attr_streng");
    WidgetBinder strengRows = binderFor(*streng, "strengthen rows");
    // These are the name parts used in the layout. They differ from the attribute keys ("ph"
    // stands where the key is "maxhp"), but the positions are the same as in the key tables.
    constexpr std::array<const char*, 4> rows = {"atk", "ph", "def", "mdef"};
    // Bound before the other widgets because each skill icon is looked up inside its own button
    // further down.
    const auto skillButtons = refsOf<engine::ui::Widget, 4>([&](std::size_t i) -> engine::ui::Widget& {
        return binder.onClickRef<engine::ui::Widget>("//Button_skill" + std::to_string(i + 1),
                                                     [this, i] { showSkill(i); });
    });
    Widgets w{
        .pageWear = binder.ref<engine::Node>("//Image_attr"),
        .pageStreng = binder.ref<engine::Node>("//Panel_streng"),
        .pageRevert = binder.ref<engine::Node>("//Image_huanyuan"),
        .pageTupo = binder.ref<engine::Node>("//Panel_tupo"),
        .scroll = binder.ref<engine::Node>("//Panel_scroll"),
        .cardModel = binder.ref<engine::Node>("//Panel_pageItem"),
        .role = binder.onClickRef<engine::ui::Widget>(
            "//Image_role",
            [this] {
                // Looked up at the moment of the touch, so it is the card selected then. The own
                // look has no detail window to open.
                const DressRecord* record = selected();
                if (record != nullptr && !record->ownLook) {
                    showUI(eUI::UI_DressInfo, DressInfoUI::Args{.dressid = record->dressid});
                }
            }),
        .timePanel = binder.ref<engine::Node>("//Panel_left_time"),
        .timeLeft = binder.ref<engine::ui::Text>("//Text_time_left"),
        .get = binder.onClickRef<engine::ui::Widget>("//Button_get",
                                                     [this] {
                                                         if (const DressRecord* record = selected()) {
                                                             openSources(*record);
                                                         }
                                                     }),
        .save = binder.onClickRef<engine::ui::Widget>("//Button_save", [this] { wear(); }),
        .nameBox = binder.ref<engine::Node>("//Panel_GeneralInfo"),
        .shortName = binder.ref<engine::ui::Text>("//Text_descInfoTitle"),
        .desc = binder.ref<engine::ui::Text>("//Label_DescInfo"),
        .attrPanel = binder.ref<engine::Node>("//Panel_attr"),
        .ownLookPanel = binder.ref<engine::Node>("//Panel_mainPlayerShow"),
        .baseTitle = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            return baseRows.ref<engine::ui::Text>("//Text_attr_title_" + std::to_string(i + 1));
        }),
        .baseValue = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            return baseRows.ref<engine::ui::Text>("//Text_attr_value_" + std::to_string(i + 1));
        }),
        .strengTitle = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return strengRows.ref<engine::ui::Text>("//Text_attr_title_" + std::to_string(i + 1));
        }),
        .strengValue = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return strengRows.ref<engine::ui::Text>("//Text_attr_value_" + std::to_string(i + 1));
        }),
        .skillButtons = skillButtons,
        .skillIcons = refsOf<engine::ui::ImageView, 4>([&](std::size_t i) -> engine::ui::ImageView& {
            return binderFor(skillButtons[i], "skill " + std::to_string(i + 1))
                .ref<engine::ui::ImageView>("//Image_skill");
        }),
        .skillPopup = binder.ref<engine::Node>("//Panel_skillInfoMove"),
        .skillName = binder.ref<engine::ui::Text>("//Text_skillName"),
        .skillDesc = binder.ref<engine::ui::Text>("//Text_skillDesc"),
        .skillLimit = binder.ref<engine::ui::Text>("//Text_skillDesc_limitLevel"),
        .strengCur = binder.ref<engine::ui::Text>("//Text_Streng_curLevel"),
        .strengNext = binder.ref<engine::ui::Text>("//Text_Streng_nextLevel"),
        .strengCurValues = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            // Builds names such as Text_atk_value_cur; the matching next-level label ends in
            // _next.
            return binder.ref<engine::ui::Text>(std::string("//Text_") + rows[i] + "_value_cur");
        }),
        .strengNextValues = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>(std::string("//Text_") + rows[i] + "_value_next");
        }),
        .talentTitle = binder.ref<engine::ui::Text>("//Text_skill_streng_title"),
        .talentName = binder.ref<engine::ui::Text>("//Text_skill_streng_name"),
        .strengBind = binder.ref<engine::ui::Text>("//Text_hunbi_value"),
        .strengEssence = binder.ref<engine::ui::Text>("//Text_wuhunjh_value"),
        .preview = binder.onClickRef<engine::ui::Widget>(
            "//Button_qhPreview",
            [this] {
                if (const DressRecord* record = selected()) {
                    showUI(eUI::UI_DressQHPreview, DressQHPreviewUI::Args{.dressid = record->dressid});
                }
            }),
        .revertLevel = binder.ref<engine::ui::Text>("//Text_cn_level_value"),
        .revertCost = binder.ref<engine::ui::Text>("//Text_bind_value"),
        // The fifth line is the total.
        .tupoCur = refsOf<engine::ui::Text, 5>([&](std::size_t i) -> engine::ui::Text& {
            // The name list has four parts, so index 4 falls through to the total label and does
            // not read past the list.
            return binder.ref<engine::ui::Text>(i < rows.size()
                                                    ? std::string("//Text_") + rows[i] + "_value_topo_cur"
                                                    : "//Text_mdef_value_topoall_cur");
        }),
        .tupoNext = refsOf<engine::ui::Text, 5>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>(i < rows.size()
                                                    ? std::string("//Text_") + rows[i] + "_value_topo_next"
                                                    : "//Text_mdef_value_topoall_next");
        }),
        .starsLeft = refsOf<engine::ui::ImageView, 5>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_star_left_topo_" + std::to_string(i + 1));
        }),
        .starsRight = refsOf<engine::ui::ImageView, 5>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_star_right_topo_" + std::to_string(i + 1));
        }),
        .tupoBottom = binder.ref<engine::Node>("//Panel_topo_bottom"),
        .tupoRight = binder.ref<engine::Node>("//Panel_right"),
        .tupoMax = {binder.ref<engine::Node>("//Text_tupo_manji_1"),
                    binder.ref<engine::Node>("//Text_tupo_manji_2")},
        .materialName = {binder.ref<engine::ui::Text>("//Text_topodaoju_name"),
                         binder.ref<engine::ui::Text>("//Text_toposuipian_name")},
        .materialCount = {binder.ref<engine::ui::Text>("//Text_topodaoju_value"),
                          binder.ref<engine::ui::Text>("//Text_chuanchensuipian_value")},
        .tupoBind = binder.ref<engine::ui::Text>("//Text_hunbi_topo_value"),
    };
    // The model card serves as the pattern for cloning and is never shown itself; rebuildCarousel
    // makes each clone visible.
    w.cardModel->setVisible(false);
    binder.onClick<engine::ui::Widget>("//Button_Desc", [this] {
        // The button toggles the box around the text, so a second touch closes it. selectCard
        // closes it too.
        widgets_->desc->getParent()->setVisible(!widgets_->desc->getParent()->isVisible());
    });

    binder.onClick<engine::ui::Widget>("//Button_streng", [this] { strengthen(); });
    binder.onClick<engine::ui::Widget>("//Button_huanyuan", [this] { revertPreview(); });
    binder.onClick<engine::ui::Widget>("//Button_topo", [this] { breakthrough(); });

    // The click handlers above read widgets_, so it has to be filled before any of them can run.
    // The lines below go on using w, which refers to the same nodes.
    widgets_ = w;
    for (engine::Node* page : {w.pageWear, w.pageStreng, w.pageRevert, w.pageTupo}) {
        page->setVisible(false);
    }
    w.skillPopup->setVisible(false);
    w.desc->getParent()->setVisible(false);
    w.timePanel->setVisible(false);
    // Checks the remaining time of the selected outfit once a second. The timer hangs on the
    // scroll node, and teardown removes it there.
    w.scroll->schedule([this](double) { tickTime(); }, 1);
}

void DressUI::teardown() {
    widgets_->scroll->unscheduleAll();
}

void DressUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    drawPage();
}

// Looks the record up afresh from the selected position and page at each call, so a refreshed
// model is picked up. Callers must expect null, as the page may be unset or its list empty.
const DressRecord* DressUI::selected() const {
    return DressData::get().getDataByIndex(curSelDressIndex_, curPageType_);
}

// Moves the window to a page. The work depends on the order here: the worn position first, then
// the page and the cards, and last the buttons, the text and the worn effect, which all read what
// came before.
void DressUI::switchPage(int page) {
    DressData& model = DressData::get();
    // Tab 4 belongs to the atlas window. The notice reaches this window as well, and it keeps its
    // page and selection unchanged.
    if (page == 4) {
        return;
    }
    if (page != 1 && page != 2 && page != 3 && page != 5) {
        return;
    }
    // The position is specific to the page's list, so it is worked out again for each page. It
    // stays empty if the worn outfit is not in that list.
    curDressIndex_ = model.getIndexByDressID(model.getCurDressID(), page);
    // Strengthen and revert show the same outfits. Going between them keeps the cards and the
    // player's selection, so an outfit picked for strengthening is still picked on the revert
    // page.
    const bool sharedList = (page == 2 || page == 3) && (curPageType_ == 2 || curPageType_ == 3);
    if (sharedList) {
        curPageType_ = page;
        widgets_->nameBox->setVisible(page == 3);
        drawPage();
    } else {
        if (page == 1) {
            // Opens on the worn outfit, or on the first card if the list does not have it.
            curSelDressIndex_ = curDressIndex_.value_or(1);
        } else if (page == 5) {
            curSelDressIndex_ = curDressIndex_.value_or(1);
        } else {
            // On pages 2 and 3 a player who wears none of the listed outfits starts on a position
            // the model picks at random.
            curSelDressIndex_ = curDressIndex_.value_or(model.getRandomIndex(page));
        }
        // Must be set before the rebuild, since both the list of ids and selected() depend on it.
        curPageType_ = page;
        rebuildCarousel();
    }
    widgets_->preview->setVisible(page == 2);
    setButtons();
    if (const DressRecord* record = selected()) {
        widgets_->desc->setString(record->desc);
    }
    // Comes after the rebuild because new cards start with the effect off. Positions count from 1
    // and the loop from 0, hence the + 1; with no worn position every effect goes off.
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i].effect->setVisible(curDressIndex_ && *curDressIndex_ == i + 1);
    }
}

// Redraws just the badge and stars of one card, so that a level change does not need a new
// carousel.
void DressUI::drawCardLevels(Card& card, const DressRecord& record) {
    const bool owned = DressData::get().isHaveByDressID(record.dressid) && !record.ownLook;
    card.levelBadge->setVisible(owned);
    card.level->setString(std::to_string(record.strengthenLevel()));
    // Breakthrough starts at colour 5, so lower colours show no stars even when owned.
    const bool stars = owned && record.color >= 5;
    // All five are hidden first, as the stars are not drawn at all for an outfit that is not owned
    // or has a low colour. For an owned orange one at level 2, images 2 and 3 are then lit, 4 is
    // grey, and 1 and 5 stay hidden.
    for (engine::ui::ImageView* star : card.stars) {
        star->setVisible(false);
    }
    if (stars) {
        dressSetStars(card.stars, record.color, record.breakthroughLevel());
    }
}

// Throws away all cards and makes new ones for the current page, then selects one of them.
// curPageType_, curDressIndex_ and curSelDressIndex_ must already hold the values for the new
// page.
void DressUI::rebuildCarousel() {
    // The nodes are taken off the scroll panel before the list is cleared; clearing alone would
    // leave the old cards on the screen, since their parent still holds them.
    for (Card& card : cards_) {
        card.node->removeFromParent();
    }
    cards_.clear();
    const std::vector<std::int64_t>& ids = DressData::get().listIds(curPageType_);
    const float width = widgets_->cardModel->getContentSize().width;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const DressRecord* record = DressData::get().getDataByDressID(ids[i]);
        if (record == nullptr) {
            continue;
        }
        engine::Node::Ptr node = widgets_->cardModel->clone();
        node->setVisible(true);
        // Cards lie side by side with a gap of 5. At a width of 120 the third card (i = 2) starts
        // at 250.
        node->setPosition(static_cast<float>(i) * (width + 5), widgets_->cardModel->getPosition().y);
        widgets_->scroll->addChild(node);
        WidgetBinder part = binderFor(*node, "card " + std::to_string(i + 1));
        Card card{
            .node = node,
            .picture = part.onClickRef<engine::ui::ImageView>("//Image_31", [this, i] { selectCard(i + 1); }),
            .name = part.ref<engine::ui::Text>("//Text_dressname"),
            .levelBadge = part.ref<engine::Node>("//Image_2"),
            .level = part.ref<engine::ui::Text>("//Text_qhLevel"),
            .worn = part.ref<engine::Node>("//Text_chuancheng"),
            .effect = part.ref<engine::Node>("//Panel_effect"),
            .stars = refsOf<engine::ui::ImageView, 5>([&](std::size_t s) -> engine::ui::ImageView& {
                return part.ref<engine::ui::ImageView>("//Image_star" + std::to_string(s + 1));
            }),
        };
        card.dressid = record->dressid;
        card.picture->loadTexture(record->ball);
        const bool owned = DressData::get().isHaveByDressID(record->dressid);
        // Outfits the player does not own stay in the list but are greyed, so they can be selected
        // and their sources opened.
        GlobalFun::SetImageViewGray(card.picture, nullptr, !owned);
        card.name->setVisible(!record->ownLook);
        card.name->setString(record->name);
        // From colour 8 on the name runs a tint animation instead of having one fixed colour.
        if (record->color >= 8) {
            GlobalFun::setLableTintAction(card.name);
        } else {
            card.name->setTextColor(dressQualityColour(record->color));
        }
        drawCardLevels(card, *record);
        // Page 5 shows no worn marker.
        card.worn->setVisible(false);
        card.effect->setVisible(false);
        cards_.push_back(std::move(card));
    }
    if (curPageType_ != 5) {
        markWorn(curDressIndex_);
    }
    // Brings the selection back into the list if it has become shorter: position 7 with 5 cards
    // gives 5. The inner max keeps the upper bound at 1 or more, which std::clamp needs; with no
    // cards, selectCard gets 1 and returns.
    selectCard(std::clamp<std::size_t>(curSelDressIndex_, 1, std::max<std::size_t>(1, cards_.size())));
}

// Marks at most one card. An empty position takes the marker off every card, and an outfit that is
// not owned gets none even at the worn position.
void DressUI::markWorn(std::optional<std::size_t> position) {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const bool owned = DressData::get().isHaveByDressID(cards_[i].dressid);
        cards_[i].worn->setVisible(owned && position && *position == i + 1);
    }
}

// Makes a card the current one and redraws all that depends on it: model, time, buttons, texts and
// page. Touches on a card and rebuildCarousel both come through here.
void DressUI::selectCard(std::size_t index) {
    if (index < 1 || index > cards_.size()) {
        return;
    }
    // Stored before selected() is called, because that reads this position.
    curSelDressIndex_ = index;
    const DressRecord* record = selected();
    if (record == nullptr) {
        return;
    }
    drawModel(*record);
    // Called at once so that the time left does not lag up to a second behind the new card.
    tickTime();
    setButtons();
    // The skill popup and the description belong to the outfit selected before, so both are
    // closed. Resetting skillShown_ lets the next touch on the same slot open the popup again.
    widgets_->skillPopup->setVisible(false);
    skillShown_.reset();
    widgets_->desc->getParent()->setVisible(false);
    // The own look leaves the old text in place, which is not seen because the name box is hidden
    // for it below.
    if (!record->ownLook) {
        widgets_->shortName->setString(dressVertical(record->shortName));
    }
    // The strengthen and breakthrough pages do without the name box.
    const bool nameBox = (curPageType_ == 1 || curPageType_ == 3) && !record->ownLook;
    widgets_->nameBox->setVisible(nameBox);
    drawPage();
}

void DressUI::setButtons() {
    const DressRecord* record = selected();
    // Without a record there is nothing to get or to wear, so neither button may stay from the
    // card before.
    if (record == nullptr) {
        widgets_->get->setVisible(false);
        widgets_->save->setVisible(false);
        return;
    }
    const bool owned = DressData::get().isHaveByDressID(record->dressid);
    // The two buttons exclude each other: an outfit not owned offers its sources, while an owned
    // one can be worn, on page 1 and if it is not worn already.
    widgets_->get->setVisible(!owned);
    widgets_->save->setVisible(curPageType_ == 1 && owned &&
                               record->dressid != DressData::get().getCurDressID());
}

// Puts the outfit's figure on the stage, sized by its own factor and dimmed unless it is the worn
// one.
void DressUI::drawModel(const DressRecord& record) {
    GlobalFun::setHeroModle(widgets_->role, record.modelid);
    // A missing factor of 0, or a negative one, counts as 1. A factor of 1.5 gives 0.6 on a wide
    // scene and 0.9 otherwise.
    const float scale =
        static_cast<float>((GlobalFun::isWideScene() ? 0.4 : 0.6) * (record.scale > 0 ? record.scale : 1));
    widgets_->role->setScale(scale);
    GlobalFun::breatheAniEx(widgets_->role, scale);
    // The worn outfit stands at full strength, others at 120 of 255. onWornChanged sets the full
    // value again after a change.
    widgets_->role->setOpacity(record.dressid == DressData::get().getCurDressID() ? 255 : 120);
}

// Shows how long the selected timed outfit still lasts. It runs each second and also right after a
// card is selected.
void DressUI::tickTime() {
    // Hidden first, so every early return below leaves no time from another outfit on the screen.
    widgets_->timePanel->setVisible(false);
    const DressRecord* record = selected();
    if (record == nullptr || record->ownLook) {
        return;
    }
    const std::optional<OwnedDress> entry = LineupServices::get().ownedDress(record->dressid);
    // Outfits that are not owned, and those of a kind other than the timed one, have no end to
    // count down to.
    if (!entry || entry->mtype != kTimedDressKind) {
        return;
    }
    // Compared with the server's time and not the device clock, as the end time is an entry of the
    // lineup data.
    const std::int64_t left = entry->endtime - GlobalFun::getServerTime();
    if (left > 0) {
        widgets_->timePanel->setVisible(true);
        widgets_->timeLeft->setString(GlobalFun::changeCDStr(left));
    } else if (left == 0) {
        // On the second it runs out, the model is refreshed and the page built again. Past that
        // moment the difference is negative and the panel just stays hidden, so the rebuild is not
        // repeated on every tick.
        DressData::get().refreshData();
        const int page = curPageType_;
        // As with DRESS_UPDATE_CHANGE above, 0 forces the full rebuild instead of the short way
        // between pages 2 and 3.
        curPageType_ = 0;
        switchPage(page);
    }
}

// Shows the panel of the current page, hides the other three and fills the visible one from the
// selected record. It changes no selection, so it can be called after any change of data.
void DressUI::drawPage() {
    widgets_->pageWear->setVisible(curPageType_ == 1);
    widgets_->pageStreng->setVisible(curPageType_ == 2);
    widgets_->pageRevert->setVisible(curPageType_ == 3);
    widgets_->pageTupo->setVisible(curPageType_ == 5);
    const DressRecord* record = selected();
    // The panels have been switched by now; without a record the page just keeps its former texts.
    if (record == nullptr) {
        return;
    }
    switch (curPageType_) {
        case 1:
            drawWearPage(*record);
            break;
        case 2:
            drawStrengthenPage(*record);
            break;
        case 3:
            drawRevertPage(*record);
            break;
        case 5:
            drawBreakthroughPage(*record);
            break;
        default:
            break;
    }
}

// Fills the wear page: up to four skills, then either the own-look panel or the attributes of the
// outfit.
void DressUI::drawWearPage(const DressRecord& record) {
    for (std::size_t i = 0; i < widgets_->skillButtons.size(); ++i) {
        const bool has = i < record.skill.size();
        widgets_->skillButtons[i]->setVisible(has);
        if (!has) {
            continue;
        }
        widgets_->skillIcons[i]->loadTexture(record.skill[i].icon);
        // The third and fourth skills open at set strengthen levels; the first two need 0 and are
        // thus open from the start. showSkill uses the same rule for its text, so both places must
        // change together.
        const std::int64_t needed = i == 2   ? DressData::activeHJLevel
                                    : i == 3 ? DressData::activeCHJLevel
                                             : 0;
        // A skill not yet open is grey but can still be touched, and the popup then names the
        // level it needs. The own look has no strengthen level, so its skills are never greyed.
        GlobalFun::SetImageViewGray(widgets_->skillIcons[i], nullptr,
                                    !record.ownLook && record.strengthenLevel() < needed);
    }
    widgets_->ownLookPanel->setVisible(record.ownLook);
    widgets_->attrPanel->setVisible(!record.ownLook);
    if (record.ownLook) {
        return;
    }
    const auto shown = GlobalFun::getAttributeShowValue(record.addvalue);
    // If an outfit raises both defences, either one is titled with the general word for defence.
    // With just one of them, the title is that attribute's own name.
    const bool bothDefences = record.addvalue.contains("def") && record.addvalue.contains("mdef");
    std::size_t row = 0;
    for (const auto& [key, text] : shown) {
        // The layout has two base lines, so further attributes are left out.
        if (row >= 2) {
            break;
        }
        const bool defence = bothDefences && (key == "def" || key == "mdef");
        widgets_->baseTitle[row]->setString(defence ? "防御" : GlobalFun::ProtyName(key));
        widgets_->baseValue[row]->setString(text);
        ++row;
    }
    // The line's parent stays visible and just the unused labels are hidden. Row holds the number
    // of lines filled: with 1, the second title and value disappear.
    for (std::size_t i = 0; i < 2; ++i) {
        widgets_->baseTitle[i]->getParent()->setVisible(true);
        widgets_->baseTitle[i]->setVisible(i < row);
        widgets_->baseValue[i]->setVisible(i < row);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        widgets_->strengTitle[i]->setString(GlobalFun::ProtyName(kDressStrengKeys[i]));
        // Relies on the strengthen step holding all four attributes for an outfit that is not the
        // own look.
        widgets_->strengValue[i]->setString(dressNumber(record.curQHLevelCfg.attr[i]));
    }
}

// Opens the popup for a skill slot, counted from 0. Touching the open slot again closes it, while
// another slot replaces the text.
void DressUI::showSkill(std::size_t slot) {
    const DressRecord* record = selected();
    if (record == nullptr || slot >= record->skill.size()) {
        return;
    }
    // The visible check matters as well as the slot: a remembered slot alone does not prove that
    // the popup is still open.
    if (skillShown_ == slot && widgets_->skillPopup->isVisible()) {
        widgets_->skillPopup->setVisible(false);
        skillShown_.reset();
        return;
    }
    skillShown_ = slot;
    const dress::SkillEntry& entry = record->skill[slot];
    widgets_->skillName->setString(entry.name);
    widgets_->skillDesc->setString(entry.desc);
    const std::int64_t needed = slot == 2   ? DressData::activeHJLevel
                                : slot == 3 ? DressData::activeCHJLevel
                                            : 0;
    // The notice appears just for the third or fourth skill of an outfit below the needed level;
    // at exactly that level it is gone.
    const bool limited = !record->ownLook && needed > 0 && record->strengthenLevel() < needed;
    widgets_->skillLimit->setVisible(limited);
    if (limited) {
        widgets_->skillLimit->setString(GlobalFun::getConsStr(kTextSkillLimit, needed));
    }
    widgets_->skillPopup->setVisible(true);
}

// Compares the current strengthen step with the next and shows what the next one costs, in red
// where the player has too little.
void DressUI::drawStrengthenPage(const DressRecord& record) {
    if (curPageType_ != 2) {
        return;
    }
    widgets_->strengCur->setString("强化" + GlobalFun::getConsStr(kTextLevel, record.curQHLevelCfg.level));
    widgets_->strengNext->setString("强化" + GlobalFun::getConsStr(kTextLevel, record.nextQHLevelCfg.level));
    if (const dress::Talent* talent = record.nextTalent()) {
        widgets_->talentName->setString("【" + talent->name + "】");
        widgets_->talentTitle->setString("战魄" + std::to_string(talent->level) + "级开启：");
    }
    for (std::size_t i = 0; i < 4; ++i) {
        widgets_->strengCurValues[i]->setString(dressNumber(record.curQHLevelCfg.attr[i]));
        widgets_->strengNextValues[i]->setString(dressNumber(record.nextQHLevelCfg.attr[i]));
    }
    // A step stores what it costs to reach it, so the price of the next strengthening is in
    // nextQHLevelCfg and not in the current one.
    const auto bind = static_cast<double>(record.nextQHLevelCfg.bind);
    widgets_->strengBind->setString(GlobalFun::GetWan(bind));
    widgets_->strengBind->setTextColor(PlayerData::get().getBind() < bind ? kDressRed : kDressNormal);
    const auto held =
        static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::nomalcom, gamedata::ITEM_ID_SZJH));
    widgets_->strengEssence->setString(GlobalFun::getConsStr(kTextHeld, held, record.nextQHLevelCfg.item));
    // Holding exactly the needed amount is enough: 20 of 20 is normal, 19 of 20 is red.
    widgets_->strengEssence->setTextColor(held < record.nextQHLevelCfg.item ? kDressRed : kDressNormal);
}

// Shows the level that would be given up and the fixed price, which is paid in unbind and not in
// bind as the other two pages are.
void DressUI::drawRevertPage(const DressRecord& record) {
    widgets_->revertLevel->setString(std::to_string(record.strengthenLevel()));
    widgets_->revertCost->setString(dressNumber(kRevertCost));
    widgets_->revertCost->setTextColor(PlayerData::get().getUnbind() < kRevertCost ? kDressRed : kDressWhite);
}

void DressUI::drawBreakthroughPage(const DressRecord& record) {
    // Outfits below colour 5 have no breakthrough steps, so there is nothing to read for them.
    if (curPageType_ != 5 || !record.curTuPoLevelCfg) {
        return;
    }
    const dress::LevelCfg& cur = *record.curTuPoLevelCfg;
    for (std::size_t i = 0; i < 5; ++i) {
        widgets_->tupoCur[i]->setString(dressTupoValue(cur, i));
    }
    dressSetStars(widgets_->starsLeft, record.color, cur.level);
    // The top level depends on the colour. Once it is reached, the costs and the right side give
    // way to the two top-level labels.
    const bool atMax = cur.level >= gamedata::outfitMaxBreakthrough(record.color);
    widgets_->tupoBottom->setVisible(!atMax);
    widgets_->tupoRight->setVisible(!atMax);
    for (engine::Node* label : widgets_->tupoMax) {
        label->setVisible(atMax);
    }
    // The right side and the costs need a next step; at the top level there is none to draw.
    if (atMax || !record.nextTuPoLevelCfg) {
        return;
    }
    const dress::LevelCfg& next = *record.nextTuPoLevelCfg;
    for (std::size_t i = 0; i < 5; ++i) {
        widgets_->tupoNext[i]->setString(dressTupoValue(next, i));
    }
    dressSetStars(widgets_->starsRight, record.color, next.level);
    // The page has two material places. If a step asks for one material, the second place is
    // blanked so that it does not show that of the outfit before.
    for (std::size_t m = 0; m < 2; ++m) {
        if (m >= next.items.size()) {
            widgets_->materialName[m]->setString("");
            widgets_->materialCount[m]->setString("");
            continue;
        }
        const gamedata::RewardRecord& cost = next.items[m];
        widgets_->materialName[m]->setString(GlobalFun::getRewardUiInfo(cost.enctype, cost.id).name);
        const auto held =
            static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::nomalcom, cost.id));
        // Reads as held over needed: with 3 held and 10 needed it is "3/10" in red.
        widgets_->materialCount[m]->setString(std::to_string(held) + "/" + std::to_string(cost.num));
        widgets_->materialCount[m]->setTextColor(held < cost.num ? kDressRed : kDressMaterial);
    }
    const auto bind = static_cast<double>(next.bind);
    widgets_->tupoBind->setString(GlobalFun::GetWan(bind));
    widgets_->tupoBind->setTextColor(PlayerData::get().getBind() < bind ? kDressRed : kDressNormal);
}

// Opens the list of places where the outfit can be got. It is asked for by comid, not by dressid.
// The get button uses it, and so do the three development buttons for an outfit not owned.
void DressUI::openSources(const DressRecord& record) {
    showUI(
        eUI::UI_DropinfoAcquire,
        DropinfoAcquireUI::Args{.defineid = record.comid, .showType = ItemShowType::dress, .rewardType = 0});
}

// Just sends the request. The markers and buttons change when DRESS_UPDATE_STATUS arrives, so a
// refused request leaves the window as it was. The own look is not held back here, as wearing
// outfit 0 is a valid request.
void DressUI::wear() {
    if (const DressRecord* record = selected()) {
        DressMsg::SendC2S_FormationUpDressPacket(static_cast<std::uint32_t>(record->dressid));
    }
}

// Checks from the cheapest reason to the last: own look, ownership, level cap, bind, essence. The
// first that fails ends the call, so the request goes out when all of them hold.
void DressUI::strengthen() {
    const DressRecord* record = selected();
    if (record == nullptr || record->ownLook) {
        return;
    }
    if (!DressData::get().isHaveByDressID(record->dressid)) {
        openSources(*record);
        return;
    }
    // The strengthen level may go up to twice the player level. At player level 30, an outfit at
    // 59 can still be raised; at 60 the tip appears.
    if (record->strengthenLevel() >= 2 * PlayerData::get().getLevel()) {
        GlobalFun::showTips(kTextCap);
        return;
    }
    if (!PlayerData::get().isGoodsEnough(RewardType::bind, static_cast<double>(record->nextQHLevelCfg.bind),
                                         true)) {
        return;
    }
    if (!InventoryData::get().ItemEnough(ItemShowType::nomalcom, gamedata::ITEM_ID_SZJH,
                                         record->nextQHLevelCfg.item)) {
        return;
    }
    DressMsg::SendCS_FormationQhDress(static_cast<std::uint32_t>(record->dressid));
}

// Works like strengthen, with the breakthrough step's own limits and costs. The result window
// waits for the reply and opens in onBrokenThrough.
void DressUI::breakthrough() {
    const DressRecord* record = selected();
    // Without a next step, as for colours below 5, there is nothing to ask for and the touch has
    // no effect.
    if (record == nullptr || record->ownLook || !record->nextTuPoLevelCfg) {
        return;
    }
    if (!DressData::get().isHaveByDressID(record->dressid)) {
        openSources(*record);
        return;
    }
    if (record->breakthroughLevel() >= gamedata::outfitMaxBreakthrough(record->color)) {
        return;
    }
    const dress::LevelCfg& next = *record->nextTuPoLevelCfg;
    if (!PlayerData::get().isGoodsEnough(RewardType::bind, static_cast<double>(next.bind), true)) {
        return;
    }
    // Every material has to be there in full; the first one lacking ends the call before anything
    // is sent.
    for (const gamedata::RewardRecord& cost : next.items) {
        if (!GlobalFun::isItemEnough(cost.enctype, cost.id, static_cast<double>(cost.num), true)) {
            return;
        }
    }
    DressMsg::SendCS_FormationTupoDress(static_cast<std::uint32_t>(record->dressid));
    // The light effect starts with the request and does not wait for the reply.
    GlobalFun::showFullLight();
}

// Asks what a revert would give back; nothing is reverted here, as operate 2 is only the question.
// The price is checked beforehand, so a player who cannot pay does not get as far as the preview.
void DressUI::revertPreview() {
    const DressRecord* record = selected();
    if (record == nullptr || record->ownLook) {
        return;
    }
    if (!DressData::get().isHaveByDressID(record->dressid)) {
        openSources(*record);
        return;
    }
    if (!PlayerData::get().isGoodsEnough(RewardType::unbind, kRevertCost, true)) {
        return;
    }
    // An outfit at strengthen level 1 without a breakthrough is in its starting state and gets the
    // tip. Level 1 with one breakthrough still has something to return, so the question is sent.
    if (record->strengthenLevel() > 1 || record->breakthroughLevel() > 0) {
        DressMsg::SendCS_FormationHyDress(static_cast<std::uint32_t>(record->dressid), 2);
    } else {
        GlobalFun::showTips(kTextNothingToRevert);
    }
}

// Moves the worn marks to the new outfit without rebuilding the cards, so the selection and the
// scroll panel stay as they are.
void DressUI::onWornChanged(const evt::DRESS_UPDATE_STATUS& changed) {
    widgets_->save->setVisible(false);
    // Kept in curDressIndex_ for later redraws. If the outfit is not in this page's list the
    // position is empty, and all cards lose their marks.
    const auto position = DressData::get().getIndexByDressID(changed.dressId, curPageType_);
    curDressIndex_ = position;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const bool here = position && *position == i + 1;
        // Outfit 0 is the own look: its card gets the effect but not the worn label.
        cards_[i].worn->setVisible(here && changed.dressId != 0);
        cards_[i].effect->setVisible(here);
    }
    widgets_->role->setOpacity(255);
}

// The reply may arrive after the player has picked another card, so the card is redrawn only if
// the selected outfit is the one strengthened. The page is drawn again in either case.
void DressUI::onStrengthened(const evt::DRESS_STRENG_SUCCESS& done) {
    const DressRecord* record = selected();
    if (record != nullptr && record->dressid == done.dressId && curSelDressIndex_ <= cards_.size()) {
        // The selection counts from 1 and the vector from 0; the check above keeps the index
        // inside the list.
        drawCardLevels(cards_[curSelDressIndex_ - 1], *record);
    }
    drawPage();
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    // The runtime is told what has changed before getruntime is called, so the new level is
    // already in when it works out its values.
    runtime.updateDressStreng();
    runtime.getruntime();
}

void DressUI::onBrokenThrough(const evt::DRESS_TUPO_SUCCESS& done) {
    const DressRecord* record = selected();
    if (record != nullptr && record->dressid == done.dressId) {
        // The window gets its own copy of the record with the breakthrough already applied. Its
        // previous and current steps supply the two sides, and later changes in the model do not
        // touch them.
        showUI(eUI::UI_DressTuPoOk, DressTuPoOkUI::Args{.record = *record});
        if (curSelDressIndex_ <= cards_.size()) {
            drawCardLevels(cards_[curSelDressIndex_ - 1], *record);
        }
    }
    drawPage();
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    runtime.updateDressTuPo();
    runtime.getruntime();
}

void DressUI::onReverted(const evt::DRESS_HUANYUAN_SUCCESS& done) {
    // Announces that the revert is done, so that listeners to this event can close before the
    // returned items are shown.
    EventManager::sendEvent(EVT::DRESS_HUANYUAN_CLOSE);
    showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{done.rewards});
    if (const DressRecord* record = selected()) {
        drawRevertPage(*record);
        if (curSelDressIndex_ <= cards_.size()) {
            drawCardLevels(cards_[curSelDressIndex_ - 1], *record);
        }
    }
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    // A revert can undo both tracks, so both updates are made before the single getruntime call.
    runtime.updateDressStreng();
    runtime.updateDressTuPo();
    runtime.getruntime();
}
