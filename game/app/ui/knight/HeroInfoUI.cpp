/*
 * Shows held heroes, and the battle hidden weapon, as pages of a pager with a scrolling list of
 * sections beneath. init settles the mode and fills data_, build binds the widgets and makes a
 * picture page per entry, and onShow selects the starting page. From then on pageViewEvent does
 * the work for each page turn: it rebuilds the sections from templates, finds the lineup position,
 * draws the values and binds the buttons, in that order. The section list is shared by the pages,
 * so it holds the current page's content alone, and prePageIdx_ stops the same page from being
 * filled twice in a row. Growth buttons close this window and open the growth one.
 */
#include "app/ui/knight/HeroInfoUI.h"
#include "app/ui/knight/KnightSelectPartnerUI.h"
#include "app/ui/knight/KnightShared.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/HeroAwakening.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/enum/AttributeWeight.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightMsg.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/platform/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

HG_REGISTER_WINDOW(KnightInfoUI);
// "sample-hero" is the hero that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(KnightInfoUI, [] { return UIArgs::of(KnightInfoUI::Args{.guid = "sample-hero"}); });

namespace {

using knight::playerLevel;
using knight::qualityIndex;

using namespace HeroInfoSections;

// The values are the positions in kTemplates counted from 1, and getCtrl walks them from kBase to
// kDesc as the display order. Adding or moving a section means changing both lists together:
// kFengshen is 7, the seventh name.
enum Tag : int {
    kBase = 1,
    kSkill,
    kShenci,
    kJuexing,
    kJuexingInfo,
    kJuexingYuanfen,
    kFengshen,
    kJingsheng,
    kHunling,
    kYuanfen,
    kTianfu,
    kDesc,
};
// Entry i is stored in templates_ under tag i + 1, so this order must follow Tag.
constexpr std::array<const char*, 12> kTemplates{
    "Panel_base_info",    "Panel_skill",           "Panel_shenci",   "Panel_juexing",
    "Panel_juexing_info", "Panel_juexing_yuanfen", "Panel_fengshen", "Panel_jingsheng_info",
    "Panel_hunling",      "Panel_yuanfen",         "Panel_tianfu",   "Panel_desc"};
// These tags also start at 1 and so overlap the hero tags, which is why the weapon templates live
// in a map of their own.
constexpr std::array<const char*, 4> kAnqiTemplates{"Panel_base_info", "Panel_skill", "Panel_jinjie",
                                                    "Panel_miaoshu"};
constexpr float kPictureScale = 0.75f;
constexpr float kWeaponScale = 0.8f;
constexpr float kWeaponRise = 100;
constexpr float kSectionPad = 15;
constexpr float kHeaderGap = 8;
constexpr float kWeaponRowHeight = 30;
constexpr float kWeaponColumn = 290;
// Positions, counted from 1, of the two entries in kAnqiTemplates that need their own drawing
// code; the other two are handled by the widgets found in them.
constexpr int kAnqiBase = 1;
constexpr int kAnqiSkill = 2;

engine::Color4B opaque(const Color3B& colour) {
    return {colour.r, colour.g, colour.b, 255};
}

void setEnabled(engine::ui::Button* button, bool enabled) {
    UIExtends::setBtnStateEnable(button, enabled);
}

// A missing attribute shows as "0"; present values are rounded down, not to the nearest.
std::string floorText(const gamedata::AttrMap& attributes, std::string_view key) {
    const auto found = attributes.find(key);
    return std::to_string(engine::floorWhole(found != attributes.end() ? found->second : 0));
}

// Returns a borrowed pointer into the formation runtime's weapon list, or null when the list is
// not there or lacks the uuid. Use it at once and keep the uuid instead, as the button handlers
// do.
const pkt::AQItem* weaponOf(const std::string& uuid) {
    const auto& weapons = FormationRuntimeMgr::get().hiddenWeapons();
    if (!weapons) {
        return nullptr;
    }
    const auto found = weapons->List.find(uuid);
    return found != weapons->List.end() ? &found->second : nullptr;
}

// Empty means that no weapon is in the battle slot or that the weapon data is absent; init takes
// both as no weapon page.
std::string battleWeaponUuid() {
    const auto& weapons = FormationRuntimeMgr::get().hiddenWeapons();
    return weapons ? weapons->UseList[7] : std::string();
}

// Lines stacked under the section's header, the section as high as its content.
void stackLines(engine::Node& section, engine::Node* header, const engine::Node::Ptr& lineTemplate,
                const std::vector<Line>& lines, std::optional<engine::Color4B> litColour,
                std::optional<engine::Color4B> unlitColour, float gap) {
    // Works in two passes, since the section's height is known only after the lines have been
    // wrapped and measured, and positions count from the bottom. With a 30 high header and two
    // lines of 20, the height is 15 + 30 + 8 + 40 + 15 = 108, the lines start at 55 and the last
    // one ends at 15.
    const float width = section.getContentSize().width;
    std::vector<engine::Node::Ptr> made;
    float height = 0;
    for (const Line& line : lines) {
        engine::Node::Ptr node = lineTemplate->clone();
        auto* label = dynamic_cast<engine::ui::Text*>(node.get());
        if (label == nullptr) {
            continue;
        }
        // The 20 taken off the width matches the left margin of 10 used below, leaving the same
        // margin on the right.
        GlobalFun::FitLabelHeight(label, line.text, width - 20);
        // A colour that is not given leaves the template's own colour on the line.
        if (line.lit && litColour) {
            label->setTextColor(*litColour);
        } else if (!line.lit && unlitColour) {
            label->setTextColor(*unlitColour);
        }
        node->setVisible(true);
        // The gap is counted between lines, so the first one adds none.
        height += label->getContentSize().height + (made.empty() ? 0 : gap);
        made.push_back(node);
    }
    const float headerHeight = header != nullptr ? header->getContentSize().height : 0;
    const float total = kSectionPad + headerHeight + kHeaderGap + height + kSectionPad;
    section.setContentSize({width, total});
    // The lines start below the padding, the header and the gap beneath it, the same amounts that
    // went into the total.
    float top = total - kSectionPad - headerHeight - kHeaderGap;
    if (header != nullptr) {
        header->setPosition({header->getPositionX(), total - kSectionPad - headerHeight / 2});
    }
    for (const engine::Node::Ptr& node : made) {
        // Anchoring at the top left corner lets a line be placed by its upper edge, so its height
        // is subtracted after it is placed.
        node->setAnchorPoint({0, 1});
        node->setPosition({10, top});
        top -= node->getContentSize().height + gap;
        section.addChild(node);
    }
}

}  // namespace

void KnightInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    isBoxEquip_ = args_.isBoxEquipEnter;
    // A page position in the arguments marks an opening from the lineup; jumpToGrowth later passes
    // the position on for that case alone.
    isFormation_ = args_.pagePos.has_value();
    pagePos_ = args_.pagePos.value_or(1);
    // In the lineup mode the weapon page depends on whether a weapon is really in the battle slot,
    // not on how the window was opened.
    if (args_.pagePos && args_.isShowDown) {
        isBoxEquip_ = !battleWeaponUuid().empty();
    }
    // Position 7 stands for the weapon here, but its page follows directly after the heroes: with
    // four heroes in battle it is page 5.
    if (args_.pagePos == 7 && args_.isShowDown && args_.isBoxEquipEnter) {
        pagePos_ = static_cast<int>(getBattleHeroCount(false)) + 1;
    }
    // Must come after the flags above, since the list of pages depends on isBoxEquip_.
    initData();
}

