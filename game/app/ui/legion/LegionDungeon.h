#pragma once

// The guild dungeon's part of the guild state: the day record and what is derived from it, the attempts,
// the last attack and the redraw flags after a fight, the clear rewards.

#include "app/public/LegionPacket.h"
#include "app/ui/legion/Legion.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The four group display names, indexed 1 to 4 ("" for any other).
std::string GroupName(std::int64_t group);

// One chapter of the day record, with each group's hit points summed over its six positions.
struct LegionDgnChapter {
    pkt::OneFactionDupInfo info;
    std::array<std::int64_t, 4> curhp{};
    std::array<std::int64_t, 4> maxhp{};
};

// A chapter in clear-reward order.
struct LegionDgnReward {
    std::int64_t chapter = 0;
    bool iscollect = false;
};

struct LegionDungeonState {
    std::optional<pkt::SC_FactionGetDupBaseInfoRet> dungeonBaseInfo;
    std::map<std::int64_t, LegionDgnChapter> dgnlist;
    // Chapter ids of the day's list, in list order.
    std::vector<std::int64_t> order;
    std::optional<std::int64_t> atkdgnid;
    std::int64_t openDgnID = 0;
    std::optional<pkt::OnePlayerStruct> myDgnInfo;
    std::optional<std::int64_t> buyAtkTimsCnt;
    std::int64_t basetimes = 3;
    std::int64_t dgnAtkTimes = 3;
    std::int64_t nexttime = 0;
    bool canAttar = true;
    std::optional<LegionDgnAttack> completeData;
    bool battle_over = false;
    bool sync_hp = false;
    std::vector<std::int64_t> collectData;
    std::optional<std::vector<LegionDgnReward>> rewardData;
};

namespace LegionDungeonRules {
// Price of the n-th attempt bought on one day (n from 1); past the 40-entry list the last entry, 240.
std::int64_t attemptPrice(std::int64_t n);
// Free attempts at an hour of the day: 3 from 10:00, one more every two hours.
std::int64_t baseTimesAt(int hour);
}  // namespace LegionDungeonRules
