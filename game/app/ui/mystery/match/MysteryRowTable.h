/*
 * Builds a table view whose callbacks read the row count, binding and drawing from the owner's
 * hooks. The table asks for a cell, a clone of the model is made and bound once if none can be
 * reused, and the draw hook then fills it for its index. create() has to run first, as the
 * callbacks use the stored model and hooks.
 */
#pragma once

// A vertical table of rows cloned from a model row, for the explore and match lists: a row cell is cloned
// only when none is free to reuse, and a reused one is drawn afresh.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/TableView.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>

template <class Row>
class MysteryRowTable {
  public:
    struct Hooks {
        std::function<std::size_t()> count;
        std::function<void(WidgetBinder&, Row&)> bind;
        std::function<void(Row&, std::size_t)> draw;
    };

    void create(GameUI& host, engine::Node& panel, engine::Node::Ptr model, Hooks hooks) {
        model_ = std::move(model);
        hooks_ = std::move(hooks);
        delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
        delegate_->numberOfCells = [this](engine::ui::TableView*) { return hooks_.count(); };
        delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
            return model_->getContentSize();
        };
        // The callbacks hold this object's address and a reference to the host, so neither may
        // move or die while the view can still call them.
        delegate_->cellAtIndex = [this, &host](engine::ui::TableView* table, std::size_t index) {
            engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
            if (!cell) {
                cell = engine::ui::TableViewCell::create();
                engine::Node::Ptr row = model_->clone();
                row->setPosition({0, 0});
                row->setVisible(true);
                cell->addChild(row);
                // The bound parts travel with the cell as user data, so a reused cell is drawn
                // without binding its widgets again.
                auto parts = std::make_shared<Row>();
                WidgetBinder binder(host, *row, host.className() + " row");
                hooks_.bind(binder, *parts);
                cell->setUserData(parts);
                ++clones_;
            }
            hooks_.draw(*std::any_cast<std::shared_ptr<Row>>(cell->getUserData()), index);
            return cell;
        };
        view_ = GlobalFun::addTableView(&panel);
        view_->setDelegate(delegate_);
        view_->reloadData();
    }
    void reload() {
        if (view_) {
            view_->reloadData();
        }
    }
    // Redraws one row in place; an index at or past the current count, or a call before create(),
    // does nothing.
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
    std::shared_ptr<engine::ui::TableViewCallbacks> delegate_;
    engine::ui::TableView::Ptr view_;
    std::size_t clones_ = 0;
};
