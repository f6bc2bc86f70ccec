/*
 * Runs a two-tab window over one heart-method record: tab 1 levels it up or breaks it through, tab
 * 2 refines its attribute rows. A press checks the cost locally and sends a request; the record
 * changes when a reply event arrives, then a floating text plays while a panel blocks input until
 * the redraw. showTab() resets the shared widgets through drawCommon() and then lets the tab's own
 * draw method turn on what it needs. locks_ runs parallel to the record's rows, whereas the
 * widgets are addressed by screen slot; slotsFor() maps one to the other.
 */
#include "app/ui/xinfaSystem/XinFaStrengthenInfo.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/xinfaSystem/XinFaSpecialInfo.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "app/ui/xinfaSystem/XinfaEvents.h"
#include "app/ui/xinfaSystem/XinfaMsg.h"
#include "app/ui/xinfaSystem/XinfaRules.h"
#include "app/ui/xinfaSystem/XinfaSystemWindowIds.h"
#include "app/ui/xinfaSystem/XinfaTables.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"

HG_REGISTER_WINDOW(XinFaStrengthenInfo);

namespace {

// These are the request's two modes. onLevelBack() compares the reply with kLevelUp and handles
// any other value as a breakthrough.
constexpr std::uint8_t kLevelUp = 1;
constexpr std::uint8_t kBreakthrough = 2;
constexpr engine::Color3B kEnough{255, 255, 255};
constexpr engine::Color3B kShort{255, 0, 0};

// Returns null both for a missing list and for an index past its end: a list with one entry gives
// null for index 1. The pointer refers into the caller's list and must not outlive it.
const gamedata::RewardEntry* entryOf(const std::vector<gamedata::RewardEntry>* reward, std::size_t index) {
    return reward == nullptr || reward->size() <= index ? nullptr : &(*reward)[index];
}

// The slots a row count uses: one row the middle pair, two rows the first two, three all.
std::vector<std::size_t> slotsFor(std::size_t rows) {
    if (rows == 1) {
        return {1};
    }
    if (rows == 2) {
        return {0, 1};
    }
    // No rows, or more than three, also give three slots. The drawing loops therefore stop at the
    // shorter of rows and slots.
    return {0, 1, 2};
}

}  // namespace

