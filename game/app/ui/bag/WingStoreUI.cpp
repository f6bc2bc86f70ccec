/*
 * Shows the player's wings and wing fragments as two scrolling tables in one window and switches
 * between them by tab. The inventory is copied into wingRows_ and fragments_, and the table
 * callbacks draw each cell from those vectors on demand, so a change to a vector has to be
 * followed by a reload or by the matching cell insert or removal. Click handlers hold a cell's
 * shared handles, take the row number from them at the moment of the press and look the record up
 * again. The drawing methods use widgets_ and the tables, so build has to run before them.
 */
#include "app/ui/bag/WingStoreUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/HeroStoreParts.h"
#include "app/ui/bag/HeroStoreRules.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/bag/StoreListParts.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/quickuse/QuickComposeUI.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wing/Wing.h"

#include "engine/base/Log.h"

#include <exception>

HG_REGISTER_WINDOW(WingStoreUI);
HG_WINDOW_SAMPLE(WingStoreUI, [] { return UIArgs::of(WingStoreUI::Args{.page = 1}); });

namespace {

// The row heights go both to the creation of the tables and to cellSizeForTable, so a changed row
// layout is adjusted here once for both.
constexpr float kWingRowHeight = 154;
constexpr float kFragmentRowHeight = 134;
constexpr float kRowWidth = 640;
constexpr std::int64_t kWingExpansionText = 154015;
constexpr int kNoWingsPage = 7;
constexpr int kNoFragmentsPage = 8;

std::string wingIcon(std::int64_t icon) {
    return GlobalFun::getWingIcon(std::to_string(icon));
}

}  // namespace

void WingStoreUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Any page other than WingSpPage falls back to the wings: an argument of 7 gives page 1.
    page_ = readArgs<Args>(args).page == WingSpPage ? WingSpPage : WingPage;
    initData();
}

// Binds the widgets, lifts the row templates out of the layout, then creates the tables and the
// tabs. widgets_ has to be filled first, because both tables are created on its areas.
void WingStoreUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto& countPanel = binder.ref<engine::Node>("//Panel_count");
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_topbar"),
        .countPanel = countPanel,
        .wingArea = binder.ref<engine::ui::Layout>("//Panel_wingList"),
        .fragmentArea = binder.ref<engine::ui::Layout>("//Panel_fragList"),
        // The fragment row's template holds a count label too: the store's own is the count panel's.
        .count = binderFor(countPanel, binder.layout() + " count").ref<engine::ui::Text>("//Label_count"),
    };
    // The empty-list notice is a window of its own, so leaving this one has to hide it as well;
    // teardown repeats this for a close that does not come from the button.
    binder.onClick("//Button_back", [this] {
        hide(eUI::UI_NoGoods);
        close();
    });
    binder.onClick("//Button_add", [this] {
        HeroStoreParts::offerBagExpansion(*this, ItemShowType::wing, kWingExpansionText);
    });
    // Each pair holds a widget name and the address of the member that receives its copy, so the
    // loop body fills all three templates.
    for (auto [name, slot] :
         {std::pair{"//Panel_wingCell", &wingTemplate_}, std::pair{"//Panel_devCell", &devTemplate_},
          std::pair{"//Panel_fragCell", &fragmentTemplate_}}) {
        engine::Node* node = binder.need<engine::Node>(name);
        *slot = node->clone();
        (*slot)->setVisible(true);
        // Without the removal the sample row would stay on screen behind the table. The clone is
        // taken before it, since node is a plain pointer and may not outlive its place in the
        // parent.
        node->removeFromParent();
    }
    wingTable_ = UITableViewEx::create(*widgets_->wingArea, {kRowWidth, kWingRowHeight});
    wingTable_->setDelegate(this);
    fragmentTable_ = UITableViewEx::create(*widgets_->fragmentArea, {kRowWidth, kFragmentRowHeight});
    fragmentTable_->setDelegate(this);
    tabs_ = StoreListParts::createTabs(*this, *this, binder);
    // A finished compose arrives as this event; pressCompose itself changes no list.
    registEvent([this](const evt::UPDATE_FRAGECOMPOSE& composed) {
        updateCompose(composed.defineid, composed.typeId);
    });
}

void WingStoreUI::teardown() {
    if (GameScene* scene = getScene()) {
        scene->hideUI(eUI::UI_NoGoods);
    }
}

