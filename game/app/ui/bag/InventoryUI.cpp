/*
 * Shows the bag window with its three tabs of stacked items and lets the player use, compose or
 * analyse them. A tab press leads through onFuncEvent to selectPage, which fills list_ and reloads
 * the table; the table then reads rows back through the callbacks set in build. positions_ maps an
 * item's defineid to its row and has to match list_, so that a single item change can touch one
 * row instead of the full list. Button presses carry a row index and look the item up again in
 * list_.
 */
#include "app/ui/bag/InventoryUI.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/BagViewRules.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/ComposeWindows.h"
#include "app/ui/bag/ItemUse.h"
#include "app/ui/bag/JXAnalysisUI.h"
#include "app/ui/bag/SellWindows.h"
#include "app/ui/bag/WingStoreUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(InventoryUI);

namespace {

using bagShared::kAwakeningFunction;

// The function that has to be open before a press on page 3 leads to the wing store.
constexpr std::int64_t kWingFunction = 102;
// A link target that needs extra arguments: useItem looks up the title's section for it before
// jumping.
constexpr std::int64_t kTitleGetWay = 2601;
constexpr const char* kOwnedBadgeQuestion =
    "你已拥有该徽章，使用该道具不可重复获得，但可获取500钻的补偿奖励。";
constexpr int kMessageYesNo = 2;

// Page 1 holds ordinary items and page 2 awakening items; any other number counts as the wing gem
// page, so the caller has to keep the page in range.
std::int64_t pageShowType(int page) {
    return page == 1 ? ItemShowType::nomalcom : page == 2 ? ItemShowType::jxcom : ItemShowType::wingbaoshi;
}

}  // namespace

// Binds the layout, then creates the table before the tabs: selecting a page reloads the table, so
// table_ has to exist by the time a tab can be shown. The listeners are added last, when both are
// ready.
void InventoryUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_topbar"),
        .atlas = binder.onClickRef("//Button_atlas", [this] { showUI(eUI::UI_HandBookJueXing); }),
        .back = binder.onClickRef("//Button_back", [this] { showUI(eUI::UI_Main); }),
        .compose = binder.onClickRef(
            "//Button_compose",
            [this] { showUI(eUI::UI_ITEMS_COMPOSEMAIN, ItemsComposeMain::Args{.page = 1}); }),
        .cooking = binder.onClickRef("//Button_cooking", [this] { showUI(eUI::UI_NIGHTFAIR_COOKING); }),
        .sell = binder.onClickRef(
            "//Button_sell",
            [this] { showUI(eUI::UI_ITEMS_SELL, SellWindow::Args{ItemShowType::wingbaoshi}); }),
    };
    binder.onClick("//Button_close", [this] {
        // Fetched before close(), so that the check after it does not depend on the window still
        // being in a scene.
        GameScene* scene = getScene();
        close();
        // The tab press that opened the bag dropped what it had hidden; the main city stays behind every tab.
        if (scene != nullptr && scene->isBlack()) {
            showUI(eUI::UI_Main);
        }
    });
    GlobalFun::setBgAdapation(binder.need<engine::ui::Widget>("//Image_bg"));
    // Read once here and reused by onStatusEvent, so the tab's lock reflects the moment the window
    // was built.
    awakeningOpen_ = BagServices::funcIsOpen(kAwakeningFunction);
    std::vector<CheckPageBtn> buttons;
    // Widget names count from 1, as the page numbers do, so Button_tab1 is page 1.
    for (int i = 1; i <= kPages; ++i) {
        auto* tab = binder.need<engine::ui::Widget>("//Button_tab" + std::to_string(i));
        WidgetBinder tabBinder = binderFor(*tab, binder.layout() + " tab " + std::to_string(i));
        buttons.push_back({tab, tabBinder.need<engine::Node>("//Label_check"),
                           tabBinder.need<engine::Node>("//Label_uncheck"), nullptr,
                           tabBinder.need<engine::Node>("//Label_disable")});
    }
    // The table holds no items itself. It asks for the count, makes cells and fills them by row
    // from list_, which is why list_ must be changed before the table is told about it.
    table_ = std::make_unique<TemplateTable<Cell>>(
        *binder.need<engine::Node>("//Panel_cell"), *binder.need<engine::ui::Layout>("//Panel_list"),
        TemplateTable<Cell>::Rows{
            .count = [this] { return list_.size(); },
            .make = [this](engine::Node& content) { return makeCell(content); },
            .fill = [this](Cell& cell, std::size_t row) { drawCell(cell, row); },
        });
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    // Only the awakening tab locks: its gate's tip says the level it opens at.
    tabs_->setLockedTap([](int) { BagServices::funcIsOpen(kAwakeningFunction, true); });
    registEvent([this](const evt::INVENTORYUI_UPDATE_PAGE& turn) { tabs_->setShowPage(turn.page); });
    registEvent([this](const evt::USE_ITEM_CHANGED& changed) { onItemChanged(changed); });
    // The reward shown is built from the reply's shadd amount; with type sh there is no item id,
    // so 0 is passed.
    registEvent([this](const evt::JUEXING_FENJIE_RESULT& decomposed) {
        const std::vector<RewardEntry> rewards = {
            CommonAwardTips::make(RewardType::sh, 0, decomposed.reply.shadd)};
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
        emptyCheck();
    });
    registEvent([this](const evt::JUEXING_COMPOSE_RESULT&) { setList(BagViewRules::pageList(2)); });
    registEvent([this](const evt::WINGBAOSHI_COMPOOSE_OK&) { setList(BagViewRules::pageList(3)); });
    registEvent(EVT::USE_COMMODITY_ITEM, [](const EventArgs&) {});
}