void XinFaStrengthenInfo::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void XinFaStrengthenInfo::build() {
    WidgetBinder binder = bindLayout(kLayout);
    Widgets w{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .level = binder.ref<engine::ui::Text>("//Text_level"),
        .checked = refsOf<engine::Node, 2>([&](std::size_t index) -> engine::Node& {
            return binder.ref<engine::Node>("//Button_tab" + std::to_string(index + 1) + "/Image_check");
        }),
        .unchecked = refsOf<engine::Node, 2>([&](std::size_t index) -> engine::Node& {
            return binder.ref<engine::Node>("//Button_tab" + std::to_string(index + 1) + "/Image_uncheck");
        }),
        .tab1 = binder.ref<engine::Node>("//Panel_tab1"),
        .tip = binder.ref<engine::ui::Text>("//Text_tip"),
        .attrPanel = binder.ref<engine::Node>("//Panel_attr"),
        .current = refsOf<engine::ui::Text, 3>([&](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_cur" + std::to_string(index + 1));
        }),
        .next = refsOf<engine::ui::Text, 3>([&](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_next" + std::to_string(index + 1));
        }),
        .breakPanel = binder.ref<engine::Node>("//Panel_break"),
        .unlock = binder.ref<engine::ui::Text>("//Text_unlock"),
        .maxText = binder.ref<engine::Node>("//Text_max"),
        .tab2 = binder.ref<engine::Node>("//Panel_tab2"),
        .refineLines = refsOf<engine::ui::Text, 3>([&](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_xl" + std::to_string(index + 1));
        }),
        .lockBoxes = refsOf<engine::ui::CheckBox, 3>([&](std::size_t index) -> engine::ui::CheckBox& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_lock" + std::to_string(index + 1));
        }),
        .covers = refsOf<engine::ui::Widget, 3>([&](std::size_t index) -> engine::ui::Widget& {
            // While a cover is visible, a tap on it gives the tip that explains why the row
            // beneath cannot be locked.
            return binder.onClickRef<engine::ui::Widget>("//Panel_cover" + std::to_string(index + 1),
                                                         [] { GlobalFun::showErroTips(xinfa::kKeepOneRow); });
        }),
        .cost = binder.ref<engine::Node>("//Panel_cost"),
        .item = binder.onClickRef<engine::ui::ImageView>("//Image_item",
                                                         [this] {
                                                             // Zero marks that no material is shown, so the tap
                                                             // then does nothing.
                                                             if (shownMaterial_ != 0) {
                                                                 GlobalFun::showInfo(shownMaterial_,
                                                                                     ItemShowType::nomalcom);
                                                             }
                                                         }),
        .itemFrame = binder.ref<engine::ui::ImageView>("//Image_itemframe"),
        .itemName = binder.ref<engine::ui::Text>("//Text_itemname"),
        .itemCount = binder.ref<engine::ui::Text>("//Text_itemcount"),
        .diamondPanel = binder.ref<engine::Node>("//Panel_diamond"),
        .diamond = binder.ref<engine::ui::Text>("//Text_diamond"),
        .levelUp = binder.onClickRef<engine::ui::Button>("//Button_levelup", [this] { onLevelUp(); }),
        .breakthrough = binder.onClickRef<engine::ui::Button>("//Button_break", [this] { onBreakthrough(); }),
        .refine = binder.onClickRef<engine::ui::Button>("//Button_refine", [this] { onRefine(); }),
        .tips = binder.ref<engine::Node>("//Panel_tips"),
        .blocker = binder.ref<engine::ui::Widget>("//Panel_block"),
    };
    for (std::size_t index = 0; index < 2; ++index) {
        binder.onClick("//Button_tab" + std::to_string(index + 1),
                       [this, index] { showTab(static_cast<int>(index) + 1); });
    }
    for (std::size_t index = 0; index < 3; ++index) {
        // The index handed on is the screen slot of the box, which onLock() has to turn into a
        // row.
        w.lockBoxes[index]->addEventListener(
            [this, index](engine::ui::CheckBox*, engine::ui::CheckBoxEventType type) {
                onLock(index, type == engine::ui::CheckBoxEventType::Selected);
            });
    }
    binder.onClick("//Button_tequan", [] {
        // The privilege window is not opened here: the flag is set and the request sent, and the
        // XINFA_TEQUAN handler further down opens it.
        XinfaDataPool::get().setEnterTequan();
        XinfaMsg::send_CS_HeartSystemActOpen();
    });
    binder.onClick("//Button_close", [this] {
        // Position 0 means there is no lineup place to go back to, so the window just closes.
        // Otherwise the knight window opens first and is then told which position to select.
        if (args_.position != 0) {
            showUI(eUI::UI_Knight);
            EventManager::sendEvent(evt::KNIGHT_SET_SELECTPOS{args_.position, true});
        }
        close();
    });
    // The members must be in place before the floating text is created below, since it is attached
    // to the tips panel through widgets_.
    widgets_ = w;

    delegate_ = std::make_shared<AttrTipsUIDelegate>();
    delegate_->attrTipsUI_getAction = [](const std::string&,
                                         const std::string& textTag) -> engine::FiniteTimeActionPtr {
        // Lines tagged "topmove" rise by 150 and fade out together within half a second. Other
        // tags get no action of their own from here.
        if (textTag != "topmove") {
            return nullptr;
        }
        return engine::Spawn::create(engine::MoveBy::create(0.5, {0, 150}), engine::FadeOut::create(0.5));
    };
    // The rows' amount labels count up only after a level-up, which starts the widget with the level twice.
    delegate_->attrTipsUI_needUpdate = [](const std::string&, const AttrTipsChange& started) {
        // floatLevelUp() starts the widget with the same std::int64_t level as both values, which
        // makes this comparison true. A start whose first value cannot be read gives false.
        const auto before = AttrTipsUIDelegate::before<std::int64_t>(started);
        return before && before == AttrTipsUIDelegate::after<std::int64_t>(started);
    };
    delegate_->attrTipsUI_endAni = [this](const std::string&,
                                          const AttrTipsChange&) -> AttrTipsUIDelegate::EndResult {
        AttrTipsRollData data;
        const auto& rows = args_.record.threeattr;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // The record already holds the new level here, because onLevelBack() stores it before
            // the floating text starts.
            const auto roll = xinfa::amountRoll(rows[index].onetypeid, args_.record.uplevel);
            if (!roll) {
                continue;
            }
            // The tag is the row's index, the same one floatLevelUp() gives that row's line; the
            // two must stay in step for an amount to find its label. A row without a roll is
            // skipped and leaves a gap in the tags.
            const std::string tag = std::to_string(index);
            data.formats[tag] = roll->format;
            data.from[tag] = roll->from;
            data.to[tag] = roll->to;
            // The rate is the whole distance to count: a roll from 100 to 120 gives 20.
            data.rates[tag] = {"value", roll->to - roll->from};
        }
        return {data, false};
    };
    floating_ = AttrTipsUI_new::create(widgets_->tips, delegate_, "xf");

    registEvent([this](const evt::XinFa_MAIN_UP& up) {
        // A fresh main record may belong to another lineup place, so the position is taken over
        // with it. heroUuid() then names the matching hero in later requests.
        args_.position = XinfaDataPool::get().getPartnerPos();
        args_.record = up.record;
        // Going to tab 1 also drops the locks, which were set for the previous record's rows.
        showTab(1);
    });
    registEvent(EVT::XINFA_TEQUAN, EventHandler([this](const EventArgs&) {
                    showUI(eUI::UI_XINFA_TEQUAN, XinFaSpecialInfo::Args{heroUuid()});
                }));
    registMember<&XinFaStrengthenInfo::onLevelBack>();
    registMember<&XinFaStrengthenInfo::onRefineBack>();
}

