#pragma once

// The devserver's horse race (fixtures/horse.json): one race for every role, its countdowns measured from
// the devserver's clock, bets per role, items that move a horse by the fixture's `moves`, the review of
// past races and the race chat with its log. Tests drive the race with the hooks below; each pushes the
// new state to every role.

#include "app/public/CommonPacketCore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

namespace horse {

inline constexpr std::uint32_t kChannel = 13;

// The start countdown runs out now.
bool startRace(DevServer& server);
// The horses' distances in lane order.
bool setDistances(DevServer& server, const std::vector<std::uint32_t>& distances);
// The end countdown is `seconds` from now.
bool endIn(DevServer& server, std::uint32_t seconds);
// `SC_HorseOpen` to every role.
bool setOpen(DevServer& server, bool open);
// A race-chat line was said: the log keeps it for the next chat request.
void logLine(DevServer& server, const pkt::S2C_ChatRespone& line);
// A line from the named speaker (empty: a broadcast without a speaker) to every role, kept in the log.
bool pushChat(DevServer& server, const std::string& speaker, const std::string& text);

}  // namespace horse
}  // namespace devserver
