/*
 * Checks a table that builds cells only for the rows in sight and asks its delegate to fill them.
 * The Rows delegate counts cells made and cells reused and tags each one with the data it was
 * filled for, so a test can compare a cell's place, getIdx, with its content, getTag. The table
 * learns of changed data only when told: a test first edits the delegate, then calls reload,
 * insert, remove or update. Scrolling, by offset or by touch, is what moves cells from one row to
 * another.
 */
#include "UiTestFixture.h"
#include "engine/base/Crash.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TouchDispatcher.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using engine::Size;
using engine::Vec2;
using namespace engine::ui;

// Rows of 50 points; every cell remembers the row it was last filled for.
class Rows : public TableViewDelegate {
  public:
    explicit Rows(std::size_t rows) { setCount(rows); }

    std::size_t numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return {200, 50}; }
    TableViewCell::Ptr tableCellAtIndex(TableView* table, std::size_t index) override {
        // A free cell is taken first and a new one made only when there is none. Either way the
        // tag is written afresh, since a reused cell still carries that of its former row.
        TableViewCell::Ptr cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            ++created;
        }
        // The bounds-checked at() makes a request for a row beyond the data throw instead of
        // reading past the vector.
        cell->setTag(static_cast<int>(rowIds.at(index)));
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    // Numbers the rows afresh from 0, which wipes single edits. The insert and remove steps
    // therefore change count and rowIds by hand, and the two must stay equally long.
    void setCount(std::size_t rows) {
        count = rows;
        rowIds.resize(rows);
        for (std::size_t i = 0; i < rows; ++i) {
            rowIds[i] = static_cast<int>(i);
        }
    }

    std::size_t count;
    std::vector<int> rowIds;
    int created = 0;
    int reused = 0;
    std::vector<long> touched;
};

class TableViewTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        table = TableView::create(&rows, {200, 200});
        table->setPosition(0, 0);
        scene->addChild(table);
    }

    // Rows built, in row order.
    std::vector<long> builtRows() const {
        std::vector<long> indices;
        for (TableViewCell* cell : table->getUsedCells()) {
            indices.push_back(cell->getIdx());
        }
        return indices;
    }

    Rows rows{100};
    TableView::Ptr table;
};

// A delegate that moves the table as it hears of a move (snapping it to a row) is not told of that move
// again.
TEST_F(TableViewTest, ADelegateThatMovesTheTableAsItScrollsIsNotToldOfItsOwnMove) {
    class Snapping : public Rows {
      public:
        using Rows::Rows;
        void scrollViewDidScroll(TableView* table) override {
            if (depth > 8) {
                return;
            }
            ++depth;
            ++told;
            deepest = std::max(deepest, depth);
            // Each move shifts it by one more point, so a delegate told again would move it again.
            table->setContentOffset(table->getContentOffset() + Vec2(0, 1));
            --depth;
        }
        int depth = 0;
        int deepest = 0;
        int told = 0;
    };
    Snapping snapping{100};
    table->setDelegate(&snapping);
    table->reloadData();
    for (const auto& [from, to] : {std::pair<Vec2, Vec2>{{100, 50}, {100, 120}}, {{100, 150}, {100, 60}}}) {
        // Reset before each drag, so that both directions must prove themselves.
        snapping.deepest = 0;
        drag(from, to, 4);
        EXPECT_EQ(snapping.deepest, 1);
    }
    EXPECT_GT(snapping.told, 0);
    // The table outlives this local delegate, so it is pointed back at the fixture's one before
    // the local goes.
    table->setDelegate(&rows);
}