void KnightInfoUI::initData() {
    data_.clear();
    const WornAt where = isFormationPartner(args_.guid);
    // Positions from 7 up are reinforcements. A weapon's guid is not judged this way, so the
    // weapon entry is excluded first.
    isYuanJun_ = !args_.isBoxEquipEnter && where.found && where.position >= 7;
    // The lineup mode gives a page per battle hero; the two branches below give a single page for
    // the guid.
    if (args_.isShowDown && !isYuanJun_ && args_.pagePos) {
        const std::size_t count = getBattleHeroCount(false);
        for (std::size_t k = 1; k <= count; ++k) {
            if (bag::HeroPtr hero = getOnePartner(static_cast<int>(k))) {
                data_.push_back({hero, std::nullopt});
            }
        }
        // The weapon has to be the last entry, because onWeaponPage and onShow recognise it by
        // that place.
        if (isBoxEquip_) {
            data_.push_back({nullptr, battleWeaponUuid()});
        }
    } else if (args_.isBoxEquipEnter) {
        data_.push_back({nullptr, args_.guid});
    } else if (bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(args_.guid)) {
        data_.push_back({hero, std::nullopt});
    } else {
        // data_ stays empty in this case, and onShow then returns before selecting a page.
        engine::log::error("hero info of {}, which the inventory does not hold", args_.guid);
    }
    // Gives the opened hero's position a first value; pageViewEvent sets it again for the page it
    // fills.
    updateCurKnightPos(args_.guid);
}

void KnightInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .pager = binder.ref<engine::ui::PageView>("//PageView_knight"),
        .info = binder.ref<engine::ui::ListView>("//ListView_info"),
        .anqiInfo = binder.ref<engine::ui::ListView>("//ListView_anqi_info"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .quality = binder.ref<engine::ui::ImageView>("//ImageView_color"),
        .aptitude = binder.ref<engine::ui::Text>("//Label_zizhi"),
        .occupation = binder.ref<engine::ui::ImageView>("//ImageView_knight_type"),
        .country = binder.ref<engine::ui::ImageView>("//ImageView_country"),
        .anqiType = binder.ref<engine::ui::ImageView>("//Image_anqi_type"),
        .stars = binder.ref<engine::ui::Layout>("//Panel_tianqi"),
        .star = refsOf<engine::ui::ImageView, 7>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_star_" + std::to_string(i + 1));
        }),
        .sound = binder.onClickRef<engine::ui::Button>("//Button_laba", [this] { pressSound(); }),
        .left =
            binder.onClickRef<engine::ui::Button>("//Button_left", [this] { BtnDriveScrollToPage("left"); }),
        .right = binder.onClickRef<engine::ui::Button>("//Button_right",
                                                       [this] { BtnDriveScrollToPage("right"); }),
        .bottom = binder.ref<engine::ui::Layout>("//Panel_btns"),
        .changeCenter = binder.ref<engine::ui::Button>("//Button_change_center"),
        .changeRight = binder.ref<engine::ui::Button>("//Button_change_right"),
        .unload = binder.ref<engine::ui::Button>("//Button_xiexia"),
    };
    auto* page = binder.need<engine::ui::Layout>("//Panel_knight_pic_back");
    // The shared pointer is taken before the node leaves its parent, as removal could otherwise
    // release the last owner and destroy the template.
    pageTemplate_ = page->shared_from_this();
    page->removeFromParent(false);
    // The colour of lit lines is taken from a label in the layout, so it is changed there and not
    // in code.
    activeColor_ = binder.need<engine::ui::Text>("//Text_colorFlag")->getTextColor();
    binder.onClick<engine::ui::Button>("//Button_back", [this] { close(); });
    for (std::size_t i = 0; i < kTemplates.size(); ++i) {
        auto* node = binder.need<engine::ui::Layout>(std::string("//Panel_templates/") + kTemplates[i]);
        // The tag equals the map key, and addSection sets it again on the clone.
        node->setTag(static_cast<int>(i + 1));
        templates_[static_cast<int>(i + 1)] = node->shared_from_this();
    }
    for (std::size_t i = 0; i < kAnqiTemplates.size(); ++i) {
        auto* node =
            binder.need<engine::ui::Layout>(std::string("//Panel_anqi_templates/") + kAnqiTemplates[i]);
        node->setTag(static_cast<int>(i + 1));
        anqiTemplates_[static_cast<int>(i + 1)] = node->shared_from_this();
    }
    // The template panels stay in the layout but hidden; clones are made visible one by one in
    // addSection.
    binder.need<engine::Node>("//Panel_templates")->setVisible(false);
    binder.need<engine::Node>("//Panel_anqi_templates")->setVisible(false);
    // A reinforcement hero is shown on a single page, so there is nothing to turn to even in the
    // mode with the bottom bar.
    const bool arrows = args_.isShowDown && !isYuanJun_;
    w_->left->setVisible(arrows);
    w_->right->setVisible(arrows);
    w_->bottom->setVisible(args_.isShowDown);
    if (args_.isShowDown) {
        // Makes room for the bottom bar while letting the lists overlap it by 15: a bar of 95
        // shortens them by 80. Raising each list by the same amount keeps the upper edge of a
        // bottom-anchored list where it was.
        const float shorten = w_->bottom->getContentSize().height - 15;
        for (engine::ui::ListView* list : {w_->info, w_->anqiInfo}) {
            const engine::Size size = list->getContentSize();
            list->setContentSize({size.width, size.height - shorten});
            list->setPositionY(list->getPositionY() + shorten);
        }
    }
    // The pages exist before the listener is added; the first fill is started by onShow.
    newPageViewItem();
    UIExtends::onEvent(
        w_->pager, [this](const UIExtends::PageEvent&) { pageViewEvent(); }, false);
}

