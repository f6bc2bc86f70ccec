/*
 * Flattens the catalogue into one list of routes on first use and answers lookups by id and by
 * schema from it.
 */
#include "app/public/PacketRoutes.h"

#include "app/public/PacketCatalogue.h"
#include "app/public/PacketEnum.h"

#include <map>
#include <utility>

namespace {

const std::vector<PacketRoute>& routes() {
    static const std::vector<PacketRoute> built = [] {
        std::vector<PacketRoute> result;
        for (const CatalogueEntry& entry : schemaCatalogue()) {
            for (const pkt::MessageRoute& route : *entry.routes) {
                result.push_back({entry.module, entry.schema->name, route.direction, packetId(route.id)});
            }
        }
        return result;
    }();
    return built;
}

}  // namespace

std::span<const PacketRoute> packetRoutes() {
    return routes();
}

// The map points into the fixed list of `routes()`, so a result stays valid. If two routes share
// id and direction, the first in catalogue order wins.
const PacketRoute* findRoute(std::uint16_t id, PacketDirection direction) {
    static const auto byId = [] {
        std::map<std::pair<std::uint16_t, PacketDirection>, const PacketRoute*> result;
        for (const PacketRoute& route : routes()) {
            result.emplace(std::pair{route.id, route.direction}, &route);
        }
        return result;
    }();
    const auto found = byId.find({id, direction});
    return found == byId.end() ? nullptr : found->second;
}

// Returns copies, and an empty vector for an unknown schema.
std::vector<PacketRoute> routesOfSchema(std::string_view schema) {
    std::vector<PacketRoute> result;
    for (const PacketRoute& route : routes()) {
        if (route.schema == schema) {
            result.push_back(route);
        }
    }
    return result;
}

// An id the table does not hold has the name "", so its route counts as an alias too.
bool isAliasRoute(const PacketRoute& route) {
    return packetName(route.id) != route.schema;
}
