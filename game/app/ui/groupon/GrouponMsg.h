#pragma once

// The group buy's messages: the record and the server-wide counts (awaited only when asked), a purchase and
// a score claim (awaited).

#include <cstdint>

void sendGetGroupBuyDataEvent(bool wait);
void sendGetGroupBuyNumEvent(bool wait);
void sendGroupBuyProductEvent(std::uint32_t productId);
void sendGetGroupBuyAchievementEvent(std::uint32_t threshold);

namespace GrouponMsg {
inline constexpr const char* kModule = "app/ui/groupon/GrouponMsg";
}  // namespace GrouponMsg
