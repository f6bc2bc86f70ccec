#pragma once

// The guild boss: its time states, the store of its replies (kept for the whole run, emptied when another
// account logs in) and its requests, with the two guild rename requests.

#include "app/public/LegionBossFightPacket.h"
#include "app/public/legionBossPacket.h"
#include "app/ui/legion/Legion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LegionBossStore {
    int state = legionBossStateEnum::NoOpen;
    std::optional<pkt::SC_LegionBoss_Main> bossData;
    // Set when the main request goes out: the held data answers an earlier opening.
    bool bossDataStale = false;
    std::optional<pkt::SC_LegionBoss_Fight> fightData;
    std::vector<pkt::LegionBossRankData> rankList;
    std::int64_t changeNameTime = 0;
    std::int64_t pendingBuy = 0;

    static LegionBossStore& get();
    void reset() { *this = LegionBossStore(); }
};

namespace LegionBoss {
// The time state at a server time, read in the server's zone.
int stateAt(std::int64_t serverTime);
}  // namespace LegionBoss

void sendLegionBoss_Main();
void sendLegionBoss_BuyFightTime_Main(std::int64_t count);
void sendLegionBoss_Fight();
void sendLegionBossSort();
void sendgetLegionChangeNameTime();
void sendLegionChangeName(const std::string& name);

namespace LegionBossMsg {
void registHandlers();
}  // namespace LegionBossMsg
