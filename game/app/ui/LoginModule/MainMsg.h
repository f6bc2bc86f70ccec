#pragma once

#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI/eUI.h"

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

// The server text channels the notices read; the chat subsystem owns the enumeration once it is built.
namespace EChatChannelType {
inline constexpr std::uint8_t SystemMessage = 1;
inline constexpr std::uint8_t Broadcast = 2;
inline constexpr std::uint8_t ActivityMsg = 3;
}  // namespace EChatChannelType

// The last voucher list (`GDaiJInQuanData`); a default record (entry off, no vouchers) at load and after the
// main scene is left.
pkt::SC_DJQList& GDaiJInQuanData();
// Set when the create-role window sends a create request; cleared when the main scene is left.
bool& isNewPlayer();

// What the numeric attributes write into features built later (the arena, the guild, the tower challenge),
// and the opening fund's flag of the common data. Each feature sets its own when it loads; until then the
// values are kept here.
struct FeatureValueSinks {
    std::function<void(std::uint32_t)> arenaMaxCount;
    std::function<void(std::uint32_t)> guildLevel;
    std::function<void(std::uint32_t)> towerBuyCount;
    std::function<void(std::uint32_t)> towerChallengeCount;
    std::function<void(std::uint32_t)> openingFundBought;
};
FeatureValueSinks& featureValueSinks();
// The sinks no feature has set yet, by name.
std::vector<std::string> neutralFeatureValueSinks();
// The values the default sinks kept (tests).
struct KeptFeatureValues {
    std::optional<std::uint32_t> arenaMaxCount;
    std::optional<std::uint32_t> guildLevel;
    std::optional<std::uint32_t> towerBuyCount;
    std::optional<std::uint32_t> towerChallengeCount;
    std::optional<std::uint32_t> openingFundBought;
};
const KeptFeatureValues& keptFeatureValues();

// Sends the keep-alive ping (the main scene's heartbeat calls it).
void CSPing();
// Sends a text for filtering on behalf of the window `asker`; the answer comes back as EVT.SENSITTIVEWORD
// naming that window. The answer itself names nobody: the server answers in order, so the askers wait in
// line.
void SensittiveWord(const std::string& text, eUI asker);
// A server text (chat channel record); shown only on the main scene.
void Recv_ChatRespone(std::uint8_t channel, const std::string& msg, std::uint8_t from);

namespace MainMsg {

// Registers the handlers of every main message (the module load).
void registerHandlers();
// The reset on leaving the main scene: vouchers and the new-role flag.
void clearOnMainSceneExit();
// Every kept value back to its start (tests).
void reset();

}  // namespace MainMsg