void XinFaStrengthenInfo::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, true);
    XinfaDataPool::get().setCurPage(XinFaPage::XINFAUP);
    // A window shown again returns to the tab it was last on.
    showTab(tab_);
}

std::string XinFaStrengthenInfo::heroUuid() const {
    // The uuid is looked up at each call and not stored, so it follows a change of position or
    // lineup.
    return BagServices::lineup().lineupUuid(args_.position, FormationPosType::partner);
}

void XinFaStrengthenInfo::showTab(int tab) {
    // Any number other than 2 falls back to tab 1, so 0 or 3 also shows the level tab.
    tab_ = tab == 2 ? 2 : 1;
    for (std::size_t index = 0; index < 2; ++index) {
        widgets_->checked[index]->setVisible(static_cast<int>(index) + 1 == tab_);
        widgets_->unchecked[index]->setVisible(static_cast<int>(index) + 1 != tab_);
    }
    // The common part has to run first: it hides the action buttons and the diamond panel, and the
    // tab's draw then shows those that apply. The other way round would hide them again.
    drawCommon();
    if (tab_ == 1) {
        drawLevelTab();
    } else {
        drawRefineTab();
    }
}

void XinFaStrengthenInfo::drawCommon() {
    // Pictures count from 1 and breakthroughs from 0: breachlevel 0 loads icon_1.png, breachlevel
    // 2 loads icon_3.png.
    const std::int64_t n = static_cast<std::int64_t>(args_.record.breachlevel) + 1;
    widgets_->icon->loadTexture("xinfa/icon_" + std::to_string(n) + ".png");
    widgets_->level->setString("心法等级:Lv" + std::to_string(args_.record.uplevel));
    widgets_->maxText->setVisible(false);
    widgets_->levelUp->setVisible(false);
    widgets_->breakthrough->setVisible(false);
    widgets_->refine->setVisible(false);
    widgets_->diamondPanel->setVisible(false);
    // The cost panel is shown by default because the level tab hides it at the maximum level;
    // without this it would stay hidden on the refine tab.
    widgets_->cost->setVisible(true);
}

