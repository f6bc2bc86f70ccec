#pragma once

// A vertical list filled from the top inside a panel of a window's layout: one of the engine's table views,
// reaching `offset` points below the panel's origin, with room added below the last row, forwarding the
// table's questions and events to a delegate (normally the window). The delegate answers what it can; an
// unanswered question counts as no rows, no size or no cell.

#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"

#include <memory>
#include <optional>

class UITableViewExDelegate {
  public:
    virtual ~UITableViewExDelegate() = default;
    virtual void scrollViewDidScroll(engine::ui::TableView* /*table*/) {}
    virtual void scrollViewDidZoom(engine::ui::TableView* /*table*/) {}
    virtual void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}
    virtual std::optional<engine::Size> cellSizeForTable(engine::ui::TableView* /*table*/,
                                                         std::size_t /*index*/) {
        return std::nullopt;
    }
    virtual engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* /*table*/,
                                                            std::size_t /*index*/) {
        return nullptr;
    }
    virtual std::optional<std::size_t> numberOfCellsInTableView(engine::ui::TableView* /*table*/) {
        return std::nullopt;
    }
};

class UITableViewEx {
  public:
    static constexpr float kDefaultOffset = 50;
    // The table is always this much taller than the panel, whatever the offset.
    static constexpr float kExtraHeight = 50;

    static std::unique_ptr<UITableViewEx> create(engine::ui::Layout& panel, engine::Size itemSize,
                                                 float space = 0, float offset = kDefaultOffset);
    ~UITableViewEx();
    UITableViewEx(const UITableViewEx&) = delete;
    UITableViewEx& operator=(const UITableViewEx&) = delete;

    // Borrowed; set it before the first reload.
    void setDelegate(UITableViewExDelegate* delegate);
    engine::ui::TableView* getTableView() const { return tableView_.get(); }
    // The room added below the rows: the given space plus the offset.
    float getSpace() const { return space_; }

  private:
    class Forwarder;
    UITableViewEx(engine::ui::Layout& panel, engine::Size itemSize, float space, float offset);

    std::shared_ptr<Forwarder> forwarder_;
    engine::ui::TableView::Ptr tableView_;
    engine::Size itemSize_;
    float offset_ = kDefaultOffset;
    float space_ = 0;
};
