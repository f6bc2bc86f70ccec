#pragma once

#include <cstdint>

// The sea trials' requests; their replies are handled here and kept in TrainDataPool.
namespace TrainMsg {

inline constexpr const char* kModule = "app/ui/train/TrainMsg";

// Awaits the purchase reply.
void sendBuySeaTrialsProductEvent(std::int64_t goodId);
// Awaits the stage's pass records.
void sendGetSeaTrialsPassRecordEvent(std::int64_t stageId);

}  // namespace TrainMsg
