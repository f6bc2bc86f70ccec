#pragma once

// The common activities' requests and the handlers of their replies and pushes. Every message carries a
// flag: 1 the activity centre's common activities, 2 the festival activities, 3 the lucky-draw activities;
// replies are routed by it.

#include <cstdint>

namespace ActivityMsg {

// Fetches one activity again (waits for SC_ActivityDataOne).
void sendGetActivityEvent(std::uint32_t activityId, std::uint8_t flag);
// Claims a row (waits for SC_ActivityGetEncRet); `encno` is the chosen reward's index for a choose-one row.
void sendGetRewardEvent(std::uint32_t activityId, std::uint32_t no, std::uint32_t encno, std::int32_t num,
                        std::uint8_t flag = 1);
// The next tier's preview of a continuous-recharge row (waits for SC_LianChongGetYuLan).
void sendLianXuPreview(std::uint32_t activityId, std::uint32_t no);

void onModuleLoad();

}  // namespace ActivityMsg
