#pragma once

// Drawing pieces the bounty arena's windows share: quality colours and head frames, the rich-text line a
// window replaces on each redraw, and the reward slot of the ranking and achievement rows.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace PeakRoadViews {

// `COLOR_ARRAY` of the quality; white outside 1 to 8.
engine::Color4B qualityColour(std::int64_t colour);
// `hero_color` of the quality; "" outside 1 to 8.
std::string headFrame(std::int64_t colour);
// "icon/knight/<icon>.png".
std::string headIcon(std::int64_t icon);

// Drops the panel's previous line and adds the markup (our own texts only) anchored at its bottom-left.
void replaceRichText(engine::Node& panel, engine::ui::RichText::Ptr& held, const std::string& markup);

struct RewardSlot {
    engine::Node* root = nullptr;
    engine::ui::ImageView* background = nullptr;
    engine::ui::ImageView* icon = nullptr;
    engine::ui::ImageView* frame = nullptr;
    engine::ui::Text* count = nullptr;
    // The reward shown.
    gamedata::RewardEntry reward{};
};
// Binds the slot's widgets under `path` ("//Panel_icon1").
void bindSlot(WidgetBinder& binder, const std::string& path, RewardSlot& slot);
// The reward as `DialogParts::paintReward` draws it (count in white, no outline); the icon's tap opens its
// info window.
void showReward(RewardSlot& slot, const gamedata::RewardEntry& reward);

// A vertical table over `panel` whose rows are clones of `model` (taken out of the layout), bound once per
// clone by `bind` and filled for an entry by `draw`; the count comes from `count`.
template <class Row>
class ClonedTable {
  public:
    struct Hooks {
        std::function<std::size_t()> count;
        std::function<void(WidgetBinder&, Row&)> bind;
        std::function<void(Row&, std::size_t)> draw;
    };

    void create(GameUI& window, engine::Node& panel, engine::Node& model, Hooks hooks) {
        model_ = model.sharedPtr();
        model.removeFromParent(false);
        hooks_ = std::move(hooks);
        delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
        delegate_->numberOfCells = [this](engine::ui::TableView*) { return hooks_.count(); };
        delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
            return model_->getContentSize();
        };
        delegate_->cellAtIndex = [this, &window](engine::ui::TableView* table, std::size_t index) {
            engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
            if (!cell) {
                cell = engine::ui::TableViewCell::create();
                engine::Node::Ptr row = model_->clone();
                row->setPosition({0, 0});
                row->setVisible(true);
                cell->addChild(row);
                auto parts = std::make_shared<Row>();
                WidgetBinder binder(window, *row, window.className() + " row");
                hooks_.bind(binder, *parts);
                cell->setUserData(parts);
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

  private:
    engine::Node::Ptr model_;
    Hooks hooks_;
    std::shared_ptr<engine::ui::TableViewCallbacks> delegate_;
    engine::ui::TableView::Ptr view_;
};

}  // namespace PeakRoadViews
