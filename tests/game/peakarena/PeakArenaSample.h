#pragma once

// A small bracket for the tournament's tests: 32 groups whose players carry the wins a case gives them.

#include "app/public/ArenaPacket.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/ui/PeakArena/PeakArenaDataPool.h"

#include <algorithm>
#include <string>
#include <vector>

namespace peaktest {

inline pkt::TopArenaPlayerData player(const std::string& pid, int win = 0, int final = 0) {
    pkt::TopArenaPlayerData p;
    p.pid = pid;
    p.name = "选手" + pid;
    p.color = 3;
    p.level = 70;
    p.icon = 21001;
    p.win = win;
    p.final = final;
    return p;
}

inline pkt::TopOneGroup group(const pkt::TopArenaPlayerData& one, const pkt::TopArenaPlayerData& two) {
    pkt::TopOneGroup g;
    g.PlayerOne = one;
    g.PlayerTwo = two;
    return g;
}

// 32 groups: in group g the first player ("g-1") wins the first match, except where `secondWins` holds g.
inline std::vector<pkt::TopOneGroup> firstRoundDone(const std::vector<int>& secondWins = {}) {
    std::vector<pkt::TopOneGroup> groups;
    for (int g = 1; g <= 32; ++g) {
        const bool second = std::find(secondWins.begin(), secondWins.end(), g) != secondWins.end();
        groups.push_back(group(player(std::to_string(g) + "-1", second ? 0 : 1),
                               player(std::to_string(g) + "-2", second ? 1 : 0)));
    }
    return groups;
}

inline pkt::SC_TopAreanGetMain state(std::uint32_t now, std::uint32_t lastTime,
                                     std::vector<pkt::TopOneGroup> groups = {}) {
    pkt::SC_TopAreanGetMain s;
    s.NowState = now;
    s.LastTime = lastTime;
    s.TopList = std::move(groups);
    return s;
}

}  // namespace peaktest
