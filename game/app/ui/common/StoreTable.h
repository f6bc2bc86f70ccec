#pragma once

// The table every store list is drawn in; here, below the bag's stores and the item store, which both use it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/common/UITableViewEx.h"

#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"

#include <any>
#include <cstddef>
#include <memory>
#include <string>

namespace StoreListParts {

// One list of a store: a table over its area whose rows are clones of the layout's cell, and a blank row
// after the last (no row at all while the list is empty).
class StoreTable {
  public:
    static constexpr float kBlankRowHeight = 100;

    // Takes `model` out of the layout as the rows' template, then lays the table over `area`.
    void create(engine::Node& model, engine::ui::Layout& area, UITableViewExDelegate& delegate) {
        take(model);
        lay(area, delegate);
    }
    void take(engine::Node& model);
    void lay(engine::ui::Layout& area, UITableViewExDelegate& delegate);

    bool created() const { return table_ != nullptr; }
    engine::ui::TableView* view() const { return table_->getTableView(); }
    bool shows(const engine::ui::TableView* table) const { return table == view(); }
    static std::size_t cellCount(std::size_t rows) { return rows == 0 ? 0 : rows + 1; }
    engine::Size cellSize(std::size_t index, std::size_t rows) const;

    // The cell at `index` of `rows`: a clone bound by `bind` (its parts, a `std::shared_ptr<Cell>`) when none
    // is free, then drawn by `draw`, which says whether the row shows. A cell's `row` is its index.
    template <class Cell, class Bind, class Draw>
    engine::ui::TableViewCell::Ptr cellAt(GameUI& store, const std::string& what, std::size_t index,
                                          std::size_t rows, Bind&& bind, Draw&& draw) {
        engine::ui::TableViewCell::Ptr cell = view()->dequeueCell();
        if (!cell) {
            cell = engine::ui::TableViewCell::create();
            const engine::Node::Ptr content = template_->clone();
            content->setPosition({0, 0});
            WidgetBinder binder(store, *content, what);
            content->setUserData(std::shared_ptr<Cell>(bind(binder)));
            cell->addChild(content);
        }
        engine::Node* content = cell->getChildren().front().get();
        Cell& parts = *std::any_cast<std::shared_ptr<Cell>>(content->getUserData());
        if constexpr (requires { parts.row = index; }) {
            parts.row = index;
        }
        content->setVisible(index < rows && draw(parts, index));
        return cell;
    }

  private:
    engine::Node::Ptr template_;
    std::unique_ptr<UITableViewEx> table_;
};

}  // namespace StoreListParts
