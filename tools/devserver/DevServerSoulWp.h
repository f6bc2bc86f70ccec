#pragma once

// The devserver's soul weapons: strengthen (stones 10, 50 and 100, fragments 30, a spare soul weapon 1800
// experience, by the `soulwp_qianghua` rows, up to twice the role's level), the fast strengthen, advance by
// `soulwp_jinjie`, star-up by `soulwp_upstar`, wash with locks and the waiting result, and soul casting. Each
// answer pushes the spent stacks first and then `SC_InventorySoulWpList` with the request's operate code; a
// refused request gets no answer. The strongest ranking lists each role's strongest soul weapon, the
// strongest first, at most ten, with the role's lineup power. Soul weapons are given to a role through
// giveSoulWeapon.

#include "devserver/StateJson.h"

#include "app/public/InventoryPacket.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace devserver {

class DevServer;

// A role's place in the strongest ranking: its strongest soul weapon's advance, wash lines, strengthen and
// stars.
using SoulWpScore = std::tuple<std::uint32_t, std::size_t, std::uint32_t, std::uint32_t>;

// The strongest ranking, best first; made from `roles` at the first request after a start and kept at every
// change of a role's soul weapons after it, so that a request costs the list it sends.
struct SoulWpRanking {
    bool made = false;
    std::set<std::pair<SoulWpScore, std::string>, std::greater<>> order;
    std::map<std::string, SoulWpScore, std::less<>> scores;
};

struct SoulWpServerState {
    // Owned soul weapons by role guid, then uuid.
    RoleEntries<std::map<std::string, pkt::InventorySoulWp>> roles;
    std::uint32_t made = 0;
    // One-key washes (type 2) of a soul weapon so far; the server stops the loop after `stopLoopAfter`.
    std::map<std::string, std::uint32_t> loopWashes;
    std::optional<std::uint32_t> stopLoopAfter;
    // Drives the rolled wash values.
    std::uint32_t rolls = 0;
    // Not stored: made again from `roles`.
    SoulWpRanking ranking;
};
HG_DEVSERVER_STATE(SoulWpServerState, "SoulWpServerState", roles, made, loopWashes, rolls);

namespace soulwp {

SoulWpServerState& state(DevServer& server);
// Gives the newest game connection's role a soul weapon and pushes it ("updateone"); false without a role.
bool giveSoulWeapon(DevServer& server, pkt::InventorySoulWp weapon);

}  // namespace soulwp

}  // namespace devserver
