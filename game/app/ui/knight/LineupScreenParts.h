#pragma once

// Quality pictures and colours the lineup windows share, by quality 1 to 8 (values outside are clamped,
// so a bad colour in a row shows white or seven-colour rather than reading past a table).

#include "app/global/GlobaVar.h"

#include "engine/base/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace LineupParts {

inline std::int64_t clampColour(std::int64_t colour) {
    return std::clamp<std::int64_t>(colour, 1, GlobaVar::kQualityCount);
}
inline std::size_t colourIndex(std::int64_t colour) {
    return static_cast<std::size_t>(clampColour(colour) - 1);
}
inline std::string heroFrame(std::int64_t colour) {
    return std::string(GlobaVar::hero_color[colourIndex(colour)]);
}
inline std::string qualityBackground(std::int64_t colour) {
    return std::string(GlobaVar::icon_equip_bg[colourIndex(colour)]);
}
inline engine::Color3B qualityColour(std::int64_t colour) {
    const Color3B rgb = GlobaVar::COLOR_ARRAY[colourIndex(colour)];
    return {rgb.r, rgb.g, rgb.b};
}

}  // namespace LineupParts