void KnightInfoUI::newPageViewItem() {
    // Emptied first so that pages and data_ entries keep matching one to one by index.
    w_->pager->removeAllPages();
    for (const Entry& entry : data_) {
        engine::Node::Ptr page = pageTemplate_->clone();
        WidgetBinder part = binderFor(*page, "hero page");
        auto* picture = part.need<engine::ui::ImageView>("//Image_knight_icon");
        if (entry.hero) {
            const bag::HeroRecord& hero = *entry.hero;
            std::int64_t model = 0;
            // The model is chosen by precedence: a worn outfit of the main hero, then the gold
            // promotion model, then the face for the breakthrough and deification levels. A
            // promoted hero without a config row falls through to the last case.
            if (isMain(hero) && getCurDressID() > 0) {
                model = GlobalFun::getKnightIconAndModel(hero.data.uuid, hero.data.defineid,
                                                         hero.data.tplevel, hero.data.fslevel)
                            .model;
            } else if (hero.data.jinjiang == 1 && hero.row != nullptr) {
                model = hero.row->goldmodelID;
            } else {
                model = GlobalFun::getTuPoFaceModel(hero.data.defineid, hero.data.tplevel, hero.data.fslevel)
                            .model;
            }
            GlobalFun::setHeroModle(picture, model);
            picture->setScale(kPictureScale);
        } else if (entry.weaponUuid) {
            // The hero picture serves as the anchor for the weapon's figure, which is drawn
            // instead of it. If the weapon or its armature cannot be found, the page is still
            // added, empty, so the page indexes stay right.
            picture->setVisible(false);
            const pkt::AQItem* weapon = weaponOf(*entry.weaponUuid);
            if (engine::Armature::Ptr figure =
                    weapon != nullptr ? BoxEquip_Service::createBoxEquipArmatureByDefineid(weapon->defineid)
                                      : nullptr) {
                figure->setName("BoxEquipAni");
                figure->setScale(kWeaponScale);
                figure->setPosition({picture->getPositionX(), picture->getPositionY() + kWeaponRise});
                page->addChild(figure);
            }
        }
        w_->pager->addPage(page);
    }
}

void KnightInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // With no entries the last index would be -1 and std::clamp would get an upper bound below its
    // lower one, which is undefined.
    if (data_.empty()) {
        return;
    }
    const long last = static_cast<long>(data_.size()) - 1;
    // Page positions count from 1 and pager indexes from 0: position 3 of five pages selects index
    // 2. An entry for the weapon goes straight to the last page.
    const long index = args_.isBoxEquipEnter ? last : std::clamp<long>(pagePos_ - 1, 0, last);
    w_->pager->setCurrentPageIndex(index);
    // Called directly so that the first page is filled whether or not the pager reports the
    // change; a second report for that index is dropped by prePageIdx_.
    pageViewEvent();
}

// Relies on initData placing the weapon last.
bool KnightInfoUI::onWeaponPage(long index) const {
    return isBoxEquip_ && index + 1 == static_cast<long>(data_.size());
}

void KnightInfoUI::pageViewEvent() {
    const long index = w_->pager->getCurrentPageIndex();
    // Ignores indexes without an entry and repeated events for the page already filled, which
    // would rebuild the sections and reset the scroll position.
    if (index < 0 || static_cast<std::size_t>(index) >= data_.size() || prePageIdx_ == index) {
        return;
    }
    // Must be read before prePageIdx_ is set at the end; the scroll for args_.turning is meant for
    // the first fill and not for later page turns.
    const bool firstFill = !prePageIdx_.has_value();
    // The voice belongs to the page being left, and stopping it also unlocks the sound button for
    // the new one.
    stopSound();
    pagePos_ = static_cast<int>(index) + 1;
    const Entry& entry = data_[static_cast<std::size_t>(index)];
    if (onWeaponPage(index) && entry.weaponUuid) {
        w_->anqiInfo->setVisible(true);
        w_->info->setVisible(false);
        // On the weapon page this holds the page number, as the weapon is last, and not a position
        // looked up in the formation.
        partnerPos_ = static_cast<int>(data_.size());
        refreshBoxEquipDisplayInfo(*entry.weaponUuid);
        w_->sound->setVisible(false);
        w_->occupation->setVisible(false);
        w_->anqiType->setVisible(true);
        if (args_.turning && firstFill) {
            // The new sections need their layout before a percentage of the list's height can be
            // scrolled to.
            w_->anqiInfo->refreshView();
            w_->anqiInfo->scrollToPercentVertical(kTurningPercent, 0.1f);
        }
    } else if (entry.hero) {
        w_->anqiInfo->setVisible(false);
        w_->info->setVisible(true);
        // The order matters: getCtrl makes the sections and registers their buttons, the position
        // decides which attributes and fate links are drawn, and updateBtnEvent can bind nothing
        // but registered buttons.
        getCtrl(*entry.hero);
        updateCurKnightPos(entry.hero->data.uuid);
        refreshDisplayInfo(*entry.hero);
        updateBtnEvent(*entry.hero);
        w_->sound->setVisible(true);
        w_->occupation->setVisible(true);
        w_->anqiType->setVisible(false);
        if (args_.turning && firstFill) {
            w_->info->refreshView();
            w_->info->scrollToPercentVertical(kTurningPercent, 0.1f);
        }
    }
    prePageIdx_ = index;
    // The arrows disappear at the two ends. In the other modes build has already hidden both.
    if (args_.isShowDown && !isYuanJun_) {
        w_->left->setVisible(index > 0);
        w_->right->setVisible(index < static_cast<long>(data_.size()) - 1);
    }
}

void KnightInfoUI::BtnDriveScrollToPage(const std::string& direction) {
    const long index = w_->pager->getCurrentPageIndex();
    const long last = static_cast<long>(data_.size()) - 1;
    // Any direction other than "left" means right. The target is held within the pages, so a press
    // at either end returns without a refill.
    const long target = direction == "left" ? std::max(0L, index - 1) : std::min(last, index + 1);
    if (target == index) {
        return;
    }
    w_->pager->setCurrentPageIndex(target);
    // Fills the page at once; if the pager reports the same turn as well, that call returns early.
    pageViewEvent();
}

bool KnightInfoUI::isMain(const bag::HeroRecord& hero) const {
    return isMainPlayer(hero.data.uuid);
}

KnightInfoUI::Section& KnightInfoUI::addSection(engine::ui::ListView& list, int tag) {
    // The list decides which template map is used, since the same tag means different panels for
    // heroes and weapons. A tag missing from the map throws from at().
    const std::map<int, engine::Node::Ptr>& source = &list == w_->anqiInfo ? anqiTemplates_ : templates_;
    engine::Node::Ptr node = source.at(tag)->clone();
    node->setTag(tag);
    node->setVisible(true);
    Section section{tag, node, binderFor(*node, "section " + std::to_string(tag))};
    list.pushBackCustomItem(node);
    // The section is moved into sections_, and the returned reference names the stored one.
    // Callers finish with it before adding the next.
    sections_.list.push_back(std::move(section));
    return sections_.list.back();
}

// Builds fresh sections for the hero, leaving out those the hero lacks. Drawing detaches the row
// templates from their sections, so a new draw needs a new call here first.
void KnightInfoUI::getCtrl(const bag::HeroRecord& hero) {
    w_->info->removeAllItems();
    w_->anqiInfo->removeAllItems();
    // Resets the button references together with the sections, because they name widgets inside
    // the items just removed.
    sections_ = {};
    presence_ = sectionsOf(hero, isMain(hero));
    for (int tag = kBase; tag <= kDesc; ++tag) {
        // The three awakening panels appear or vanish together.
        const bool awakening = tag == kJuexing || tag == kJuexingInfo || tag == kJuexingYuanfen;
        if ((awakening && !presence_.juexing) || (tag == kFengshen && !presence_.fengshen) ||
            (tag == kHunling && !presence_.hunling)) {
            continue;
        }
        Section& section = addSection(*w_->info, tag);
        for (const char* name : {"Button_strengthen", "Button_jingjie", "Button_xilian", "Button_shenci",
                                 "Button_juexing", "Button_fengshen", "Button_jingsheng", "Button_hl"}) {
            // The names are tried on each section and found in the one that owns them, so the code
            // does not depend on which panel carries which button.
            if (auto* found = section.maybe<engine::ui::Button>(name)) {
                sections_.buttons.insert_or_assign(name, WidgetRef<engine::ui::Button>(*found));
            }
        }
    }
    if (auto* awakening = button("Button_juexing")) {
        // Awakening and promotion get their enabled state here; updateBtnEvent merely adds their
        // click handlers.
        setEnabled(awakening, hero.data.jxlevel < kMaxAwakeningLevel);
    }
    if (auto* promotion = button("Button_jingsheng")) {
        // Promotion needs the function open and the hero's own level high enough, and then either
        // the main hero or a colour of at least 5.
        const bool open = GlobalFun::funcIsOpen(gamedata::FUNC_HERO_PROMOTION) &&
                          hero.data.level >= GlobalFun::getOpenLevel(gamedata::FUNC_HERO_PROMOTION);
        setEnabled(promotion, open && (isMain(hero) || bag::colorOf(hero) >= 5));
    }
}

