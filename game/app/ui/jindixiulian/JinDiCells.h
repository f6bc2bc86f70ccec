#pragma once

// The reward cells the training lands' windows share: the single cell of "city_PatrolStateAwardItem" and the
// row of four of "city_PatrolEndAwardItem", each cloned from its layout and bound once when made.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"

#include <span>
#include <string>
#include <string_view>

namespace JinDiCells {

inline constexpr const char* kCellLayout = "city_PatrolStateAwardItem.csb";
inline constexpr const char* kCellNode = "Panel_12_1_0";
inline constexpr const char* kRowLayout = "city_PatrolEndAwardItem.csb";
inline constexpr const char* kRowNode = "Panel_9578_0";
inline constexpr std::int64_t kCountText = 110229;

// A copy of the named panel, a direct child of the layout's root; the window records it when the layout lacks
// it (an empty panel then, as when the layout cannot be loaded).
engine::Node::Ptr cloneTemplate(GameUI& window, const std::string& layout, const std::string& node);

// A single cell: icon, quality background and frame, the count (text 110229) when asked, the tick hidden;
// touching the icon opens the info window.
void fillCell(GameUI& window, engine::Node& cell, const gamedata::RewardRecord& reward, bool showCount);

// A row of four: cells holding an entry show it, the rest hide; a count of 0 or less is hidden.
void fillRow(GameUI& window, engine::Node& row, std::span<const gamedata::RewardRecord> entries);

// The name colour of a quality (1 to 8; white otherwise).
engine::Color4B qualityColour(std::int64_t quality);

// The image of a quality (1 to 8) from one of the quality tables; "" otherwise.
std::string qualityImage(std::span<const std::string_view, 8> table, std::int64_t quality);

// A figure's entrance over its bubble and name plate: it drops in from 80 points above, the appear effect
// shows, it squashes and settles; then the plate shows, the bubble pops and the figure breathes.
void playFigureEntrance(engine::ui::ImageView* figure, engine::Vec2 place, engine::Node* bubble,
                        engine::Node* namePlate, engine::Node* appear);

// The info window of a reward's thing.
void showRewardInfo(const gamedata::RewardRecord& reward);

}  // namespace JinDiCells
