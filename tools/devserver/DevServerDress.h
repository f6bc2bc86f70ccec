#pragma once

// The devserver's outfits and constellation: the owned outfits of each role with their strengthen and
// breakthrough levels, the worn outfit, wearing, strengthening, breaking through and reverting by the
// `dress`, `dressqianghua` and `dresstupo` rows, the expiry of a timed outfit, and lighting constellation
// stars by `sanguozhi`. The full lineup message carries all of it. Tests give outfits through giveOutfit.

#include "devserver/StateJson.h"

#include "app/public/LineupPacket.h"

#include <cstdint>
#include <map>
#include <string>

namespace devserver {

class DevServer;
struct Character;

struct OwnedOutfit {
    std::uint16_t mtype = 1;
    std::uint32_t endtime = 0;
    std::uint16_t level = 1;
    std::uint16_t tplevel = 0;
};
HG_DEVSERVER_FIELDS(OwnedOutfit, mtype, endtime, level, tplevel);

struct DressRoleState {
    std::map<std::uint32_t, OwnedOutfit> owned;
    std::uint32_t usedress = 0;
    std::uint32_t sgz = 0;
};
HG_DEVSERVER_FIELDS(DressRoleState, owned, usedress, sgz);

struct DressServerState {
    RoleEntries<DressRoleState> roles;
};
HG_DEVSERVER_STATE(DressServerState, "DressServerState", roles);

namespace dress {

DressServerState& state(DevServer& server);
// Gives the newest game connection's role an outfit (kind 2 lasts until `endtime`) and pushes it; false
// without a role there.
bool giveOutfit(DevServer& server, std::uint32_t dressid, std::uint16_t mtype = 1, std::uint32_t endtime = 0);
// The outfit and constellation fields of the role's full lineup message.
void fillLineup(DevServer& server, const Character& role, pkt::FormationPartnerPacket& msg);

}  // namespace dress

}  // namespace devserver
