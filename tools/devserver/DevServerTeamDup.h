#pragma once

// The devserver's team dungeon: each role's base info (score, progress, reward times, purchases) and the
// room it created. One instance per server (`featureState<TeamDupServerState>()`), roles keyed by guid.

#include "app/public/CommonPacketCarnival.h"

#include <cstdint>
#include <map>
#include <string>

namespace devserver {

class DevServer;

struct TeamDupRole {
    std::uint32_t score = 0;
    std::uint32_t dupid = 0;
    std::uint32_t rwtimes = 3;
    std::uint32_t buytimes = 0;
    // The room the role created; empty outside one.
    std::string room;
    std::uint32_t roomDupid = 0;
    // A creation is refused with this wait (seconds) while it is above 0.
    std::uint32_t createWait = 0;
};

struct TeamDupServerState {
    std::uint8_t day = 1;
    std::uint32_t nextRoom = 1;
    std::map<std::string, TeamDupRole> roles;
};

namespace teamdup {

// The role's record (made on first use).
TeamDupRole& roleState(DevServer& server, const std::string& guid);
// Pushes an invitation to the newest game connection; false without one.
bool pushInvitation(DevServer& server, const pkt::SC_TeamDupInviteSys& invitation);

}  // namespace teamdup
}  // namespace devserver