std::vector<int> KnightInfoUI::sectionTags() const {
    std::vector<int> tags;
    for (const Section& section : sections_.list) {
        tags.push_back(section.tag);
    }
    return tags;
}

engine::ui::Button* KnightInfoUI::button(const std::string& name) const {
    // Section buttons come first, then the fixed ones of the window. Null is a normal answer: the
    // section may be left out for this hero, so callers have to check.
    const auto found = sections_.buttons.find(name);
    if (found != sections_.buttons.end()) {
        return found->second;
    }
    const std::pair<std::string_view, engine::ui::Button*> bars[] = {
        {"Button_change_center", w_->changeCenter},
        {"Button_change_right", w_->changeRight},
        {"Button_xiexia", w_->unload},
        {"Button_laba", w_->sound}};
    for (const auto& [barName, bar] : bars) {
        if (barName == name) {
            return bar;
        }
    }
    return nullptr;
}

bool KnightInfoUI::arrowShown(bool right) const {
    return (right ? w_->right : w_->left)->isVisible();
}

void KnightInfoUI::refreshDisplayInfo(const bag::HeroRecord& hero) {
    drawTop(hero);
    drawSections(hero);
    // Drawing changes the sections' heights, so the list is laid out again after the last of them.
    w_->info->refreshView();
}

void KnightInfoUI::drawTop(const bag::HeroRecord& hero) {
    const gamedata::PartnerBaseRow* row = hero.row;
    const std::int64_t colour = bag::colorOf(hero);
    UIExtends::setImage(w_->occupation, baseinfo::occupationIcon(row != nullptr ? row->occupation : 0),
                        false);
    w_->quality->setVisible(colour > 1);
    w_->aptitude->setVisible(colour > 1);
    const bool main = isMain(hero);
    // Stars need the awakening level and either the main hero or a colour above 4; a row with
    // exptype 1 rules them out.
    const bool stars = hero.data.level >= GlobalFun::getOpenLevel(gamedata::FUNC_HERO_AWAKENING) &&
                       (main || colour > 4) && (row == nullptr || row->exptype != 1);
    w_->stars->setVisible(stars);
    // One star lights per ten awakening levels: level 37 lights three of the seven.
    const std::int64_t lit = hero.data.jxlevel / 10;
    for (std::size_t i = 0; i < w_->star.size(); ++i) {
        UIExtends::setImage(
            w_->star[i],
            static_cast<std::int64_t>(i) < lit ? "common/xingxing2.png" : "yangcheng/xingxingdi.png", false);
    }
    // The player's own name is outside text here as everywhere: plain label text, never markup.
    std::string name = main ? PlayerData::get().name
                            : GlobalFun::getNameByTpLevel(row != nullptr ? row->name : "", hero.data.tplevel);
    if (hero.data.tplevel > 0) {
        name += "  +" + std::to_string(hero.data.tplevel);
    }
    w_->name->setString(name);
    // The quality shown comes from the deification level and not from the base colour, and gold
    // promotion raises it by one more. Name colour, quality picture and aptitude below use this
    // same value, so they agree.
    std::int64_t shown = gamedata::getFsLevel(colour, hero.data.fslevel).color;
    if (hero.data.jinjiang == 1) {
        ++shown;
    }
    const std::size_t q = qualityIndex(shown);
    w_->name->setTextColor(opaque(GlobaVar::COLOR_ARRAY[q]));
    w_->aptitude->setTextColor(opaque(GlobaVar::COLOR_ARRAY[q]));
    UIExtends::setImage(w_->quality, std::string(GlobaVar::ColorKnight[q]), false);
    w_->aptitude->setString(
        GlobalFun::getConsStr(110262, std::to_string(heropower::heroAptitude(shown, false))));
    // The main hero has no faction emblem, and neither has a hero whose row is missing or names no
    // faction.
    const bool faction = !main && row != nullptr && row->faction > 0;
    w_->country->setVisible(faction);
    if (faction) {
        UIExtends::setImage(w_->country, baseinfo::FactionTypeIcon(row->faction), false);
    }
}

