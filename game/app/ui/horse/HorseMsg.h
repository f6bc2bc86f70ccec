#pragma once

// The horse race's requests and the handlers of its replies and pushes (`app/ui/horse/HorseMsg`).

#include "app/ui/horse/Horse.h"

#include <cstdint>

// The race state; a background refresh, no reply awaited.
void sendRacingMain();
void sendBottomPour(std::uint16_t horseId, std::uint32_t amount);
void sendSeeBack();
void sendHorseCheer(std::uint16_t horseId, std::uint16_t itemId);

namespace HorseMsg {
inline constexpr const char* kModule = "app/ui/horse/HorseMsg";
inline constexpr const char* kSprintTip = "不可在冲刺阶段使用道具";
}  // namespace HorseMsg