// The lists are rebuilt before the page is selected, so that drawing started by the tabs reads the
// current inventory. The rebuild also closes every development row left open from an earlier
// showing.
void WingStoreUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
    initData();
    tabs_->setShowPage(page_);
}

std::optional<std::vector<bool>> WingStoreUI::onStatusEvent() {
    return std::vector<bool>{true, true};
}

// Draws the chosen page from the lists as they stand, without initData, so development rows that
// were open are still open when the player returns to the wings.
void WingStoreUI::onFuncEvent(int page) {
    page_ = page == WingSpPage ? WingSpPage : WingPage;
    if (page_ == WingPage) {
        updateWingUI(true);
    } else {
        updateWingSpUI(true);
    }
}

// The wing page gets false, not an empty answer. The fragment page's answer is as recent as the
// last initData, because it is worked out from fragments_.
std::optional<bool> WingStoreUI::onRedPoineEvent(int page) {
    return page == WingSpPage && WingStoreRules::canCompose(fragments_);
}

// Replaces both lists from the inventory, with every wing closed. The tables are not told, so the
// caller has to redraw the visible page before the old row numbers are used again.
void WingStoreUI::initData() {
    const std::vector<WingStoreRules::WingEntry> wings =
        WingStoreRules::buildWingList(InventoryData::get().wings(), [](const std::string& uuid) {
            // Positions 1 to 6 are passed on and everything else becomes 0: a wing found at
            // position 8 gives the same 0 as one that is not found.
            const WornAt worn = isFormationWing(uuid);
            return worn.found && worn.position >= 1 && worn.position <= 6 ? worn.position : 0;
        });
    wingRows_.clear();
    for (const WingStoreRules::WingEntry& entry : wings) {
        wingRows_.emplace_back(WingRow{entry, false});
    }
    fragments_ = WingStoreRules::buildFragmentList(InventoryData::get().stacks(ItemShowType::wingsp));
}

// Counts the WingRow entries instead of taking the vector's size, because open development rows
// stand in the same vector: three wings with one opened make four rows but count as 3.
void WingStoreUI::updateWingUI(bool fromTop) {
    std::size_t wings = 0;
    for (const Row& row : wingRows_) {
        wings += std::holds_alternative<WingRow>(row) ? 1 : 0;
    }
    widgets_->countPanel->setVisible(true);
    widgets_->count->setString(std::to_string(wings) + "/" +
                               std::to_string(InventoryData::get().getBagLimit(ItemShowType::wing)));
    GlobalFun::showNoGoodsUI(kNoWingsPage, static_cast<std::int64_t>(wings));
    widgets_->fragmentArea->setVisible(false);
    widgets_->wingArea->setVisible(true);
    engine::ui::TableView* view = wingTable_->getTableView();
    // The offset is read before the reload, which may move the view, and put back when the player
    // should stay at the same place in the list.
    const engine::Vec2 offset = view->getContentOffset();
    view->reloadData();
    if (!fromTop) {
        view->setContentOffset(offset);
    }
}

// Mirror of updateWingUI. Both methods set the visibility of both areas and of the count panel, so
// the result does not depend on which page was shown before.
void WingStoreUI::updateWingSpUI(bool fromTop) {
    widgets_->countPanel->setVisible(false);
    GlobalFun::showNoGoodsUI(kNoFragmentsPage, static_cast<std::int64_t>(fragments_.size()));
    widgets_->wingArea->setVisible(false);
    widgets_->fragmentArea->setVisible(true);
    engine::ui::TableView* view = fragmentTable_->getTableView();
    const engine::Vec2 offset = view->getContentOffset();
    view->reloadData();
    if (!fromTop) {
        view->setContentOffset(offset);
    }
}

// Composes of other types are ignored. For a wing both lists are rebuilt but one table is redrawn,
// the visible one; the other reloads when its tab is chosen. The scroll position is kept, while
// open development rows close.
void WingStoreUI::updateCompose(std::int64_t /*defineid*/, const std::string& typeId) {
    if (typeId != "wing") {
        return;
    }
    initData();
    if (page_ == WingPage) {
        updateWingUI(false);
    } else {
        updateWingSpUI(false);
    }
}

