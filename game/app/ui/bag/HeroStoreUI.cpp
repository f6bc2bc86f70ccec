/*
 * Keeps two lists, the hero rows in list_ and the stacks in fragments_, and draws whichever table
 * the current page shows. onFuncEvent switches the page, getInvantoryData rebuilds the matching
 * list, and tableCellAtIndex binds and draws cells from it by row number, so a list has to be
 * rebuilt before its table is reloaded. An opened action row is an extra entry in the hero rows,
 * drawn by the same cell type as a hero. Presses go from the cells to pressSubMenu, pressCompose
 * and pressSource. operatorGuid_ remembers the hero last worked on, so that onShow can scroll back
 * to it.
 */
#include "app/ui/bag/HeroStoreUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/knight/Knight.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(HeroStoreUI);
// Its tab records.
HG_WINDOW_SAMPLE(HeroStoreUI, [] {
    return UIArgs::of(StoreTabs{{"tab1", ItemShowType::partner}, {"tab2", ItemShowType::partnersp}});
});

namespace {

using bagShared::kAwakeningFunction;
using bagShared::kComposeSound;
using bagShared::kMaxed;

// Lineup positions 1 to 6 count as battle and 7 to 12 as reinforcement; buildHeroList splits them
// at this bound.
constexpr int kHeroPositions = 6;
constexpr int kLastLineupPosition = 12;
constexpr std::int64_t kHeroExpansionText = 110808;
constexpr std::int64_t kBreakthroughText = 110233;
constexpr std::int64_t kAwakeningText = 110358;
constexpr std::int64_t kNotOpenForHero = 110248;
constexpr std::int64_t kOutfitTip = 110243;
constexpr std::int64_t kOutfitFunction = 23;
constexpr std::int64_t kPromotionFunction = 101;
// The tmlevel at which button 4 of the action row reads as maxed and is disabled.
constexpr std::int64_t kMaxDestiny = 18;
// Compared with the hero's own level, not the player's.
constexpr std::int64_t kAwakeningHeroLevel = 50;
// The tplevel needed both to open growth page 6 and to show the badge on the hero's row. The tip
// in pressSubMenu spells out the 8 in its text, so the two must change together.
constexpr std::int64_t kDeificationBreakthrough = 8;
// The label of button 8 spells out this 12 in its text, so the two must change together.
constexpr std::int64_t kSoulSpiritBreakthrough = 12;

// Entries count from 1. A hero without a row, entry 0, or an entry past the end of the list counts
// as open: with six values, entry 7 gives 1. The raw value is returned, and callers test it
// against 0 to refuse a button or against 1 to show the badge.
std::int64_t isOpenEntry(const bag::HeroRecord& hero, std::size_t entry) {
    if (hero.row == nullptr || entry == 0 || hero.row->isopen.size() < entry) {
        return 1;
    }
    return hero.row->isopen[entry - 1];
}

// The status label of a function's open level: hidden once the compared level reaches it.
void openLevelStatus(engine::ui::Text* status, std::int64_t functionId, std::int64_t comparedLevel) {
    // With an open level of 30, a compared level of 29 shows the label and 30 hides it. Only the
    // label changes; whether the button can be pressed is left to the caller.
    const std::int64_t open = GlobalFun::getOpenLevel(functionId);
    status->setVisible(comparedLevel < open);
    status->setString(std::to_string(open) + "级开放");
}

}  // namespace

HeroStoreUI::HeroStoreUI()
    : ItemStoreWindow(eUI::UI_HEROSTORESTORE, ItemShowType::partner, ItemShowType::partnersp) {}

// Drops what an earlier opening remembered, so the first onShow reloads the table without jumping
// to a hero. The battle heroes' ids are read once here and reused by each later buildFragmentList.
void HeroStoreUI::init(const UIArgs& args) {
    GameUI::init(args);
    readTabs(args);
    pageIndex_ = 1;
    operatorGuid_.reset();
    // Three states are possible: empty, hidden and shown. An empty value does not equal false, so
    // onShow leaves the action row closed after a fresh init.
    operatorMenuHidden_.reset();
    battleHeroDefineidList_ = InventoryData::get().getBattleHeroDefineidList();
}

void HeroStoreUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    bindFrame(binder, "//Panel_heroList", "//Panel_heroCell", kHeroExpansionText);
    // Gives the fragment area the size of the item area before the tables are laid, so both tabs
    // fill the same space.
    widgets_->fragmentArea->setContentSize(widgets_->itemArea->getContentSize());
    layTables(binder);
    // Turning the page goes through the tabs instead of calling onFuncEvent directly, so the tab
    // control takes part in the change.
    registEvent([this](const evt::HEROSTORE_UPDATE_PAGE& turn) { tabs_->setShowPage(turn.page); });
    registEvent([this](const evt::KNIGHT_SP_UPDATE& changed) { reloadData(changed.flag); });
}

// Runs when the window is shown, including a return from a window opened over it. It rebuilds the
// list, then restores the scroll position and, if it was open, the action row of the remembered
// hero.
void HeroStoreUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    widgets_->add->setVisible(HeroStoreParts::expansionVisible());
    TopBarUI::entrance(widgets_->topBar, this, 1);
    rebuildCurrent();
    engine::ui::TableView* table = currentTable().view();
    if (!operatorGuid_) {
        table->reloadData();
        return;
    }
    // The uuid survives a rebuild while a row number may not, so the row is looked up again in the
    // fresh list. If the hero is no longer listed, the table is still reloaded but nothing is
    // scrolled or opened.
    const std::optional<std::size_t> row = list_.rowOf(*operatorGuid_);
    table->reloadData();
    if (!row) {
        return;
    }
    // The jump has to follow reloadData, because the index belongs to the newly built rows.
    table->jumpToCellIndex(*row);
    if (operatorMenuHidden_ == false) {
        list_.openActionRowUnder(*operatorGuid_, *itemTable_.view(), operatorMenuHidden_);
    }
}

// Any page other than 2 is treated as 1. Both areas are first hidden and both tables made deaf to
// touch, then one side is switched back on, so the hidden table cannot take presses meant for the
// visible one.
void HeroStoreUI::onFuncEvent(int page) {
    pageIndex_ = page == 2 ? 2 : 1;
    // A remembered hero belongs to the page being left; keeping it would make the next onShow
    // scroll the table to it.
    operatorGuid_.reset();
    widgets_->itemArea->setVisible(false);
    widgets_->fragmentArea->setVisible(false);
    itemTable_.view()->setTouchEnabled(false);
    fragmentTable_.view()->setTouchEnabled(false);
    if (pageIndex_ == 1) {
        widgets_->itemArea->setVisible(true);
        widgets_->countPanel->setVisible(true);
        widgets_->sell->setVisible(true);
        itemTable_.view()->setTouchEnabled(true);
        // Stops the other table's animation on the shared frame node before updatePage asks for a
        // new one.
        fragmentAnimation_.stop(*frameNode);
        UIExtends::setImage(widgets_->sellIcon, GlobalFun::getMoneyTypeMiniIcon(RewardType::bind, 0), false);
    } else {
        // Marks the action row as closed, so coming back to the window from the fragment page does
        // not reopen it.
        operatorMenuHidden_ = true;
        widgets_->fragmentArea->setVisible(true);
        widgets_->countPanel->setVisible(false);
        fragmentTable_.view()->setTouchEnabled(true);
        itemAnimation_.stop(*frameNode);
        UIExtends::setImage(widgets_->sellIcon, GlobalFun::getMoneyTypeMiniIcon(RewardType::jh, 0), false);
    }
    // Comes last, once pageIndex_ and the visible area are settled.
    updatePage(true, 0);
}

