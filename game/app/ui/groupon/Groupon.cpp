/*
 * Reads the reward end time from the pool's record on every call, so it stays current.
 */
#include "app/ui/groupon/Groupon.h"

#include "app/ui/groupon/GrouponDataPool.h"

namespace groupon {

std::optional<std::uint32_t> rewardEndTime() {
    const std::optional<GrouponInfo>& info = GrouponDataPool::get().getInfoData();
    if (!info) {
        return std::nullopt;
    }
    return info->EncEndTime;
}

}  // namespace groupon