TEST_F(TableViewTest, OnlyTheRowsInSightAreBuiltAndScrolledOutRowsAreReused) {
    // 100 rows of 50 make the content 5000 high, and row i has its lower edge at 5000 - 50 * (i +
    // 1), so row 0 is at 4950. The starting offset is 200 - 5000 = -4800, which puts that row at
    // 150 in the view.
    table->reloadData();
    EXPECT_EQ(builtRows(), (std::vector<long>{0, 1, 2, 3})) << "a 200-point view shows four 50-point rows";
    EXPECT_FLOAT_EQ(table->getContainer()->getContentSize().height, 5000);
    // Row 0 at the top of the content, which is at the top of the view.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 4950));
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({0, 0}), Vec2(0, 150));

    std::size_t mostBuilt = 0;
    // A step of 7 does not divide 50, so the walk stops at many places where rows are cut by the
    // view's edges, not just at whole rows.
    for (float scrolled = 0; scrolled <= 4800; scrolled += 7) {
        table->setContentOffset({0, table->minContainerOffset().y + scrolled});
        mostBuilt = std::max(mostBuilt, table->getUsedCells().size());
        const std::vector<long> built = builtRows();
        ASSERT_FALSE(built.empty());
        // The division drops the fraction: scrolled by 49, row 0 still shows a last point; by 56,
        // row 1 is first.
        EXPECT_EQ(built.front(), static_cast<long>(scrolled / 50)) << "first row in sight at " << scrolled;
        for (TableViewCell* cell : table->getUsedCells()) {
            ASSERT_EQ(cell->getTag(), cell->getIdx()) << "a reused cell is filled for its new row";
        }
    }
    // Four rows fill the 200 points exactly; when the top one is partly out, a fifth shows at the
    // bottom.
    EXPECT_LE(mostBuilt, 5u) << "never more than the rows in sight plus one";
    EXPECT_LE(rows.created, 6) << "cells are made only while none is free";
    // All 100 rows are passed and at most 6 cells are made, so at least 94 fills must have used an
    // old cell.
    EXPECT_GT(rows.reused, 90);
    EXPECT_EQ(builtRows().back(), 99);
}

TEST_F(TableViewTest, ReloadInsertAndRemoveFollowTheDelegateAndKeepTheScrolledDistance) {
    table->reloadData();
    table->jumpToCellIndex(10);
    EXPECT_EQ(builtRows(), (std::vector<long>{10, 11, 12, 13}));

    // Fewer rows: the distance from the top is kept within the new bounds.
    rows.setCount(12);
    // Twelve rows are 600 high and can be scrolled by 400 at most. The former distance of 500 is
    // cut to that, which puts row 8 on top.
    table->reloadData();
    EXPECT_EQ(builtRows(), (std::vector<long>{8, 9, 10, 11})) << "scrolled to the new end";

    rows.setCount(30);
    table->reloadData();
    table->jumpToCellIndex(0);
    // A row inserted at 1: the old rows 1.. move down one place, row 1 is built for the new data.
    rows.count = 31;
    // The delegate's data is already in its new state when the table is told of the insert,
    // because the table asks for the new row during that call.
    rows.rowIds.insert(rows.rowIds.begin() + 1, 777);
    // Made plus reused is the number of times the delegate was asked for a cell, whichever way it
    // got one.
    const int createdBefore = rows.created + rows.reused;
    table->insertCellAtIndex(1);
    EXPECT_EQ(table->numberOfCells(), 31u);
    EXPECT_EQ(table->cellAtIndex(1)->getTag(), 777);
    EXPECT_EQ(table->cellAtIndex(2)->getTag(), 1);
    EXPECT_EQ(rows.created + rows.reused, createdBefore + 1) << "only the new row is asked for";
    // With 31 rows the content is 1550 high, so the third row from the top has its lower edge at
    // 1400. The kept cells must move when the content grows.
    EXPECT_EQ(table->cellAtIndex(2)->getPosition().y, table->getContainer()->getContentSize().height - 150);

    rows.count = 30;
    // Erasing the first id leaves 777, 1, 2, 3 and so on, so row 0 now carries 777 and row 3
    // carries 3.
    rows.rowIds.erase(rows.rowIds.begin());
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->cellAtIndex(0)->getTag(), 777);
    EXPECT_EQ(table->cellAtIndex(3)->getTag(), 3);
    EXPECT_EQ(builtRows(), (std::vector<long>{0, 1, 2, 3}));

    rows.rowIds[2] = 555;
    table->updateCellAtIndex(2);
    EXPECT_EQ(table->cellAtIndex(2)->getTag(), 555);
    table->updateCellAtIndex(20);  // out of sight: nothing is built
    EXPECT_EQ(table->cellAtIndex(20), nullptr);

    rows.setCount(0);
    table->reloadData();
    EXPECT_TRUE(table->getUsedCells().empty());
}

