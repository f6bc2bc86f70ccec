#pragma once

// What the bag, store and equipment-development windows show alike, brought in with using-declarations
// inside each window's own anonymous namespace.

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/config/AttrMap.h"
#include "app/public/config/ConfigTypes.h"

#include "engine/base/Geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bagShared {

// The function whose open level gates hero awakening.
inline constexpr std::int64_t kAwakeningFunction = 26;
inline constexpr int kComposeSound = 300;
inline constexpr std::int64_t kMaxed = 110241;
inline constexpr std::int64_t kOpenLevelText = 110239;
inline constexpr std::int64_t kWearerText = 110117;

// The development pages' texts and their rising success note.
inline constexpr engine::Color3B kOrange{255, 117, 5};
inline constexpr engine::Color4B kShort{215, 15, 15, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr float kRise = 150;
inline constexpr double kRiseSeconds = 0.5;

// A quality's index into the colour tables.
inline std::size_t colourIndex(std::int64_t colour) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 1, GlobaVar::kQualityCount) - 1);
}

// One attribute of the map in the form the attribute lists show it.
inline std::string displayValue(const gamedata::AttrMap& attributes, const std::string& key) {
    gamedata::AttrMap one;
    one[key] = gamedata::attribute(attributes, key);
    const auto shown = GlobalFun::getAttributeShowValue(one);
    return shown.empty() ? "0" : shown.begin()->second;
}

}  // namespace bagShared
