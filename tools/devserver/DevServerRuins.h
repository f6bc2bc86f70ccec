#pragma once

// The devserver's ancient ruins: each role's run (twelve sample targets, the first open), its challenges,
// boxes and resets, and the ranking. One instance per server (`featureState<RuinsServerState>()`), roles
// keyed by guid.

#include "devserver/StateJson.h"

#include "app/public/AncientRuinsPacket.h"

#include <cstdint>
#include <map>
#include <string>

namespace devserver {

class DevServer;

struct RuinsRole {
    pkt::S2C_VoidBattleFieldData state;
    bool made = false;
    // The next challenge is lost (then the flag clears).
    bool loseNext = false;
};
HG_DEVSERVER_FIELDS(RuinsRole, state, made);

struct RuinsServerState {
    // Paid resets a day, the same for every role (the client's table decides what it offers).
    std::uint32_t paidResets = 1;
    std::uint32_t dailyBattles = 5;
    RoleEntries<RuinsRole> roles;
};
HG_DEVSERVER_STATE(RuinsServerState, "RuinsServerState", roles);

namespace ruins {

RuinsServerState& state(DevServer& server);
// The role's run, made on first use.
RuinsRole& roleOf(DevServer& server, const std::string& guid);
// The role's next challenge is lost.
void loseNextChallenge(DevServer& server, const std::string& guid);

}  // namespace ruins
}  // namespace devserver
