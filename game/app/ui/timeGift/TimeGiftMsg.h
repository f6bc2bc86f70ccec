#pragma once

// The beginner timed gifts' messages (`app/ui/timeGift/TimeGiftMsg`): the claim of one half, and the state,
// record and claim reply handlers.

#include <cstdint>

// `charge` 0 claims the normal half, 1 the charge half.
void sendTimeGiftGetRewardEvent(std::int64_t defineId, std::uint32_t charge);

namespace TimeGiftMsg {
void onModuleLoad();
}
