#pragma once

// The devserver's group recharge over fixtures/groupcharge.json: three tiers of entries that turn claimable
// once the role has recharged an entry's yuan (tiers 2 and 3 also need the fixture's player count), claimed
// once each.

#include <cstdint>

namespace devserver {

class DevServer;

namespace groupRecharge {

// The role of the newest connection recharged that many yuan; nothing is pushed (the client asks).
bool recharge(DevServer& server, std::uint32_t yuan);

}  // namespace groupRecharge
}  // namespace devserver
