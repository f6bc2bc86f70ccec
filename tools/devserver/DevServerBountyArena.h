#pragma once

// The bounty arena: what the devserver keeps of it. Fixtures come from fixtures/bountyarena.json: each role
// starts from its "start" record, meets its "opponents" four at a time, was attacked as its "records" say,
// and is ranked among the "ranking" list by its total bounty.

#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/SubmitArenaPacket.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

struct BountyRole {
    pkt::S2C_SubmitArenaBaseData base;
    pkt::S2C_SubmitArenaTimeData time;
    std::set<std::uint32_t> claimed;
    std::vector<pkt::SubmitArenaRecordItem> records;
    // The first opponent of the next list: each list starts one further.
    std::size_t nextOpponent = 0;
};
HG_DEVSERVER_FIELDS(BountyRole, base, time, claimed, records, nextOpponent);

struct BountyArenaState {
    bool loaded = false;
    BountyRole start;
    std::vector<pkt::SubmitArenaPlayerItem> opponents;
    std::vector<pkt::SortData> ranking;
    // The day's prices and the achievement thresholds with their rewards, from the client's tables.
    std::vector<std::uint32_t> attackPrices;
    std::vector<std::uint32_t> revengePrices;
    std::map<std::uint32_t, std::vector<pkt::OneReward>> thresholds;
    // By role guid.
    RoleEntries<BountyRole> roles;
};
HG_DEVSERVER_STATE(BountyArenaState, "BountyArenaState", roles);

// Made on first use; tests change it to steer the answers.
BountyArenaState& bountyArenaState(DevServer& server);

}  // namespace devserver
