#pragma once

// The devserver's old tower: each role's run (floor, stars, bonuses, resets, the secret offer) and
// extreme-challenge day (today's highest floor, the highest position won, attempts used and bought). One
// instance per server
// (`featureState<OldTowerServerState>()`), roles keyed by guid.

#include "devserver/StateJson.h"

#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

struct OldTowerRole {
    std::uint32_t currlevel = 1;
    std::uint32_t totalstar = 0;
    std::uint32_t todaylevel = 0;
    std::uint32_t todaystar = 0;
    std::uint16_t hadpos = 0;
    std::uint16_t hadatk = 0;
    std::uint16_t buyatk = 0;
    // The run.
    std::uint32_t leftstar = 0;
    std::vector<std::uint8_t> starnum;
    std::vector<pkt::SjzdAttr> attrlist;
    bool ended = false;
    std::uint8_t freetimes = 1;
    std::uint8_t unfreetimes = 1;
    std::uint32_t resetmoney = 50;
    std::uint16_t MaxStarLevel = 0;
    pkt::SjzdSecret secret;
    // The group whose reward waits to be claimed (its last floor), and the bonus offers after the claim.
    std::uint32_t claimableGroup = 0;
    std::vector<pkt::ChoosePropItem> offers;
    // The next floor battle is lost (ends the run with this offer).
    bool loseNext = false;
};
HG_DEVSERVER_FIELDS(OldTowerRole, currlevel, totalstar, todaylevel, todaystar, hadpos, hadatk, buyatk,
                    leftstar, starnum, attrlist, ended, freetimes, unfreetimes, resetmoney, MaxStarLevel,
                    secret, claimableGroup, offers);

struct OldTowerServerState {
    // Attempts a role may buy a day; the client reads its own limit from viptimes.
    std::uint16_t buyLimit = 3;
    RoleEntries<OldTowerRole> roles;
};
HG_DEVSERVER_STATE(OldTowerServerState, "OldTowerServerState", roles);

namespace oldtower {

// The role's state, made on first use (tests set a day's progress before the tower opens).
OldTowerRole& roleState(DevServer& server, const std::string& guid);
// The open reply with the role's state, unasked, to the newest game connection (the server opens the
// tower); false without one.
bool pushOpen(DevServer& server, const std::string& guid);
// The bonus offers after a claim: sjzdprop rows 1-3 at these star prices.
inline constexpr std::uint32_t kOfferPrices[3] = {2, 4, 6};

}  // namespace oldtower
}  // namespace devserver
