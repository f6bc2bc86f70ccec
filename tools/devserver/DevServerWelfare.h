#pragma once

// The welfare pages: what the devserver keeps of them. Fixtures come from fixtures/welfare.json: the week's
// welfare records ("week", its end counted from the role's first visit), the VIP gift state ("vip"), the
// cards
// ("cards") and the beginner offer ("beginner"). Prices and contents come from the client's tables
// `activityvipenc` and `BeginnerBonus`.

#include "devserver/StateJson.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/WelfarePacket.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct WelfareRole {
    pkt::S2C_GetWeekBenefitsData week;
    pkt::SC_ActivityVipEnc vip;
    std::vector<pkt::YueKaZhouKa> cards;
    pkt::S2C_BeginnerBonusData beginner;
};
HG_DEVSERVER_FIELDS(WelfareRole, week, vip, cards, beginner);

struct WelfareState {
    bool loaded = false;
    nlohmann::json fixture;
    nlohmann::json vipTable;
    nlohmann::json beginnerTable;
    // The roles' VIP level for the gifts; when set it is also pushed at the entry to the main scene, else the
    // character template's level holds.
    std::optional<std::uint32_t> vipLevel;
    // By role guid.
    RoleEntries<WelfareRole> roles;
};
HG_DEVSERVER_STATE(WelfareState, "WelfareState", vipLevel, roles);

}  // namespace devserver
