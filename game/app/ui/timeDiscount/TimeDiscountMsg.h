#pragma once

// The time-limited discount's messages (`app/ui/timeDiscount/TimeDiscountMsg`): five requests, each awaiting
// its reply, and the six handlers.

#include <cstdint>

namespace TimeDiscountMsg {

void sendGetTimeDiscountEvent();
void sendBuyGoodsEvent(std::uint32_t defineId);
void sendGetChargeRewardEvent();
void sendGetBuyNumEvent();
void sendGetRebateRewardEvent(std::uint32_t buyTime);

void onModuleLoad();

}  // namespace TimeDiscountMsg
