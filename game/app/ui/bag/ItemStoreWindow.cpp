/*
 * Runs the frame shared by two store windows: an item table and a fragment table over one
 * delegate, with `pageIndex_` choosing which is current. `readTabs` fills in the tab kinds,
 * `bindFrame` binds the widgets and takes out the row templates, and `layTables` then lays both
 * tables and registers the compose event, so it needs `bindFrame` first. A refresh goes through
 * `updatePage`, which has the derived class rebuild the list and then reloads the table from it.
 * Row buttons pass a row index that is looked up in the fragment list at the moment of the press.
 */
#include "app/ui/bag/ItemStoreWindow.h"

#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/EquipStoreRules.h"
#include "app/ui/bag/HeroStoreRules.h"
#include "app/ui/bag/InventoryReactions.h"
#include "app/ui/bag/SellWindows.h"
#include "app/ui/common/quickuse/QuickComposeUI.h"

template <class Entry, auto Item>
void ItemStoreWindow<Entry, Item>::onHide() {
    if (GameScene* scene = getScene()) {
        scene->hideUI(eUI::UI_NoGoods);
    }
}

template <class Entry, auto Item>
std::optional<bool> ItemStoreWindow<Entry, Item>::onRedPoineEvent(int tab) {
    // Tab 1 answers false rather than an empty optional, and the compose check runs for tab 2
    // alone.
    return tab == 2 && InventoryReactions::ProcessBagCompose(fragmentKind_);
}

template <class Entry, auto Item>
void ItemStoreWindow<Entry, Item>::readTabs(const UIArgs& args) {
    // Both records are taken by index, so the helper's result must hold at least two.
    const std::vector<BagTab> tabs = HeroStoreParts::readTabs(args, className(), itemKind_, fragmentKind_);
    tab1_ = tabs[0];
    tab2_ = tabs[1];
    curTab_ = tab1_.itemtype;
}

template <class Entry, auto Item>
void ItemStoreWindow<Entry, Item>::bindFrame(WidgetBinder& binder, const char* itemArea, const char* itemCell,
                                             std::int64_t expansionText) {
    engine::Node& countPanel = binder.ref<engine::Node>("//Panel_count");
    // The button handlers read `curTab_` and `itemKind_` when pressed, so the sell window opens
    // for the kind current at that moment, not the one at binding. `expansionText` is copied into
    // its handler because the parameter is gone by then.
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_topbar"),
        .itemArea = binder.ref<engine::ui::Layout>(itemArea),
        .fragmentArea = binder.ref<engine::ui::Layout>("//Panel_fragList"),
        .countPanel = countPanel,
        // The fragment row's template holds a count label too: the store's own is the count panel's.
        .count =
            binderFor(countPanel, binder.layout() + " count").template ref<engine::ui::Text>("//Label_count"),
        .sell = binder.onClickRef<engine::ui::Button>(
            "//Button_sell", [this] { showUI(eUI::UI_BAGSELL, BagSellUI::Args{.showType = curTab_}); }),
        .sellIcon = binder.ref<engine::ui::ImageView>("//Image_sellIcon"),
        .add = binder.onClickRef<engine::ui::Button>(
            "//Button_add",
            [this, expansionText] { HeroStoreParts::offerBagExpansion(*this, itemKind_, expansionText); }),
    };
    binder.onClick("//Button_back", [this] { showUI(eUI::UI_Main); });
    itemTable_.take(binder.ref<engine::Node>(itemCell));
    fragmentTable_.take(binder.ref<engine::Node>("//Panel_fragCell"));
}

template <class Entry, auto Item>
void ItemStoreWindow<Entry, Item>::layTables(WidgetBinder& binder) {
    widgets_->fragmentArea->setVisible(false);
    // Both tables get this window as their delegate, which is why the delegate methods below ask
    // `shows` which table is calling.
    itemTable_.lay(*widgets_->itemArea, *this);
    fragmentTable_.lay(*widgets_->fragmentArea, *this);
    tabs_ = StoreListParts::createTabs(*this, *this, binder);
    registEvent([this](const evt::UPDATE_FRAGECOMPOSE& composed) {
        updateCompose(composed.defineid, composed.typeId);
    });
}

template <class Entry, auto Item>
void ItemStoreWindow<Entry, Item>::rebuildCurrent() {
    // An unset page compares unequal to 2, so it falls to the first tab's kind.
    getInvantoryData(pageIndex_ == 2 ? tab2_.itemtype : tab1_.itemtype);
}

template <class Entry, auto Item>
const StoreListParts::StoreTable& ItemStoreWindow<Entry, Item>::currentTable() const {
    return pageIndex_ == 2 ? fragmentTable_ : itemTable_;
}