std::optional<std::int64_t> XinFaStrengthenInfo::drawMaterial(const gamedata::RewardEntry* entry,
                                                              const std::string& caption) {
    widgets_->itemName->setString(caption);
    // Without an entry the caption is still written, but the count is emptied and the id cleared
    // so that a tap opens nothing. Icon and frame keep their last pictures.
    if (entry == nullptr) {
        shownMaterial_ = 0;
        widgets_->itemCount->setString("");
        return std::nullopt;
    }
    shownMaterial_ = entry->DefineID;
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(entry->RewardType, entry->DefineID);
    widgets_->item->loadTexture(info.icon);
    widgets_->itemFrame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    const std::int64_t owned = xinfa::ownedOf(*entry);
    widgets_->itemCount->setString(GlobalFun::numberChange(static_cast<double>(owned)) + "/" +
                                   GlobalFun::numberChange(static_cast<double>(entry->Count)));
    // Owning exactly the price is enough: 5 of 5 is white, 4 of 5 is red.
    widgets_->itemCount->setColor(owned >= entry->Count ? kEnough : kShort);
    return owned;
}

void XinFaStrengthenInfo::drawLevelTab() {
    // Locks last only while the player stays on the refine tab; after a visit here that tab starts
    // with nothing locked.
    locks_.clear();
    widgets_->tab1->setVisible(true);
    widgets_->tab2->setVisible(false);
    const std::int64_t level = args_.record.uplevel;
    const std::int64_t breach = args_.record.breachlevel;
    widgets_->tip->setString(xinfa::tipLine(breach));
    // The state picks one of three layouts: the breakthrough panel, the attribute lines with a
    // level-up button, or the attribute lines with the maximum notice and no cost.
    const xinfa::LevelState state = xinfa::levelState(level, breach);
    widgets_->attrPanel->setVisible(state != xinfa::LevelState::Breakthrough);
    widgets_->breakPanel->setVisible(state == xinfa::LevelState::Breakthrough);
    if (state == xinfa::LevelState::Breakthrough) {
        widgets_->unlock->setString(xinfa::unlockText(breach));
        // The price row is that of the breakthrough being bought, so a record at breachlevel 2
        // reads row 3. onBreakthrough() uses the same key, which keeps the shown and the checked
        // price equal.
        const auto* row =
            gamedata::loader().requireRow<xinfa::BreakCostRow>(breach + 1, "heart method breakthrough");
        drawMaterial(entryOf(row ? &row->reward : nullptr, 0), "突破材料");
        // Entry 0 of the reward list is the material and entry 1 the diamonds. If the second is
        // absent, the panel stays hidden as drawCommon() left it.
        if (const gamedata::RewardEntry* diamonds = entryOf(row ? &row->reward : nullptr, 1)) {
            widgets_->diamondPanel->setVisible(true);
            widgets_->diamond->setString("x" + std::to_string(diamonds->Count));
            // The balance is a floating-point number, so the price is converted to compare the
            // two. A balance equal to the price counts as enough.
            widgets_->diamond->setColor(
                PlayerData::get().getNewUnBind() < static_cast<double>(diamonds->Count) ? kShort : kEnough);
        }
        widgets_->breakthrough->setVisible(true);
        return;
    }
    const auto& rows = args_.record.threeattr;
    const std::vector<std::size_t> slots = slotsFor(rows.size());
    for (std::size_t index = 0; index < 3; ++index) {
        // Each line is hidden first because a different row count uses other slots: one row sits
        // in slot 1, two rows in slots 0 and 1.
        widgets_->current[index]->setVisible(false);
        widgets_->next[index]->setVisible(false);
    }
    // At the maximum there is no next level, so both columns show the present one.
    const std::int64_t nextLevel = state == xinfa::LevelState::Maxed ? level : level + 1;
    for (std::size_t index = 0; index < rows.size() && index < slots.size(); ++index) {
        const std::size_t slot = slots[index];
        widgets_->current[slot]->setVisible(true);
        widgets_->next[slot]->setVisible(true);
        widgets_->current[slot]->setString(xinfa::attributeLine(rows[index].onetypeid, level));
        widgets_->next[slot]->setString(xinfa::attributeLine(rows[index].onetypeid, nextLevel));
    }
    if (state == xinfa::LevelState::Maxed) {
        widgets_->maxText->setVisible(true);
        widgets_->cost->setVisible(false);
        return;
    }
    // Row 1 is read whatever the level is, so the price of a level-up does not grow with it.
    const auto* row = gamedata::loader().requireRow<xinfa::LevelCostRow>(1, "heart method level-up");
    drawMaterial(entryOf(row ? &row->reward : nullptr, 0), "心法材料");
    widgets_->levelUp->setVisible(true);
}

