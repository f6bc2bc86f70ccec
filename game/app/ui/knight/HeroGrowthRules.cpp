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
constexpr std::string_view kTitleTable = "partnerpromotiontitle";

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

std::string talentTitleColumn(std::int64_t titleId, const char* name) {
    const gamedata::Json* row = nullptr;
    try {
        row = gamedata::loader().getConfigByID(kTitleTable, titleId);
    } catch (const gamedata::ConfigError&) {
        // The loader has logged the missing table; a title is only shown, so its window goes on without it.
        return "";
    }
    if (row == nullptr || !row->is_object()) {
        engine::log::error("promotion title {} has no row", titleId);
        return "";
    }
    const auto found = row->find(name);
    if (found == row->end()) {
        engine::log::error("promotion title {} has no '{}'", titleId, name);
        return "";
    }
    if (found->is_number_integer()) {
        return std::to_string(found->get<std::int64_t>());
    }
    if (!found->is_string()) {
        engine::log::error("promotion title {} has no text '{}'", titleId, name);
        return "";
    }
    return found->get<std::string>();
}

std::string talentTitleIcon(std::int64_t titleId) {
    const std::string icon = talentTitleColumn(titleId, "icon");
    return icon.empty() ? "" : "icon/talenttitle/" + icon + ".png";
}

std::string talentTitleName(std::int64_t titleId) {
    return talentTitleColumn(titleId, "name");
}

}  // namespace knight
