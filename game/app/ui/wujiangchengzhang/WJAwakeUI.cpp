#include "app/ui/wujiangchengzhang/WJAwakeUI.h"

#include "app/public/config/LevelLimit.h"

#include <map>

namespace {

constexpr std::int64_t kAwakeningFunction = 26;

// `tmLevelCfg`: upper end of a band of the next awakening level -> the hero level it needs.
const std::map<std::int64_t, std::int64_t>& tmLevelCfg() {
    static const std::map<std::int64_t, std::int64_t> kBands{{10, 50}, {20, 60},  {30, 70}, {40, 80},
                                                             {50, 90}, {60, 120}, {70, 120}};
    return kBands;
}

}  // namespace

std::pair<bool, std::optional<std::int64_t>> WJAwakeUI::checkLevel(std::int64_t heroLevel,
                                                                   std::int64_t nextAwakeningLevel) {
    if (heroLevel < gamedata::getOpenLevel(kAwakeningFunction)) {
        return {false, std::nullopt};
    }
    // The hero level cap is the server's: no hero stands above it.
    const auto band = tmLevelCfg().lower_bound(nextAwakeningLevel);
    if (band == tmLevelCfg().end()) {
        return {false, std::nullopt};
    }
    return {band->second <= heroLevel, band->second};
}
