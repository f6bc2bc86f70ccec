#pragma once

// Drawing pieces that the soul-master card windows share: item cells, attribute lines, cells cloned from a
// layout's hidden template.

#include "app/public/config/AttrMap.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shenhe {

inline constexpr std::int64_t kHelpRow = 58;
inline constexpr std::int64_t kTextCount = 110229;
inline constexpr std::int64_t kTextCancel = 110735;

// The quality colour of COLOR_ARRAY (quality 1 to 8; anything else the first).
engine::Color4B qualityColour(std::int64_t quality);

struct ItemLook {
    std::string icon;
    std::string name;
    std::int64_t color = 0;
};
// What an item of a reward list looks like; nothing (logged once per call) for a reward type the client
// has no picture for.
std::optional<ItemLook> lookOf(std::int64_t rewardType, std::int64_t defineId);

// Fills a cell with Image_bg, Image_icon, Image_frame and a name label (any of them may be absent); a
// card gets the soul-master card frame. Returns the look drawn.
std::optional<ItemLook> drawItem(WidgetBinder& cell, std::int64_t rewardType, std::int64_t defineId,
                                 const char* nameLabel = "//Label_name");
// The urgently-needed and needed marks of a card.
void drawNeedMarks(WidgetBinder& cell, std::int64_t cardId);

// "name:value" of every attribute, heaviest first, `perLine` to a line, lines joined by "\n".
std::string attrLines(const gamedata::AttrMap& attributes, int perLine, const std::string& separator = ":");
// The attribute names of the map, heaviest first.
std::vector<std::string> byWeight(const gamedata::AttrMap& attributes);

// A visible copy of the hidden template, added to the list (scroll view, list view or plain node).
engine::ui::Widget* addCell(engine::Node& list, const engine::Node& cellTemplate);
void clearCells(engine::Node& list);

}  // namespace shenhe