// page_ outlives hiding, so the window comes back on the tab the player left. Showing the page
// also reloads the list, which picks up changes made in between.
void InventoryUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 2);
    tabs_->setShowPage(page_);
}

// The "no goods" hint is a window of its own, shown by emptyCheck, so it would stay on screen if
// it were not hidden along with the bag. The scene can be null, and then there is nothing to hide.
void InventoryUI::onHide() {
    if (GameScene* scene = getScene()) {
        scene->hideUI(eUI::UI_NoGoods);
    }
}

// One flag for each tab in page order. The first and third are fixed open; the second follows the
// awakening function.
std::optional<std::vector<bool>> InventoryUI::onStatusEvent() {
    return std::vector<bool>{true, awakeningOpen_, true};
}

void InventoryUI::onFuncEvent(int index) {
    selectPage(index);
}

// Switches the page and everything that depends on it. The number is clamped first, so 0 selects
// page 1 and too high a number selects the last page.
void InventoryUI::selectPage(int page) {
    page_ = std::clamp(page, 1, kPages);
    widgets_->atlas->setVisible(page_ == 2);
    widgets_->back->setVisible(page_ == 2);
    widgets_->compose->setVisible(page_ != 2);
    widgets_->cooking->setVisible(page_ == 1);
    widgets_->sell->setVisible(false);
    // page_ must be set before this, because setList derives listType_ from it, and emptyCheck
    // must come after, because it reads the new list's size.
    setList(BagViewRules::pageList(page_));
    emptyCheck();
}

// Replaces the shown list and rebuilds what is derived from it. Reloading comes last since the
// table asks list_ for its row count.
void InventoryUI::setList(std::vector<bag::StackPtr> list) {
    list_ = std::move(list);
    listType_ = pageShowType(page_);
    positions_.clear();
    for (std::size_t i = 0; i < list_.size(); ++i) {
        // With items 501 and 730 in rows 0 and 1, this gives 501 to 0 and 730 to 1, so
        // onItemChanged finds a row without a search.
        positions_[list_[i]->data.defineid] = i;
    }
    table_->getTableView()->reloadData();
}

// Passes the size on even when it is not 0, so that the hint can also be taken away once the list
// has items again.
void InventoryUI::emptyCheck() const {
    GlobalFun::showNoGoodsUI(BagViewRules::noGoodsPageType(page_), static_cast<std::int64_t>(list_.size()));
}