void XinFaStrengthenInfo::drawRefineTab() {
    widgets_->tab1->setVisible(false);
    widgets_->tab2->setVisible(true);
    const auto& rows = args_.record.threeattr;
    // Locks survive a redraw as long as the row count is the same. When it changes, for example
    // from two rows to three, they all start again unlocked.
    if (locks_.size() != rows.size()) {
        locks_.assign(rows.size(), false);
    }
    const std::vector<std::size_t> slots = slotsFor(rows.size());
    for (std::size_t index = 0; index < 3; ++index) {
        widgets_->refineLines[index]->setVisible(false);
        widgets_->lockBoxes[index]->setVisible(false);
        widgets_->covers[index]->setVisible(false);
    }
    // One plan, made from the rows and their locks, supplies the covers and the price row here as
    // well as the slots and price that onRefine() uses.
    const xinfa::RefinePlan plan = xinfa::refinePlan(rows, locks_);
    for (std::size_t index = 0; index < rows.size() && index < slots.size(); ++index) {
        const std::size_t slot = slots[index];
        widgets_->refineLines[slot]->setVisible(true);
        widgets_->refineLines[slot]->setString(
            xinfa::attributeLine(rows[index].onetypeid, args_.record.uplevel));
        if (const auto* stock = gamedata::loader().row<bag::XinfaAttributeRow>(rows[index].onetypeid)) {
            // Quality is held to 1 to 7 so that the index into the colour table stays within 0 to
            // 6. A row without a table entry keeps the label's present colour.
            const std::size_t quality =
                static_cast<std::size_t>(std::clamp<std::int64_t>(stock->quality, 1, 7));
            const auto tint = GlobaVar::XF_COLOR[quality - 1];
            widgets_->refineLines[slot]->setColor({tint.r, tint.g, tint.b});
        }
        widgets_->lockBoxes[slot]->setVisible(true);
        widgets_->lockBoxes[slot]->setSelected(locks_[index]);
        // The plan's covers are counted by row and the widgets by slot, hence the two different
        // indexes.
        widgets_->covers[slot]->setVisible(plan.covered[index]);
    }
    // Two price rows are read: row 1 supplies the picture, frame and item id, and the plan's row
    // then overwrites the count and its colour. If the plan's row is missing, the count of row 1
    // stays on screen.
    const auto* first = gamedata::loader().requireRow<xinfa::RefineCostRow>(1, "heart method refine");
    const auto* cost =
        gamedata::loader().requireRow<xinfa::RefineCostRow>(plan.costRow, "heart method refine");
    drawMaterial(entryOf(first ? &first->reward : nullptr, 0), "洗炼材料");
    if (const gamedata::RewardEntry* entry = entryOf(cost ? &cost->reward : nullptr, 0)) {
        const std::int64_t owned = xinfa::ownedOf(*entry);
        widgets_->itemCount->setString(GlobalFun::numberChange(static_cast<double>(owned)) + "/" +
                                       GlobalFun::numberChange(static_cast<double>(entry->Count)));
        widgets_->itemCount->setColor(owned >= entry->Count ? kEnough : kShort);
    }
    widgets_->refine->setVisible(true);
}