TEST_F(TableViewTest, FillOrdersPlaceRowZeroAtTheirStart) {
    rows.setCount(10);
    // Set before the reload, which is when the cells are placed.
    table->setVerticalFillOrder(TableViewFillOrder::BottomUp);
    table->reloadData();
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({0, 0}), Vec2(0, 0))
        << "bottom-up: row 0 at the bottom";
    EXPECT_EQ(builtRows(), (std::vector<long>{0, 1, 2, 3}));

    auto horizontal = TableView::create(&rows, {200, 200});
    horizontal->setDirection(engine::ui::ScrollDirection::Horizontal);
    scene->addChild(horizontal);
    horizontal->reloadData();
    // Ten rows, now 200 wide each, stand side by side from x 0.
    EXPECT_EQ(horizontal->getContainer()->getContentSize().width, 2000);
    EXPECT_EQ(horizontal->getUsedCells().size(), 1u) << "rows 200 wide: one in sight";
    EXPECT_EQ(horizontal->cellAtIndex(0)->getPosition(), Vec2(0, 0));
    // Half a row further, rows 0 and 1 each show 100 points, so the second cell has to exist now.
    horizontal->setContentOffset({-100, 0});
    ASSERT_NE(horizontal->cellAtIndex(1), nullptr);
    EXPECT_EQ(horizontal->cellAtIndex(1)->getPosition(), Vec2(200, 0));
}

TEST_F(TableViewTest, TapsTouchTheRowAndDragsScrollInstead) {
    table->reloadData();
    EXPECT_TRUE(tapAt({100, 120}));  // 80 below the top: row 1
    EXPECT_EQ(rows.touched, (std::vector<long>{1}));

    EXPECT_TRUE(drag({100, 20}, {100, 120}, 4));
    EXPECT_EQ(rows.touched.size(), 1u) << "a drag is no touch on a row";
    // A finger moving up by 100 pulls the content up by two whole rows, so row 2 becomes the first
    // in sight.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->minContainerOffset().y + 100)
        << "the content follows the finger";
    EXPECT_EQ(builtRows().front(), 2);

    // A button inside a row takes the tap; a drag starting on it still scrolls the table.
    int clicks = 0;
    auto inRow = Button::create();
    inRow->ignoreContentAdaptWithSize(false);
    inRow->setContentSize({50, 50});
    inRow->addClickEventListener([&](Widget*) { ++clicks; });
    table->cellAtIndex(3)->addChild(inRow);
    // Taken before the tap and the drag, so that the drag starts where the button stood.
    const Vec2 onButton = worldCenter(*inRow);
    EXPECT_TRUE(tap(*inRow));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rows.touched.size(), 1u);
    const float before = table->getContentOffset().y;
    drag(onButton, onButton + Vec2(0, 60), 6);
    EXPECT_EQ(clicks, 1) << "the drag took the touch from the button";
    EXPECT_GT(table->getContentOffset().y, before);
}

// Row 0 is fine, the delegate throws for row 1 and returns no cell for row 2. Neither may stop the
// table from building the rest.
TEST_F(TableViewTest, ABadDelegateIsLoggedAndSkipped) {
    TableViewCallbacks callbacks;
    callbacks.numberOfCells = [](TableView*) { return std::size_t{3}; };
    callbacks.cellSize = [](TableView*, std::size_t) { return Size(200, 50); };
    callbacks.cellAtIndex = [](TableView*, std::size_t index) -> TableViewCell::Ptr {
        if (index == 1) {
            throw std::runtime_error("row 1 broke");
        }
        return index == 2 ? nullptr : TableViewCell::create();
    };
    std::vector<std::string> crashes;
    // The handler writes into a local vector, so it is replaced by an empty one before the checks.
    engine::setCrashHandler(
        [&](const std::string& message, const std::string&) { crashes.push_back(message); });
    table->setDelegate(&callbacks);
    table->reloadData();
    engine::setCrashHandler({});
    EXPECT_EQ(builtRows(), (std::vector<long>{0}));
    // Only the exception counts as a crash; the missing cell is reported through the log instead.
    EXPECT_EQ(crashes.size(), 1u);
    EXPECT_TRUE(logs.containsError("tableCellAtIndex gave no cell for row 2"));
}

}  // namespace