// Opens or closes the development row of a wing. With rows A, B, opening row 0 gives A,
// development, B, so B moves from index 1 to 2; closing it moves B back. The vector and the table
// have to change by the same single row, or cell indexes and data drift apart.
void WingStoreUI::pullDown(std::size_t row) {
    if (row >= wingRows_.size()) {
        return;
    }
    auto* wing = std::get_if<WingRow>(&wingRows_[row]);
    if (wing == nullptr) {
        return;
    }
    engine::ui::TableView* view = wingTable_->getTableView();
    if (wing->isShow) {
        wing->isShow = false;
        // The vector is changed before the table, here and in the other branch, because the table
        // asks this object for counts and cells and has to find the new state.
        wingRows_.erase(wingRows_.begin() + static_cast<std::ptrdiff_t>(row + 1));
        view->removeCellAtIndex(row + 1);
    } else {
        // The flag is set before the insert: inserting may reallocate the vector, after which wing
        // no longer points to a live element.
        wing->isShow = true;
        wingRows_.insert(wingRows_.begin() + static_cast<std::ptrdiff_t>(row + 1), DevelopmentRow{});
        view->insertCellAtIndex(row + 1);
    }
}

void WingStoreUI::pressCompose(std::size_t row) {
    if (row >= fragments_.size()) {
        return;
    }
    StoreListParts::composeFrom(*fragments_[row].fragment, ItemShowType::wing);
}

// Hands over the fragment's definition id, not the record, so the opened window does not depend on
// an entry that the next initData replaces.
void WingStoreUI::pressQuickCompose(std::size_t row) {
    if (row < fragments_.size()) {
        showUI(eUI::UI_QuickCompose,
               QuickComposeUI::Args{.kind = ItemShowType::wingsp,
                                    .defineid = fragments_[row].fragment->data.defineid});
    }
}

// Finds the wing that a development row belongs to. In the rows A, development, B, row 1 gives A,
// while row 0 has nothing before it and row 2 follows a development row, so both give null. A row
// equal to the size is allowed, since row - 1 is then the last element. The pointer is borrowed
// from the entry and should not be kept across a rebuild.
const bag::WingRecord* WingStoreUI::wingBefore(std::size_t row) const {
    if (row == 0 || row > wingRows_.size()) {
        return nullptr;
    }
    const auto* wing = std::get_if<WingRow>(&wingRows_[row - 1]);
    return wing != nullptr ? wing->entry.wing.get() : nullptr;
}

// Both tables share this delegate, so each callback tells them apart by the view's address; any
// view that is not the wing table's is answered as the fragment table.
std::optional<std::size_t> WingStoreUI::numberOfCellsInTableView(engine::ui::TableView* table) {
    return table == wingTable_->getTableView() ? wingRows_.size() : fragments_.size();
}

std::optional<engine::Size> WingStoreUI::cellSizeForTable(engine::ui::TableView* table, std::size_t) {
    return engine::Size{kRowWidth, table == wingTable_->getTableView() ? kWingRowHeight : kFragmentRowHeight};
}

engine::ui::TableViewCell::Ptr WingStoreUI::tableCellAtIndex(engine::ui::TableView* table,
                                                             std::size_t index) {
    if (table == wingTable_->getTableView()) {
        // The cell table is created on the first request and then kept. Its two callbacks split
        // the work: one builds a cell's widgets and handlers, the other writes a row's data into
        // them.
        if (!wingCells_) {
            wingCells_ = CellTable<std::shared_ptr<WingCell>>::built(
                [this](engine::ui::TableViewCell& made) { return makeWingCell(made); },
                {.fill = [this](std::shared_ptr<WingCell>& handles, std::size_t row) {
                    fillWingRow(*handles, row);
                }});
        }
        return wingCells_->cellAt(*table, index);
    }
    if (!fragmentCells_) {
        fragmentCells_ = CellTable<std::shared_ptr<FragmentCell>>::built(
            [this](engine::ui::TableViewCell& made) { return makeFragmentCell(made); },
            {.fill = [this](std::shared_ptr<FragmentCell>& handles, std::size_t row) {
                // The row is stored before the range check, so the click handlers see the new
                // number even when nothing is drawn, and then fail their own check.
                handles->row = row;
                if (row < fragments_.size()) {
                    drawFragment(*handles, fragments_[row]);
                }
            }});
    }
    return fragmentCells_->cellAt(*table, index);
}

