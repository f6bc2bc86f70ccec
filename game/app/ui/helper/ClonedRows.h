#pragma once

// A vertical table over a panel whose rows are clones of a model row: a cell is cloned and bound only when
// none is free to reuse, and every cell shown is drawn afresh. An optional spacer cell after the rows keeps
// the last row clear of the panel's lower edge (no cell at all while there are no rows).

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/TableView.h"

#include <cstddef>
#include <functional>
#include <memory>

template <class Row>
class ClonedRows {
  public:
    struct Hooks {
        std::function<std::size_t()> count;
        // Makes a clone's row with its widgets bound (a row has no unbound state).
        std::function<std::shared_ptr<Row>(WidgetBinder&)> bind;
        std::function<void(Row&, std::size_t)> draw;
        // A tap on row `index`, when the rows take taps.
        std::function<void(std::size_t)> touched{};
    };

    void create(GameUI& host, engine::Node& panel, engine::Node::Ptr model, Hooks hooks,
                float spacerHeight = 0.0F) {
        model_ = std::move(model);
        hooks_ = std::move(hooks);
        spacerHeight_ = spacerHeight;
        typename Cells::Rows rows{
            .count =
                [this] {
                    const std::size_t count = hooks_.count();
                    return count != 0 && spacerHeight_ > 0.0F ? count + 1 : count;
                },
            .bind =
                [this](WidgetBinder& binder) {
                    ++clones_;
                    return Kept{.row = hooks_.bind(binder), .copy = binder.root()};
                },
            .fill =
                [this](Kept& kept, std::size_t index) {
                    const bool spacer = index >= hooks_.count();
                    kept.copy->setVisible(!spacer);
                    if (!spacer) {
                        hooks_.draw(*kept.row, index);
                    }
                },
            .size =
                [this](std::size_t index) {
                    const engine::Size size = model_->getContentSize();
                    return index < hooks_.count() ? size : engine::Size{size.width, spacerHeight_};
                },
        };
        if (hooks_.touched) {
            rows.touched = [this](Kept&, std::size_t index) {
                if (index < hooks_.count()) {
                    hooks_.touched(index);
                }
            };
        }
        cells_ = Cells::of(host, host.className() + " row", *model_, std::move(rows));
        view_ = GlobalFun::addTableView(&panel);
        view_->setDelegate(cells_);
        view_->reloadData();
    }
    void reload() {
        if (view_) {
            view_->reloadData();
        }
    }
    // Redraws one row in place.
    void refill(std::size_t index) {
        if (view_ && index < hooks_.count()) {
            view_->updateCellAtIndex(index);
        }
    }
    const engine::ui::TableView::Ptr& view() const { return view_; }
    std::size_t clones() const { return clones_; }
    // The row a cell of this table keeps; null for any other cell.
    Row* rowOf(engine::ui::TableViewCell* cell) const {
        const Kept* kept = PartsCell<Kept>::of(cell);
        return kept != nullptr ? kept->row.get() : nullptr;
    }

  private:
    struct Kept {
        std::shared_ptr<Row> row;
        WidgetRef<engine::Node> copy;
    };
    using Cells = CellTable<Kept>;

    engine::Node::Ptr model_;
    Hooks hooks_;
    float spacerHeight_ = 0.0F;
    std::shared_ptr<Cells> cells_;
    engine::ui::TableView::Ptr view_;
    std::size_t clones_ = 0;
};
