#pragma once

// The shared recharge and the level gift packs as the devserver keeps them: the day's server total, each
// role's own recharge, its privilege and its claimed tiers, and the day's contributors. A payment reaches it
// only through `shareCharge::recharge` and `shareCharge::payPrivilege`, which tests call where the payment
// would land.

#include "devserver/StateJson.h"

#include "app/public/LevelPackagePacket.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

class DevServer;

struct ShareChargeRole {
    std::string name;
    std::uint32_t today = 0;
    bool privilege = false;
    std::set<std::uint32_t> claimed;
};
HG_DEVSERVER_FIELDS(ShareChargeRole, name, today, privilege, claimed);

struct ShareChargeState {
    std::uint32_t serverTotal = 0;
    // 1 once today's activity has ended.
    std::uint8_t ended = 0;
    RoleEntries<ShareChargeRole> roles;
    // Where the client's tables are read from; set when the answers are registered.
    std::string dataFolder;
};
HG_DEVSERVER_STATE(ShareChargeState, "ShareChargeState", serverTotal, ended, roles);

// The level gift packs of each role; closed by default, so that other roads see no push.
struct LevelGiftState {
    bool open = false;
    RoleEntries<std::vector<pkt::LevelGiftItem>> roles;
    // The packs a role starts with once open: levels with their time left in seconds. An array: GCC takes
    // a vector's initializer list, copied in a restored state's constructor, for uninitialised memory.
    std::array<std::pair<std::uint32_t, std::uint32_t>, 2> start{{{20, 3 * 86400}, {30, 3 * 86400}}};
};
HG_DEVSERVER_STATE(LevelGiftState, "LevelGiftState", roles);

namespace shareCharge {
// The newest connection's role recharged that many yuan: the day's totals rise and the state is pushed.
bool recharge(DevServer& server, std::uint32_t yuan);
// The privilege's goods was paid for the newest connection's role: the state is pushed with it active.
bool payPrivilege(DevServer& server);
// The server's day change: the totals and the free claims start again; the state is pushed unasked.
void newDay(DevServer& server);
}  // namespace shareCharge

}  // namespace devserver