void KnightInfoUI::drawSections(const bag::HeroRecord& hero) {
    const bool main = isMain(hero);
    // Cleared here because the skill section refills it, and old lines must not remain if that
    // section is not drawn.
    skillLines_.clear();
    for (Section& section : sections_.list) {
        switch (section.tag) {
            case kBase: {
                section.part<engine::ui::Text>("Label_level_value")
                    ->setString(std::to_string(hero.data.level));
                section.part<engine::ui::Text>("Label_jingjie_value")
                    ->setString(
                        GlobalFun::getConsStr(kTextBreakthroughLevel, std::to_string(hero.data.tplevel)));
                gamedata::AttrMap attributes;
                // A hero in battle, positions 1 to 6, shows the runtime's result for that
                // position; reinforcements and heroes outside the lineup are calculated singly.
                if (partnerPos_ && !isYuanJun_ && *partnerPos_ <= 6) {
                    attributes = FormationRuntimeMgr::get().heroResult(*partnerPos_);
                } else {
                    attributes = FormationRuntimeMgr::get().calcSinglePartner(hero);
                }
                section.part<engine::ui::Text>("Label_attack_value")->setString(floorText(attributes, "atk"));
                section.part<engine::ui::Text>("Label_hp_value")->setString(floorText(attributes, "maxhp"));
                section.part<engine::ui::Text>("Label_def_wuli_value")
                    ->setString(floorText(attributes, "def"));
                section.part<engine::ui::Text>("Label_def_mofa_value")
                    ->setString(floorText(attributes, "mdef"));
                break;
            }
            case kSkill: {
                const Skills skills = skillsOf(hero, main);
                const bool costume = main && getCurDressID() > 0;
                std::vector<Line> lines;
                const std::vector<SkillSlot> shown = skills.shown();
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    lines.push_back({shown[i].desc, skills.lit(i)});
                }
                // Keeps the texts with their lit state as plain data; the rows below are built
                // from the same values.
                skillLines_ = lines;
                auto* content = section.part<engine::ui::Layout>("Panel_skill_content");
                // The row in the layout is used as the template: it is held here, taken out of the
                // section and cloned for each skill.
                engine::Node::Ptr rowTemplate = content->shared_from_this();
                content->removeFromParent(false);
                const float width = section.node->getContentSize().width;
                std::vector<engine::Node::Ptr> rows;
                float height = 0;
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    engine::Node::Ptr row = rowTemplate->clone();
                    WidgetBinder part = binderFor(*row, "skill row");
                    UIExtends::setImage(part.need<engine::ui::ImageView>("//Image1"),
                                        baseinfo::SkillType_Image(shown[i].type), false);
                    auto* text = part.need<engine::ui::Text>("//Text1");
                    GlobalFun::FitLabelHeight(text, shown[i].desc, text->getContentSize().width);
                    const auto unlit = HeroInfoSections::kUnlitSkillColour;
                    text->setTextColor(lines[i].lit ? activeColor_
                                                    : engine::Color4B{unlit[0], unlit[1], unlit[2], 255});
                    const float rowHeight =
                        std::max(row->getContentSize().height, text->getContentSize().height);
                    row->setContentSize({row->getContentSize().width, rowHeight});
                    height += rowHeight + (rows.empty() ? 0 : kHeaderGap);
                    rows.push_back(row);
                }
                auto* link = section.part<engine::ui::Text>("Text_get");
                const bool sourceLink = skills.showSourceLink(costume);
                link->setVisible(sourceLink);
                const float linkHeight = sourceLink ? link->getContentSize().height : 0;
                // The 30 is the room for the title. Rows of 40 and 60 without a link give 15 + 30
                // + 8 + 108 + 15 = 176; the first row then sits at 83 and the second at 15, just
                // above the padding.
                const float total = kSectionPad * 2 + kHeaderGap + height + linkHeight + 30;
                section.node->setContentSize({width, total});
                float top = total - kSectionPad - 30 - kHeaderGap;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    // Rows are placed by their lower edge, unlike the lines in stackLines, so the
                    // height is taken off first.
                    rows[i]->setPosition({0, top - rows[i]->getContentSize().height});
                    top -= rows[i]->getContentSize().height + kHeaderGap;
                    section.node->addChild(rows[i]);
                    // Index 2 is the combined skill's row, and it exists whenever the link is
                    // shown because showSourceLink asks for three rows.
                    if (i == 2 && sourceLink) {
                        link->setPosition({link->getPositionX(), top});
                    }
                }
                if (sourceLink) {
                    link->setTextColor(activeColor_);
                    link->setTouchEnabled(true);
                    // Copied for the click handler, since skills is gone by the time the link is
                    // pressed.
                    const std::int64_t partner = skills.partnerHero;
                    GlobalFun::BindClickEventWithCtrl(link, [this, partner] {
                        showUI(
                            eUI::UI_DropinfoAcquire,
                            DropinfoAcquireUI::Args{.defineid = partner, .showType = ItemShowType::partner});
                    });
                }
                break;
            }
            case kShenci:
                section.part<engine::ui::Text>("Label_shenci_value")
                    ->setString(std::to_string(hero.data.tmlevel));
                break;
            case kJuexing:
                section.part<engine::ui::Text>("Label_juexing_value")
                    ->setString(awakeningLevelText(hero.data.jxlevel));
                break;
            case kJuexingInfo: {
                const std::array<std::int64_t, 4> values = awakeningAttributes(hero);
                for (std::size_t k = 0; k < values.size(); ++k) {
                    // The labels are numbered from 1 in the order that awakeningAttributes
                    // returns.
                    section.part<engine::ui::Text>("Label_juexing_value_" + std::to_string(k + 1))
                        ->setString(std::to_string(values[k]));
                }
                break;
            }
            // Three sections that differ in where their lines come from and share the stacking
            // code below.
            case kJuexingYuanfen:
            case kYuanfen:
            case kTianfu: {
                std::vector<Line> lines;
                if (section.tag == kJuexingYuanfen) {
                    const std::int64_t lit = litAwakeningTalents(hero.data.jxlevel);
                    for (std::size_t k = 0; k < kAwakeningTalents.size(); ++k) {
                        // Awakening level 23 gives 2, so the first two talents are lit and the
                        // other four keep the template's colour.
                        lines.push_back({kAwakeningTalents[k], static_cast<std::int64_t>(k + 1) <= lit});
                    }
                } else if (section.tag == kYuanfen) {
                    lines = fateLinks(hero, partnerPos_, isYuanJun_);
                } else {
                    lines = talents(hero);
                }
                auto* line = section.part<engine::ui::Text>("Text_line");
                engine::Node::Ptr lineTemplate = line->shared_from_this();
                // Taken out before stacking, so that the layout's sample line is not left standing
                // among the clones.
                line->removeFromParent(false);
                stackLines(*section.node, section.part<engine::Node>("Label_header"), lineTemplate, lines,
                           activeColor_, std::nullopt, 0);
                break;
            }
            case kDesc: {
                auto* desc = section.part<engine::ui::Text>("Label_desc");
                // Wraps the text within the label's own width; a hero without a row gets an empty
                // description.
                GlobalFun::FitLabelHeight(desc, hero.row != nullptr ? hero.row->heroinfo : "",
                                          desc->getContentSize().width);
                break;
            }
            case kFengshen: {
                // Splits the single fslevel number into a colour, a stage and a step, which the
                // text below joins again with their units.
                const gamedata::FsLevel level = gamedata::getFsLevel(bag::colorOf(hero), hero.data.fslevel);
                auto* text = section.part<engine::ui::Text>("Text_lv_value");
                const std::size_t q = qualityIndex(level.color);
                text->setString(std::string(GlobaVar::kGlobvarColorShowText[q]) +
                                std::to_string(level.stage) + "阶" + std::to_string(level.step) + "级");
                text->setTextColor(opaque(GlobaVar::COLOR_ARRAY[q]));
                const gamedata::AttrMap share = itemloader::GetPartnerFSAttr(
                    hero.data.defineid, hero.data.level, hero.data.tplevel, hero.data.fslevel);
                section.part<engine::ui::Text>("Label_value_attack")->setString(floorText(share, "atk"));
                section.part<engine::ui::Text>("Label_value_hp")->setString(floorText(share, "maxhp"));
                section.part<engine::ui::Text>("Label_value_def")->setString(floorText(share, "def"));
                section.part<engine::ui::Text>("Label_value_mdef")->setString(floorText(share, "mdef"));
                break;
            }
            case kJingsheng: {
                const gamedata::AttrMap attributes =
                    FormationRuntimeMgr::get().calcPartnerPromotionAttr(hero);
                const std::map<std::string, std::string> shown = GlobalFun::getAttributeShowValue(attributes);
                std::vector<std::string> keys;
                for (const auto& [key, value] : attributes) {
                    keys.push_back(key);
                }
                // The map gives the keys in alphabetical order, so they are put into the display
                // order first; the split below keeps that order within both groups.
                keys = AttributeWeight::order(std::move(keys));
                // These four attributes go after the others and take a row each instead of sharing
                // one.
                static constexpr std::array<std::string_view, 4> kSpecial{"eqgmaddper", "eqjladdper",
                                                                          "lyghaddper", "aqaddper"};
                std::vector<std::string> normal;
                std::vector<std::string> special;
                for (const std::string& key : keys) {
                    (std::find(kSpecial.begin(), kSpecial.end(), key) != kSpecial.end() ? special : normal)
                        .push_back(key);
                }
                auto* list = section.part<engine::ui::ListView>("ListView_1");
                auto* model = section.part<engine::ui::Layout>("Panel_model");
                engine::Node::Ptr rowTemplate = model->shared_from_this();
                model->removeFromParent(false);
                // Drops the sample items of the layout before the real rows are added.
                list->removeAllItems();
                const auto addRow = [&](const std::string& first, const std::optional<std::string>& second) {
                    engine::Node::Ptr row = rowTemplate->clone();
                    WidgetBinder part = binderFor(*row, "promotion row");
                    const auto fill = [&](const char* label, const char* value, const std::string& key) {
                        part.need<engine::ui::Text>(std::string("//") + label)
                            ->setString(GlobalFun::ProtyName(key) + ":");
                        const auto found = shown.find(key);
                        // An attribute without a display value keeps its name and shows an empty
                        // value.
                        part.need<engine::ui::Text>(std::string("//") + value)
                            ->setString(found != shown.end() ? found->second : "");
                    };
                    fill("Label_attr_1", "Label_value_1", first);
                    auto* secondLabel = part.need<engine::ui::Text>("//Label_attr_2");
                    // The template has two columns; the second label is hidden when the row
                    // carries a single attribute.
                    secondLabel->setVisible(second.has_value());
                    if (second) {
                        fill("Label_attr_2", "Label_value_2", *second);
                    }
                    list->pushBackCustomItem(row);
                };
                // Pairs the normal attributes: five of them give three rows, the last with one
                // entry. The index check keeps an odd count from reading past the end.
                for (std::size_t i = 0; i < normal.size(); i += 2) {
                    addRow(normal[i], i + 1 < normal.size() ? std::optional(normal[i + 1]) : std::nullopt);
                }
                for (const std::string& key : special) {
                    addRow(key, std::nullopt);
                }
                list->refreshView();
                break;
            }
            case kHunling: {
                const std::vector<SpiritSlot> slots = soulSpirit(hero);
                auto* list = section.part<engine::ui::ListView>("ListView");
                auto* model = section.part<engine::ui::Layout>("Panel_row");
                engine::Node::Ptr rowTemplate = model->shared_from_this();
                model->removeFromParent(false);
                list->removeAllItems();
                // Six rows of two columns match the pairs in soulSpirit: slot r * 2 + c puts the
                // two attributes of one entry side by side, so entry 3 fills slots 4 and 5.
                for (std::size_t r = 0; r < 6; ++r) {
                    engine::Node::Ptr row = rowTemplate->clone();
                    WidgetBinder part = binderFor(*row, "soul spirit row");
                    for (std::size_t c = 0; c < 2; ++c) {
                        auto* label = part.need<engine::ui::Text>("//Label_name_" + std::to_string(c + 1));
                        // The value label is looked up inside the name label, so hiding the name
                        // of an unused slot hides its value too.
                        WidgetBinder valuePart = binderFor(*label, "soul spirit slot");
                        auto* value = valuePart.need<engine::ui::Text>("//Label_value");
                        const std::size_t slot = r * 2 + c;
                        // A hero with two entries has four slots; the remaining rows are still
                        // added but their labels are hidden.
                        label->setVisible(slot < slots.size());
                        if (slot < slots.size()) {
                            label->setString(slots[slot].name);
                            value->setString(slots[slot].value);
                        }
                    }
                    list->pushBackCustomItem(row);
                }
                list->refreshView();
                break;
            }
            default:
                break;
        }
    }
}

