#pragma once

// Pieces the team dungeon's windows share: the reward cell of a config reward entry and the crown pictures of
// the first three places.

#include "app/public/config/ConfigTypes.h"

#include "app/ui/GameUI/WidgetBinder.h"

#include <cstdint>
#include <string>

namespace groupdup {

// "common/huangguan_<rank>.png" for ranks 1-3, empty otherwise.
std::string crownOf(std::int64_t rank);
// Fills a cell (children "Image_bg", "Image_icon" with the fragment mark, "Image_frame", optional
// "Text_count") from the entry; a tap on the icon opens the item's info window.
void fillRewardCell(WidgetBinder& cell, const gamedata::RewardEntry& entry, bool withCount);

}  // namespace groupdup
