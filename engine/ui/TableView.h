#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine::ui {

// One row (or column) of a table view; the table gives it its index and takes it back when it scrolls away.
class TableViewCell : public Widget {
  public:
    using Ptr = std::shared_ptr<TableViewCell>;

    TableViewCell() = default;
    static Ptr create() { return std::make_shared<TableViewCell>(); }
    std::string typeName() const override { return "TableViewCell"; }

    long getIdx() const { return idx_; }
    void setIdx(long idx) { idx_ = idx; }
    void reset() { idx_ = -1; }

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }

  private:
    long idx_ = -1;
};

class TableView;

// What a table view asks and tells. The count decides which rows exist; sizes come from
// tableCellSizeForIndex, which by default answers cellSizeForTable for every row.
class TableViewDelegate {
  public:
    virtual ~TableViewDelegate() = default;
    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table);
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t index);
    // Should reuse table->dequeueCell() when it gives one.
    virtual TableViewCell::Ptr tableCellAtIndex(TableView* table, std::size_t index) = 0;
    virtual void tableCellTouched(TableView* table, TableViewCell* cell);
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell);
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell);
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell);
    virtual void scrollViewDidScroll(TableView* table);
};

// A delegate made of functions, for code that registers the handlers one by one; missing ones answer
// nothing (no rows, no size, no cell).
class TableViewCallbacks : public TableViewDelegate {
  public:
    std::function<std::size_t(TableView*)> numberOfCells;
    std::function<Size(TableView*, std::size_t)> cellSize;
    std::function<TableViewCell::Ptr(TableView*, std::size_t)> cellAtIndex;
    std::function<void(TableView*, TableViewCell*)> cellTouched;
    std::function<void(TableView*, TableViewCell*)> cellHighlight;
    std::function<void(TableView*, TableViewCell*)> cellUnhighlight;
    std::function<void(TableView*, TableViewCell*)> cellWillRecycle;
    std::function<void(TableView*)> didScroll;

    std::size_t numberOfCellsInTableView(TableView* table) override;
    Size tableCellSizeForIndex(TableView* table, std::size_t index) override;
    TableViewCell::Ptr tableCellAtIndex(TableView* table, std::size_t index) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void tableCellHighlight(TableView* table, TableViewCell* cell) override;
    void tableCellUnhighlight(TableView* table, TableViewCell* cell) override;
    void tableCellWillRecycle(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(TableView* table) override;
};

enum class TableViewFillOrder { TopDown, BottomUp };

// A scroll view that builds only the rows in sight, asking its delegate for the count, the sizes and the
// cells, and takes back rows that leave the view for reuse (dequeueCell). Vertical tables fill from the top
// (TopDown, row 0 at the top) or from the bottom (BottomUp); horizontal ones from the left. The first load
// shows the start; later reloads, inserts and removes keep the distance scrolled from the start, within the
// new bounds. A touch that starts and ends on a row without dragging tells tableCellTouched; a touch that a
// widget inside the row claims is that widget's. Every delegate call goes through the crash boundary: a
// failing call counts as no rows, no size or no cell.
class TableView : public ScrollView {
  public:
    using Ptr = std::shared_ptr<TableView>;

    TableView();
    static Ptr create() { return std::make_shared<TableView>(); }
    static Ptr create(TableViewDelegate* delegate, Size viewSize);
    std::string typeName() const override { return "TableView"; }

    // Borrowed: the delegate must outlive the table or be replaced first.
    void setDelegate(TableViewDelegate* delegate);
    // Kept alive by the table.
    void setDelegate(std::shared_ptr<TableViewDelegate> delegate);
    TableViewDelegate* getDelegate() const { return delegate_; }

    void setVerticalFillOrder(TableViewFillOrder order);
    TableViewFillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setViewSize(Size size) { setContentSize(size); }
    Size getViewSize() const { return getContentSize(); }
    Layout* getContainer() const { return getInnerContainer(); }
    Vec2 getContentOffset() const { return getInnerContainerPosition(); }
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);

    // Asks the delegate everything again and rebuilds the rows in sight.
    void reloadData();
    // After the delegate's data gained a row at `index`.
    void insertCellAtIndex(std::size_t index);
    // After the delegate's data lost the row at `index`.
    void removeCellAtIndex(std::size_t index);
    // Rebuilds that row if it is in sight.
    void updateCellAtIndex(std::size_t index);
    // The live cell of a row; null when the row is not built.
    TableViewCell* cellAtIndex(std::size_t index) const;
    // A cell taken back earlier, or null.
    TableViewCell::Ptr dequeueCell();
    // A cell taken back earlier, or a new one holding a shown copy of `model` at its origin as its only
    // child: the rows of a list drawn from one layout template.
    TableViewCell::Ptr dequeueCellFrom(const Node& model);

    std::size_t numberOfCells() const { return count_; }
    // The built cells by row.
    std::vector<TableViewCell*> getUsedCells() const;
    std::size_t freeCellCount() const { return free_.size(); }
    // Puts the start edge of a row at the start edge of the view, within bounds.
    void jumpToCellIndex(std::size_t index);
    // The container offset that jumpToCellIndex would take.
    Vec2 offsetForCellIndex(std::size_t index) const;
    // The row under a world point; -1 for none.
    long indexAtWorldPoint(Vec2 worldPoint) const;

    void setContentSize(Size size) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

  protected:
    explicit TableView(Bare bare);
    Node::Ptr createCloneInstance() const override;
    void copyPropertiesFrom(const Node& source) override;
    void onInnerContainerMoved() override;

  private:
    bool isVertical() const { return getDirection() != ScrollDirection::Horizontal; }
    void measureRows();
    void resizeKeepingOffset();
    void updateCells();
    void recycle(std::size_t index);
    void placeCell(TableViewCell& cell, std::size_t index);
    float distanceScrolled() const;
    void purgeStrayCells();
    void notifyScrolled();
    void releaseTouchedCell(bool touched);
    // The delegate, called through the crash boundary.
    std::size_t askCount();
    Size askSize(std::size_t index);
    TableViewCell::Ptr askCell(std::size_t index);
    void tell(const char* what, const std::function<void(TableViewDelegate&)>& call);

    TableViewDelegate* delegate_ = nullptr;
    std::shared_ptr<TableViewDelegate> ownedDelegate_;
    TableViewFillOrder fillOrder_ = TableViewFillOrder::TopDown;
    std::size_t count_ = 0;
    std::vector<float> starts_{0};  // starts_[i]: distance of row i from the start; starts_[count]: total
    std::map<std::size_t, TableViewCell::Ptr> used_;
    std::vector<TableViewCell::Ptr> free_;
    bool loaded_ = false;
    bool holdUpdates_ = false;
    bool updating_ = false;
    // scrollViewDidScroll is running.
    bool tellingScrolled_ = false;
    bool updateAgain_ = false;
    std::weak_ptr<TableViewCell> touchedCell_;
    Vec2 touchStart_;
};

}  // namespace engine::ui
