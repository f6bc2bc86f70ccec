#pragma once

#include "app/public/PacketRouteTable.h"

#include "engine/net/Schema.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Which schema travels under which message type id. As a rule a schema travels under the id of its own name;
// the exceptions are the aliases of the schema modules (the heartbeat goes out under `S2C_Ping`, the glaze
// cave's give-up sends the exit layout under `CS_LiulGiveUp`, the battle report arrives under
// `S2C_BattleQueue`, the inventory and shop lists under `S2C_` ids, ...). Every schema that is sent or
// handled has its routes here; records have none. The login phase's own messages are not routed: they go
// under their `EScriptPacketType` ids by name.

// Every route, in the load order of the schema modules.
std::span<const PacketRoute> packetRoutes();

// The schema that travels under `id` in `direction`, or null.
const PacketRoute* findRoute(std::uint16_t id, PacketDirection direction);

// The routes of one schema: usually one, two for a schema that goes out under two ids or that is both sent
// and handled.
std::vector<PacketRoute> routesOfSchema(std::string_view schema);

// True when the route's id has a name other than its schema's.
bool isAliasRoute(const PacketRoute& route);

// ---- the id of a schema from its type, at compile time
// -----------------------------------------------------

namespace packetRouteTable {

consteval std::size_t routeCount(std::string_view schema, PacketDirection direction) {
    std::size_t count = 0;
    for (const PacketRoute& route : kPacketRoutes) {
        count += route.direction == direction && route.schema == schema ? 1 : 0;
    }
    return count;
}

consteval std::uint16_t routeId(std::string_view schema, PacketDirection direction) {
    for (const PacketRoute& route : kPacketRoutes) {
        if (route.direction == direction && route.schema == schema) {
            return route.id;
        }
    }
    return 0;
}

template <engine::net::Schema S, PacketDirection Direction>
struct RouteOf {
    static constexpr std::size_t count = routeCount(S::hgSchemaName(), Direction);
    static_assert(count != 0, "the schema has no route in this direction: add it to the route table");
    static_assert(count == 1, "the schema travels under two ids in this direction: name the id");
    static constexpr std::uint16_t id = routeId(S::hgSchemaName(), Direction);
};

}  // namespace packetRouteTable

// True when the schema travels under exactly one id in the direction, so that its type names the id.
template <class S, PacketDirection Direction>
concept RoutedSchema = engine::net::Schema<S> && packetRouteTable::routeCount(S::hgSchemaName(), Direction)
== 1;

// The id the client sends the schema under.
template <engine::net::Schema S>
inline constexpr std::uint16_t sendIdOf = packetRouteTable::RouteOf<S, PacketDirection::ClientToServer>::id;

// The id the client handles the schema under.
template <engine::net::Schema S>
inline constexpr std::uint16_t receiveIdOf =
    packetRouteTable::RouteOf<S, PacketDirection::ServerToClient>::id;
