#pragma once

// The devserver's old tower: each role's run (floor, stars) and extreme-challenge day (today's highest
// floor, the highest position won, attempts used and bought). One instance per server
// (`featureState<OldTowerServerState>()`), roles keyed by guid.

#include <cstdint>
#include <map>
#include <string>

namespace devserver {

class DevServer;

struct OldTowerRole {
    std::uint32_t currlevel = 1;
    std::uint32_t totalstar = 0;
    std::uint32_t todaylevel = 0;
    std::uint32_t todaystar = 0;
    std::uint16_t hadpos = 0;
    std::uint16_t hadatk = 0;
    std::uint16_t buyatk = 0;
};

struct OldTowerServerState {
    // Attempts a role may buy a day; the client reads its own limit from viptimes.
    std::uint16_t buyLimit = 3;
    std::map<std::string, OldTowerRole> roles;
};

namespace oldtower {

// The role's state, made on first use (tests set a day's progress before the tower opens).
OldTowerRole& roleState(DevServer& server, const std::string& guid);
// The open reply with the role's state, unasked, to the newest game connection (the server opens the
// tower); false without one.
bool pushOpen(DevServer& server, const std::string& guid);

}  // namespace oldtower
}  // namespace devserver
