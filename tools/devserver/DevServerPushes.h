#pragma once

// What several features push to a role's client alike. Header only, so that the server's unit batches stay
// as they are.

#include "devserver/DevServer.h"

#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"

#include <cstdint>
#include <map>

namespace devserver {

// The stacks and money are added to the role and its client told: one item-list update, then a money change
// per kind. An empty list or a zero amount sends nothing.
inline void grantKit(DevServer& server, const Session& session, RoleState& state,
                     const std::map<std::uint32_t, std::uint32_t>& stacks,
                     const std::map<std::uint32_t, double>& money) {
    pkt::SC_InventoryList items{"updateone", {}};
    for (const auto& [id, count] : stacks) {
        items.items.push_back({id, state.items[id] += count, 0});
    }
    if (!items.items.empty()) {
        server.send(session, packetId(PktType::S2C_InventoryList), items);
    }
    for (const auto& [type, amount] : money) {
        if (amount != 0) {
            state.money[type] += amount;
            server.send(session, packetId(PktType::S2C_PlayerMoneyModify),
                        pkt::SC_PlayerMoneyModify{type, amount});
        }
    }
}

// The client's counter of `type` (stamina, energy) now shows `value`; the other counters stay as they are.
inline void pushCounter(DevServer& server, const Session& session, std::uint32_t type, std::uint32_t value) {
    pkt::SC_PlayerAutoInc counters;
    counters.operate = "update";
    for (const pkt::AutoIncValue& counter : server.characterTemplate().counters.AutoIncList) {
        if (counter.oritype == type) {
            pkt::AutoIncValue changed = counter;
            changed.curcount = value;
            counters.AutoIncList.push_back(changed);
        }
    }
    server.send(session, packetId(PktType::S2C_PlayerAutoInc), counters);
}

}  // namespace devserver
