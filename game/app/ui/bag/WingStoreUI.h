/*
 * Declares the window together with the row model behind its wing table. A wing and its opened
 * development row are neighbours in one vector of variants, so a table index is also a vector
 * index, and the delegate methods, click handlers and pullDown all rely on that match. The
 * fragment table reads a plain vector of its own. Reused cells carry handle structs whose row
 * number links a press back to the data.
 */
#pragma once

// The wing store `WingStoreUI` (`UI_WingStoreUI`): page 1 the wings (each with a development row that any
// number of wings may have open), page 2 the wing fragments with their compose. Opened by window id with the
// page index, taken only when the window is made.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/bag/StoreListParts.h"
#include "app/ui/bag/WingStoreRules.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/UITableViewEx.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Serves as host of the tabs and as delegate of both tables, so their callbacks arrive on this one
// object.
class WingStoreUI : public GameUI, public CheckPageHost, public UITableViewExDelegate {
  public:
    static constexpr const char* kLayout = "wing_mainLayer.csb";
    static constexpr int WingPage = 1;
    static constexpr int WingSpPage = 2;

    // A development row, under the wing entry right before it.
    struct DevelopmentRow {
        bool Special = true;
    };
    struct WingRow {
        WingStoreRules::WingEntry entry;
        // True while a DevelopmentRow stands directly after this entry; pullDown erases that next
        // element on the strength of this flag, so the two have to change together.
        bool isShow = false;
    };
    using Row = std::variant<WingRow, DevelopmentRow>;

    // WingPage the wings, WingSpPage their fragments.
    struct Args {
        // A value that is neither page is taken as WingPage.
        int page = WingPage;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::optional<std::vector<bool>> onStatusEvent() override;
    void onFuncEvent(int page) override;
    std::optional<bool> onRedPoineEvent(int page) override;

    void initData();
    // Pass false to keep the scroll position, as after a compose; a tab change uses the default.
    void updateWingUI(bool fromTop = true);
    void updateWingSpUI(bool fromTop = true);
    void updateCompose(std::int64_t defineid, const std::string& typeId);
    // The row counts development rows too: with the first wing open, the second wing is row 2.
    void pullDown(std::size_t row);
    void pressCompose(std::size_t row);
    void pressQuickCompose(std::size_t row);

    int page() const { return page_; }
    const std::vector<Row>& wingRows() const { return wingRows_; }
    const std::vector<WingStoreRules::FragmentEntry>& fragments() const { return fragments_; }
    // Needs a built window, since widgets_ is used unchecked. The text is the one updateWingUI
    // last wrote, even while the fragment page is showing.
    std::string countText() const { return widgets_->count->getString(); }

    std::optional<std::size_t> numberOfCellsInTableView(engine::ui::TableView* table) override;
    std::optional<engine::Size> cellSizeForTable(engine::ui::TableView* table, std::size_t index) override;
    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table, std::size_t index) override;

  private:
    // The widgets of one reusable cell, covering both kinds of row.
    struct WingCell {
        WidgetRef<engine::Node> wingPart;
        WidgetRef<engine::Node> devPart;
        StoreListParts::ItemFace face;
        WidgetRef<engine::ui::Text> star;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> wearer;
        std::array<WidgetRef<engine::ui::Text>, 3> attrs;
        std::array<StoreListParts::ActionButton, 5> dev;
        // Index into wingRows_ of the row shown now, rewritten at each fill.
        std::size_t row = 0;
    };
    using FragmentCell = StoreListParts::FragmentCell;

    void build() override;
    void teardown() override;
    const bag::WingRecord* wingBefore(std::size_t row) const;
    std::shared_ptr<WingCell> makeWingCell(engine::Node& made);
    std::shared_ptr<FragmentCell> makeFragmentCell(engine::Node& made);
    void fillWingRow(WingCell& cell, std::size_t index);
    void drawWing(WingCell& cell, const WingRow& wing);
    void drawDevelopment(WingCell& cell, const bag::WingRecord& wing);
    void drawFragment(FragmentCell& cell, const WingStoreRules::FragmentEntry& fragment);

    int page_ = WingPage;
    // Wings in list order, each followed by its development row while open.
    std::vector<Row> wingRows_;
    std::vector<WingStoreRules::FragmentEntry> fragments_;
    std::shared_ptr<CheckPageUI> tabs_;
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> countPanel;
        WidgetRef<engine::ui::Layout> wingArea;
        WidgetRef<engine::ui::Layout> fragmentArea;
        WidgetRef<engine::ui::Text> count;
    };
    // Empty until build fills it; the drawing methods dereference it without a check.
    std::optional<Widgets> widgets_;
    // Copies detached from the layout, cloned again for every cell that is made.
    engine::Node::Ptr wingTemplate_;
    engine::Node::Ptr devTemplate_;
    engine::Node::Ptr fragmentTemplate_;
    std::unique_ptr<UITableViewEx> wingTable_;
    std::unique_ptr<UITableViewEx> fragmentTable_;
    // Make the cells the wrappers' tables ask for.
    std::shared_ptr<CellTable<std::shared_ptr<WingCell>>> wingCells_;
    // Created at the first cell request; the callbacks inside capture this window.
    std::shared_ptr<CellTable<std::shared_ptr<FragmentCell>>> fragmentCells_;
};

HG_WINDOW_ARGS(UI_WingStoreUI, WingStoreUI::Args);
