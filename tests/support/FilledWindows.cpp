/*
 * Plays the server for a test client: it reads which requests the client sent, finds a reply for
 * each distinct one and pushes that reply, filled with ones, through the client's in-memory peer.
 * replyTo chooses the reply id, first from what the net manager says it awaits, then from the
 * message names. Replies must have an entry in the packet registry, so the modules that handle
 * them have to be loaded first.
 */
#include "support/FilledWindows.h"

#include "support/EdgePayloads.h"

#include "app/public/PacketCatalogue.h"
#include "app/public/PacketEnum.h"
#include "app/public/PacketRoutes.h"

#include "engine/net/NetManager.h"
#include "engine/net/Schema.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace filledwindows {

std::optional<std::uint16_t> replyTo(std::uint16_t request) {
    const auto& registry = engine::net::NetManager::GetShareNetManager().registry();
    // An awaited id without a registry entry does not end the search; the names below are tried
    // next.
    if (const int awaited = engine::net::NetManager::GetShareNetManager().awaitedReply(request);
        awaited > 0 && registry.contains(static_cast<std::uint16_t>(awaited))) {
        return static_cast<std::uint16_t>(awaited);
    }
    const PacketRoute* route = findRoute(request, PacketDirection::ClientToServer);
    if (route == nullptr) {
        return std::nullopt;
    }
    const std::string_view name = route->schema;
    std::vector<std::string> names;
    // The requests that a reply of another name answers, as the local server answers them.
    constexpr std::pair<std::string_view, std::string_view> kAnsweredOtherwise[] = {
        {"CS_OpenStore", "SC_StoreItem"},
        {"CS_KFRefreshTarget", "SC_OpenKFDlg"},
        {"CS_SoulWpRequestRank", "SC_SoulWpRankList"},
    };
    // These answers enter the list first, so they win over a reply that the name pattern would
    // find.
    for (const auto& [asked, answer] : kAnsweredOtherwise) {
        if (name == asked) {
            names.emplace_back(answer);
        }
    }
    // Order is preference: CS_OpenStore tries SC_StoreItem from the table above, then
    // SC_OpenStore, SC_OpenStoreRet and S2C_OpenStore.
    if (name.starts_with("CS_")) {
        const std::string stem(name.substr(3));
        names.insert(names.end(), {"SC_" + stem, "SC_" + stem + "Ret", "S2C_" + stem});
    } else if (name.starts_with("C2S_")) {
        const std::string stem(name.substr(4));
        names.insert(names.end(), {"S2C_" + stem, "SC_" + stem, "S2C_" + stem + "Ret"});
    }
    for (const std::string& candidate : names) {
        for (const PacketRoute& reply : routesOfSchema(candidate)) {
            if (reply.direction == PacketDirection::ServerToClient && registry.contains(reply.id)) {
                return reply.id;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> answerRequests(TestClient& client) {
    std::vector<std::string> unanswered;
    const auto& registry = engine::net::NetManager::GetShareNetManager().registry();
    std::vector<std::uint16_t> answered;
    // The ids are a snapshot: requests that the handlers send while replies are polled wait for
    // another call. That call answers the earlier requests again too, unless the client's sent
    // frames were dropped in between.
    for (const std::uint16_t request : client.sentIds()) {
        // A request sent twice (a list asked for each page) is answered once: the row is the same.
        if (std::find(answered.begin(), answered.end(), request) != answered.end()) {
            continue;
        }
        answered.push_back(request);
        // The heartbeat awaits nothing.
        if (packetName(request) == "S2C_Ping") {
            continue;
        }
        const std::optional<std::uint16_t> reply = replyTo(request);
        const engine::net::SchemaInfo* schema = reply ? registry.schemaOf(*reply) : nullptr;
        if (schema == nullptr) {
            unanswered.push_back(packetLabel(request));
            continue;
        }
        const std::vector<std::uint8_t> payload =
            edges::PayloadWriter({.fill = edges::PayloadWriter::Fill::Ones, .granted = true}).write(*schema);
        client.peer().pushFrame(*reply, payload);
        // Polling after each push lets this reply be handled before the next one is built and
        // sent.
        engine::net::NetManager::GetShareNetManager().poll();
    }
    return unanswered;
}

}  // namespace filledwindows