void HeroStoreUI::getInvantoryData(std::int64_t kind) {
    curTab_ = kind;
    if (kind == ItemShowType::partnersp) {
        buildFragmentList();
        widgets_->countPanel->setVisible(false);
        GlobalFun::showNoGoodsUI(1, static_cast<std::int64_t>(fragments_.size()));
        return;
    }
    // buildHeroList clears the action row, so the row count taken next is the number of heroes
    // alone. With 12 heroes and a bag limit of 100 the label reads 12/100; an open action row
    // would have added one.
    buildHeroList();
    const std::size_t heroes = list_.rows.size();
    widgets_->count->setString(std::to_string(heroes) + "/" +
                               std::to_string(InventoryData::get().getBagLimit(ItemShowType::partner)));
    widgets_->count->setVisible(true);
    // The main hero is always listed, so the heroes' tab only ever hides the window.
    if (GameScene* scene = GameScene::current()) {
        scene->hideUI(eUI::UI_NoGoods);
    }
}

// Collects the uuids found in the partner slots of all twelve positions into two sets, which
// HeroStoreRules uses to mark the heroes. Positions without a partner, or with an empty uuid, are
// skipped: the hero at position 6 goes into battle, the one at 7 into reinforcement.
void HeroStoreUI::buildHeroList() {
    std::set<std::string> battle;
    std::set<std::string> reinforcement;
    for (int position = 1; position <= kLastLineupPosition; ++position) {
        const SlotMap& slots = getOnePartnerArray(position);
        const auto found = slots.find(FormationPosType::partner);
        if (found != slots.end() && !found->second.empty()) {
            (position <= kHeroPositions ? battle : reinforcement).insert(found->second);
        }
    }
    // With no main hero an empty uuid is passed on in place of a null dereference.
    const bag::HeroPtr main = getMainPartner();
    const std::vector<HeroStoreRules::HeroEntry> list = HeroStoreRules::buildHeroList(
        InventoryData::get().heroes(), main ? main->data.uuid : std::string(), battle, reinforcement);
    list_.rows.assign(list.begin(), list.end());
    // The old index pointed into the replaced rows. Left in place, it could make pressSubMenu act
    // on a different hero.
    list_.actionRow.reset();
}

void HeroStoreUI::buildFragmentList() {
    fragments_ = HeroStoreRules::buildFragmentList(InventoryData::get().stacks(ItemShowType::partnersp),
                                                   battleHeroDefineidList_);
}

void HeroStoreUI::reloadData(bool animate) {
    updatePage(animate, 0);
}

// Refreshes the window after a compose whose type is partner and ignores other types. The
// fragments are rebuilt first because the stack counts have changed, and this happens on the hero
// page too.
void HeroStoreUI::updateCompose(std::int64_t /*defineid*/, const std::string& typeId) {
    if (typeId != "partner") {
        return;
    }
    GlobalFun::PlaySoundEffect(kComposeSound);
    buildFragmentList();
    GlobalFun::showNoGoodsUI(1, static_cast<std::int64_t>(fragments_.size()));
    // One cell is redrawn only while the fragment page is showing, the row pressed in pressCompose
    // still exists and its stack is not used up. A stack of 50 that spent 30 keeps its row with
    // 20; a stack that falls to 0 takes the full update below, as the row may have gone.
    if (pageIndex_ == 2 && curOperatorIndex_ && *curOperatorIndex_ < fragments_.size() &&
        fragments_[*curOperatorIndex_]->data.count > 0) {
        // Only the count of the fragment just composed changes in place; the rows keep their places.
        fragmentTable_.view()->updateCellAtIndex(*curOperatorIndex_);
        return;
    }
    updatePage(false, 0);
}

// The pointer is borrowed from the list entry, so it must not be kept across a rebuild of list_.
// It is null when there is no action entry.
const bag::HeroRecord* HeroStoreUI::actionHero() const {
    const HeroStoreRules::HeroEntry* entry = actionEntry();
    return entry != nullptr ? entry->hero.get() : nullptr;
}

void HeroStoreUI::pressCompose(std::size_t row) {
    const bag::StackRecord* fragment = pressedFragment(row);
    if (fragment == nullptr) {
        return;
    }
    // The row is stored before the compose starts, because updateCompose reads curOperatorIndex_
    // to find the cell to redraw.
    operatorFragment_ = fragment->data.defineid;
    curOperatorIndex_ = row;
    StoreListParts::composeFrom(*fragment, ItemShowType::partner);
}

