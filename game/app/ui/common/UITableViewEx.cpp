/*
 * Wraps an engine table view and answers it through a forwarder that passes each question to the
 * window's delegate. The wrapper and the table share the forwarder, so it can stay behind with the
 * table after the wrapper is gone; its delegate pointer is then null and it gives empty answers.
 * The forwarder also enlarges the scrolling container once after a count request, so the last row
 * can be scrolled clear of the bottom.
 */
#include "app/ui/common/UITableViewEx.h"

#include <cmath>

// Answers the engine's table for the window's delegate. The engine asks for the count before it sizes its
// container and tells "scrolled" right after, so the room below the rows is added at that notification, once
// per count request: a later notification finds the height already grown and leaves it.
class UITableViewEx::Forwarder : public engine::ui::TableViewDelegate {
  public:
    // The space passed in already includes the offset; the wrapper's constructor adds them.
    Forwarder(engine::Size itemSize, float space) : itemSize_(itemSize), space_(space) {}

    // Borrowed, and null until setDelegate and after the wrapper's destruction, so every callback
    // tests it first.
    UITableViewExDelegate* delegate = nullptr;

    std::size_t numberOfCellsInTableView(engine::ui::TableView* table) override {
        if (delegate == nullptr) {
            return 0;
        }
        const std::optional<std::size_t> count = delegate->numberOfCellsInTableView(table);
        // An answered count, even 0, asks for room at the next scroll notification; an unanswered
        // one cancels the request.
        roomPending_ = count.has_value();
        return count.value_or(0);
    }

    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, std::size_t index) override {
        if (delegate == nullptr) {
            return {};
        }
        return delegate->cellSizeForTable(table, index).value_or(engine::Size{});
    }

    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table,
                                                    std::size_t index) override {
        return delegate == nullptr ? nullptr : delegate->tableCellAtIndex(table, index);
    }

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override {
        if (delegate != nullptr) {
            delegate->tableCellTouched(table, cell);
        }
    }

    void scrollViewDidScroll(engine::ui::TableView* table) override {
        // Resizing or moving the container below can notify again; the flag keeps that from
        // re-entering the adjustment or reaching the delegate.
        if (adjusting_) {
            return;
        }
        // Done before the delegate hears of the scroll, so it sees the final container size and
        // position.
        addRoomBelowRows(*table);
        if (delegate != nullptr) {
            delegate->scrollViewDidScroll(table);
        }
    }

  private:
    void addRoomBelowRows(engine::ui::TableView& table) {
        if (!roomPending_ || itemSize_.height <= 0) {
            return;
        }
        // Cleared before the checks below, so a count request is used up even when nothing is
        // added.
        roomPending_ = false;
        const engine::Size inner = table.getInnerContainerSize();
        const float rows = inner.height / itemSize_.height;
        // A height that is a whole number of rows has no room added yet: with rows of 80 and a
        // space of 50, 400 is 5 rows and grows to 450, while 450 gives 5.625 and is left. The
        // tolerance absorbs float rounding.
        if (std::abs(rows - std::round(rows)) > 1e-3f || space_ == 0) {
            return;
        }
        // Read before the resize. Lowering y by the same amount as the height grows keeps the top
        // edge in place, so the rows do not jump: y = 0 with height 400 becomes y = -50 with
        // height 450.
        const engine::Vec2 position = table.getInnerContainerPosition();
        adjusting_ = true;
        table.setInnerContainerSize({inner.width, inner.height + space_});
        table.setInnerContainerPosition({position.x, position.y - space_});
        adjusting_ = false;
    }

    engine::Size itemSize_;
    float space_ = 0;
    bool roomPending_ = false;
    bool adjusting_ = false;
};

// Uses new directly because the constructor is private and make_unique could not call it.
std::unique_ptr<UITableViewEx> UITableViewEx::create(engine::ui::Layout& panel, engine::Size itemSize,
                                                     float space, float offset) {
    return std::unique_ptr<UITableViewEx>(new UITableViewEx(panel, itemSize, space, offset));
}

// With the default arguments the room is 0 + 50 = 50 points, which matches the part of the table
// lying below the panel.
UITableViewEx::UITableViewEx(engine::ui::Layout& panel, engine::Size itemSize, float space, float offset)
    : itemSize_(itemSize), offset_(offset), space_(space + offset) {
    forwarder_ = std::make_shared<Forwarder>(itemSize, space_);
    const engine::Size panelSize = panel.getContentSize();
    // With the default offset, a panel 600 high gets a table of 650 placed at y = -50, so their
    // top edges meet.
    tableView_ = engine::ui::TableView::create(nullptr, {panelSize.width, panelSize.height + kExtraHeight});
    tableView_->setDirection(engine::ui::ScrollDirection::Vertical);
    tableView_->setVerticalFillOrder(engine::ui::TableViewFillOrder::TopDown);
    tableView_->setPosition(0, -offset_);
    tableView_->setDelegate(std::shared_ptr<engine::ui::TableViewDelegate>(forwarder_));
    panel.addChild(tableView_);
}

UITableViewEx::~UITableViewEx() {
    // The table may outlive the wrapper inside its panel; it must not reach a window that is gone.
    forwarder_->delegate = nullptr;
}

// Null detaches the window, after which the table is told of no rows.
void UITableViewEx::setDelegate(UITableViewExDelegate* delegate) {
    forwarder_->delegate = delegate;
}
