#pragma once

// A reward place of the old tower's group-reward windows: quality background, icon, frame, name and count,
// bound once from the place's own panel.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <optional>

struct SjzdRewardCell {
    WidgetRef<engine::ui::Widget> panel;
    WidgetRef<engine::ui::ImageView> bg;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    WidgetRef<engine::ui::Text> name;
    WidgetRef<engine::ui::Text> count;
    std::optional<gamedata::RewardRecord> reward;

    // `parts` binds within the place's panel.
    static SjzdRewardCell bind(engine::ui::Widget& panel, WidgetBinder parts);
    // The group reward display frames by quality and item kind and writes the count as text 110229; the claim
    // frames by quality, marks fragments and writes the bare count.
    enum class Style { Display, Claim };
    // Hidden without a reward.
    void show(const std::optional<gamedata::RewardRecord>& shown, Style style);
};
