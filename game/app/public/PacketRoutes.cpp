#include "app/public/PacketRoutes.h"

#include "app/public/PacketEnum.h"
#include "app/public/PacketRouteTable.h"

#include <array>
#include <map>
#include <utility>

namespace {

using packetRouteTable::kPacketRoutes;

}  // namespace

std::span<const PacketRoute> packetRoutes() {
    return kPacketRoutes;
}

const PacketRoute* findRoute(std::uint16_t id, PacketDirection direction) {
    static const auto byId = [] {
        std::map<std::pair<std::uint16_t, PacketDirection>, const PacketRoute*> result;
        for (const PacketRoute& route : kPacketRoutes) {
            result.emplace(std::pair{route.id, route.direction}, &route);
        }
        return result;
    }();
    const auto found = byId.find({id, direction});
    return found == byId.end() ? nullptr : found->second;
}

std::vector<PacketRoute> routesOfSchema(std::string_view schema) {
    std::vector<PacketRoute> result;
    for (const PacketRoute& route : kPacketRoutes) {
        if (route.schema == schema) {
            result.push_back(route);
        }
    }
    return result;
}

bool isAliasRoute(const PacketRoute& route) {
    return packetName(route.id) != route.schema;
}
