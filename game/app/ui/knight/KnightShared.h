#pragma once

// What the lineup screen and the hero and equipment windows draw alike, brought in with using-declarations
// inside each window's own anonymous namespace.

#include "app/global/GlobaVar.h"
#include "app/public/config/AttrMap.h"
#include "app/public/player/PlayerRecords.h"

#include "engine/base/Geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace knight {

// From this quality an equipment's stars show; from this one it is tinted instead of framed.
inline constexpr std::int64_t kStarColour = 5;
inline constexpr std::int64_t kTintColour = 8;

// The hero qualities the pickers and the info window tell apart.
inline constexpr std::int64_t kOrange = 5;
inline constexpr std::int64_t kRed = 6;

inline constexpr engine::Color3B kWhite{255, 255, 255};

inline std::int64_t playerLevel() {
    return PlayerData::get().getLevel();
}

// A quality's index into the colour tables.
inline std::size_t qualityIndex(std::int64_t colour) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 1, GlobaVar::kQualityCount) - 1);
}

inline double valueOf(const gamedata::AttrMap& attributes, std::string_view key) {
    const auto found = attributes.find(key);
    return found != attributes.end() ? found->second : 0;
}

}  // namespace knight