std::vector<std::int16_t> XinFaStrengthenInfo::refineSlots() const {
    return xinfa::refinePlan(args_.record.threeattr, locks_).slots;
}

void XinFaStrengthenInfo::onLock(std::size_t slot, bool locked) {
    const std::vector<std::size_t> slots = slotsFor(args_.record.threeattr.size());
    for (std::size_t index = 0; index < slots.size() && index < locks_.size(); ++index) {
        // Translates the box's slot back to its row. With a single row the visible box is slot 1,
        // and its lock belongs in locks_[0]; using the slot directly would go past the end.
        if (slots[index] == slot) {
            locks_[index] = locked;
        }
    }
    // A lock can change the covers of the other rows and the price, so the whole tab is drawn
    // again.
    drawRefineTab();
}

void XinFaStrengthenInfo::onLevelUp() {
    const auto* row = gamedata::loader().requireRow<xinfa::LevelCostRow>(1, "heart method level-up");
    const gamedata::RewardEntry* entry = entryOf(row ? &row->reward : nullptr, 0);
    if (entry == nullptr) {
        return;
    }
    // An empty result means the level-up may go ahead; otherwise it holds the text to show the
    // player.
    const std::optional<std::string> refusal = xinfa::levelUpRefusal(
        args_.record.uplevel, args_.record.breachlevel, xinfa::ownedOf(*entry), entry->Count);
    if (refusal) {
        GlobalFun::showErroTips(*refusal);
        return;
    }
    // Nothing is changed or deducted here: the record moves on in onLevelBack() when the reply
    // arrives.
    XinfaMsg::send_CS_HeartSystemUp(heroUuid(), kLevelUp);
}

void XinFaStrengthenInfo::onBreakthrough() {
    const auto* row = gamedata::loader().requireRow<xinfa::BreakCostRow>(args_.record.breachlevel + 1,
                                                                         "heart method breakthrough");
    const gamedata::RewardEntry* material = entryOf(row ? &row->reward : nullptr, 0);
    const gamedata::RewardEntry* diamonds = entryOf(row ? &row->reward : nullptr, 1);
    // Both prices must be known before anything is checked; with either one missing, the press
    // ends without a message.
    if (material == nullptr || diamonds == nullptr) {
        return;
    }
    // The diamond balance loses its fraction in the conversion, so 99.9 counts as 99 and does not
    // cover a price of 100.
    const std::optional<std::string> refusal =
        xinfa::breakthroughRefusal(args_.record.uplevel, args_.record.breachlevel,
                                   static_cast<std::int64_t>(PlayerData::get().getNewUnBind()),
                                   diamonds->Count, xinfa::ownedOf(*material), material->Count);
    if (refusal) {
        GlobalFun::showErroTips(*refusal);
        return;
    }
    XinfaMsg::send_CS_HeartSystemUp(heroUuid(), kBreakthrough);
}

void XinFaStrengthenInfo::onRefine() {
    // The plan is made afresh from the present locks, so the price checked and the slots sent
    // belong to the same choice.
    const xinfa::RefinePlan plan = xinfa::refinePlan(args_.record.threeattr, locks_);
    const auto* row =
        gamedata::loader().requireRow<xinfa::RefineCostRow>(plan.costRow, "heart method refine");
    const gamedata::RewardEntry* entry = entryOf(row ? &row->reward : nullptr, 0);
    if (entry == nullptr) {
        return;
    }
    if (xinfa::ownedOf(*entry) < entry->Count) {
        GlobalFun::showErroTips("材料不足");
        return;
    }
    // The page is switched to refining before the request goes out, so it is already set when the
    // reply comes in. onShow() sets it to the level page.
    XinfaDataPool::get().setCurPage(XinFaPage::XINFAXL);
    XinfaMsg::send_CS_HeartSystemClear(heroUuid(), plan.slots);
}

