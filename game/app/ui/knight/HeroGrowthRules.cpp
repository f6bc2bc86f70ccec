#include "app/ui/knight/Knight.h"

#include "app/public/config/GameDataLoader.h"
#include "app/public/config/LevelLimit.h"

#include "engine/base/Log.h"

#include <map>
#include <string_view>

namespace knight {
namespace {

constexpr std::int64_t kAwakeningFunction = 26;
// No hero stands above this level; the server keeps the real cap.
constexpr std::int64_t kMaxHeroLevel = 200;

// `tmLevelCfg`: upper end of a band of the next awakening level -> the hero level it needs.
const std::map<std::int64_t, std::int64_t>& tmLevelCfg() {
    static const std::map<std::int64_t, std::int64_t> kBands{{10, 50}, {20, 60},  {30, 70}, {40, 80},
                                                             {50, 90}, {60, 120}, {70, 120}};
    return kBands;
}

}  // namespace

std::pair<bool, std::optional<std::int64_t>> awakeningLevelCheck(std::int64_t heroLevel,
                                                                 std::int64_t nextAwakeningLevel) {
    if (heroLevel < gamedata::getOpenLevel(kAwakeningFunction)) {
        return {false, std::nullopt};
    }
    const auto band = tmLevelCfg().lower_bound(nextAwakeningLevel);
    if (band == tmLevelCfg().end()) {
        return {false, std::nullopt};
    }
    return {band->second <= heroLevel && heroLevel <= kMaxHeroLevel, band->second};
}

}  // namespace knight
