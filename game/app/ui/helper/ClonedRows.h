#pragma once

// A vertical table over a panel whose rows are clones of a model row: a cell is cloned and bound only when
// none is free to reuse, and every cell shown is drawn afresh. An optional spacer cell after the rows keeps
// the last row clear of the panel's lower edge (no cell at all while there are no rows).

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/TableView.h"

#include <any>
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
        delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
        delegate_->numberOfCells = [this](engine::ui::TableView*) {
            const std::size_t rows = hooks_.count();
            return rows != 0 && spacerHeight_ > 0.0F ? rows + 1 : rows;
        };
        delegate_->cellSize = [this](engine::ui::TableView*, std::size_t index) {
            const engine::Size size = model_->getContentSize();
            return index < hooks_.count() ? size : engine::Size{size.width, spacerHeight_};
        };
        delegate_->cellAtIndex = [this, &host](engine::ui::TableView* table, std::size_t index) {
            engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
            if (!cell) {
                cell = engine::ui::TableViewCell::create();
                cell->setContentSize(model_->getContentSize());
                engine::Node::Ptr row = model_->clone();
                row->setPosition({0, 0});
                cell->addChild(row);
                WidgetBinder binder(host, *row, host.className() + " row");
                cell->setUserData(hooks_.bind(binder));
                ++clones_;
            }
            const bool spacer = index >= hooks_.count();
            for (const auto& child : cell->getChildren()) {
                child->setVisible(!spacer);
            }
            if (!spacer) {
                hooks_.draw(*std::any_cast<std::shared_ptr<Row>>(cell->getUserData()), index);
            }
            return cell;
        };
        if (hooks_.touched) {
            delegate_->cellTouched = [this](engine::ui::TableView*, engine::ui::TableViewCell* cell) {
                if (cell != nullptr && cell->getIdx() >= 0 &&
                    static_cast<std::size_t>(cell->getIdx()) < hooks_.count()) {
                    hooks_.touched(static_cast<std::size_t>(cell->getIdx()));
                }
            };
        }
        view_ = GlobalFun::addTableView(&panel);
        view_->setDelegate(delegate_);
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

  private:
    engine::Node::Ptr model_;
    Hooks hooks_;
    float spacerHeight_ = 0.0F;
    std::shared_ptr<engine::ui::TableViewCallbacks> delegate_;
    engine::ui::TableView::Ptr view_;
    std::size_t clones_ = 0;
};
