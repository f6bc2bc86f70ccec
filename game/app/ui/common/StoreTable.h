#pragma once

// The table every store list is drawn in; here, below the bag's stores and the item store, which both use it.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/common/UITableViewEx.h"

#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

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

    // The cell at `index` of `rows`: a clone bound by `bind` (its parts, a `std::shared_ptr<Cell>`) when the
    // table has none to take back, then drawn by `draw`, which says whether the row shows. A cell's `row` is
    // its index. One list draws one kind of row, so the cell maker is made on the first call.
    template <class Cell, class Bind, class Draw>
    engine::ui::TableViewCell::Ptr cellAt(GameUI& store, const std::string& what, std::size_t index,
                                          std::size_t rows, Bind&& bind, Draw&& draw) {
        auto* cells = dynamic_cast<Cells<Cell>*>(cells_.get());
        if (cells == nullptr) {
            auto made = makeCells<Cell>(store, what, std::forward<Bind>(bind));
            cells = made.get();
            cells_ = std::move(made);
        }
        cells->rows = rows;
        cells->draw = std::forward<Draw>(draw);
        return cells->table->cellAt(*view(), index);
    }

  private:
    // A made cell: the template's copy it shows or hides, and the parts bound over it.
    template <class Cell>
    struct Row {
        WidgetRef<engine::Node> content;
        std::shared_ptr<Cell> parts;
    };
    // The cell maker of one list, with what the current call draws.
    struct AnyCells {
        virtual ~AnyCells() = default;
    };
    template <class Cell>
    struct Cells final : AnyCells {
        std::shared_ptr<CellTable<Row<Cell>>> table;
        std::size_t rows = 0;
        std::function<bool(Cell&, std::size_t)> draw;
    };

    template <class Cell, class Bind>
    std::unique_ptr<Cells<Cell>> makeCells(GameUI& store, const std::string& what, Bind&& bind) {
        auto cells = std::make_unique<Cells<Cell>>();
        // The maker lives in `cells`, so a raw pointer back to it never dangles.
        Cells<Cell>* kept = cells.get();
        cells->table = CellTable<Row<Cell>>::built(
            [model = template_, &store, what,
             bind = std::forward<Bind>(bind)](engine::ui::TableViewCell& made) {
                const engine::Node::Ptr content = model->clone();
                content->setPosition({0, 0});
                WidgetBinder binder(store, *content, what);
                Row<Cell> row{.content = *content, .parts = std::shared_ptr<Cell>(std::invoke(bind, binder))};
                made.addChild(content);
                return row;
            },
            {.fill = [kept](Row<Cell>& row, std::size_t index) {
                Cell& parts = *row.parts;
                if constexpr (requires { parts.row = index; }) {
                    parts.row = index;
                }
                row.content->setVisible(index < kept->rows && kept->draw(parts, index));
            }});
        return cells;
    }

    // The cell maker, a `Cells<Cell>` once the list draws its first row.
    std::unique_ptr<AnyCells> cells_;
    engine::Node::Ptr template_;
    std::unique_ptr<UITableViewEx> table_;
};

}  // namespace StoreListParts
