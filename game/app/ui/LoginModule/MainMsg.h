#pragma once

#include "app/ui/GameUI/WindowId.h"
#include "app/ui/LoginModule/LoginModule.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The main messages: the initial player data and the enter-main message that ends the login road, the
// keep-alive ping, the messages that keep the player state current (money, counters, common data, numeric
// attributes, VIP) and the account-level notices.

// The numeric attributes of `SC_PlayerNumericAttr`; numbers shared with the server.
namespace PlayerNumericAttr {
inline constexpr std::uint32_t MaxSjzdStar = 1;
inline constexpr std::uint32_t HighestArenaRank = 2;
inline constexpr std::uint32_t FactionLevel = 3;
inline constexpr std::uint32_t SJZDFreeTime = 4;
inline constexpr std::uint32_t SJZDJxtzBuyAtk = 5;
inline constexpr std::uint32_t SJZDJxtzHadAtk = 6;
}  // namespace PlayerNumericAttr

// Set when the create-role window sends a create request; cleared when the main scene is left.
bool& isNewPlayer();

// Sends the keep-alive ping (the main scene's heartbeat calls it).
void CSPing();
// Sends a text for filtering on behalf of the window `asker`; the answer comes back as EVT.SENSITTIVEWORD
// naming that window. The answer itself names nobody: the server answers in order, so the askers wait in
// line.
void SensittiveWord(const std::string& text, WindowId asker);

namespace MainMsg {

// Registers the handlers of every main message (the module load).
void registerHandlers();
// The reset on leaving the main scene: vouchers and the new-role flag.
void clearOnMainSceneExit();
// Every kept value back to its start (tests).
void reset();

}  // namespace MainMsg
