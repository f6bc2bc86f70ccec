#pragma once

#include "app/public/Message.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Which schema travels under which message type id, gathered from the modules' declarations (Message.h). As a
// rule a schema travels under the id of its own name; the exceptions are the aliases of the schema modules
// (the heartbeat goes out under `S2C_Ping`, the glaze cave's give-up sends the exit layout under
// `CS_LiulGiveUp`, the battle report arrives under `S2C_BattleQueue`, the inventory and shop lists under
// `S2C_` ids, ...). Every schema that is sent or handled has its routes here; records have none. The login
// phase's own messages are not routed: they go under their `EScriptPacketType` ids by name.

struct PacketRoute {
    std::string_view module;
    std::string_view schema;
    PacketDirection direction = PacketDirection::ClientToServer;
    std::uint16_t id = 0;
};

// Every route, in the load order of the schema modules, each module in declaration order.
std::span<const PacketRoute> packetRoutes();

// The schema that travels under `id` in `direction`, or null.
const PacketRoute* findRoute(std::uint16_t id, PacketDirection direction);

// The routes of one schema: usually one, two for a schema that goes out under two ids or that is both sent
// and handled.
std::vector<PacketRoute> routesOfSchema(std::string_view schema);

// True when the route's id has a name other than its schema's.
bool isAliasRoute(const PacketRoute& route);
