#pragma once

// Drawing pieces the sign-in family's pages and the pages built like them share: the reward strip of a row,
// and a vertical table of cloned rows that ends with an empty spacer 100 high.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/base/Node.h"
#include "engine/ui/ScrollView.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SignInViews {

inline constexpr float kSpacerHeight = 100.0F;
inline constexpr float kItemGap = 10.0F;

// Fills the strip with one clone of `item` per reward, each one template width plus 10 to the right of the
// previous one from x = 5; the inner width grows when they do not fit. From the `glowFrom`-th reward (from
// 1; 0 for none) on each carries a glow by its quality colour. Each clone is bound as made, under `host`.
void fillStrip(GameUI& host, engine::ui::ScrollView& strip, const engine::Node& item,
               const std::vector<gamedata::RewardRecord>& rewards, std::size_t glowFrom = 0);
// The glow's movement for a quality colour.
int glowMovement(std::int64_t colour);

// Rows are clones of `model`, bound once per clone; `count` rows plus the spacer (no cell at all when there
// are no rows).
template <class Row>
class SpacedTable : public ClonedRows<Row> {
  public:
    void create(GameUI& host, engine::Node& panel, engine::Node::Ptr model,
                typename ClonedRows<Row>::Hooks hooks) {
        ClonedRows<Row>::create(host, panel, std::move(model), std::move(hooks), kSpacerHeight);
    }
};

}  // namespace SignInViews
