#pragma once

// The bracket model that the tournament windows share. `TopList` holds the 32 groups of the round of 64 in
// bracket order; in every later round the players still in are listed in group order and neighbours meet.
// A player's `win` counts the knockout matches won so far, so one group yields at most one player for any
// threshold of 1 or more; `final` places the four last players (1, 2 finalists; 3, 4 the third-place match).

#include "app/public/ArenaPacket.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace PeakArenaRounds {

using Player = pkt::TopArenaPlayerData;
using Pair = std::pair<Player, Player>;
using Groups = std::vector<pkt::TopOneGroup>;

// 1st with 2nd, 3rd with 4th, ...; an odd last player is dropped.
std::vector<Pair> pairUp(const std::vector<Player>& players);

// Every group as a pair: the 32 matches of the round of 64.
std::vector<Pair> getTop64Data(const Groups& groups);
// From each group the first player with at least one win, paired: the round of 32.
std::vector<Pair> getTop32Data(const Groups& groups);
// From each group the first player whose `win` is n (exact) or at least n.
std::vector<Player> getTopData(const Groups& groups, int wins, bool exact);
// The finalists: `final` 1 or 2, or, with `unplacedByWins`, `final` 0 and 5 wins.
std::vector<Player> getTop2Data(const Groups& groups, bool unplacedByWins = true);
// The third-place match: `final` 3 or 4, or, with `unplacedByWins`, `final` 0 and 4 wins.
std::vector<Player> getTop3Or4Data(const Groups& groups, bool unplacedByWins = true);

// Minutes left with a started minute counted whole.
std::int64_t minutesLeft(std::uint32_t lastTime);
// The matches of a battle phase whose result may show: one every `PEAKARENA_BATTLE_TIME` minutes from
// `lead` minutes before the phase's end; 0 before that.
int revealedMatches(std::uint32_t lastTime, int lead);
// Lead 600 (every battle phase) and 480 (the main window's final, `eTop2Battle`).
int getMaxBattledCount(std::uint32_t lastTime);
int getFinalMaxBattledCount(std::uint32_t lastTime);

// "hh:mm:ss", every part two digits at least, the hours not capped (120:00:00).
struct CDTime {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};
CDTime getCDTime(std::int64_t seconds);
std::string getCDString(std::int64_t seconds);

bool isBetState(std::uint32_t state);
bool isBattleState(std::uint32_t state);

}  // namespace PeakArenaRounds
