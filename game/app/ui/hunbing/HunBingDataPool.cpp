#include "app/ui/hunbing/HunBingDataPool.h"

#include "app/public/bagsystem/InventoryData.h"

#include <algorithm>
#include <map>

namespace HunBingDataPool {

std::optional<std::int64_t> HunBingTable(std::int64_t soulWeaponId) {
    static const std::map<std::int64_t, std::int64_t> table{
        {14001, 53003}, {14002, 53004}, {14003, 53005}, {14004, 53006}};
    const auto found = table.find(soulWeaponId);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::pair<std::int64_t, std::int64_t>> getCurShowIndex(const std::string& uuid) {
    // Six advance steps make a stage; the fifth stage is the last.
    constexpr std::int64_t kStepsPerStage = 6;
    constexpr std::int64_t kLastStage = 4;
    const bag::SoulWpPtr weapon = InventoryData::get().GetHunbingDataWithUUID(uuid);
    if (!weapon) {
        return std::nullopt;
    }
    const std::int64_t advance = weapon->data.jjlevel;
    const std::int64_t stage = std::clamp<std::int64_t>(advance / kStepsPerStage, 0, kLastStage);
    return std::pair{stage, std::max<std::int64_t>(advance - kStepsPerStage * stage, 0)};
}

std::int64_t getHunbingShowColor(const std::string& uuid) {
    const auto shown = getCurShowIndex(uuid);
    return shown ? shown->first + 2 : 0;
}

}  // namespace HunBingDataPool