void KnightInfoUI::jumpToGrowth(const bag::HeroRecord& hero, int tab) {
    // The record and the position are collected before close, so nothing of this window is needed
    // for them afterwards.
    const bag::HeroPtr record = InventoryData::get().GetHeroDataWithUUID(hero.data.uuid);
    // The lineup position goes along when the window was opened from the lineup, except for tab 8,
    // which gets none.
    const std::optional<int> position = isFormation_ && tab != 8 ? std::optional(pagePos_) : std::nullopt;
    close();
    openWindow(eUI::UI_ChengZhangMain);
    // Sent after the growth window is opened, since it tells that window which hero and tab to
    // show.
    EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{record, tab, position});
}

void KnightInfoUI::updateBtnEvent(const bag::HeroRecord& hero) {
    const bool main = isMain(hero);
    const gamedata::PartnerBaseRow* row = hero.row;
    const std::int64_t level = playerLevel();
    // Entries count from 1 as in sectionsOf, but a missing row is checked here because this code
    // works on the row pointer itself.
    const auto isopen = [row](std::size_t entry) {
        return row != nullptr && entry <= row->isopen.size() && row->isopen[entry - 1] > 0;
    };
    // Ties a button to a growth tab and returns it, or null when its section is not shown, so that
    // the caller can set the enabled state. The optional check runs at the press and can refuse
    // it.
    const auto bind = [this, &hero](const char* name, int tab, std::function<bool()> before = {}) {
        engine::ui::Button* found = button(name);
        if (found == nullptr) {
            return found;
        }
        // The handler keeps the uuid instead of the hero reference, which may be gone by then. It
        // looks the hero up again at the press and does nothing if the inventory no longer holds
        // it.
        const std::string uuid = hero.data.uuid;
        GlobalFun::BindClickEventWithCtrl(found, [this, uuid, tab, before] {
            if (before && !before()) {
                return;
            }
            if (const bag::HeroPtr current = InventoryData::get().GetHeroDataWithUUID(uuid)) {
                jumpToGrowth(*current, tab);
            }
        });
        return found;
    };
    if (auto* levelUp = bind("Button_strengthen", 1)) {
        // The main hero levels with the player: no button in the lineup modes, a disabled one elsewhere.
        levelUp->setVisible(!(main && args_.isShowDown));
        setEnabled(levelUp, !main && level >= GlobalFun::getOpenLevel(gamedata::FUNC_HERO_LEVELUP) &&
                                hero.data.level < level);
    }
    if (auto* breakthrough = bind("Button_jingjie", 2)) {
        // The talent list sets the ceiling: with 12 entries the button works up to tplevel 11 and
        // is disabled at 12.
        setEnabled(breakthrough,
                   isopen(3) && level >= GlobalFun::getOpenLevel(gamedata::FUNC_HERO_BREAKTHROUGH) &&
                       row != nullptr && static_cast<std::size_t>(hero.data.tplevel) < row->tianfu.size());
    }
    if (auto* grid = bind("Button_xilian", 3)) {
        setEnabled(grid, level >= GlobalFun::getOpenLevel(gamedata::FUNC_HERO_TRAINING));
    }
    if (auto* destiny = bind("Button_shenci", 4)) {
        // Depends on the player's level and on the hero's destiny level, which ends at 18.
        setEnabled(destiny,
                   level >= GlobalFun::getOpenLevel(gamedata::FUNC_HERO_DESTINY) && hero.data.tmlevel < 18);
    }
    bind("Button_juexing", 5);
    const std::int64_t colour = bag::colorOf(hero);
    const std::int64_t tplevel = hero.data.tplevel;
    // The breakthrough level is captured by value when the page is drawn. Below 8 the press shows
    // a tip and stops; otherwise funcIsOpen decides.
    if (auto* deification = bind("Button_fengshen", 6, [tplevel] {
            if (tplevel < 8) {
                GlobalFun::showErroTips("神环8级开启！");
                return false;
            }
            return GlobalFun::funcIsOpen(gamedata::FUNC_HERO_DEIFICATION, true);
        })) {
        // This sets the enabled state by level ceiling and colour, while the breakthrough
        // requirement is left to the press so that the player gets the tip.
        setEnabled(deification, hero.data.fslevel < GlobalFun::getFsMaxlLevel(colour) && colour >= 5);
    }
    bind("Button_jingsheng", 7, [] { return GlobalFun::funcIsOpen(gamedata::FUNC_HERO_PROMOTION, true); });
    if (auto* spirit = bind("Button_hl", 8)) {
        setEnabled(spirit, tplevel >= 12 && !main);
    }
    // A battle hero gets one centred change button, disabled for the main hero. A reinforcement
    // gets change and unload side by side, since that place may be left empty.
    if (args_.isShowDown) {
        w_->changeCenter->setVisible(!isYuanJun_);
        setEnabled(w_->changeCenter, !main);
        w_->changeRight->setVisible(isYuanJun_);
        w_->unload->setVisible(isYuanJun_);
        const auto change = [this] {
            // Read before close. A hero found in no lineup position falls back to the current page
            // number.
            const int position = partnerPos_.value_or(pagePos_);
            close();
            openWindow(eUI::UI_KnightSelectPartner,
                       KnightSelectPartnerUI::Args{.position = position, .operate = "change"});
        };
        GlobalFun::BindClickEventWithCtrl(w_->changeCenter, change);
        GlobalFun::BindClickEventWithCtrl(w_->changeRight, change);
        GlobalFun::BindClickEventWithCtrl(w_->unload, [this] {
            if (!partnerPos_) {
                return;
            }
            // The opening guid is the shown hero here, because the unload button is visible for
            // reinforcements and those have a single page. The request goes out before the window
            // closes.
            KnightMsg::SendC2S_FormationOperatePacket("down", static_cast<std::uint32_t>(*partnerPos_),
                                                      FormationPosType::partner, args_.guid);
            close();
        });
    }
}