void HeroStoreUI::pressSource(std::size_t row) {
    const bag::StackRecord* fragment = pressedFragment(row);
    if (fragment == nullptr) {
        return;
    }
    operatorFragment_ = fragment->data.defineid;
    showUI(eUI::UI_DropinfoAcquire,
           DropinfoAcquireUI::Args{.defineid = fragment->data.defineid, .showType = ItemShowType::partnersp});
}

// The growth window is opened before the event is sent, so a listener created by showUI can
// receive the hero and page. The guide is then told that the touch on this window has ended.
void HeroStoreUI::openGrowth(const bag::HeroPtr& hero, int childPage) {
    showUI(eUI::UI_ChengZhangMain);
    EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{hero, childPage, std::nullopt});
    BagServices::get().guideTouchEnd(static_cast<int>(eUI::UI_HEROSTORESTORE));
}

// Handles a press on the open action row; with no row open, or a number outside 1 to 8, nothing
// happens. Each case checks its own conditions and then usually ends in openGrowth with the button
// number as the child page.
void HeroStoreUI::pressSubMenu(int n) {
    if (!list_.actionRow || n < 1 || n > 8) {
        return;
    }
    // actionRow holds the row of the hero, not of the extra entry drawn under it. std::get throws
    // if that row is not a HeroEntry.
    const auto& entry = std::get<HeroStoreRules::HeroEntry>(list_.rows[*list_.actionRow]);
    // Copied out of the row, so the hero pointer does not depend on list_.rows while windows open
    // and events run.
    const bag::HeroPtr hero = entry.hero;
    const std::int64_t playerLevel = PlayerData::get().getLevel();
    const bool isMain = entry.mark == HeroStoreRules::LineupMark::main;
    switch (n) {
        case 1:
            if (isMain) {
                const std::int64_t open = GlobalFun::getOpenLevel(kOutfitFunction);
                if (playerLevel < open) {
                    GlobalFun::showTips(kOutfitTip, {open});
                    return;
                }
                showUI(eUI::UI_DressMain);
                EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{1});
                return;
            }
            if (!GlobalFun::funcIsOpen(3, true)) {
                return;
            }
            // A hero cannot be raised past the player: at hero level 40 and player level 40 the
            // button is disabled and no window opens.
            if (hero->data.level >= playerLevel) {
                guide_.action(1)->setEnabled(false);
                return;
            }
            openGrowth(hero, 1);
            return;
        case 6:
            if (!GlobalFun::funcIsOpen(71, true)) {
                return;
            }
            if (hero->data.tplevel < kDeificationBreakthrough) {
                BagServices::showTips("神环8级开启！");
                return;
            }
            openGrowth(hero, 6);
            return;
        case 7: {
            // Two levels count here: funcIsOpen must pass, and the hero itself must have reached
            // the same open level. A hero below it is turned away without a tip from this method.
            const std::int64_t open = GlobalFun::getOpenLevel(kPromotionFunction);
            if (!GlobalFun::funcIsOpen(kPromotionFunction, true) || hero->data.level < open) {
                return;
            }
            openGrowth(hero, 7);
            return;
        }
        // Has no level test of its own; drawActionRow enables this button from tplevel 12 on.
        case 8:
            openGrowth(hero, 8);
            return;
        default: {
            constexpr std::array<std::int64_t, 6> functions = {0, 0, 5, 7, 22, 26};
            if (!GlobalFun::funcIsOpen(functions[static_cast<std::size_t>(n - 1)], true)) {
                return;
            }
            openGrowth(hero, n);
        }
    }
}

