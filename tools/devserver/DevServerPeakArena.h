#pragma once

// The peak arena: what the devserver keeps of it. A sample bracket of 64 players (the newest role among
// them as the fifth) whose results follow one rule: in every match the player with the higher strength wins.
// The phase and its end are the test's to set; results of a round are known from its battle phase on.

#include "devserver/StateJson.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace devserver {

class DevServer;

struct PeakArenaState {
    std::uint32_t nowState = 0;
    // Server seconds at which the phase ends; LastTime is what is left of it (0 once passed).
    std::int64_t phaseEnds = 0;
    // Answer `SC_TopAreanGetMain` with this error code instead (0 answers normally).
    std::uint32_t stateError = 0;
    // Per role guid: the round (the phase's bet value) to the backed player id.
    std::map<std::string, std::map<std::uint32_t, std::set<std::string>>> bets;
    // Every cheer of every role, by round and player id.
    std::map<std::uint32_t, std::map<std::string, int>> cheers;
};
HG_DEVSERVER_STATE(PeakArenaState, "PeakArenaState", bets, cheers);

// Made on first use; tests change it to steer the answers.
PeakArenaState& peakArenaState(DevServer& server);

}  // namespace devserver