// The weapon's counterpart to getCtrl and drawing together: clears the hero content, fills the top
// and then builds the four weapon sections.
void KnightInfoUI::refreshBoxEquipDisplayInfo(const std::string& uuid) {
    w_->anqiInfo->removeAllItems();
    w_->info->removeAllItems();
    sections_ = {};
    skillLines_.clear();
    // These widgets at the top describe heroes and are shared with the hero pages, so they are
    // hidden here and drawTop or pageViewEvent sets them again.
    w_->aptitude->setVisible(false);
    w_->country->setVisible(false);
    w_->sound->setVisible(false);
    w_->stars->setVisible(false);
    const pkt::AQItem* weapon = weaponOf(uuid);
    // A weapon that is no longer in the list is drawn with id 0 and an empty sheet, so the page
    // stays usable instead of reading a null pointer.
    const std::int64_t defineid = weapon != nullptr ? weapon->defineid : 0;
    const std::int64_t quality = BoxEquip_Service::getBoxEquipQualityByDefineid(defineid);
    const std::size_t q = qualityIndex(quality);
    w_->name->setString(BoxEquip_Service::getBoxEquipNameByDefineid(defineid));
    w_->name->setTextColor(opaque(GlobaVar::COLOR_ARRAY[q]));
    UIExtends::setImage(w_->quality, std::string(GlobaVar::ColorKnight[q]), false);
    w_->quality->setVisible(true);
    const BoxEquip_Service::InfoSheet sheet =
        weapon != nullptr ? BoxEquip_Service::infoSheetOf(*weapon) : BoxEquip_Service::InfoSheet{};
    for (int tag = 1; tag <= static_cast<int>(kAnqiTemplates.size()); ++tag) {
        Section& section = addSection(*w_->anqiInfo, tag);
        if (tag == kAnqiBase) {
            drawWeaponAttributes(section, sheet);
        } else if (tag == kAnqiSkill) {
            drawWeaponSkills(section, sheet);
        }
        // The widgets present decide what is bound, so a panel without this button is simply
        // passed over. Strengthening opens tab 1 of the development window and the stage button
        // tab 2.
        if (auto* strengthen = section.maybe<engine::ui::Button>("Button_qianghua")) {
            GlobalFun::BindClickEventWithCtrl(strengthen, [this, uuid] {
                close();
                openWindow(eUI::BoxEquip_EquipmentDevelopeLayerUI,
                           BoxEquipOpen::Develop{.uuid = uuid, .tab = 1});
            });
        }
        if (auto* stage = section.maybe<engine::ui::Button>("Button_jinjie")) {
            GlobalFun::BindClickEventWithCtrl(stage, [this, uuid] {
                close();
                openWindow(eUI::BoxEquip_EquipmentDevelopeLayerUI,
                           BoxEquipOpen::Develop{.uuid = uuid, .tab = 2});
            });
            const std::int64_t grade = weapon != nullptr ? weapon->stage : 0;
            for (int k = 1; k <= 6; ++k) {
                auto* mark = section.part<engine::ui::ImageView>("Image_pin_" + std::to_string(k));
                // Mark k is coloured from grade k - 1 on: grade 0 colours the first mark, grade 2
                // the first three, and the rest are grey.
                UIExtends::setGray(mark, grade < k - 1 ? 1 : 0);
            }
        }
        if (auto* desc = section.maybe<engine::ui::Text>("Label_anqi_desc")) {
            const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(defineid);
            GlobalFun::FitLabelHeight(desc, row != nullptr ? row->description : "",
                                      desc->getContentSize().width);
        }
    }
    // Runs after the sections have been resized, as their new heights decide the layout.
    w_->anqiInfo->refreshView();
    updateBoxEquipBtnEvent(uuid);
}

