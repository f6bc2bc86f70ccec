#pragma once

// The referral feature as the devserver keeps it: the referrers a new player can bind, and per role the
// bind, the newcomer claim and the stage counters. Closed by default, so that other roads see no push.

#include "devserver/StateJson.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

struct PromotionReferrer {
    int serverid = 0;
    std::string playername;
};

struct PromotionRole {
    bool bound = false;
    bool claimed = false;
    std::uint8_t tgnum = 0;
    std::vector<std::int32_t> times;
    std::vector<std::int32_t> getalready;
};
HG_DEVSERVER_FIELDS(PromotionRole, bound, claimed, tgnum, times, getalready);

struct PromotionState {
    bool open = false;
    // Referrer ids the bind accepts; any other id is answered with a server id outside the list.
    std::map<std::string, PromotionReferrer> referrers{{"10086", {3, "老<b>玩家"}}, {"10087", {99, "远客"}}};
    RoleEntries<PromotionRole> roles;
};
HG_DEVSERVER_STATE(PromotionState, "PromotionState", roles);

}  // namespace devserver