// Serves both tables, told apart by the view that asks. Row counts are read from the lists at each
// call, and the open action row is counted among the hero rows.
engine::ui::TableViewCell::Ptr HeroStoreUI::tableCellAtIndex(engine::ui::TableView* table,
                                                             std::size_t index) {
    if (itemTable_.shows(table)) {
        return itemTable_.cellAt<HeroCell>(
            *this, std::string(kLayout) + " hero row", index, list_.rows.size(),
            [this](WidgetBinder& binder) { return bindHeroCell(binder); },
            [this](HeroCell& cell, std::size_t row) {
                drawHeroCell(cell, row);
                return true;
            });
    }
    return fragmentTable_.cellAt<FragmentCell>(
        *this, std::string(kLayout) + " fragment row", index, fragments_.size(),
        [this](WidgetBinder& binder) { return bindFragmentCell(binder); },
        [this](FragmentCell& cell, std::size_t row) {
            drawFragmentRow(cell, *fragments_[row], row);
            return true;
        });
}

std::shared_ptr<HeroStoreUI::HeroCell> HeroStoreUI::bindHeroCell(WidgetBinder& binder) {
    const auto cell = std::make_shared<HeroCell>(HeroCell{
        .heroPart = binder.ref<engine::Node>("//Panel_hero"),
        .actionPart = binder.ref<engine::Node>("//Panel_action"),
        .face = StoreListParts::bindItemFace(binder),
        .vipFrame = binder.ref<engine::ui::ImageView>("//Image_vipframe"),
        .level = binder.ref<engine::ui::Text>("//Label_level"),
        .tmlevel = binder.ref<engine::ui::Text>("//Label_tmlevel"),
        .jx = binder.ref<engine::ui::Text>("//Label_jx"),
        .badge = binder.ref<engine::ui::ImageView>("//Image_badge"),
        .stars = binder.ref<engine::Node>("//Panel_stars"),
        .star = refsOf<engine::ui::ImageView, 7>([&binder](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_star" + std::to_string(i + 1));
        }),
        .fsBadge = binder.ref<engine::ui::ImageView>("//Image_fsBadge"),
        .fsText = binder.ref<engine::ui::Text>("//Label_fs"),
        .arrows = StoreListParts::bindArrows(binder),
        .sub = StoreListParts::bindActions<8>(
            *this, binder, [](std::size_t i) { return "//Button_sub" + std::to_string(i + 1); },
            "//Label_status"),
    });
    StoreListParts::onPress(cell->sub, [this](std::size_t i) { pressSubMenu(static_cast<int>(i + 1)); });
    // The callbacks below take a plain pointer, so they do not share ownership of the cell. They
    // read its row at the time of the press, which stays right when the cell is later drawn for
    // another row.
    HeroCell* shown = cell.get();
    cell->arrows.onToggle([this, shown] { toggleActionRow(shown->row); });
    cell->face.icon->setTouchEnabled(true);
    cell->face.icon->addClickEventListener([this, shown](engine::ui::Widget*) {
        // The row may lie past the end of a shortened list or hold the action entry, so both are
        // ruled out before the hero is used.
        const auto* entry = shown->row < list_.rows.size()
                                ? std::get_if<HeroStoreRules::HeroEntry>(&list_.rows[shown->row])
                                : nullptr;
        if (entry != nullptr) {
            // Remembered so that onShow scrolls back to this hero after the info window closes.
            operatorGuid_ = entry->hero->data.uuid;
            showUI(eUI::UI_KnightInfo, LineupOpen::HeroInfo{.guid = entry->hero->data.uuid});
        }
    });
    return cell;
}

std::shared_ptr<StoreListParts::FragmentCell> HeroStoreUI::bindFragmentCell(WidgetBinder& binder) {
    const auto cell = bindFragmentRow(binder, [this](const bag::StackRecord& fragment) {
        operatorFragment_ = fragment.data.defineid;
        GlobalFun::showInfo(fragment.data.defineid, ItemShowType::partnersp);
    });
    // Must be bound before the next statement dereferences it to attach the listener.
    cell->lowerSource = binder.ref<engine::ui::Button>("//Button_lowerSource");
    FragmentCell* shown = cell.get();
    (*cell->lowerSource)->addTouchEventListener(StoreListParts::onTouchEnd([this, shown] {
        pressSource(shown->row);
    }));
    return cell;
}

