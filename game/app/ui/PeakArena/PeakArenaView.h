#pragma once

// The tournament's common head display: the head icon of the player's face id over the item background of
// its quality, the hero frame of that quality, the name in the quality's colour and "LV." with the level.
// A beaten head is grey with the defeat badge on its centre. Names are plain text.

#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/PeakArena/PeakArenaRounds.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace PeakArenaView {

inline constexpr const char* kWinBadge = "peakarena/sheng.png";
inline constexpr const char* kDefeatBadge = "peakarena/bai.png";
// The top bar of the tournament's full-screen windows.
inline constexpr int kTopBarStyle = 1;

struct Head {
    WidgetRef<engine::ui::ImageView> bg;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    WidgetRef<engine::Node> defeat;
};

// "//Image_headBg", "//Image_head", "//Image_headFrame" and "//Image_bai" under the binder's root.
Head bindHead(WidgetBinder& binder);
void drawHead(const Head& head, const PeakArenaRounds::Player& player, bool beaten = false);
bool isGrey(const Head& head);

// The quality colour clamped to 1-8.
int qualityOf(std::int64_t color);
void drawName(engine::ui::Text* label, const std::string& name, std::int64_t color);
std::string levelText(std::uint32_t level);

}  // namespace PeakArenaView
