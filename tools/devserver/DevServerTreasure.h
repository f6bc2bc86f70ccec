#pragma once

// The devserver's treasure snatching and smelting: the opponents of a fragment from the fixture
// (fixtures/treasure.json), single, five-times and one-key snatches that capture the wanted fragment on
// every `captureEvery`-th fight of it, and the smelting exchange. Tests script the next one-key answers and
// refusals here.

#include "devserver/StateJson.h"

#include "app/public/InventoryPacket.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

struct TreasureRole {
    // Owned treasures by uuid, as the server left them.
    std::map<std::string, pkt::InventoryFabao> treasures;
    // The fragment of the last opponents list.
    std::uint32_t listFragment = 0;
    // Fights so far by fragment; every captureEvery-th captures it.
    std::map<std::uint32_t, std::uint32_t> fights;
    std::uint32_t made = 0;
};
HG_DEVSERVER_FIELDS(TreasureRole, treasures, listFragment, fights, made);

struct TreasureServerState {
    bool loaded = false;
    nlohmann::json fixture;
    RoleEntries<TreasureRole> roles;
    // The `err` of the next one-key answers, oldest first, before the fixture's rule applies again.
    std::deque<std::uint32_t> onekeyErrors;
    // The `err` of every exchange answer while set.
    std::optional<std::uint8_t> refuseExchange;
};
HG_DEVSERVER_STATE(TreasureServerState, "TreasureServerState", roles);

namespace treasure {

TreasureServerState& state(DevServer& server);
TreasureRole& roleOf(DevServer& server, const std::string& guid);
// Gives the newest game connection's role a treasure and pushes it; false without a role there.
bool giveTreasure(DevServer& server, pkt::InventoryFabao treasure);

}  // namespace treasure

}  // namespace devserver
