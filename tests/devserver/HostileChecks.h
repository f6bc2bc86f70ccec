#pragma once

// What the route sweep and the dispatch fuzz target send a devserver and check after each request: every
// request a client may send, the store's files (a row written for a connection without a role), and the
// role's holdings (a rise with no grant). Beside them the faults of features that changes made beside these
// checks fix (bounds and charges); the lead empties those lists when the changes meet.

#include "devserver/DevServer.h"

#include "app/public/PacketCatalogue.h"
#include "app/public/PacketEnum.h"
#include "app/public/PacketRoutes.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/net/Schema.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace hostile {

// A request of these is not sent at all.
inline const std::set<std::string_view> kKnownFaultsNotSent = {};

// A request of these has its holdings not checked.
inline const std::set<std::string_view> kKnownRisesWithoutGrant = {};

struct Route {
    std::uint16_t id = 0;
    const engine::net::SchemaInfo* schema = nullptr;
    std::string_view name;
};

// The requests of the route table, and the game login road's own (the login phase's schemas have no route);
// a route without a schema is left out, and named in `missing`.
inline std::vector<Route> requestRoutes(std::vector<std::string_view>* missing = nullptr) {
    std::vector<Route> routes;
    for (const PacketRoute& route : packetRoutes()) {
        if (route.direction != PacketDirection::ClientToServer) {
            continue;
        }
        if (const engine::net::SchemaInfo* schema = findSchema(route.schema)) {
            routes.push_back({route.id, schema, route.schema});
        } else if (missing != nullptr) {
            missing->push_back(route.schema);
        }
    }
    routes.push_back({packetId(EScriptPacketType::EPacket_CS_LoginGame),
                      &engine::net::schemaInfo<pkt::CS_LoginGame>(), "CS_LoginGame"});
    routes.push_back({packetId(EScriptPacketType::EPacket_CS_CreateRole),
                      &engine::net::schemaInfo<pkt::CS_LoginCreateRole>(), "CS_LoginCreateRole"});
    routes.push_back({packetId(EScriptPacketType::EPacket_CS_RandomName),
                      &engine::net::schemaInfo<pkt::CS_RandNamePacket>(), "CS_RandNamePacket"});
    return routes;
}

// What the store's files look like: any write changes one of them.
using StoreStamp = std::vector<std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
inline StoreStamp storeStamp(const std::string& path) {
    StoreStamp stamp;
    for (const char* suffix : {"", "-wal", "-journal"}) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path + suffix, error);
        const auto time = std::filesystem::last_write_time(path + suffix, error);
        stamp.emplace_back(error ? 0 : size, error ? std::filesystem::file_time_type{} : time);
    }
    return stamp;
}

// A role's money and items, and the grants the server had made when they were read.
struct Holdings {
    std::map<std::uint32_t, double> money;
    std::map<std::uint32_t, std::uint32_t> items;
    std::uint64_t grants = 0;
};

inline Holdings holdingsOf(const devserver::DevServer& server, const std::string& guid) {
    const devserver::RoleState* state = server.knownStateOf(guid);
    Holdings held = state != nullptr ? Holdings{state->money, state->items, 0} : Holdings{};
    held.grants = server.grantsMade();
    return held;
}

// What rose between the two with no grant between them, or "".
inline std::string risesWithoutGrant(const Holdings& before, const Holdings& after) {
    if (after.grants != before.grants) {
        return {};
    }
    std::string rises;
    const auto compare = [&rises](const auto& was, const auto& now, const char* kind) {
        for (const auto& [key, amount] : now) {
            const auto found = was.find(key);
            const double earlier = found != was.end() ? static_cast<double>(found->second) : 0.0;
            if (static_cast<double>(amount) > earlier) {
                rises += fmt::format("{}{} {} rose from {} to {}", rises.empty() ? "" : "; ", kind, key,
                                     earlier, static_cast<double>(amount));
            }
        }
    };
    compare(before.money, after.money, "money of type");
    compare(before.items, after.items, "item");
    return rises;
}

}  // namespace hostile