// A row's handles are shared with its click handlers, which read the row they show now.
std::shared_ptr<WingStoreUI::WingCell> WingStoreUI::makeWingCell(engine::Node& made) {
    // Every cell carries both a wing part and a development part, because a reused cell may show
    // one kind of row now and the other later. The draw methods switch between them by visibility.
    const engine::Node::Ptr content = engine::Node::create();
    const engine::Node::Ptr wingPart = wingTemplate_->clone();
    const engine::Node::Ptr devPart = devTemplate_->clone();
    content->addChild(wingPart);
    content->addChild(devPart);
    // Each part gets its own binder, so a widget name is looked up inside that part alone.
    WidgetBinder binder = binderFor(*wingPart, std::string(kLayout) + " wing row");
    WidgetBinder dev = binderFor(*devPart, std::string(kLayout) + " development row");
    const auto handles = std::make_shared<WingCell>(WingCell{
        .wingPart = *wingPart,
        .devPart = *devPart,
        .face = StoreListParts::bindItemFace(binder),
        .star = binder.ref<engine::ui::Text>("//Label_star"),
        .level = binder.ref<engine::ui::Text>("//Label_level"),
        .wearer = binder.ref<engine::ui::Text>("//Label_wearer"),
        .attrs = refsOf<engine::ui::Text, 3>([&binder](std::size_t i) -> engine::ui::Text& {
            // Label names count from 1: slot 0 binds Label_attr1 and slot 2 binds Label_attr3.
            return binder.ref<engine::ui::Text>("//Label_attr" + std::to_string(i + 1));
        }),
        .dev = StoreListParts::bindActions<5>(
            *this, dev, [](std::size_t i) { return "//Button_dev" + std::to_string(i + 1); }, "//Label_tip"),
    });
    binder.need<engine::ui::Button>("//Button_pull")
        ->addTouchEventListener(StoreListParts::onTouchEnd([this, handles] { pullDown(handles->row); }));
    handles->face.icon->setTouchEnabled(true);
    handles->face.icon->addClickEventListener([this, handles](engine::ui::Widget*) {
        // Both the range and the kind are checked, since the list may have changed since the cell
        // was filled and this index may now hold a development row.
        const auto* wing =
            handles->row < wingRows_.size() ? std::get_if<WingRow>(&wingRows_[handles->row]) : nullptr;
        if (wing != nullptr) {
            showUI(eUI::UI_WingInfoUI, LineupOpen::ItemInfo{.uuid = wing->entry.wing->data.uuid});
        }
    });
    dev.need<engine::ui::Button>("//Button_get")->addClickEventListener([this, handles](engine::ui::Widget*) {
        if (const bag::WingRecord* wing = wingBefore(handles->row)) {
            showUI(eUI::UI_DropinfoAcquire,
                   DropinfoAcquireUI::Args{.defineid = wing->data.defineid, .showType = ItemShowType::wing});
        }
    });
    StoreListParts::onPress(handles->dev, [this, handles](std::size_t i) {
        if (const bag::WingRecord* wing = wingBefore(handles->row)) {
            // Buttons are indexed from 0 but the develop window's argument starts at 1, so the
            // fifth button passes 5.
            showUI(eUI::UI_WingDevelopUI, wings::DevelopArgs{static_cast<int>(i + 1), wing->data.uuid});
        }
    });
    // content is a local pointer; being a child of the cell is what keeps the widgets behind the
    // handles alive after the return.
    made.addChild(content);
    return handles;
}

std::shared_ptr<WingStoreUI::FragmentCell> WingStoreUI::makeFragmentCell(engine::Node& made) {
    const engine::Node::Ptr content = engine::Node::create();
    const engine::Node::Ptr part = fragmentTemplate_->clone();
    content->addChild(part);
    WidgetBinder binder = binderFor(*part, std::string(kLayout) + " fragment row");
    const auto handles = std::make_shared<FragmentCell>(StoreListParts::bindFragmentCell(binder));
    // Wings name no item source.
    handles->source->setVisible(false);
    handles->compose->addClickEventListener(
        [this, handles](engine::ui::Widget*) { pressCompose(handles->row); });
    handles->quick->addClickEventListener(
        [this, handles](engine::ui::Widget*) { pressQuickCompose(handles->row); });
    handles->face.icon->setTouchEnabled(true);
    handles->face.icon->addClickEventListener([this, handles](engine::ui::Widget*) {
        if (handles->row < fragments_.size()) {
            GlobalFun::showInfo(fragments_[handles->row].fragment->data.defineid, ItemShowType::wingsp);
        }
    });
    made.addChild(content);
    return handles;
}

