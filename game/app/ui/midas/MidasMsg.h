#pragma once

// The gold touch's messages (`app/ui/midas/MidasMsg`): a use and a milestone claim, each awaiting its reply,
// and the handlers of the record, use and claim messages.

#include <cstdint>

void sendMidasTouchPrayEvent();
void sendMidasTouchGetBoxRewardEvent(std::uint32_t milestone);

namespace MidasMsg {
inline constexpr const char* kModule = "app/ui/midas/MidasMsg";
}  // namespace MidasMsg