// Applies one item's change without reloading the list, which keeps the scroll position. A known
// item is redrawn or removed, an unknown one with a count is appended, and an event without a
// record is ignored.
void InventoryUI::onItemChanged(const evt::USE_ITEM_CHANGED& changed) {
    const bag::StackPtr& record = changed.record;
    if (!record) {
        return;
    }
    // The awakening and gem lists turn away changes of another type. A change that names no type
    // passes, and the ordinary list makes no comparison.
    if (listType_ != ItemShowType::nomalcom && changed.showType && *changed.showType != listType_) {
        return;
    }
    const auto found = positions_.find(record->data.defineid);
    if (found != positions_.end()) {
        const std::size_t index = found->second;
        if (record->data.count > 0) {
            // The pointer is replaced before the redraw, because the cell is filled from list_.
            list_[index] = record;
            table_->getTableView()->updateCellAtIndex(index);
            return;
        }
        // Erasing moves the later rows up, so their positions must be rebuilt. If row 1 of four
        // goes, the old rows 2 and 3 become 1 and 2, and stale entries would make the next change
        // hit the wrong row.
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(index));
        positions_.clear();
        for (std::size_t i = 0; i < list_.size(); ++i) {
            positions_[list_[i]->data.defineid] = i;
        }
        table_->getTableView()->removeCellAtIndex(index);
        emptyCheck();
        return;
    }
    // An item that is used up and not shown here has nothing to remove.
    if (record->data.count == 0) {
        return;
    }
    // A newly gained item goes to the end until the page is selected again.
    list_.push_back(record);
    positions_[record->data.defineid] = list_.size() - 1;
    engine::ui::TableView* view = table_->getTableView();
    // Measured before the insert, since the new cell makes the content taller. A list that just
    // fits its view does not count as overflowing.
    const bool overflowing = view->getInnerContainerSize().height > view->getViewSize().height;
    view->insertCellAtIndex(list_.size() - 1);
    // The insert keeps the distance from the top, so the offset moves by 50 points minus the growth; a list
    // taller than its view thus moves on by 50 points and the player sees that something arrived.
    if (overflowing) {
        const engine::Vec2 offset = view->getContentOffset();
        view->setContentOffset({offset.x, offset.y + 50});
    }
    emptyCheck();
}

// The index counts from 1, so 1 means row 0. The result is null before build, for an index below
// 1, or when the table has no cell for that row, so callers have to check it.
engine::ui::Widget* InventoryUI::getObjectBtn(int index) const {
    if (!table_ || index < 1) {
        return nullptr;
    }
    const Cell* cell = CellTable<Cell>::partsAt(*table_->getTableView(), static_cast<std::size_t>(index - 1));
    return cell == nullptr ? nullptr : cell->middle.get();
}

// Checks the item's period of use, then either uses it directly or follows the link in its config
// row. Batch use skips the link.
void InventoryUI::useItem(const bag::StackRecord& item, bool batch) {
    const std::int64_t defineid = item.data.defineid;
    // Without a config row there is no period to check, and the link lookup below gets an empty
    // type.
    if (item.row != nullptr) {
        const gamedata::UsePeriodCheck period =
            gamedata::checkUsePeriod(*item.row, BagServices::get().serverTime());
        if (!period.usable) {
            BagServices::showTips(gamedata::getConsStr(period.tipId, period.values));
            return;
        }
    }
    if (batch) {
        ItemUse::useItemHandle(defineid, true);
    } else {
        const BagViewRules::GoodsLink* link =
            BagViewRules::GoodsDesTab(item.row != nullptr ? item.row->linktype : std::string());
        // 0 stands for "no link", and the item is then simply used.
        const std::int64_t target = link != nullptr ? link->gameUI : 0;
        if (target == 0) {
            ItemUse::useItemHandle(defineid);
        } else if (target == static_cast<std::int64_t>(eUI::UI_SELECT_HEAD_TIP)) {
            showUI(eUI::UI_SELECT_HEAD_TIP);
        } else if (target == kTitleGetWay) {
            // Section and title travel with the jump, so that the target can open at the title
            // this item gives.
            const auto [section, title] = BagServices::get().titleSectionOfItem(defineid);
            BagServices::get().jumpToUI(target, EventArgs::of(section, title));
        } else {
            BagServices::get().jumpToUI(target, EventArgs());
        }
    }
    // Reached after direct use, batch use and a jump alike, but not when the period check has
    // refused the item.
    BagServices::get().guideTouchEnd(static_cast<int>(eUI::UI_INVENTORY));
}