// A development row has no data of its own and is drawn from the wing right before it. If there is
// no such wing, the cell's widgets are left as they were.
void WingStoreUI::fillWingRow(WingCell& cell, std::size_t index) {
    cell.row = index;
    if (index >= wingRows_.size()) {
        return;
    }
    if (const auto* wing = std::get_if<WingRow>(&wingRows_[index])) {
        drawWing(cell, *wing);
    } else if (const bag::WingRecord* owner = wingBefore(index)) {
        drawDevelopment(cell, *owner);
    }
}

// Cells are reused, so each visible widget is written again here, or it would show the previous
// wing's values.
void WingStoreUI::drawWing(WingCell& cell, const WingRow& row) {
    cell.wingPart->setVisible(true);
    cell.devPart->setVisible(false);
    const bag::WingRecord& wing = *row.entry.wing;
    const std::int64_t quality = bag::colorOf(wing);
    // A wing without a config row is still drawn, with icon id 0 and an empty name.
    StoreListParts::drawItemFace(cell.face, quality, wingIcon(wing.row != nullptr ? wing.row->icon : 0),
                                 StoreListParts::qualityFrame(quality),
                                 wing.row != nullptr ? wing.row->name : std::string());
    // The star level comes from the first exdata entry; a wing with none shows 0.
    cell.star->setString(std::to_string(wing.data.exdata.empty() ? 0 : wing.data.exdata.front().upstarlevel));
    cell.level->setString(std::to_string(wing.data.level) + "级");
    cell.wearer->setVisible(row.entry.worn);
    if (row.entry.worn) {
        cell.wearer->setString(getOnePartnerName(row.entry.position) + "装备");
    }
    const itemloader::ItemValue value = itemloader::GetWingItemValueAndFactor(wing, quality);
    const auto shown = GlobalFun::getAttributeShowValue(value.attributes);
    std::size_t slot = 0;
    // Fills the labels in the order of the attributes and stops when the labels run out: of five
    // attributes the first three appear. An attribute without a prepared display text shows its
    // plain number.
    for (const auto& [key, amount] : value.attributes) {
        if (slot >= cell.attrs.size()) {
            break;
        }
        const auto found = shown.find(key);
        cell.attrs[slot++]->setString(GlobalFun::ProtyName(key) + ":+" +
                                      (found != shown.end() ? found->second : std::to_string(amount)));
    }
    // With two attributes the third label is blanked here, which removes text left by the wing the
    // cell showed before.
    for (; slot < cell.attrs.size(); ++slot) {
        cell.attrs[slot]->setString("");
    }
}

// Each button has three states: locked hides it, unlocked shows it ready to press, and complete
// shows it dimmed and untouchable with the label visible. Completeness is asked for unlocked
// developments alone.
void WingStoreUI::drawDevelopment(WingCell& cell, const bag::WingRecord& wing) {
    cell.wingPart->setVisible(false);
    cell.devPart->setVisible(true);
    for (std::size_t i = 0; i < cell.dev.size(); ++i) {
        const bool unlocked = WingStoreRules::developmentUnlocked(i, wing);
        const bool complete = unlocked && WingStoreRules::developmentComplete(i, wing);
        const StoreListParts::ActionButton& dev = cell.dev[i];
        dev.button->setVisible(unlocked);
        dev.label->setVisible(complete);
        dev.label->setString("最高级");
        dev.button->setBright(!complete);
        dev.button->setTouchEnabled(!complete);
    }
}

void WingStoreUI::drawFragment(FragmentCell& cell, const WingStoreRules::FragmentEntry& entry) {
    const bag::StackRecord& fragment = *entry.fragment;
    const std::int64_t quality = bag::colorOf(fragment);
    StoreListParts::drawItemFace(
        cell.face, quality, wingIcon(fragment.row != nullptr ? fragment.row->icon : 0),
        StoreListParts::qualityFrame(quality), fragment.row != nullptr ? fragment.row->name : std::string());
    // Passes the held count beside the needed one, so the shared helper can draw the progress for
    // a wing fragment.
    StoreListParts::drawFragmentCount(cell, HeroStoreRules::FragmentRow::wing, fragment.data.count,
                                      entry.need);
}
