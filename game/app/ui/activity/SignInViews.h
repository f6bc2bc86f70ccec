#pragma once

// Drawing pieces the sign-in family's pages share: the reward strip of a row, and a vertical table of
// cloned rows that ends with an empty spacer 100 high.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SignInViews {

inline constexpr float kSpacerHeight = 100.0F;
inline constexpr float kItemGap = 10.0F;

// Fills the strip with one clone of `item` per reward, each one template width plus 10 to the right of the
// previous one from x = 5; the inner width grows when they do not fit. From the `glowFrom`-th reward (from
// 1; 0 for none) on each carries a glow by its quality colour.
void fillStrip(engine::ui::ScrollView& strip, const engine::Node& item,
               const std::vector<gamedata::RewardRecord>& rewards, std::size_t glowFrom = 0);
// The glow's movement for a quality colour.
int glowMovement(std::int64_t colour);

// Rows are clones of `model`, bound once per clone; `count` rows plus the spacer (no cell at all when there
// are no rows).
template <class Row>
class SpacedTable {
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
        delegate_->numberOfCells = [this](engine::ui::TableView*) {
            const std::size_t rows = hooks_.count();
            return rows == 0 ? 0 : rows + 1;
        };
        delegate_->cellSize = [this](engine::ui::TableView*, std::size_t index) {
            const engine::Size size = model_->getContentSize();
            return index < hooks_.count() ? size : engine::Size{size.width, kSpacerHeight};
        };
        delegate_->cellAtIndex = [this, &host](engine::ui::TableView* table, std::size_t index) {
            engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
            if (!cell) {
                cell = engine::ui::TableViewCell::create();
                engine::Node::Ptr row = model_->clone();
                row->setPosition({0, 0});
                cell->addChild(row);
                auto parts = std::make_shared<Row>();
                WidgetBinder binder(host, *row, host.className() + " row");
                hooks_.bind(binder, *parts);
                cell->setUserData(parts);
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
        view_ = GlobalFun::addTableView(&panel);
        view_->setDelegate(delegate_);
        view_->reloadData();
    }
    void reload() {
        if (view_) {
            view_->reloadData();
        }
    }
    const engine::ui::TableView::Ptr& view() const { return view_; }

  private:
    engine::Node::Ptr model_;
    Hooks hooks_;
    std::shared_ptr<engine::ui::TableViewCallbacks> delegate_;
    engine::ui::TableView::Ptr view_;
};

}  // namespace SignInViews
