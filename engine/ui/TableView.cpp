/*
 * Shows a long list of rows with live cells just for the rows in sight, reusing those that scroll
 * out. reloadData asks the delegate for the row count and sizes and turns them into running
 * offsets in starts_, which the layout, the visibility search and the hit test all read. Moves of
 * the inner container arrive in onInnerContainerMoved, where updateCells shifts cells between
 * used_ (by row) and free_ (waiting for reuse). Touches highlight a cell and report a tap if the
 * finger stays on its row. Delegate calls may come back into the table, so flags hold off or
 * repeat nested updates.
 */
#include "engine/ui/TableView.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine::ui {

Size TableViewDelegate::cellSizeForTable(TableView*) {
    return {};
}
// Falls back to one size for all rows, so a delegate overrides either this or cellSizeForTable.
Size TableViewDelegate::tableCellSizeForIndex(TableView* table, std::size_t) {
    return cellSizeForTable(table);
}
void TableViewDelegate::tableCellTouched(TableView*, TableViewCell*) {}
void TableViewDelegate::tableCellHighlight(TableView*, TableViewCell*) {}
void TableViewDelegate::tableCellUnhighlight(TableView*, TableViewCell*) {}
void TableViewDelegate::tableCellWillRecycle(TableView*, TableViewCell*) {}
void TableViewDelegate::scrollViewDidScroll(TableView*) {}

// An unset callback gives a neutral answer: no rows, an empty size, or a null cell, which
// updateCells logs and leaves out.
std::size_t TableViewCallbacks::numberOfCellsInTableView(TableView* table) {
    return numberOfCells ? numberOfCells(table) : 0;
}

Size TableViewCallbacks::tableCellSizeForIndex(TableView* table, std::size_t index) {
    return cellSize ? cellSize(table, index) : Size();
}

TableViewCell::Ptr TableViewCallbacks::tableCellAtIndex(TableView* table, std::size_t index) {
    return cellAtIndex ? cellAtIndex(table, index) : nullptr;
}

void TableViewCallbacks::tableCellTouched(TableView* table, TableViewCell* cell) {
    if (cellTouched) {
        cellTouched(table, cell);
    }
}

void TableViewCallbacks::tableCellHighlight(TableView* table, TableViewCell* cell) {
    if (cellHighlight) {
        cellHighlight(table, cell);
    }
}

void TableViewCallbacks::tableCellUnhighlight(TableView* table, TableViewCell* cell) {
    if (cellUnhighlight) {
        cellUnhighlight(table, cell);
    }
}

void TableViewCallbacks::tableCellWillRecycle(TableView* table, TableViewCell* cell) {
    if (cellWillRecycle) {
        cellWillRecycle(table, cell);
    }
}

void TableViewCallbacks::scrollViewDidScroll(TableView* table) {
    if (didScroll) {
        didScroll(table);
    }
}

TableView::TableView() {
    setDirection(ScrollDirection::Vertical);
}

TableView::TableView(Bare bare) : ScrollView(bare) {}

Node::Ptr TableView::createCloneInstance() const {
    return std::shared_ptr<TableView>(new TableView(Bare{}));
}

// Does not load the rows: the caller runs reloadData once the delegate is ready to answer.
TableView::Ptr TableView::create(TableViewDelegate* delegate, Size viewSize) {
    Ptr table = create();
    table->setDelegate(delegate);
    table->setViewSize(viewSize);
    return table;
}

// The table does not own this delegate, so it must outlive the table or be replaced first. An
// owned one from the other overload is let go here. Neither overload reloads the rows.
void TableView::setDelegate(TableViewDelegate* delegate) {
    ownedDelegate_.reset();
    delegate_ = delegate;
}

void TableView::setDelegate(std::shared_ptr<TableViewDelegate> delegate) {
    // Taken before the move below empties the pointer.
    delegate_ = delegate.get();
    ownedDelegate_ = std::move(delegate);
}

