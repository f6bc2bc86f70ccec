#include "app/ui/hunbing/HunBingDataPool.h"

#include <map>

namespace HunBingDataPool {

std::optional<std::int64_t> HunBingTable(std::int64_t soulWeaponId) {
    static const std::map<std::int64_t, std::int64_t> table{
        {14001, 53003}, {14002, 53004}, {14003, 53005}, {14004, 53006}};
    const auto found = table.find(soulWeaponId);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace HunBingDataPool