// An item that names no badge is logged and left unused. For a badge already owned the player is
// asked first, since using the item then brings compensation instead; otherwise it is activated at
// once.
void InventoryUI::activateBadge(const bag::StackRecord& item) {
    BagServices::Hooks& services = BagServices::get();
    const auto badge = services.badgeOfItem(item.data.defineid);
    if (!badge) {
        engine::log::error("bag: item {} names no badge", item.data.defineid);
        return;
    }
    if (services.ownsBadge(*badge)) {
        // Copied into a plain value for the confirm callback, which runs after this function and
        // its optional are gone.
        const std::int64_t id = *badge;
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = kOwnedBadgeQuestion, .kind = kMessageYesNo, .confirm = [id] {
                                             BagServices::get().activateBadge(id);
                                         }});
        return;
    }
    services.activateBadge(*badge);
}

void InventoryUI::pressMiddle(std::size_t index) {
    // The index was fixed when the cell was filled, so it is checked against the current list
    // before use, here and in the two other press methods.
    if (index >= list_.size()) {
        return;
    }
    const bag::StackRecord& item = *list_[index];
    // Awakening items are analysed rather than used, so this page is handled before the badge and
    // use cases. It ends the guide touch itself because it does not pass through useItem.
    if (page_ == 2) {
        showUI(eUI::UI_JXAnalysis, JXAnalysisUI::Args{.defineid = item.data.defineid});
        BagServices::get().guideTouchEnd(static_cast<int>(eUI::UI_INVENTORY));
        return;
    }
    if (BagViewRules::cellActions(page_, item).badge) {
        activateBadge(item);
        return;
    }
    useItem(item, false);
}

// On page 3 this button opens the wing store instead of using the gem; on the other pages it
// treats badges and ordinary items as pressMiddle does.
void InventoryUI::pressRight(std::size_t index) {
    if (index >= list_.size()) {
        return;
    }
    const bag::StackRecord& item = *list_[index];
    if (page_ == 3) {
        // The second argument makes a closed function show its tip, so the press is answered even
        // when no window opens.
        if (BagServices::funcIsOpen(kWingFunction, true)) {
            showUI(eUI::UI_WingStoreUI, WingStoreUI::Args{.page = 1});
        }
        return;
    }
    if (BagViewRules::cellActions(page_, item).badge) {
        activateBadge(item);
        return;
    }
    useItem(item, false);
}

void InventoryUI::pressBatch(std::size_t index) {
    if (index >= list_.size()) {
        return;
    }
    const bag::StackRecord& item = *list_[index];
    if (page_ == 3) {
        const BagViewRules::CellActions actions = BagViewRules::cellActions(page_, item);
        // Asks the rules again on the press, as the item's count may have changed since the cell
        // was drawn.
        if (!actions.batchEnabled) {
            return;
        }
        // Six or more gems open the batch window: with 5 the single compose window opens, with 6
        // the batch one.
        showUI(item.data.count >= 6 ? eUI::UI_WingBaoShiBatchComposeUI : eUI::UI_WingBaoShiComposeUI,
               static_cast<std::int64_t>(item.data.defineid));
        return;
    }
    useItem(item, true);
}

