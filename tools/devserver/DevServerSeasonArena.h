#pragma once

// The season arena: what the devserver keeps of it. A season runs from `opentime` to `closetime` (server
// seconds); fights stop two hours before its end. Every role starts in the first grade with the fixture's
// daily matches and a claimable daily benefit.

#include "devserver/StateJson.h"

#include "app/public/KFArenaPacket.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

struct SeasonArenaRole {
    std::uint8_t gradid = 0;
    std::uint32_t arenapoint = 0;
    std::uint32_t partakecount = 0;
    std::uint32_t wincount = 0;
    std::uint32_t matchcount = 0;
    std::uint32_t buycount = 0;
    // 0 nothing to claim, 1 claimable, 2 claimed today.
    std::uint8_t rewardstate = 1;
    std::uint8_t rewardgradid = 0;
    // The next opponent in the fixture's list.
    std::size_t nextOpponent = 0;
};
HG_DEVSERVER_FIELDS(SeasonArenaRole, gradid, arenapoint, partakecount, wincount, matchcount, buycount,
                    rewardstate, rewardgradid, nextOpponent);

struct SeasonArenaGrade {
    std::uint8_t gradid = 0;
    std::uint32_t minpoints = 0;
};

struct SeasonArenaState {
    bool loaded = false;
    // 1: no season runs (the main info says so, matches and purchases are refused).
    std::uint8_t closed = 0;
    std::uint32_t opentime = 0;
    std::uint32_t closetime = 0;
    std::uint32_t dailyMatches = 5;
    std::uint32_t purchasesPerDay = 2;
    std::uint32_t pricePerMatch = 50;
    std::uint32_t winPoints = 30;
    std::vector<pkt::SC_KFArenaMatch> opponents;
    std::vector<pkt::KFArenaRankData> ranklist;
    std::vector<pkt::KFArenaRankData> lastranklist;
    std::vector<SeasonArenaGrade> grades;
    // Daily benefit in arena coupons by grade.
    std::map<std::uint8_t, std::uint32_t> benefits;

    // How the match is answered: the battle before the match reply (the two may come in either order), a
    // match error instead of an opponent (1 season over, 2 no cross-server play, 3 no matches, 4 no
    // opponent), or no answer at all.
    bool battleFirst = false;
    std::uint8_t matchError = 0;
    bool answerMatch = true;

    // By role guid.
    RoleEntries<SeasonArenaRole> roles;
};
HG_DEVSERVER_STATE(SeasonArenaState, "SeasonArenaState", roles);

// Made on first use; tests change it to steer the answers.
SeasonArenaState& seasonArenaState(DevServer& server);

}  // namespace devserver