// Each cell carries a hero panel and an action panel, and the kind of entry in the row decides
// which one is visible. An action entry takes its hero from actionHero, since the hero belongs to
// the entry above it.
void HeroStoreUI::drawHeroCell(HeroCell& cell, std::size_t row) {
    if (const auto* entry = std::get_if<HeroStoreRules::HeroEntry>(&list_.rows[row])) {
        drawHeroRow(cell, *entry, row);
    } else if (const bag::HeroRecord* hero = actionHero()) {
        cell.heroPart->setVisible(false);
        cell.actionPart->setVisible(true);
        drawActionRow(cell, *hero);
    }
}

// Sets or hides the parts that depend on the hero each time, because a cell may have shown another
// hero before.
void HeroStoreUI::drawHeroRow(HeroCell& cell, const HeroStoreRules::HeroEntry& entry, std::size_t row) {
    cell.heroPart->setVisible(true);
    cell.actionPart->setVisible(false);
    const bag::HeroRecord& hero = *entry.hero;
    const bag::HeroData& data = hero.data;
    const bool isMain = entry.mark == HeroStoreRules::LineupMark::main;
    cell.arrows.show(list_.actionRow == row);
    guide_.arrow(row, *cell.arrows.expand);

    GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::partner, data.defineid, data.fslevel);
    std::string name = info.name;
    // The main hero appears under the player's own name with an icon chosen from the current face,
    // and may carry a VIP frame. Other heroes get a name that depends on tplevel.
    if (isMain) {
        const GlobalFun::FaceModel face =
            GlobalFun::getKnightIconAndModel(data.uuid, data.defineid, data.tplevel, data.fslevel);
        info.icon = GlobalFun::getKnightIcon(std::to_string(face.face));
        name = PlayerData::get().getName();
        const std::int64_t avatar = PlayerData::get().getAvatarbox();
        cell.vipFrame->setVisible(avatar > 0);
        if (avatar > 0) {
            UIExtends::setImage(cell.vipFrame, "vipframe/vip" + std::to_string(avatar) + ".png", false);
        }
    } else {
        cell.vipFrame->setVisible(false);
        name = GlobalFun::getNameByTpLevel(name, data.tplevel);
    }
    if (data.tplevel > 0) {
        name += " " + gamedata::getConsStr(kBreakthroughText, {data.tplevel});
    }
    // Comes after the main hero's branch, so this icon replaces the one chosen there as well.
    // Without a table row the ordinary icon stays.
    if (data.jinjiang == 1 && hero.row != nullptr) {
        info.icon = "icon/knight/" + std::to_string(hero.row->goldmodelID) + ".png";
    }
    // A hero with jinjiang 1 is shown one quality higher, so colour 5 is drawn as 6 in the
    // background, frame and name. The star and badge rules below use the unraised bag::colorOf.
    const std::int64_t quality = info.color + (data.jinjiang == 1 ? 1 : 0);
    UIExtends::setImage(cell.face.icon, info.icon, false);
    UIExtends::setImage(cell.face.iconBg, HeroStoreParts::qualityBackground(quality), false);
    GlobalFun::setFrameImg(cell.face.frame, quality, ItemShowType::partner);
    cell.face.name->setString(name);
    HeroStoreParts::setQualityColor(cell.face.name, quality);

    // Stars need the hero's own level to reach the function's open level. The main hero is exempt
    // from the colour test, others need colour 5 or more, and exptype 1 rules stars out for
    // everyone.
    const bool starsShown = data.level >= GlobalFun::getOpenLevel(kAwakeningFunction) &&
                            (isMain || bag::colorOf(hero) > 4) &&
                            (hero.row == nullptr || hero.row->exptype != 1);
    cell.stars->setVisible(starsShown);
    // Ten jxlevel fill one star: 34 lights three of the seven, and the label below gets 3 and 4.
    // From 70 on all seven are lit.
    for (std::size_t i = 0; i < cell.star.size(); ++i) {
        UIExtends::setImage(cell.star[i],
                            static_cast<std::int64_t>(i) < data.jxlevel / 10 ? "common/xingxing2.png"
                                                                             : "yangcheng/xingxingdi.png",
                            false);
    }
    cell.level->setString(std::to_string(data.level));
    cell.tmlevel->setString(std::to_string(data.tmlevel));
    cell.jx->setString(gamedata::getConsStr(kAwakeningText, {data.jxlevel / 10, data.jxlevel % 10}));

    const bool fighting = isMain || entry.mark == HeroStoreRules::LineupMark::battle;
    cell.badge->setVisible(fighting || entry.mark == HeroStoreRules::LineupMark::reinforcement);
    UIExtends::setImage(
        cell.badge, fighting ? "text/txt-common/yishangzhen_zuo.png" : "text/txt-common/shuiyin_yuanjun.png",
        false);

    // Hidden first, so a reused cell keeps no badge from its previous hero; only colours 5 and 6
    // bring it back. Stage 2, step 3 gives the text 2阶3级 after the colour word.
    cell.fsBadge->setVisible(false);
    if (isOpenEntry(hero, 7) == 1 && data.tplevel >= kDeificationBreakthrough) {
        const gamedata::FsLevel fs = gamedata::getFsLevel(bag::colorOf(hero), data.fslevel);
        const std::string steps = std::to_string(fs.stage) + "阶" + std::to_string(fs.step) + "级";
        if (fs.color == 5) {
            cell.fsBadge->setVisible(true);
            UIExtends::setImage(cell.fsBadge, "fengshen/hunshifenghsen1.png", false);
            cell.fsText->setString("橙色" + steps);
        } else if (fs.color == 6) {
            cell.fsBadge->setVisible(true);
            UIExtends::setImage(cell.fsBadge, "fengshen/hunshifengshen.png", false);
            cell.fsText->setString("红色" + steps);
        }
    }
}

