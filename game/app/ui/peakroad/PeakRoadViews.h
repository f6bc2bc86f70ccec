#pragma once

// Drawing pieces the bounty arena's windows share: quality colours and head frames, the rich-text line a
// window replaces on each redraw, and the reward slot of the ranking and achievement rows.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/peakroad/Peakroad.h"

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PeakRoadViews {

// Drops the panel's previous line and adds the markup (our own texts only) anchored at its bottom-left.
void replaceRichText(engine::Node& panel, engine::ui::RichText::Ptr& held, const std::string& markup);

struct RewardSlot {
    WidgetRef<engine::Node> root;
    WidgetRef<engine::ui::ImageView> background;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    WidgetRef<engine::ui::Text> count;
    // The reward shown.
    gamedata::RewardEntry reward{};
};
// Binds the slot's widgets under `path` ("//Panel_icon1").
RewardSlot bindSlot(WidgetBinder& binder, const std::string& path);
// The reward as `DialogParts::paintReward` draws it (count in white, no outline); the icon's tap opens its
// info window.
void showReward(RewardSlot& slot, const gamedata::RewardEntry& reward);

// A vertical table over `panel` whose rows are clones of `model` (taken out of the layout), bound once per
// clone by `bind` and filled for an entry by `draw`; the count comes from `count`.
template <class Row>
class ClonedTable : public ClonedRows<Row> {
  public:
    void create(GameUI& window, engine::Node& panel, engine::Node& model,
                typename ClonedRows<Row>::Hooks hooks) {
        engine::Node::Ptr held = model.sharedPtr();
        model.removeFromParent(false);
        ClonedRows<Row>::create(window, panel, std::move(held), std::move(hooks));
    }
};

}  // namespace PeakRoadViews