void TableView::setVerticalFillOrder(TableViewFillOrder order) {
    if (fillOrder_ == order) {
        return;
    }
    fillOrder_ = order;
    if (loaded_) {
        loaded_ = false;  // a new order starts from its own start
        reloadData();
    }
}

std::size_t TableView::askCount() {
    std::size_t count = 0;
    if (delegate_ != nullptr) {
        guardedCall("table view numberOfCellsInTableView",
                    [&] { count = delegate_->numberOfCellsInTableView(this); });
    }
    return count;
}

Size TableView::askSize(std::size_t index) {
    Size size;
    if (delegate_ != nullptr) {
        guardedCall("table view tableCellSizeForIndex",
                    [&] { size = delegate_->tableCellSizeForIndex(this, index); });
    }
    // A negative size counts as 0, which keeps starts_ in the ascending order its binary searches
    // need.
    return {std::max(size.width, 0.0f), std::max(size.height, 0.0f)};
}

TableViewCell::Ptr TableView::askCell(std::size_t index) {
    TableViewCell::Ptr cell;
    if (delegate_ != nullptr) {
        guardedCall("table view tableCellAtIndex", [&] { cell = delegate_->tableCellAtIndex(this, index); });
    }
    return cell;
}

// Passes one notification on, or does nothing without a delegate. The name in what goes to
// guardedCall with the call.
void TableView::tell(const char* what, const std::function<void(TableViewDelegate&)>& call) {
    if (delegate_ != nullptr) {
        TableViewDelegate& delegate = *delegate_;
        guardedCall(what, [&] { call(delegate); });
    }
}

// Builds count_ + 1 offsets: starts_[i] is where row i begins, starts_[i + 1] where it ends, and
// the last entry is the total length. Heights 40, 60 and 50 give 0, 40, 100, 150; an empty table
// gives just 0.
void TableView::measureRows() {
    count_ = askCount();
    starts_.assign(1, 0.0f);
    starts_.reserve(count_ + 1);
    for (std::size_t i = 0; i < count_; ++i) {
        const Size size = askSize(i);
        starts_.push_back(starts_.back() + (isVertical() ? size.height : size.width));
    }
}

// How far the view has moved from the start of row 0, whatever the direction or fill order. For a
// top-down table with a view of 300 and content of 1000, the lowest y is -700, so a position of
// -600 means 100 scrolled.
float TableView::distanceScrolled() const {
    const Vec2 position = getInnerContainerPosition();
    if (!isVertical()) {
        return -position.x;
    }
    return fillOrder_ == TableViewFillOrder::TopDown ? position.y - minContainerOffset().y : -position.y;
}

void TableView::resizeKeepingOffset() {
    // Read before the resize, which changes the lowest offset it is measured from. If content
    // grows from 1000 to 1200 with a view of 300 and 100 scrolled, y goes from -600 to -800 and
    // the same rows stay in sight. A first load starts at 0, and applyPosition clamps the result
    // when the content has become shorter.
    const float scrolled = loaded_ ? distanceScrolled() : 0;
    const Size view = getContentSize();
    const float total = starts_.back();
    resizeInnerContainer(isVertical() ? Size(view.width, total) : Size(total, view.height));
    if (!isVertical()) {
        applyPosition({-scrolled, 0});
    } else if (fillOrder_ == TableViewFillOrder::TopDown) {
        applyPosition({0, minContainerOffset().y + scrolled});
    } else {
        applyPosition({0, -scrolled});
    }
}

void TableView::placeCell(TableViewCell& cell, std::size_t index) {
    if (!isVertical()) {
        cell.setPosition(starts_[index], 0);
    } else if (fillOrder_ == TableViewFillOrder::TopDown) {
        // y grows upward, so a top-down row sits at the inner height less its end: with a height
        // of 1000 and rows of 100, row 0 is at 900 and row 1 at 800. The inner height is used
        // instead of the total because the container is at least as tall as the view, and a short
        // list must still hang from the top.
        cell.setPosition(0, getInnerContainerSize().height - starts_[index + 1]);
    } else {
        cell.setPosition(0, starts_[index]);
    }
}

