#pragma once

// The reward icons of the season arena's pop-ups: laid left to right in a row's horizontal scroll panel,
// each one item width plus 10 after the previous; a row wider than the threshold scrolls. Each icon has the
// quality backdrop, the icon, the fragment mark, the quality border and the count; a tap opens the item's
// info window.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Node.h"
#include "engine/ui/ScrollView.h"

#include <vector>

namespace GenericArenaRewardIcons {

inline constexpr float kGap = 10;
inline constexpr float kRankThreshold = 400;
inline constexpr float kBenefitThreshold = 282;

// The row's width for `count` icons of `itemWidth`.
float rowWidth(float itemWidth, std::size_t count);
// Replaces what the panel holds with one copy of `item` per reward.
void lay(GameUI& window, engine::ui::ScrollView& panel, const engine::Node& item,
         const std::vector<gamedata::RewardRecord>& rewards, float threshold);

}  // namespace GenericArenaRewardIcons
