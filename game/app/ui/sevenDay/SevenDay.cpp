/*
 * Forwards both calls to the single SevenDayDataPool, whose countdown also lowers the ranking's
 * two times.
 */
#include "app/ui/sevenDay/SevenDay.h"

#include "app/ui/sevenDay/SevenDayDataPool.h"

namespace sevenDay {

std::pair<std::int64_t, std::int64_t> getDayThreeTime() {
    return SevenDayDataPool::get().getDayThreeTime();
}

void setDayThreeEndTime(std::int64_t rankEnd, std::int64_t rankRewardEnd) {
    SevenDayDataPool::get().setDayThreeEndTime(rankEnd, rankRewardEnd);
}

}  // namespace sevenDay