void TableView::recycle(std::size_t index) {
    const auto found = used_.find(index);
    if (found == used_.end()) {
        return;
    }
    // Holds the cell through the callback and the removal, once used_ has let go of it.
    const TableViewCell::Ptr cell = found->second;
    used_.erase(found);
    tell("table view tableCellWillRecycle",
         [&](TableViewDelegate& delegate) { delegate.tableCellWillRecycle(this, cell.get()); });
    // The delegate may have taken the cell out in its callback, so the parent is checked again.
    if (cell->getParent() == getInnerContainer()) {
        getInnerContainer()->removeChild(cell.get(), true);
    }
    cell->reset();
    free_.push_back(cell);
}

// Brings the live cells into line with the visible range: recycles rows that left, asks for rows
// that came in, then places them all. Delegate calls made from here can move or reload the table;
// such a nested call just sets updateAgain_, and the loop runs another pass with fresh values.
void TableView::updateCells() {
    if (updating_) {
        updateAgain_ = true;
        return;
    }
    // A delegate call may drop the last outside reference to the table; this keeps it alive to the
    // end of the method.
    const auto keepAlive = weak_from_this().lock();
    updating_ = true;
    int rounds = 0;
    do {
        updateAgain_ = false;
        const Size view = getContentSize();
        const Vec2 position = getInnerContainerPosition();
        float from = 0;
        float to = 0;
        if (!isVertical()) {
            from = -position.x;
            to = from + view.width;
        } else if (fillOrder_ == TableViewFillOrder::TopDown) {
            const float innerHeight = getInnerContainerSize().height;
            // Turns the container's position into distances from the top of the content. With an
            // inner height of 1000, a view of 300 and y at -700, the range is 0 to 300; at y = 0
            // it is 700 to 1000.
            from = innerHeight - (-position.y + view.height);
            to = innerHeight + position.y;
        } else {
            from = -position.y;
            to = from + view.height;
        }
        // Rows that overlap (from, to); a row that only touches an edge is out of sight.
        const auto firstEnd = std::upper_bound(starts_.begin() + 1, starts_.end(), from);
        // The first search runs over row ends, the second over row starts. With rows of 100 and a
        // range of 100 to 300, the first end above 100 belongs to row 1 and the first start not
        // below 300 to row 3, so rows 1 and 2 are live.
        const auto first = static_cast<std::size_t>(firstEnd - (starts_.begin() + 1));
        const auto lastStart = std::lower_bound(starts_.begin(), starts_.end() - 1, to);
        const auto endIndex = static_cast<std::size_t>(lastStart - starts_.begin());

        // Gathered first, because recycle erases from used_ and would break the loop over it.
        std::vector<std::size_t> leaving;
        for (const auto& [index, cell] : used_) {
            if (index < first || index >= endIndex) {
                leaving.push_back(index);
            }
        }
        for (std::size_t index : leaving) {
            recycle(index);
        }
        // count_ is tested on each step because a reload from within askCell can shrink the table
        // below endIndex.
        for (std::size_t index = first; index < endIndex && index < count_; ++index) {
            if (used_.count(index) != 0) {
                continue;
            }
            TableViewCell::Ptr cell = askCell(index);
            if (!cell) {
                log::error("TableView '{}': tableCellAtIndex gave no cell for row {}", getName(), index);
                continue;
            }
            for (auto it = used_.begin(); it != used_.end(); ++it) {
                if (it->second == cell) {
                    log::error("TableView '{}': tableCellAtIndex gave the live cell of row {} for row {}",
                               getName(), it->first, index);
                    // One cell can serve one row, so the earlier row gives it up.
                    used_.erase(it);
                    break;
                }
            }
            // A delegate may hand back a cell it kept itself instead of dequeuing it; left in the
            // pool, it could be given out again while in use.
            std::erase(free_, cell);
            if (cell->getParent() != nullptr && cell->getParent() != getInnerContainer()) {
                log::error("TableView '{}': the cell for row {} belongs to another parent", getName(), index);
                continue;
            }
            if (cell->getParent() == nullptr) {
                getInnerContainer()->addChild(cell);
            }
            cell->setIdx(static_cast<long>(index));
            used_[index] = cell;
        }
        // Cells that stayed are placed as well, since an insert, a removal or a new inner height
        // shifts them.
        for (const auto& [index, cell] : used_) {
            placeCell(*cell, index);
        }
    } while (updateAgain_ && ++rounds < 4);
    updating_ = false;
}

