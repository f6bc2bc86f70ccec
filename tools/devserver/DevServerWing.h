#pragma once

// The devserver's wing development: strengthen and breakthroughs by the `wings_qianghua` rows, refining by
// `wings_jinglian`, feathering and advance. Every answer follows the wing-list update of the wing it changed.
// Wings are given to a role through giveWing; tests script refusals here.

#include "devserver/StateJson.h"

#include "app/public/InventoryPacket.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace devserver {

class DevServer;

struct WingServerState {
    // Owned wings by role guid, then uuid.
    RoleEntries<std::map<std::string, pkt::InventoryWing>> roles;
    std::uint32_t made = 0;
    // The `err` of every strengthen answer while set.
    std::optional<std::uint8_t> refuseStrengthen;
    // The `err` of every feathering answer while set.
    std::optional<std::uint8_t> refuseStar;
};
HG_DEVSERVER_STATE(WingServerState, "WingServerState", roles, made);

namespace wing {

WingServerState& state(DevServer& server);
// Gives the newest game connection's role a wing and pushes it; false without a role there.
bool giveWing(DevServer& server, pkt::InventoryWing wing);

}  // namespace wing

}  // namespace devserver
