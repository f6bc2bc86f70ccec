/*
 * Checks UITableViewEx, which places a TableView in a panel, adds empty room below the rows and
 * passes the table's questions and events on to a delegate. Tests create the wrapper, usually set
 * a delegate, and then call reloadData(), which counts the rows and lays them out. The expected
 * numbers come from a panel 200 x 250 standing at y 100 and from rows 100 high, six of them unless
 * a test changes the count. Later tests cover a missing count, a wrapper that is destroyed and a
 * wrapper without a delegate.
 */
#include "CommonFixture.h"

#include "app/ui/common/UITableViewEx.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace {

using namespace common_testing;
using engine::Size;
using engine::ui::TableView;
using engine::ui::TableViewCell;

class Rows : public UITableViewExDelegate {
  public:
    std::optional<std::size_t> numberOfCellsInTableView(TableView*) override { return count; }
    std::optional<Size> cellSizeForTable(TableView*, std::size_t) override { return Size{200, 100}; }
    // Takes a cell the table has released if there is one and makes a new cell otherwise.
    TableViewCell::Ptr tableCellAtIndex(TableView* table, std::size_t) override {
        TableViewCell::Ptr cell = table->dequeueCell();
        return cell ? cell : TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void scrollViewDidScroll(TableView*) override { ++scrolled; }

    std::size_t count = 6;
    std::vector<long> touched;
    int scrolled = 0;
};

// Answers the cells but not the count.
class NoCount : public UITableViewExDelegate {
  public:
    std::optional<Size> cellSizeForTable(TableView*, std::size_t) override { return Size{200, 100}; }
};

class TableViewExTest : public CommonTest {
  protected:
    void SetUp() override {
        CommonTest::SetUp();
        panel = engine::ui::Layout::create();
        panel->setContentSize({200, 250});
        panel->setPosition(0, 100);
        scene->addChild(panel);
    }

    std::shared_ptr<engine::ui::Layout> panel;
    Rows rows;
};

TEST_F(TableViewExTest, TheTableReachesBelowThePanelAndLeavesRoomBelowTheRows) {
    struct Case {
        float space;
        float offset;
        float room;
    };
    // The room is the sum of the other two values: 0 + 50 = 50, 20 + 50 = 70 and 0 + 30 = 30.
    for (const Case& c : {Case{0, 50, 50}, Case{20, 50, 70}, Case{0, 30, 30}}) {
        SCOPED_TRACE(c.space);
        auto wrapper = UITableViewEx::create(*panel, {200, 100}, c.space, c.offset);
        wrapper->setDelegate(&rows);
        TableView* table = wrapper->getTableView();
        // 250 + 50 = 300, also in the last case, where the offset is 30.
        EXPECT_EQ(table->getViewSize(), (Size{200, 300})) << "always 50 taller than the panel";
        EXPECT_EQ(table->getPosition(), (engine::Vec2{0, -c.offset}));
        table->reloadData();
        EXPECT_FLOAT_EQ(table->getInnerContainerSize().height, 600 + c.room);
        // The container's lower edge lies below the view by the height that does not fit. In the
        // first case that is 300 - 650 = -350, which brings the content's top level with the
        // view's top.
        EXPECT_FLOAT_EQ(table->getContainer()->getPositionY(), 300 - 600 - c.room) << "the top row shows";
        ASSERT_NE(table->cellAtIndex(0), nullptr);
        // Row 0 is the highest: with a room of 50 it spans 550 to 650, and 650 is the full content
        // height.
        EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 500 + c.room) << "rows hang from the top";
        // The cases share one panel, so the old table has to go before the next one is created.
        table->removeFromParent();
    }
}

TEST_F(TableViewExTest, RoomIsAddedOncePerReload) {
    // Without a spacing and an offset, create() behaves like the first case above: 600 + 50 = 650.
    auto wrapper = UITableViewEx::create(*panel, {200, 100});
    wrapper->setDelegate(&rows);
    TableView* table = wrapper->getTableView();
    table->reloadData();
    engine::ui::drag({100, 300}, {100, 380}, 4);
    EXPECT_FLOAT_EQ(table->getInnerContainerSize().height, 650) << "scrolling adds nothing more";
    rows.count = 7;
    table->reloadData();
    // 700 + 50 = 750. Keeping the room of the first load would have given 800.
    EXPECT_FLOAT_EQ(table->getInnerContainerSize().height, 750);
    EXPECT_GT(rows.scrolled, 0);
}

TEST_F(TableViewExTest, ADelegateWithoutACountGetsNoRowsAndNoRoom) {
    NoCount delegate;
    auto wrapper = UITableViewEx::create(*panel, {200, 100});
    wrapper->setDelegate(&delegate);
    // With no rows the room is left out too, so the content is as high as the view, 250 + 50 =
    // 300.
    wrapper->getTableView()->reloadData();
    EXPECT_EQ(wrapper->getTableView()->numberOfCells(), 0u);
    EXPECT_FLOAT_EQ(wrapper->getTableView()->getInnerContainerSize().height, 300) << "the view's own height";
}

TEST_F(TableViewExTest, TouchesReachTheDelegateAndNothingAfterTheWrapperIsGone) {
    auto wrapper = UITableViewEx::create(*panel, {200, 100});
    wrapper->setDelegate(&rows);
    TableView* table = wrapper->getTableView();
    table->reloadData();
    // The top row spans y 200..300 of the view, which stands at 50 in the world.
    engine::ui::tapAt({100, 320});
    // World y 320 is 320 - 50 = 270 in the view, inside the top row.
    EXPECT_EQ(rows.touched, std::vector<long>{0});
    // The panel still holds the table, so the second tap lands on the same row, but the touch is
    // no longer passed on to rows.
    wrapper.reset();
    engine::ui::tapAt({100, 320});
    EXPECT_EQ(rows.touched, std::vector<long>{0}) << "the table outlives the wrapper but reaches no window";
}

TEST_F(TableViewExTest, EventsBeforeADelegateAnswerNothing) {
    auto wrapper = UITableViewEx::create(*panel, {200, 100});
    // No delegate has been set, so the table's question for the row count goes unanswered and
    // counts as zero.
    wrapper->getTableView()->reloadData();
    EXPECT_EQ(wrapper->getTableView()->numberOfCells(), 0u);
}

}  // namespace