void TableView::notifyScrolled() {
    // A delegate that moves the table as it hears of a move is not told of its own move again.
    if (tellingScrolled_) {
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    tellingScrolled_ = true;
    tell("table view scrollViewDidScroll",
         [&](TableViewDelegate& delegate) { delegate.scrollViewDidScroll(this); });
    tellingScrolled_ = false;
}

void TableView::onInnerContainerMoved() {
    // While holdUpdates_ is set, starts_, used_ and the container's size may disagree, so the
    // method that set it updates the cells itself when it is done.
    if (holdUpdates_ || !loaded_) {
        return;
    }
    updateCells();
    notifyScrolled();
}

void TableView::purgeStrayCells() {
    // A cloned table carries copies of the source's cells; they belong to no row.
    std::vector<Node*> strays;
    for (const Node::Ptr& child : getInnerContainer()->getChildren()) {
        auto* cell = dynamic_cast<TableViewCell*>(child.get());
        if (cell == nullptr) {
            continue;
        }
        // Live cells can exist here, because setVerticalFillOrder clears loaded_ without emptying
        // used_; those are left for reloadData to recycle.
        const bool known = std::any_of(used_.begin(), used_.end(),
                                       [&](const auto& entry) { return entry.second.get() == cell; });
        if (!known) {
            strays.push_back(cell);
        }
    }
    for (Node* stray : strays) {
        getInnerContainer()->removeChild(stray, true);
    }
}

// Recycles all the cells, measures again and refills the view, keeping the scrolled distance if
// the table was loaded. The touched cell is released first, while it still belongs to its row.
void TableView::reloadData() {
    const auto keepAlive = weak_from_this().lock();
    releaseTouchedCell(false);
    holdUpdates_ = true;
    if (!loaded_) {
        purgeStrayCells();
    }
    std::vector<std::size_t> indices;
    for (const auto& [index, cell] : used_) {
        indices.push_back(index);
    }
    for (std::size_t index : indices) {
        recycle(index);
    }
    measureRows();
    resizeKeepingOffset();
    // Set after the resize, which reads it to tell a first load from a later one.
    loaded_ = true;
    holdUpdates_ = false;
    updateCells();
    notifyScrolled();
}

// The delegate must already count the new row, since the sizes are asked for again here. Live
// cells at or after the index move up by one without being asked for again: with rows 2, 3 and 4
// live, an insert at 3 leaves 2, 4 and 5, and updateCells requests row 3.
void TableView::insertCellAtIndex(std::size_t index) {
    if (!loaded_) {
        reloadData();
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    holdUpdates_ = true;
    std::map<std::size_t, TableViewCell::Ptr> shifted;
    for (const auto& [row, cell] : used_) {
        const std::size_t moved = row >= index ? row + 1 : row;
        cell->setIdx(static_cast<long>(moved));
        shifted[moved] = cell;
    }
    used_.swap(shifted);
    measureRows();
    // If the delegate reports fewer rows than expected, cells past the end have no entry in
    // starts_ and must go before placing.
    while (!used_.empty() && used_.rbegin()->first >= count_) {
        recycle(used_.rbegin()->first);
    }
    resizeKeepingOffset();
    holdUpdates_ = false;
    updateCells();
    notifyScrolled();
}

// The delegate must already have dropped the row. The index is checked against the count from
// before the removal.
void TableView::removeCellAtIndex(std::size_t index) {
    if (!loaded_) {
        reloadData();
        return;
    }
    if (index >= count_) {
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    holdUpdates_ = true;
    // Recycled before the shift, so that the next row can take its number: live rows 2, 3 and 4
    // less row 3 become 2 and 3.
    recycle(index);
    std::map<std::size_t, TableViewCell::Ptr> shifted;
    for (const auto& [row, cell] : used_) {
        const std::size_t moved = row > index ? row - 1 : row;
        cell->setIdx(static_cast<long>(moved));
        shifted[moved] = cell;
    }
    used_.swap(shifted);
    measureRows();
    while (!used_.empty() && used_.rbegin()->first >= count_) {
        recycle(used_.rbegin()->first);
    }
    resizeKeepingOffset();
    holdUpdates_ = false;
    updateCells();
    notifyScrolled();
}

// Asks the delegate for the row's cell again if it is in sight. The size is not measured again, so
// a row whose size changed needs reloadData.
void TableView::updateCellAtIndex(std::size_t index) {
    if (!loaded_ || index >= count_) {
        return;
    }
    recycle(index);
    updateCells();
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const {
    const auto found = used_.find(index);
    return found == used_.end() ? nullptr : found->second.get();
}

// Gives the cell that has waited longest, or null when none is free. The pool lets go of it, so
// the caller becomes its holder.
TableViewCell::Ptr TableView::dequeueCell() {
    if (free_.empty()) {
        return nullptr;
    }
    TableViewCell::Ptr cell = free_.front();
    free_.erase(free_.begin());
    return cell;
}

// A reused cell comes back without a new clone, and the pool does not record which model a cell
// came from, so one table should keep to one model.
TableViewCell::Ptr TableView::dequeueCellFrom(const Node& model) {
    if (TableViewCell::Ptr cell = dequeueCell()) {
        return cell;
    }
    TableViewCell::Ptr cell = TableViewCell::create();
    Node::Ptr row = model.clone();
    // The model may be hidden or lie elsewhere in its layout; the copy has to show at the cell's
    // origin.
    row->setPosition({0, 0});
    row->setVisible(true);
    cell->addChild(row);
    return cell;
}

std::vector<TableViewCell*> TableView::getUsedCells() const {
    std::vector<TableViewCell*> cells;
    for (const auto& [index, cell] : used_) {
        cells.push_back(cell.get());
    }
    return cells;
}

Vec2 TableView::offsetForCellIndex(std::size_t index) const {
    // An index past the end means the end of the content. With ten rows of 100 in a top-down view
    // of 300, row 4 gives -700 + 400 = -300; row 9 gives 200, which is clamped to 0 and shows rows
    // 7 to 9.
    const float distance = starts_[std::min(index, count_)];
    if (!isVertical()) {
        return clampPosition({-distance, 0});
    }
    if (fillOrder_ == TableViewFillOrder::TopDown) {
        return clampPosition({0, minContainerOffset().y + distance});
    }
    return clampPosition({0, -distance});
}

void TableView::jumpToCellIndex(std::size_t index) {
    stopAutoScroll();
    applyPosition(offsetForCellIndex(index));
}

void TableView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        startAutoScroll(offset, 0.15f, false);
        return;
    }
    stopAutoScroll();
    applyPosition(offset);
}

void TableView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    startAutoScroll(offset, seconds, false);
}

// Gives -1 for a point beside the rows or past the last one, which can happen when the rows are
// shorter than the view.
long TableView::indexAtWorldPoint(Vec2 worldPoint) const {
    const Vec2 local = getInnerContainer()->convertToNodeSpace(worldPoint);
    const Size inner = getInnerContainerSize();
    float along = 0;
    if (isVertical()) {
        if (local.x < 0 || local.x > inner.width) {
            return -1;
        }
        along = fillOrder_ == TableViewFillOrder::TopDown ? inner.height - local.y : local.y;
    } else {
        if (local.y < 0 || local.y > inner.height) {
            return -1;
        }
        along = local.x;
    }
    if (along < 0 || along >= starts_.back()) {
        return -1;
    }
    // A point on a shared edge belongs to the later row: with starts 0, 40 and 100, a distance of
    // 40 gives row 1.
    const auto end = std::upper_bound(starts_.begin() + 1, starts_.end(), along);
    const auto index = static_cast<std::size_t>(end - (starts_.begin() + 1));
    return index < count_ ? static_cast<long>(index) : -1;
}

void TableView::setContentSize(Size size) {
    // Moves caused by the base class are held back, since the rows are fitted to the new size just
    // below. Their lengths are kept from the last measurement and not asked for again.
    holdUpdates_ = true;
    ScrollView::setContentSize(size);
    holdUpdates_ = false;
    if (loaded_) {
        const auto keepAlive = weak_from_this().lock();
        holdUpdates_ = true;
        resizeKeepingOffset();
        holdUpdates_ = false;
        updateCells();
        notifyScrolled();
    }
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) {
        return false;
    }
    touchStart_ = touch.location;
    releaseTouchedCell(false);
    const long index = indexAtWorldPoint(touch.location);
    if (index >= 0) {
        if (TableViewCell* cell = cellAtIndex(static_cast<std::size_t>(index))) {
            touchedCell_ = std::static_pointer_cast<TableViewCell>(cell->sharedPtr());
            tell("table view tableCellHighlight",
                 [&](TableViewDelegate& delegate) { delegate.tableCellHighlight(this, cell); });
        }
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    const auto keepAlive = weak_from_this().lock();
    ScrollView::onTouchMoved(touch);
    // A finger that has gone more than 15 points from the press is dragging, so the highlight ends
    // without a tap. Coming back to the row does not restore it.
    if (!touchedCell_.expired() && touch.location.distance(touchStart_) > kChildFocusCancelOffset) {
        releaseTouchedCell(false);
    }
}

void TableView::onTouchEnded(const Touch& touch) {
    const auto keepAlive = weak_from_this().lock();
    const auto cell = touchedCell_.lock();
    // Decided before the base class handles the release, as its listeners may move the content or
    // reload the rows. The test for a negative idx is needed because a miss gives -1, which would
    // otherwise match a cell that has no row.
    const bool onSameRow = cell && cell->getIdx() >= 0 && indexAtWorldPoint(touch.location) == cell->getIdx();
    ScrollView::onTouchEnded(touch);
    releaseTouchedCell(onSameRow);
}

void TableView::onTouchCancelled(const Touch& touch) {
    const auto keepAlive = weak_from_this().lock();
    ScrollView::onTouchCancelled(touch);
    releaseTouchedCell(false);
}

void TableView::releaseTouchedCell(bool touched) {
    const auto cell = touchedCell_.lock();
    // Cleared before the delegate is told, so that a reload from within the callback does not
    // release the same cell twice. The local pointer keeps the cell alive through both calls, and
    // the unhighlight comes before the touch.
    touchedCell_.reset();
    if (!cell) {
        return;
    }
    tell("table view tableCellUnhighlight",
         [&](TableViewDelegate& delegate) { delegate.tableCellUnhighlight(this, cell.get()); });
    if (touched) {
        tell("table view tableCellTouched",
             [&](TableViewDelegate& delegate) { delegate.tableCellTouched(this, cell.get()); });
    }
}

void TableView::copyPropertiesFrom(const Node& source) {
    ScrollView::copyPropertiesFrom(source);
    if (const auto* table = dynamic_cast<const TableView*>(&source)) {
        // The delegate and the row data are not copied, so a cloned table needs its own delegate
        // and a reloadData.
        fillOrder_ = table->fillOrder_;
    }
}

}  // namespace engine::ui
