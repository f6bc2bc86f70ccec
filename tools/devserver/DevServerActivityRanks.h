#pragma once

// The activity pages of rankings, the cross-server recharge welfare and the privilege investment: what the
// devserver keeps of them. The start state comes from fixtures/activity_ranks.json; rewards from the client's
// tables.

#include "devserver/StateJson.h"

#include "app/public/AllChargeRankPacket.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct ActivityRanksRole {
    // The welfare tiers' states, by tier id.
    std::map<std::uint8_t, std::uint32_t> tierStates;
    bool powerClaimed = false;
    // The privilege investment: the activated tiers (5, 8) and the claimed days of each.
    std::map<int, std::vector<std::uint8_t>> teQuanClaimed;
};
HG_DEVSERVER_FIELDS(ActivityRanksRole, tierStates, powerClaimed, teQuanClaimed);

struct ActivityRanksState {
    // Closed by default, so that other roads see no new pushes; a test opens them before the first use.
    bool open = false;
    bool loaded = false;
    nlohmann::json fixture;
    nlohmann::json welfareTable;
    nlohmann::json powerTable;
    nlohmann::json investmentTable;
    // The welfare reply's code; tests may set it (4 asks the client again).
    std::uint8_t welfareCode = 0;
    // The power ranking's seconds left until its end and its reward end, pushed at the entry to the main
    // scene.
    std::uint32_t powerEndLeft = 0;
    std::uint32_t powerRewardLeft = 0;
    // The role's place in the power ranking; 0 keeps it out.
    std::uint8_t powerOwnRank = 0;
    std::vector<pkt::AllChargeRankPlayerData> chargeRanks;
    std::int32_t myChargeScore = 0;
    std::int32_t myChargeRank = 0;
    RoleEntries<ActivityRanksRole> roles;
    // The privilege investment's open day and the activated tiers' current day.
    std::uint32_t teQuanOpenDay = 3;
    std::uint8_t teQuanCurDay = 2;
};
HG_DEVSERVER_STATE(ActivityRanksState, "ActivityRanksState", roles);

}  // namespace devserver