void XinFaStrengthenInfo::floatTop(const std::string& text) {
    constexpr auto kOrange = GlobaVar::COLOR_3B::ORANGE;
    std::vector<AttrTipsUI_new::TextData> lines;
    // This line has no label to hang on, hence the null; the tag gives it the rising, fading
    // action chosen in build().
    lines.push_back(AttrTipsUI_new::makeTextData(
        1, nullptr, AttrTipsUI_new::makeTextInfo(text, {kOrange.r, kOrange.g, kOrange.b}, 24), "topmove"));
    // The lines have to be handed over before startUp(), which plays them.
    floating_->setTextData(std::move(lines));
    floating_->startUp(args_.record.uplevel, args_.record.uplevel);
}

void XinFaStrengthenInfo::floatLevelUp() {
    constexpr auto kOrange = GlobaVar::COLOR_3B::ORANGE;
    constexpr auto kRed = GlobaVar::COLOR_3B::RED;
    std::vector<AttrTipsUI_new::TextData> lines;
    lines.push_back(AttrTipsUI_new::makeTextData(
        1, nullptr, AttrTipsUI_new::makeTextInfo("升级成功！", {kOrange.r, kOrange.g, kOrange.b}, 24),
        "topmove"));
    const auto& rows = args_.record.threeattr;
    const std::vector<std::size_t> slots = slotsFor(rows.size());
    for (std::size_t index = 0; index < rows.size() && index < slots.size(); ++index) {
        const std::string gain = xinfa::gainLine(rows[index].onetypeid);
        // A row without a gain text gets no line, but the others keep their own index as tag: if
        // row 1 is empty, the tags are "0" and "2".
        if (gain.empty()) {
            continue;
        }
        // The line is attached to the label in the row's slot, so with one row the gain appears at
        // the middle label.
        lines.push_back(AttrTipsUI_new::makeTextData(
            1, widgets_->current[slots[index]],
            AttrTipsUI_new::makeTextInfo(gain, {kRed.r, kRed.g, kRed.b}, 24), std::to_string(index)));
    }
    floating_->setTextData(std::move(lines));
    // Passing one level as both values is the signal that attrTipsUI_needUpdate tests for, so
    // replacing the first with the old level would stop the amounts from counting up.
    const std::int64_t level = args_.record.uplevel;
    floating_->startUp(level, level);
}

void XinFaStrengthenInfo::onLevelBack(const evt::XINFA_LEVELBACK& back) {
    // The reply's level has two meanings: the new level after a level-up, the new breachlevel
    // after a breakthrough. The record is updated before the text starts, since the end of the
    // animation reads it.
    if (back.leveltype == kLevelUp) {
        args_.record.uplevel = static_cast<std::uint32_t>(back.level);
        floatLevelUp();
    } else {
        // A breakthrough replaces the rows too, so their number may change; the redraw in
        // successPause() then places them in their new slots.
        args_.record.threeattr = back.rows;
        args_.record.breachlevel = static_cast<std::uint32_t>(back.level);
        floatTop("突破成功！");
    }
    successPause(1);
}

void XinFaStrengthenInfo::onRefineBack(const evt::XINFA_XILIANBACK& back) {
    // The locks are left alone, so a player who refines several times keeps the same rows locked
    // as long as the row count does not change.
    args_.record.threeattr = back.rows;
    floatTop("洗练成功！");
    successPause(2);
}

void XinFaStrengthenInfo::successPause(int redrawTab) {
    // The panel blocks input for the length of the pause, which keeps a second request from being
    // pressed before the tab shows the new state.
    widgets_->blocker->setVisible(true);
    std::weak_ptr<GameUI> weak = weak_from_this();
    // The tab is redrawn after the pause and not at once, so the success text plays before the new
    // state is drawn.
    widgets_->blocker->scheduleOnce(
        [weak, redrawTab] {
            // The window may have been closed during the pause; the weak pointer then fails to
            // lock and nothing is touched.
            if (const auto self = weak.lock()) {
                auto& window = static_cast<XinFaStrengthenInfo&>(*self);
                window.widgets_->blocker->setVisible(false);
                window.showTab(redrawTab);
            }
        },
        kSuccessPause);
}
