/*
 * Checks that a long list is drawn with a handful of cells: a CellTable binds a cell when it is
 * made and fills it again for each row it comes to show. The probe window builds such a table from
 * callbacks that count binds and fills and note touched rows in static members. The cases scroll,
 * touch and reload, then compare those counts with the cells the table holds. The build itself
 * loads the list, so the counters must be reset before the window is opened, as SetUp does.
 */
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/base/Node.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "game/windows/LoginStage.h"
#include "game/windows/ProbeWindow.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A window with one long list drawn through a CellTable: the test counts what the table asks of it.
class CellTableProbeUI : public GameUI {
  public:
    struct Row {
        WidgetRef<engine::ui::Text> name;
        // Raised by each fill and kept with the cell's parts, so the sum over the cells can be set
        // against `fills`.
        std::size_t shown = 0;
    };
    // The count callback reads this each time it is asked, so a case changes it and calls
    // reloadData() to resize the list.
    static inline std::size_t rows = 50;
    static inline std::size_t binds = 0;
    static inline std::size_t fills = 0;
    static inline std::vector<std::size_t> touched;

    // Both accessors go through pointers that build sets, so they are for use once the window is
    // open.
    engine::ui::TableView& table() { return *table_; }
    const CellTable<Row>& cells() const { return *cells_; }

  private:
    void build() override {
        WidgetBinder binder = bindLayout("cell_table_probe.csb");
        engine::Node& model = binder.ref<engine::Node>("//Panel_cell");
        // This node is the model for the rows; hidden, it does not show up as an extra row outside
        // the list.
        model.setVisible(false);
        cells_ = CellTable<Row>::of(*this, "cell_table_probe row", model,
                                    {.count = [] { return rows; },
                                     .bind =
                                         [](WidgetBinder& parts) {
                                             // The Row returned here stays with the new cell, and
                                             // later fills of that cell get the same one back.
                                             ++binds;
                                             return Row{.name = parts.ref<engine::ui::Text>("//Text_name")};
                                         },
                                     .fill =
                                         [](Row& row, std::size_t index) {
                                             ++fills;
                                             ++row.shown;
                                             row.name->setString("row " + std::to_string(index));
                                         },
                                     .touched = [](Row&, std::size_t index) { touched.push_back(index); }});
        table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
        // The delegate has to be in place before reloadData, which asks it for the rows.
        table_->setDelegate(cells_);
        table_->reloadData();
    }

    std::shared_ptr<CellTable<Row>> cells_;
    engine::ui::TableView::Ptr table_;
};

HG_REGISTER_WINDOW(CellTableProbeUI);

namespace {

constexpr WindowId kCellWindow = static_cast<WindowId>(29002);

// A list 300 high over rows 60 high: five rows in sight at once, six while one straddles an edge.
constexpr const char* kCellLayoutText = R"({"root": {
  "type": "Layout", "name": "Panel_root", "size": [640, 960],
  "children": [
    {"type": "Layout", "name": "Panel_list", "size": [300, 300], "position": [100, 100]},
    {"type": "Layout", "name": "Panel_cell", "size": [300, 60],
     "children": [{"type": "Text", "name": "Text_name"}]}
  ]}})";

class CellTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.writeResource("ui/cell_table_probe.json", kCellLayoutText);
        probeRow(kCellWindow, ProbeRow{.className = "CellTableProbeUI"});
        CellTableProbeUI::rows = 50;
        CellTableProbeUI::binds = 0;
        CellTableProbeUI::fills = 0;
        CellTableProbeUI::touched.clear();
        enterLoginStage(client_);
        client_.open(kCellWindow);
        window_ = client_.window<CellTableProbeUI>(kCellWindow);
        // A fatal failure in SetUp keeps the test body from running, so the cases can use window_
        // without a check of their own.
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { UiTable::clearAddedRows(); }

    // The text each row in sight shows, by row.
    std::map<long, std::string> shownRows() {
        std::map<long, std::string> shown;
        for (engine::ui::TableViewCell* cell : window_->table().getUsedCells()) {
            const CellTableProbeUI::Row* row = PartsCell<CellTableProbeUI::Row>::of(cell);
            // The ASSERT macros need a function that returns void, so this is an EXPECT, and the
            // `if` keeps a null row from being read.
            EXPECT_NE(row, nullptr) << "a cell the table did not make";
            if (row != nullptr) {
                shown[cell->getIdx()] = row->name->getString();
            }
        }
        return shown;
    }

    TestClient client_;
    std::shared_ptr<CellTableProbeUI> window_;
};