template <class Entry, auto Item>
void ItemStoreWindow<Entry, Item>::updatePage(bool animate, std::size_t row) {
    // Until a page has been chosen there is no list to refresh, so an early call does nothing.
    if (!pageIndex_) {
        return;
    }
    // The list must be rebuilt before the reload, because the table asks this window for its cell
    // count and sizes, and those come from the list.
    rebuildCurrent();
    engine::ui::TableView* view = currentTable().view();
    view->reloadData();
    // Row 0 means no jump: the view stays wherever the reload leaves it.
    if (row > 0) {
        view->jumpToCellIndex(row);
    }
    // While the fragment animation runs, `pressedFragment` returns null, so starting it here also
    // holds back the presses that go through that method.
    HeroStoreParts::EntryAnimation& animation = pageIndex_ == 2 ? fragmentAnimation_ : itemAnimation_;
    if (animate) {
        animation.start(*frameNode);
    } else {
        animation.stop(*frameNode);
    }
}

template <class Entry, auto Item>
void ItemStoreWindow<Entry, Item>::toggleActionRow(std::size_t row) {
    // The guide hears of the touch only when the list reports that the toggle took effect.
    if (list_.toggleActionRow(row, *itemTable_.view(), operatorGuid_, operatorMenuHidden_)) {
        BagServices::get().guideTouchEnd(static_cast<int>(window_));
    }
}

template <class Entry, auto Item>
const bag::StackRecord* ItemStoreWindow<Entry, Item>::fragmentAt(std::size_t row) const {
    // The pointer is borrowed from `fragments_`, so don't keep it across a rebuild. With three
    // fragments, rows 0 to 2 give a record and row 3 gives null.
    return row < fragments_.size() ? fragments_[row].get() : nullptr;
}

template <class Entry, auto Item>
const bag::StackRecord* ItemStoreWindow<Entry, Item>::pressedFragment(std::size_t row) const {
    return fragmentAnimation_.running() ? nullptr : fragmentAt(row);
}

template <class Entry, auto Item>
std::shared_ptr<StoreListParts::FragmentCell> ItemStoreWindow<Entry, Item>::bindFragmentRow(
    WidgetBinder& binder, std::function<void(const bag::StackRecord&)> icon) {
    const auto cell =
        std::make_shared<StoreListParts::FragmentCell>(StoreListParts::bindFragmentCell(binder));
    // The listeners hold a plain pointer and so do not keep the cell alive; whoever receives the
    // returned cell must hold it for as long as its buttons can fire. `row` is read at the press,
    // so a cell redrawn for another row acts for that one.
    StoreListParts::FragmentCell* shown = cell.get();
    cell->compose->addTouchEventListener(
        StoreListParts::onTouchEnd([this, shown] { pressCompose(shown->row); }));
    cell->source->addTouchEventListener(
        StoreListParts::onTouchEnd([this, shown] { pressSource(shown->row); }));
    cell->quick->addClickEventListener([this, shown](engine::ui::Widget*) { pressQuickCompose(shown->row); });
    cell->face.icon->setTouchEnabled(true);
    cell->face.icon->addClickEventListener([this, shown, icon = std::move(icon)](engine::ui::Widget*) {
        // This lookup skips the animation test of `pressedFragment`, so an icon tap works during
        // the entry animation, as quick compose does.
        if (const bag::StackRecord* fragment = fragmentAt(shown->row)) {
            icon(*fragment);
        }
    });
    return cell;
}

template <class Entry, auto Item>
void ItemStoreWindow<Entry, Item>::pressQuickCompose(std::size_t row) {
    if (const bag::StackRecord* fragment = fragmentAt(row)) {
        showUI(eUI::UI_QuickCompose,
               QuickComposeUI::Args{.kind = fragmentKind_, .defineid = fragment->data.defineid});
    }
}

template <class Entry, auto Item>
std::optional<std::size_t> ItemStoreWindow<Entry, Item>::numberOfCellsInTableView(
    engine::ui::TableView* table) {
    // `list_.rows` counts the action row too: five items with one of them opened make six cells. A
    // table other than the item table is answered with the fragment count.
    return StoreListParts::StoreTable::cellCount(itemTable_.shows(table) ? list_.rows.size()
                                                                         : fragments_.size());
}

template <class Entry, auto Item>
std::optional<engine::Size> ItemStoreWindow<Entry, Item>::cellSizeForTable(engine::ui::TableView* table,
                                                                           std::size_t index) {
    return itemTable_.shows(table) ? itemTable_.cellSize(index, list_.rows.size())
                                   : fragmentTable_.cellSize(index, fragments_.size());
}

// The member bodies live in this source file, so a store with another entry type needs its own
// instantiation here or it will not link.
template class ItemStoreWindow<EquipStoreRules::EquipEntry, &EquipStoreRules::EquipEntry::equip>;
template class ItemStoreWindow<HeroStoreRules::HeroEntry, &HeroStoreRules::HeroEntry::hero>;
