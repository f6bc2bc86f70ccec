#pragma once

// The requests of the server's common activities, which the activity centre (flag 1), the festival events
// (flag 2) and the lucky draw (flag 3) share; the activity centre's message module routes each reply by its
// flag.

#include <cstdint>

namespace ActivityRequests {

// Fetches one activity again (waits for SC_ActivityDataOne).
void sendGetActivityEvent(std::uint32_t activityId, std::uint8_t flag);
// Claims a row (waits for SC_ActivityGetEncRet); `encno` is the chosen reward's index for a choose-one row.
void sendGetRewardEvent(std::uint32_t activityId, std::uint32_t no, std::uint32_t encno, std::int32_t num,
                        std::uint8_t flag = 1);

}  // namespace ActivityRequests
