/*
 * Turns a soul weapon's advance level into a display stage and the plus-number left within it,
 * from the table row or a plain division. The uuid lookups build on that one calculation.
 */
#include "app/ui/shenjiangge/Shenjiangge.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/SoulWeaponTables.h"

#include <algorithm>

namespace HunBingDataPool {
namespace {

constexpr std::int64_t kHunBingLastStage = 4;
constexpr std::int64_t kHunBingStepsPerStage = 6;

}  // namespace

std::pair<std::int64_t, std::int64_t> getCurShowIndexByJJLevel(std::int64_t type, std::int64_t advance) {
    const auto* row = gamedata::loader().row<gamedata::SoulWpJinjieRow>(type);
    std::int64_t stage = 0;
    if (row != nullptr) {
        // Counts the opening levels reached. With keys 6, 12, 18 and 24, level 14 gives stage 2
        // and plus-number 14 - 12 = 2.
        for (const auto& [key, value] : row->isopenlist) {
            stage += key <= advance ? 1 : 0;
        }
    } else {
        // Without its row the six-step rule of the shipped rows stands in.
        stage = advance / kHunBingStepsPerStage;
    }
    stage = std::clamp<std::int64_t>(stage, 0, kHunBingLastStage);
    // Level 30 stays at stage 4 and shows plus 6. The lower bound matters where a row opens a
    // stage before its six steps are done, which would make the difference negative.
    return {stage, std::max<std::int64_t>(advance - kHunBingStepsPerStage * stage, 0)};
}

std::optional<std::pair<std::int64_t, std::int64_t>> getCurShowIndex(const std::string& uuid) {
    const bag::SoulWpPtr weapon = InventoryData::get().GetHunbingDataWithUUID(uuid);
    if (!weapon) {
        return std::nullopt;
    }
    return getCurShowIndexByJJLevel(weapon->data.defineid, weapon->data.jjlevel);
}

std::int64_t getHunbingShowColor(const std::string& uuid) {
    const auto shown = getCurShowIndex(uuid);
    // Stages 0 to 4 become 2 to 6, so 0 is free to mean not held.
    return shown ? shown->first + 2 : 0;
}

}  // namespace HunBingDataPool
