#pragma once

// Pieces the team dungeon's windows share: the reward cell of a config reward entry and the crown pictures of
// the first three places.

#include "app/public/config/ConfigTypes.h"

#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace groupdup {

// "common/huangguan_<rank>.png" for ranks 1-3, empty otherwise.
std::string crownOf(std::int64_t rank);
// A reward cell (children "Image_bg", "Image_icon" with the fragment mark, "Image_frame", optional
// "Text_count"), bound once; `fill` draws the entry, and a tap on the icon opens the item's info window.
struct RewardCell {
    WidgetRef<engine::ui::ImageView> background;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    std::optional<WidgetRef<engine::ui::Text>> count;

    static RewardCell bind(WidgetBinder& cell);
    void fill(const gamedata::RewardEntry& entry, bool withCount) const;
};
// Binds a cell being made and fills it.
void fillRewardCell(WidgetBinder& cell, const gamedata::RewardEntry& entry, bool withCount);

}  // namespace groupdup
