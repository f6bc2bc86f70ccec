#pragma once

// The devserver's cross-server contest: the points match and the championship of every role, answered from
// fixtures/crossserver.json. The contest's phase (its four countdowns) is the fixture's, counted down with
// the server's clock from the moment it was set; tests choose another phase here.

#include "devserver/StateJson.h"

#include "app/public/KFPacket.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

struct CrossServerRole {
    bool started = false;
    std::uint8_t camp = 0;
    std::uint32_t battletimes = 0;
    std::uint32_t wintimes = 0;
    std::uint32_t refreshtimes = 0;
    std::uint32_t jifen = 0;
    std::uint32_t buytimes = 0;
    std::uint32_t refreshes = 0;
    std::vector<pkt::KFTargetItem> targets;
    std::set<std::uint8_t> claimedWins;
    std::uint32_t arenaRank = 0;
    std::uint32_t arenatimes = 0;
    std::uint32_t buyarenatimes = 0;
    std::vector<std::uint32_t> claimedRanks;
    // Ladder entries of the fixture that a won challenge moved, by player id.
    std::map<std::string, std::uint32_t> ladderRanks;
};
HG_DEVSERVER_FIELDS(CrossServerRole, started, camp, battletimes, wintimes, refreshtimes, jifen, buytimes,
                    refreshes, targets, claimedWins, arenaRank, arenatimes, buyarenatimes, claimedRanks,
                    ladderRanks);

struct CrossServerServerState {
    bool loaded = false;
    nlohmann::json fixture;
    std::string phase;
    // The four countdowns of the phase (begin, end, championship begin, championship end) and when set.
    std::array<std::int32_t, 4> countdowns{};
    std::uint32_t phaseSetAt = 0;
    RoleEntries<CrossServerRole> roles;
};
HG_DEVSERVER_STATE(CrossServerServerState, "CrossServerServerState", phase, countdowns, phaseSetAt, roles);

// Sets the contest's phase by its fixture name ("before", "running", "arena", "over", "noArena").
void setCrossServerPhase(DevServer& server, const std::string& phase);

}  // namespace devserver
