#pragma once

namespace DayTaskMsg {
inline constexpr const char* kModule = "app/ui/dayTask/DayTaskMsg";
}  // namespace DayTaskMsg