TEST_F(CellTableTest, ScrollingALongListEndToEndBindsEachCellOnceAndFillsEveryShowing) {
    EXPECT_TRUE(window_->bindMisses().empty());
    const std::size_t first = CellTableProbeUI::binds;
    // The panel is 300 high and a row 60, so 300 / 60 = 5 cells are the least the build can do
    // with.
    EXPECT_GE(first, 5U);
    std::set<engine::ui::TableViewCell*> cells;
    std::map<engine::ui::TableViewCell*, const CellTableProbeUI::Row*> partsOf;
    for (std::size_t index = 0; index < CellTableProbeUI::rows; ++index) {
        window_->table().jumpToCellIndex(index);
        for (engine::ui::TableViewCell* cell : window_->table().getUsedCells()) {
            cells.insert(cell);
            const auto* parts = PartsCell<CellTableProbeUI::Row>::of(cell);
            // emplace leaves an entry that is already there alone, so kept->second is what the
            // cell held when first met, compared here with what it holds now.
            const auto [kept, fresh] = partsOf.emplace(cell, parts);
            EXPECT_EQ(kept->second, parts) << "a reused cell came back with other parts";
        }
        // Every row in sight shows its own index, whichever cell it landed in.
        for (const auto& [row, text] : shownRows()) {
            EXPECT_EQ(text, "row " + std::to_string(row));
        }
    }
    EXPECT_EQ(window_->table().getUsedCells().back()->getIdx(), 49);
    // Fifty rows shown through the cells of one screen: each cell bound once, when made.
    EXPECT_LE(CellTableProbeUI::binds, 7U);
    // Binds, distinct cells met and made() agree only if no cell was bound twice and none was made
    // without being met in sight.
    EXPECT_EQ(CellTableProbeUI::binds, cells.size());
    EXPECT_EQ(window_->cells().made(), cells.size());
    EXPECT_GE(CellTableProbeUI::fills, CellTableProbeUI::rows);
    std::size_t showings = 0;
    for (const auto& [cell, parts] : partsOf) {
        // Had a fill worked on a copy of the Row, its count would be lost and the sum would fall
        // short of `fills`.
        showings += parts->shown;
    }
    EXPECT_EQ(showings, CellTableProbeUI::fills) << "a fill reached parts no cell keeps";

    // A reload fills the rows in sight again through the same cells.
    const std::size_t made = CellTableProbeUI::binds;
    window_->table().reloadData();
    // The loop ended on the last rows, so the list goes back to the top for the check of row 0.
    window_->table().jumpToCellIndex(0);
    EXPECT_EQ(CellTableProbeUI::binds, made);
    EXPECT_EQ(shownRows().at(0), "row 0");
}

TEST_F(CellTableTest, ATouchHandsTheDelegateTheRowOfTheTouchedCell) {
    // Brings row 10 to the top of the panel, where it spans 400 down to 340, so the tap at height
    // 370 meets its middle. Across, 250 is halfway between the panel's edges at 100 and 400.
    window_->table().jumpToCellIndex(10);
    const std::map<long, std::string> shown = shownRows();
    ASSERT_TRUE(shown.contains(10));
    // The panel's top edge is at 400; row 10 starts at its top once jumped to.
    client_.tapAt({250, 370});
    ASSERT_EQ(CellTableProbeUI::touched, std::vector<std::size_t>{10});
    // Five or six rows are in sight from row 10 on, so row 10 has a cell with parts while row 40
    // has none.
    EXPECT_EQ(CellTable<CellTableProbeUI::Row>::partsAt(window_->table(), 10)->name->getString(), "row 10");
    EXPECT_EQ(CellTable<CellTableProbeUI::Row>::partsAt(window_->table(), 40), nullptr) << "out of sight";
}

TEST_F(CellTableTest, AnEmptyListMakesNoCell) {
    CellTableProbeUI::rows = 0;
    window_->table().reloadData();
    EXPECT_TRUE(window_->table().getUsedCells().empty());
    CellTableProbeUI::rows = 3;
    // Read after the list was emptied. The build had already bound at least five cells, so three
    // rows can be served without a new one.
    const std::size_t before = CellTableProbeUI::binds;
    window_->table().reloadData();
    EXPECT_EQ(shownRows().size(), 3U);
    EXPECT_EQ(CellTableProbeUI::binds, before) << "the cells taken back serve the new rows";
}

}  // namespace
