/*
 * Forwards slot lookups and window openings to the week target pool; slots count from 1, so slot 1
 * reads entry 0 and slot 0 yields nothing.
 */
#include "app/ui/day7target/Day7target.h"

#include "app/ui/day7target/Day7TargetDataPool.h"

namespace day7target {

std::optional<std::int64_t> kindAt(std::size_t slot) {
    const auto& events = Day7TargetDataPool::get().getShowUITypeList();
    if (slot == 0 || slot > events.size()) {
        return std::nullopt;
    }
    return events[slot - 1].openintype;
}

void opened(std::int64_t kind) {
    Day7TargetDataPool& pool = Day7TargetDataPool::get();
    pool.openTypeUISetRedPoint(kind);
    pool.sendCS_WeekTargetRank(kind);
}

}  // namespace day7target
