#pragma once

// A window's list whose rows are all copies of one cell of its layout, answering the wrapper's questions
// itself; the bag's item, compose and sell lists share it.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/common/UITableViewEx.h"

#include "engine/base/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The rows: a table over `area` with one row a copy of `model`, which is taken out of its layout as the
// template. A new cell gets its own copy at its origin and binds its parts over it with `make`, once; every
// showing of row `index` hands the kept parts to `fill`. The table asks `count` for the number of rows and
// gives every row the template's size.
template <class Parts>
class TemplateTable final : public UITableViewExDelegate {
  public:
    struct Rows {
        std::function<std::size_t()> count;
        std::function<Parts(engine::Node& copy)> make;
        std::function<void(Parts&, std::size_t)> fill;
    };

    TemplateTable(engine::Node& model, engine::ui::Layout& area, Rows rows)
        : rows_(std::move(rows)), template_(model.clone()) {
        model.removeFromParent();
        table_ = UITableViewEx::create(area, template_->getContentSize());
        table_->setDelegate(this);
    }
    TemplateTable(const TemplateTable&) = delete;
    TemplateTable& operator=(const TemplateTable&) = delete;

    engine::ui::TableView* getTableView() const { return table_->getTableView(); }

    std::optional<std::size_t> numberOfCellsInTableView(engine::ui::TableView*) override {
        return rows_.count();
    }
    std::optional<engine::Size> cellSizeForTable(engine::ui::TableView*, std::size_t) override {
        return template_->getContentSize();
    }
    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table,
                                                    std::size_t index) override {
        if (!cells_) {
            cells_ = CellTable<Parts>::built(
                [this](engine::ui::TableViewCell& made) {
                    const engine::Node::Ptr copy = template_->clone();
                    copy->setPosition({0, 0});
                    made.addChild(copy);
                    return rows_.make(*copy);
                },
                {.fill = rows_.fill});
        }
        return cells_->cellAt(*table, index);
    }

  private:
    Rows rows_;
    engine::Node::Ptr template_;
    // Declared after the template: the wrapper goes first and no longer reaches this delegate.
    std::unique_ptr<UITableViewEx> table_;
    std::shared_ptr<CellTable<Parts>> cells_;
};