// Sets label, visibility and enabled state for the eight buttons. Buttons 1 to 6 follow one
// pattern: the hero's isopen entry comes first, then any cap or hero level, and last the open
// level. The isopen entry is the button number plus one, so button 2 reads entry 3. The main
// hero's button 1 skips the entry test.
void HeroStoreUI::drawActionRow(HeroCell& cell, const bag::HeroRecord& hero) {
    const bag::HeroData& data = hero.data;
    const std::int64_t playerLevel = PlayerData::get().getLevel();
    const bag::HeroPtr main = getMainPartner();
    const bool isMain = main && main->data.uuid == data.uuid;
    guide_.actions(cell.sub);
    // Starts from everything visible and enabled, so a refusal drawn for an earlier hero does not
    // linger in a reused cell.
    for (const StoreListParts::ActionButton& sub : cell.sub) {
        sub.button->setVisible(true);
        sub.button->setEnabled(true);
        sub.label->setVisible(true);
    }
    // Writes the reason on the label, forces it visible and disables the button, whatever an
    // earlier step had set.
    const auto refuse = [&](std::size_t i, std::int64_t textId) {
        cell.sub[i].label->setString(gamedata::getConsStr(textId));
        cell.sub[i].label->setVisible(true);
        cell.sub[i].button->setEnabled(false);
    };
    // Button 1: the outfit for the main hero, the level-up for any other.
    if (isMain) {
        cell.sub[0].button->setTitleText("传承");
        openLevelStatus(cell.sub[0].label, kOutfitFunction, playerLevel);
    } else {
        cell.sub[0].button->setTitleText("升级");
        if (isOpenEntry(hero, 2) == 0) {
            refuse(0, 110240);
        } else if (data.level >= playerLevel) {
            refuse(0, kMaxed);
        } else {
            openLevelStatus(cell.sub[0].label, 3, playerLevel);
        }
    }
    // The number of talents is the cap for tplevel. Without a table row it is 0, so the button
    // reads as maxed.
    const std::size_t talents = hero.row != nullptr ? hero.row->tianfu.size() : 0;
    if (isOpenEntry(hero, 3) == 0) {
        refuse(1, kNotOpenForHero);
    } else if (static_cast<std::size_t>(data.tplevel) >= talents) {
        refuse(1, kMaxed);
    } else {
        openLevelStatus(cell.sub[1].label, 5, playerLevel);
    }
    if (isOpenEntry(hero, 4) == 0) {
        refuse(2, 110249);
    } else {
        openLevelStatus(cell.sub[2].label, 7, playerLevel);
    }
    if (isOpenEntry(hero, 5) == 0) {
        refuse(3, 110250);
    } else if (data.tmlevel >= kMaxDestiny) {
        refuse(3, kMaxed);
    } else {
        openLevelStatus(cell.sub[3].label, 22, playerLevel);
    }
    if (isOpenEntry(hero, 6) == 0) {
        refuse(4, kNotOpenForHero);
    } else if (data.level < kAwakeningHeroLevel) {
        refuse(4, 110251);
    } else if (data.jxlevel >= kMaxAwakeningLevel) {
        refuse(4, kMaxed);
    } else {
        // Measured against the hero's level, like the stars in drawHeroRow; the neighbouring
        // buttons use the player's level.
        openLevelStatus(cell.sub[4].label, kAwakeningFunction, data.level);
    }
    if (isOpenEntry(hero, 7) == 0) {
        refuse(5, kNotOpenForHero);
    } else if (data.fslevel >= gamedata::getFsMaxlLevel(bag::colorOf(hero))) {
        cell.sub[5].label->setString("已满级");
    } else {
        openLevelStatus(cell.sub[5].label, 71, playerLevel);
    }
    const std::int64_t promotion = GlobalFun::getOpenLevel(kPromotionFunction);
    // Player and hero must both reach the level: with an open level of 80, a player at 85 and a
    // hero at 70 still see the button disabled.
    if (playerLevel < promotion || data.level < promotion) {
        cell.sub[6].label->setString(std::to_string(promotion) + "级开放");
        cell.sub[6].button->setEnabled(false);
    } else {
        cell.sub[6].label->setVisible(false);
    }
    // Runs after the level test so that its text wins: for a hero below colour 5 the function is
    // never available, and naming an open level would mislead.
    if (!isMain && bag::colorOf(hero) < 5) {
        refuse(6, kNotOpenForHero);
    }
    const std::int64_t quality = bag::colorOf(hero);
    // Hidden below colour 5, at exactly 5 unless the hero passes checkPartnerOpenHunLing, and for
    // any hero sharing the main hero's defineid. From colour 6 on that check is not asked.
    const bool soulSpiritHidden = quality < 5 ||
                                  (quality == 5 && !GlobalFun::checkPartnerOpenHunLing(data.uuid)) ||
                                  (main && main->data.defineid == data.defineid);
    cell.sub[7].button->setVisible(!soulSpiritHidden);
    // Label and button change over at the same point: at tplevel 11 the requirement is shown and
    // the button disabled, at 12 the label goes and the button works.
    cell.sub[7].label->setVisible(!soulSpiritHidden && data.tplevel < kSoulSpiritBreakthrough);
    cell.sub[7].label->setString("突破12级");
    cell.sub[7].button->setEnabled(data.tplevel >= kSoulSpiritBreakthrough);
}

void HeroStoreUI::drawFragmentRow(FragmentCell& cell, const bag::StackRecord& fragment, std::size_t /*row*/) {
    const GlobalFun::ShowInfo info =
        GlobalFun::getRewardUiInfo(RewardType::commodity, fragment.data.defineid);
    UIExtends::setImage(cell.face.iconBg, HeroStoreParts::qualityBackground(info.color), false);
    UIExtends::setImage(cell.face.icon, info.icon, false);
    GlobalFun::showFragment(cell.face.icon, fragment.data.defineid, RewardType::commodity);
    GlobalFun::setFrameImg(cell.face.frame, info.color, ItemShowType::partnersp);
    cell.face.name->setString(info.name);
    HeroStoreParts::setQualityColor(cell.face.name, info.color);
    // The amount needed depends on the fragment's colour, and is handed on together with the owned
    // count so the row can show both.
    const std::int64_t need = HeroStoreRules::fragmentNeed(ItemShowType::partnersp, bag::colorOf(fragment));
    StoreListParts::drawFragmentCount(cell, HeroStoreRules::FragmentRow::hero, fragment.data.count, need);
}
