/*
 * Works out who plays in each knockout round from the opening groups, and turns remaining seconds
 * into revealed match counts and countdown text. The player selectors share one scan that keeps
 * group order, and pairUp then joins neighbours, so the order of the groups decides who meets
 * whom. Results depend on the arguments alone, and no state is kept between calls.
 */
#include "app/ui/PeakArena/PeakArenaRounds.h"

#include "app/ui/PeakArena/PeakArenaDataPool.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace PeakArenaRounds {
namespace {

constexpr int kLead = 600;
constexpr int kFinalLead = 480;
constexpr int kFinalistWins = 5;
constexpr int kThirdPlaceWins = 4;

// PlayerOne is asked first, and PlayerTwo is looked at only when PlayerOne fails, so a group adds
// one player at most. A group where neither passes leaves no gap: later players move up, which
// shifts the pairs that pairUp forms.
std::vector<Player> firstOfEachGroup(const Groups& groups, const std::function<bool(const Player&)>& take) {
    std::vector<Player> players;
    for (const pkt::TopOneGroup& group : groups) {
        if (take(group.PlayerOne)) {
            players.push_back(group.PlayerOne);
        } else if (take(group.PlayerTwo)) {
            players.push_back(group.PlayerTwo);
        }
    }
    return players;
}

}  // namespace

std::vector<Pair> pairUp(const std::vector<Player>& players) {
    std::vector<Pair> pairs;
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < players.size(); i += 2) {
        pairs.emplace_back(players[i], players[i + 1]);
    }
    return pairs;
}

std::vector<Pair> getTop64Data(const Groups& groups) {
    std::vector<Pair> pairs;
    for (const pkt::TopOneGroup& group : groups) {
        pairs.emplace_back(group.PlayerOne, group.PlayerTwo);
    }
    return pairs;
}

std::vector<Pair> getTop32Data(const Groups& groups) {
    return pairUp(getTopData(groups, 1, false));
}

std::vector<Player> getTopData(const Groups& groups, int wins, bool exact) {
    return firstOfEachGroup(groups,
                            [wins, exact](const Player& p) { return exact ? p.win == wins : p.win >= wins; });
}

std::vector<Player> getTop2Data(const Groups& groups, bool unplacedByWins) {
    return firstOfEachGroup(groups, [unplacedByWins](const Player& p) {
        return p.final == 1 || p.final == 2 || (unplacedByWins && p.final == 0 && p.win == kFinalistWins);
    });
}

std::vector<Player> getTop3Or4Data(const Groups& groups, bool unplacedByWins) {
    return firstOfEachGroup(groups, [unplacedByWins](const Player& p) {
        // The win count is compared for equality, so an unplaced player who reaches 5 wins leaves
        // this list and enters the one of getTop2Data.
        return p.final == 3 || p.final == 4 || (unplacedByWins && p.final == 0 && p.win == kThirdPlaceWins);
    });
}

std::int64_t minutesLeft(std::uint32_t lastTime) {
    // 60 seconds give 1, 61 give 2 and 0 gives 0.
    return lastTime / 60 + (lastTime % 60 != 0 ? 1 : 0);
}

int revealedMatches(std::uint32_t lastTime, int lead) {
    // Signed 64-bit arithmetic lets the difference go negative. With a lead of 600, 36060 seconds
    // are 601 minutes and ahead is -1, which returns 0; 35940 seconds are 599 minutes and ahead is
    // 1. The division then drops an unfinished interval.
    const std::int64_t ahead = lead - minutesLeft(lastTime);
    return ahead < 0 ? 0 : static_cast<int>(ahead / PEAKARENA_BATTLE_TIME);
}

int getMaxBattledCount(std::uint32_t lastTime) {
    return revealedMatches(lastTime, kLead);
}

int getFinalMaxBattledCount(std::uint32_t lastTime) {
    return revealedMatches(lastTime, kFinalLead);
}

CDTime getCDTime(std::int64_t seconds) {
    // A deadline already passed shows as zero instead of negative parts. 3661 seconds split into
    // 1, 1 and 1.
    seconds = std::max<std::int64_t>(seconds, 0);
    return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

std::string getCDString(std::int64_t seconds) {
    const CDTime t = getCDTime(seconds);
    // The largest 64-bit input gives 16 digits of hours, so the text fits with room to spare.
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(t.hours),
                  static_cast<long long>(t.minutes), static_cast<long long>(t.seconds));
    return text;
}

bool isBetState(std::uint32_t state) {
    using namespace ETopArenaState;
    for (const int bet : {eTop64Bet, eTop32Bet, eTop16Bet, eTop8Bet, eTop4Bet, eTop2Bet}) {
        if (state == static_cast<std::uint32_t>(bet)) {
            return true;
        }
    }
    return false;
}

bool isBattleState(std::uint32_t state) {
    using namespace ETopArenaState;
    for (const int battle :
         {eTop64Battle, eTop32Battle, eTop16Battle, eTop8Battle, eTop4Battle, eTop2Battle}) {
        if (state == static_cast<std::uint32_t>(battle)) {
            return true;
        }
    }
    return false;
}

}  // namespace PeakArenaRounds
