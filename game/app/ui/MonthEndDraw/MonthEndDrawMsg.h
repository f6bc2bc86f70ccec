#pragma once

// The month-end draw's requests and handlers (`app/ui/MonthEndDraw/MonthEndDrawMsg`). The state comes only
// as a push; draws and claims are sent without awaiting a reply, since the window plays their answers.

#include <cstdint>

// 1 for one draw, 10 for ten.
void sendGetRandomEnd(int drawType);
void sendGetCountEnc(std::uint32_t box);

namespace MonthEndDrawMsg {
inline constexpr const char* kModule = "app/ui/MonthEndDraw/MonthEndDrawMsg";
}
