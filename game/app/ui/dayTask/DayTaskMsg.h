#pragma once

#include <cstdint>

namespace DayTaskMsg {
inline constexpr const char* kModule = "app/ui/dayTask/DayTaskMsg";
// Claims a box of a mission kind; no waiting layer: the window stays until the pool reports it claimed.
void reqMissionBoxReward(std::uint32_t missionType, std::uint32_t defineId);
}  // namespace DayTaskMsg