InventoryUI::Cell InventoryUI::makeCell(engine::Node& content) {
    // The template's copy is bound once, when the cell is made; refills go through its handles.
    content.setVisible(true);
    WidgetBinder binder = binderFor(content, std::string(kLayout) + " cell");
    return Cell{
        .content = content,
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .describe = binder.ref<engine::ui::Text>("//Label_desc"),
        .middle = binder.ref<engine::ui::Button>("//Button_middle"),
        .right = binder.ref<engine::ui::Button>("//Button_right"),
        .batch = binder.ref<engine::ui::Button>("//Button_batch"),
    };
}

// A cell can be asked for a row past the end of the list; it is hidden, and fillCell, which
// indexes list_ without a check, is not called.
void InventoryUI::drawCell(const Cell& cell, std::size_t index) {
    cell.content->setVisible(index < list_.size());
    if (index < list_.size()) {
        fillCell(cell, index);
    }
}

void InventoryUI::fillCell(const Cell& cell, std::size_t index) {
    const bag::StackRecord& item = *list_[index];
    const std::int64_t defineid = item.data.defineid;
    // The ordinary page mixes kinds of items, so the type is taken from the row's pos. If the row
    // is missing or its pos is unknown, nomalcom is used; the other two pages have one fixed type.
    const std::int64_t showType = pageShowType(page_) == ItemShowType::nomalcom && item.row != nullptr
                                      ? showTypeByName(item.row->pos).value_or(ItemShowType::nomalcom)
                                      : pageShowType(page_);
    const auto rewardType = GlobalFun::itemShowType2RewardType(showType).value_or(RewardType::commodity);
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineid);
    cell.icon->loadTexture(info.icon);
    GlobalFun::showFragment(cell.icon, defineid, rewardType);
    cell.icon->setTouchEnabled(true);
    // Captures the two numbers rather than the record, so the info window can still be opened
    // after the record has been replaced.
    cell.icon->addClickEventListener(
        [defineid, showType](engine::ui::Widget*) { GlobalFun::showInfo(defineid, showType); });
    cell.frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    cell.name->setString(info.name);
    // Cells are reused: a cycling tint of the row's previous item must not carry over.
    cell.name->stopAllActions();
    cell.name->setColor({255, 255, 255});
    // Qualities from 8 up get the running tint action, lower ones a fixed colour, so quality 7 is
    // still a plain colour.
    if (info.color >= 8) {
        GlobalFun::setLableTintAction(cell.name);
    } else {
        const auto colour = GlobaVar::qualityColor(static_cast<int>(info.color));
        UIExtends::setColor(cell.name, {colour.r, colour.g, colour.b}, true);
    }
    cell.count->setString(std::to_string(item.data.count));
    cell.describe->setString(item.row != nullptr ? item.row->describe : std::string());
    // The rules choose one of two layouts, the middle button alone or the right and batch pair.
    // All three buttons are set on each fill because a reused cell may have shown the other
    // layout.
    const BagViewRules::CellActions actions = BagViewRules::cellActions(page_, item);
    cell.middle->setVisible(actions.buttons == BagViewRules::CellButtons::middle);
    cell.middle->setTitleText(actions.caption);
    // Captures the row, not the item, so a press acts on whatever record list_ holds there at that
    // time.
    GlobalFun::BindClickEventWithCtrl(cell.middle, [this, index] { pressMiddle(index); });
    cell.right->setVisible(actions.buttons == BagViewRules::CellButtons::rightAndBatch);
    cell.right->setTitleText(actions.caption);
    GlobalFun::BindClickEventWithCtrl(cell.right, [this, index] { pressRight(index); });
    cell.batch->setVisible(actions.buttons == BagViewRules::CellButtons::rightAndBatch);
    cell.batch->setTitleText(actions.batchCaption);
    // Enabling governs whether presses arrive, brightness how the button looks; both are set so
    // that the two agree.
    cell.batch->setEnabled(actions.batchEnabled);
    cell.batch->setBright(actions.batchEnabled);
    GlobalFun::BindClickEventWithCtrl(cell.batch, [this, index] { pressBatch(index); });
}
