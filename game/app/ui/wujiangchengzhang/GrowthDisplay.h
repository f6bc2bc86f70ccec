#pragma once

// What the growth windows show alike: a quality's text colour (`COLOR_ARRAY`) as the engine takes it, the
// colours of held and missing costs, the attribute keys and number forms.

#include "app/global/GlobaVar.h"

#include "engine/base/Geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace growth {

inline engine::Color4B qualityColor(std::int64_t quality) {
    const auto index =
        static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, GlobaVar::kQualityCount) - 1);
    const auto& c = GlobaVar::COLOR_ARRAY[index];
    return {c.r, c.g, c.b, 255};
}

inline engine::Color3B qualityColour(std::int64_t color) {
    const auto index =
        static_cast<std::size_t>(std::clamp<std::int64_t>(color, 1, GlobaVar::kQualityCount)) - 1;
    const auto tint = GlobaVar::COLOR_ARRAY[index];
    return {tint.r, tint.g, tint.b};
}

// The quality from which a hero counts as orange.
inline constexpr std::int64_t kOrangeQuality = 5;

inline constexpr engine::Color3B kLackRed{255, 0, 0};
inline constexpr engine::Color4B kTextBrown{80, 62, 50, 255};
inline constexpr engine::Color4B kTextRed{255, 0, 0, 255};

// The four base attributes, in the order the windows list them.
inline constexpr std::array<const char*, 4> kAttributeKeys{"atk", "maxhp", "def", "mdef"};

// A number as the tables write it: no trailing zeros.
inline std::string plain(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14g", value);
    return buffer;
}

inline std::string whole(double value) {
    return std::to_string(static_cast<std::int64_t>(value));
}

}  // namespace growth
