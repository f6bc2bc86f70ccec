#pragma once

#include "app/public/PacketEnum.h"

#include "engine/net/Schema.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A message is declared once, in the schema module header that owns it: its schema, its id and the way it
// travels. The id becomes a `PacketId` constant, the route a trait of the schema (`pkt::routesOf`), so that a
// sender or a handler finds the id from the schema's own declaration at compile time (`sendIdOf`,
// `receiveIdOf`), and the table unit (PacketCatalogue.cpp) lists every message from the modules' schema
// lists. A header only its feature includes can hold the feature's messages: a new one rebuilds that
// feature, the table and the id unit that keeps the next free number (PacketEnum.cpp), not every unit that
// sends or handles some message (a push message in MailPacket.h: 13 compile steps, 3 of the client's
// objects).
//
//   HG_MESSAGE(SC_SendEmailList, ServerToClient, 593, (std::uint32_t, unread),
//              (std::vector<EmailOneItem>, maillist));
//
// declares the schema `SC_SendEmailList` (as HG_SCHEMA does) and `PktType::SC_SendEmailList` = 593, the id
// it is handled under (a new message takes `nextFreePacketId()`, PacketEnum.h). A schema that travels under
// an id of another name, or under two ids, is declared with HG_SCHEMA and its ids follow it:
//
//   HG_ROUTES(SC_InventoryList, (ServerToClient, S2C_InventoryList, 1067));
//   HG_ROUTES(C2S_Ping, (ClientToServer, S2C_Ping, 1), (ServerToClient, C2S_Ping, 2));
//
// HG_LOGIN_ROUTE sends a schema under a login id, which the login list of PacketEnum.h gives, and
// HG_ID_ALIAS gives the id of a schema's route a second `PacketId` name.

enum class PacketDirection : std::uint8_t { ClientToServer, ServerToClient };

namespace pkt {

// One id a schema travels under.
struct MessageRoute {
    PacketDirection direction = PacketDirection::ClientToServer;
    std::string_view idName;
    PacketId id{};
    // False for a login id, which the login list declares.
    bool declaresId = true;
};

struct MessageRoutes {
    MessageRoute items[2]{};
    std::size_t count = 0;

    constexpr const MessageRoute* begin() const { return items; }
    constexpr const MessageRoute* end() const { return items + count; }
};

// The ids a schema travels under; none for a record that only travels inside others.
template <class S>
inline constexpr MessageRoutes routesOf{};

// A second name for the id of a schema's route, or none.
struct IdAlias {
    std::string_view name;
    PacketId id{};
};

template <class S>
inline constexpr IdAlias idAliasOf{};

}  // namespace pkt

#define HG_ROUTE_ID_OF(schema, direction, name, number) inline constexpr ::PacketId name{number};
#define HG_ROUTE_ITEM_OF(schema, direction, name, number) \
    ::pkt::MessageRoute{::PacketDirection::direction, #name, ids::name, true},
#define HG_ROUTE_ID(schema, route) HG_SCHEMA_CALL(HG_ROUTE_ID_OF, schema, HG_SCHEMA_UNWRAP route)
#define HG_ROUTE_ITEM(schema, route) HG_SCHEMA_CALL(HG_ROUTE_ITEM_OF, schema, HG_SCHEMA_UNWRAP route)

// The (Direction, IdName, Number) routes of the schema `Schema` (at most two), each declaring
// `PktType::IdName`. Used inside namespace pkt, after the schema.
#define HG_ROUTES(Schema, ...)                                                                   \
    namespace ids {                                                                              \
    HG_SCHEMA_FOR_EACH(HG_ROUTE_ID, Schema, __VA_ARGS__)                                         \
    }                                                                                            \
    template <>                                                                                  \
    inline constexpr ::pkt::MessageRoutes routesOf<Schema>{                                      \
        {HG_SCHEMA_FOR_EACH(HG_ROUTE_ITEM, Schema, __VA_ARGS__)}, HG_SCHEMA_COUNT(__VA_ARGS__)}; \
    static_assert(HG_SCHEMA_COUNT(__VA_ARGS__) <= 2, #Schema ": a schema travels under at most two ids")

// The schema `Name` with the given (type, name) fields, travelling in `Direction` under `PktType::Name` =
// `Number`.
#define HG_MESSAGE(Name, Direction, Number, ...) \
    HG_SCHEMA(Name __VA_OPT__(, ) __VA_ARGS__);  \
    HG_ROUTES(Name, (Direction, Name, Number))

// The schema travels under the login id `EScriptPacketType::LoginName`.
#define HG_LOGIN_ROUTE(Schema, Direction, LoginName)                                                       \
    template <>                                                                                            \
    inline constexpr ::pkt::MessageRoutes routesOf<Schema>{                                                \
        {::pkt::MessageRoute{::PacketDirection::Direction, #LoginName,                                     \
                             static_cast<::PacketId>(::packetId(::EScriptPacketType::LoginName)), false}}, \
        1};                                                                                                \
    static_assert(true, "")

// `PktType::Alias` names the id of the schema's first route too.
#define HG_ID_ALIAS(Schema, Alias)                                                  \
    namespace ids {                                                                 \
    inline constexpr ::PacketId Alias = ::pkt::routesOf<::pkt::Schema>.items[0].id; \
    }                                                                               \
    template <>                                                                     \
    inline constexpr ::pkt::IdAlias idAliasOf<Schema>{#Alias, ids::Alias};          \
    static_assert(true, "")

// ---- the id of a schema from its type, at compile time ----

namespace pkt::message_detail {

template <class S, PacketDirection Direction>
consteval std::size_t routeCount() {
    std::size_t count = 0;
    for (const MessageRoute& route : routesOf<S>) {
        count += route.direction == Direction ? 1 : 0;
    }
    return count;
}

template <class S, PacketDirection Direction>
consteval std::uint16_t routeId() {
    for (const MessageRoute& route : routesOf<S>) {
        if (route.direction == Direction) {
            return packetId(route.id);
        }
    }
    return 0;
}

template <engine::net::Schema S, PacketDirection Direction>
struct RouteOf {
    static constexpr std::size_t count = routeCount<S, Direction>();
    static_assert(count != 0, "the schema has no route in this direction: declare it with HG_MESSAGE");
    static_assert(count == 1, "the schema travels under two ids in this direction: name the id");
    static constexpr std::uint16_t id = routeId<S, Direction>();
};

}  // namespace pkt::message_detail

// True when the schema is sent or handled on its own; records that only travel inside others have no route.
template <class S>
inline constexpr bool hasRoute = pkt::routesOf<S>.count != 0;

// True when the schema travels under exactly one id in the direction, so that its type names the id.
template <class S, PacketDirection Direction>
concept RoutedSchema = engine::net::Schema<S> && pkt::message_detail::routeCount<S, Direction>()
== 1;

// The id the client sends the schema under.
template <engine::net::Schema S>
inline constexpr std::uint16_t sendIdOf =
    pkt::message_detail::RouteOf<S, PacketDirection::ClientToServer>::id;

// The id the client handles the schema under.
template <engine::net::Schema S>
inline constexpr std::uint16_t receiveIdOf =
    pkt::message_detail::RouteOf<S, PacketDirection::ServerToClient>::id;
