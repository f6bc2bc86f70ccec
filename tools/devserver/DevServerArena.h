#pragma once

// The arena ladder and the server boss: what the devserver keeps of it.

#include "devserver/StateJson.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

class DevServer;
struct Character;

// One role on the ladder and before the boss.
struct ArenaRole {
    std::uint32_t rank = 0;
    std::uint32_t best = 0;
    // The ranks of the last challenge list the role was sent: a challenge outside it is refused.
    std::set<std::uint32_t> listed;
    double bossHurt = 0;
    std::uint8_t bossFights = 0;
};
HG_DEVSERVER_FIELDS(ArenaRole, rank, best, listed, bossHurt, bossFights);

// The ladder is the fixture's robots at every rank that no role holds (tools/devserver/fixtures/arena.json):
// robot "arena-robot-<rank>", named and modelled by rank. The boss is one for the server.
struct ArenaState {
    bool loaded = false;
    nlohmann::json fixture;
    // By role guid.
    RoleEntries<ArenaRole> roles;

    // The boss.
    bool bossOpen = true;
    double bossHp = 0;
    double bossSurplus = 0;
    std::uint32_t bossLives = 0;
    // Server second until which the boss rests (no fights).
    std::uint32_t bossRestUntil = 0;

    // Test hooks: the next this many played challenges are lost; the next this many sweeps are refused
    // with `S2C_ArenaBattleInValid`.
    int loseNext = 0;
    int invalidSweeps = 0;
};
HG_DEVSERVER_STATE(ArenaState, "ArenaState", roles, bossOpen, bossHp, bossSurplus, bossLives, bossRestUntil);

// Made on first use; tests change it to steer the answers.
ArenaState& arenaState(DevServer& server);

// The power of the role's battle heroes as the server reckons it: each hero's own attributes at its level
// and breakthrough (`partnerbase`, `partnerchengzhang`), the equipment it wears at its levels
// (`equipmentbase`) and the sets it completes (`taozhuang`), by the client's own rule
// (app/public/bagsystem/RolePower.h).
double lineupPower(DevServer& server, const Character& role);

}  // namespace devserver