void KnightInfoUI::drawWeaponAttributes(Section& section, const BoxEquip_Service::InfoSheet& sheet) {
    std::vector<engine::ui::Text*> labels;
    // Collects the numbered labels until the first missing number, so the layout may provide any
    // number of them without gaps.
    while (engine::ui::Text* label =
               section.maybe<engine::ui::Text>("Label_attr_" + std::to_string(labels.size() + 1))) {
        labels.push_back(label);
    }
    // The first label serves as the template for further ones and gives the left edge, so nothing
    // can be laid out without it.
    if (labels.empty()) {
        engine::log::error("hero info: the hidden-weapon attribute section has no attribute rows");
        return;
    }
    const float left = labels.front()->getPositionX();
    // The second label marks the right column; if the layout has one label, a fixed distance is
    // used.
    const float right = labels.size() > 1 ? labels[1]->getPositionX() : left + kWeaponColumn;
    const float firstRow = labels.front()->getPositionY();
    // Adds clones until there is a label per attribute. Their names continue the numbering, and
    // their places and texts are set in the loop below with the others.
    while (labels.size() < sheet.attributes.size()) {
        engine::Node::Ptr copy = labels.front()->clone();
        copy->setName("Label_attr_" + std::to_string(labels.size() + 1));
        section.node->addChild(copy);
        labels.push_back(static_cast<engine::ui::Text*>(copy.get()));
    }
    // Two attributes share a row, rounded up: five need three rows, and as the layout has room for
    // one, the section grows by 60.
    const std::size_t rows = (sheet.attributes.size() + 1) / 2;
    // The rows grow the section upwards; the stage note and the button keep their place at its foot.
    const float grow = rows > 1 ? static_cast<float>(rows - 1) * kWeaponRowHeight : 0;
    const engine::Size size = section.node->getContentSize();
    section.node->setContentSize({size.width, size.height + grow});
    auto* title = section.part<engine::ui::Text>("Label_base_title");
    // The title moves up with the top edge so that it stays above the first row.
    title->setPositionY(title->getPositionY() + grow);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Labels left over from the layout are hidden when the weapon has fewer attributes.
        labels[i]->setVisible(i < sheet.attributes.size());
        if (i < sheet.attributes.size()) {
            labels[i]->setString(sheet.attributes[i]);
            // Even indexes go left and odd ones right. Starting higher by the growth and stepping
            // down by 30 puts the last of three rows at the height the first one had in the
            // layout.
            labels[i]->setPosition(
                {i % 2 == 0 ? left : right, firstRow + grow - static_cast<float>(i / 2) * kWeaponRowHeight});
        }
    }
    char bonus[32];
    // The bonus is a fraction: 0.15 is written as "15.0%".
    std::snprintf(bonus, sizeof bonus, "%.1f%%", sheet.stageBonus * 100);
    section.part<engine::ui::Text>("Text_tip")->setString(bonus);
    section.part<engine::ui::Text>("Text_beizhu_2")->setVisible(false);
}

void KnightInfoUI::drawWeaponSkills(Section& section, const BoxEquip_Service::InfoSheet& sheet) {
    auto* content = section.part<engine::ui::Layout>("Panel_skill_content");
    // Held before removal for the same reason as the hero's skill row: the detached node is the
    // template for the clones.
    engine::Node::Ptr rowTemplate = content->shared_from_this();
    content->removeFromParent(false);
    std::vector<engine::Node::Ptr> rows;
    float height = 0;
    for (const auto& [kind, description] : sheet.skills) {
        engine::Node::Ptr row = rowTemplate->clone();
        WidgetBinder part = binderFor(*row, "hidden-weapon skill row");
        auto* icon = part.need<engine::ui::ImageView>("//Image1");
        UIExtends::setImage(icon, baseinfo::SkillType_Image(kind), false);
        auto* text = part.need<engine::ui::Text>("//Text1");
        GlobalFun::FitLabelHeight(text, description, text->getContentSize().width);
        // The row is as high as the larger of icon and text, and both are then centred on it.
        const float rowHeight = std::max(icon->getContentSize().height, text->getContentSize().height);
        row->setContentSize({row->getContentSize().width, rowHeight});
        icon->setPositionY(rowHeight / 2);
        text->setPositionY(rowHeight / 2);
        height += rowHeight + (rows.empty() ? 0 : kHeaderGap);
        rows.push_back(row);
    }
    auto* title = section.part<engine::ui::Text>("Label_skill_title");
    const float headerHeight = title->getContentSize().height;
    const float width = section.node->getContentSize().width;
    // The same sum as in stackLines, with the skill title as the header; the gaps between rows are
    // already in height.
    const float total = kSectionPad + headerHeight + kHeaderGap + height + kSectionPad;
    section.node->setContentSize({width, total});
    title->setPositionY(total - kSectionPad - headerHeight / 2);
    float top = total - kSectionPad - headerHeight - kHeaderGap;
    for (const engine::Node::Ptr& row : rows) {
        // Placed by the lower edge, going down from beneath the title.
        row->setPosition({0, top - row->getContentSize().height});
        top -= row->getContentSize().height + kHeaderGap;
        section.node->addChild(row);
    }
}

void KnightInfoUI::updateBoxEquipBtnEvent(const std::string& uuid) {
    // The change and unload buttons are the ones reinforcement heroes use. They get the weapon's
    // handlers here, and turning to a hero page in the lineup mode lets updateBtnEvent set them
    // again.
    w_->changeCenter->setVisible(false);
    w_->changeRight->setVisible(true);
    w_->unload->setVisible(true);
    // Enabled explicitly, because the button is shared between pages and should not depend on an
    // earlier state.
    setEnabled(w_->changeRight, true);
    GlobalFun::BindClickEventWithCtrl(w_->changeRight, [this] {
        close();
        openWindow(eUI::BoxEquip_EquipSelectUI, LineupOpen::Position{BoxEquipStore::kBattleSlot});
    });
    GlobalFun::BindClickEventWithCtrl(w_->unload, [this, uuid] {
        // The request is issued for the captured uuid before the window closes.
        BoxEquip_Service::requestUseBox(uuid, 0);
        close();
    });
}

void KnightInfoUI::updateCurKnightPos(const std::string& uuid) {
    const WornAt where = isFormationPartner(uuid);
    // No position means that the hero is in no lineup place; an empty uuid counts the same, so it
    // cannot match an empty place.
    partnerPos_ = where.found && !uuid.empty() ? std::optional(where.position) : std::nullopt;
}

void KnightInfoUI::pressSound() {
    const long index = w_->pager->getCurrentPageIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= data_.size()) {
        return;
    }
    const bag::HeroPtr& hero = data_[static_cast<std::size_t>(index)].hero;
    // A weapon page, a missing row, a sound id of 0 and a voice still within its lock time all end
    // the press without effect.
    if (!hero || hero->row == nullptr || hero->row->sound == 0 || !isPlaySoundEnd_) {
        return;
    }
    isPlaySoundEnd_ = false;
    soundHandle_ = GlobalFun::PlaySoundEffect(static_cast<int>(hero->row->sound));
    // The serial marks which press the timer belongs to. If a press gets 4, a page turn makes it 5
    // and the next press 6, then the first timer finds 4 and leaves the new lock alone.
    const std::uint64_t serial = ++soundSerial_;
    GlobalFun::delayPerform(
        frameNode.get(),
        [this, serial] {
            if (serial == soundSerial_) {
                isPlaySoundEnd_ = true;
            }
        },
        kSoundLockSeconds);
}

void KnightInfoUI::stopSound() {
    if (soundHandle_) {
        engine::Audio::get().stopEffect(*soundHandle_);
        soundHandle_.reset();
    }
    // Raising the serial makes a pending unlock timer void, so the lock can be opened here at
    // once.
    ++soundSerial_;
    isPlaySoundEnd_ = true;
}

void KnightInfoUI::onHide() {
    // Stops the voice, which would otherwise go on after the window is hidden.
    stopSound();
    // The sections hold shared pointers to their nodes, so clearing the list lets go of them;
    // sectionTags is empty until the next fill.
    sections_.list.clear();
}
