/*
 * Builds one table of message ids on first use and answers lookups by id and by name from it.
 * `gatherTable` joins the login ids with those declared in the catalogue and sorts them, `index`
 * checks the result, logs what is wrong and adds two maps, and the public lookups read those maps.
 * The table does not change after that, so the spans and views handed out stay valid.
 */
#include "app/public/PacketEnum.h"

#include "app/public/Message.h"
#include "app/public/PacketCatalogue.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace {

// `number` is not used: the value is read from the enum member, which is made from the same list,
// so the name and the id cannot drift apart.
#define HG_LOGIN_PACKET_ID_ENTRY(name, number) \
    PacketIdEntry{#name, packetId(EScriptPacketType::name), PacketIdKind::Login, false},
// The array's length is deduced from the list, 17 entries for ids 10 to 26.
constexpr std::array kLoginIds{HG_LOGIN_PACKET_IDS(HG_LOGIN_PACKET_ID_ENTRY)};
#undef HG_LOGIN_PACKET_ID_ENTRY

// The game ids below the repeat limit: the heartbeat and the two payment-order requests.
constexpr std::array<std::string_view, 4> kSendOnceGameIds{"S2C_Ping", "C2S_Ping", "CS_ZrkDelOrder",
                                                           "CS_AppStoreRestore"};

// One past the highest id given; a new message takes it and moves it on by one.
constexpr std::uint16_t kNextFreePacketId = 1800;

// The login ids, then every id the modules' routes declare and their aliases, by id.
std::vector<PacketIdEntry> gatherTable() {
    std::vector<PacketIdEntry> table(kLoginIds.begin(), kLoginIds.end());
    for (const CatalogueEntry& entry : schemaCatalogue()) {
        // A route that travels under an id declared elsewhere has `declaresId` false and is passed
        // over; entering it would report the id as given twice.
        for (const pkt::MessageRoute& route : *entry.routes) {
            if (route.declaresId) {
                table.push_back({route.idName, packetId(route.id), PacketIdKind::Game, false});
            }
        }
        if (!entry.alias.name.empty()) {
            table.push_back({entry.alias.name, packetId(entry.alias.id), PacketIdKind::Game, true});
        }
    }
    // For one id the real name sorts before its aliases, whatever order they were gathered in.
    // `index` relies on this, since its map keeps the first entry it sees.
    std::stable_sort(table.begin(), table.end(), [](const PacketIdEntry& a, const PacketIdEntry& b) {
        return a.id != b.id ? a.id < b.id : !a.alias && b.alias;
    });
    return table;
}

// Both maps point into `table`, so it must not grow or be reordered once they are filled. Moving
// an `Index` keeps the pointers good; a copy would still point into the source.
struct Index {
    std::vector<PacketIdEntry> table;
    std::unordered_map<std::uint16_t, const PacketIdEntry*> byId;
    std::unordered_map<std::string_view, const PacketIdEntry*> byName;
};

const Index& index() {
    static const Index built = [] {
        Index result;
        result.table = gatherTable();
        // Problems are logged and the table is used all the same.
        for (const std::string& problem : packetIdProblems(result.table)) {
            engine::log::error("packet ids: {}", problem);
        }
        for (const PacketIdEntry& entry : result.table) {
            // An alias never replaces the first name of its id.
            result.byId.emplace(entry.id, &entry);
            // If a name occurs twice, the entry with the lower id wins, because the table is
            // sorted.
            result.byName.emplace(entry.name, &entry);
        }
        return result;
    }();
    return built;
}

}  // namespace

std::uint16_t nextFreePacketId() {
    return kNextFreePacketId;
}

std::span<const PacketIdEntry> packetIdTable() {
    return index().table;
}

std::string_view packetName(std::uint16_t id) {
    const auto& byId = index().byId;
    const auto found = byId.find(id);
    return found == byId.end() ? std::string_view{} : found->second->name;
}

// Aliases are found too and give the id of the message they stand for.
std::optional<std::uint16_t> packetIdByName(std::string_view name) {
    const auto& byName = index().byName;
    const auto found = byName.find(name);
    if (found == byName.end()) {
        return std::nullopt;
    }
    return found->second->id;
}

std::optional<PacketIdKind> packetIdKind(std::uint16_t id) {
    const auto& byId = index().byId;
    const auto found = byId.find(id);
    if (found == byId.end()) {
        return std::nullopt;
    }
    return found->second->kind;
}

std::string packetLabel(std::uint16_t id) {
    const std::string_view name = packetName(id);
    if (name.empty()) {
        return "unknown id " + std::to_string(id);
    }
    return std::string(name) + " (" + std::to_string(id) + ")";
}

std::vector<std::string> packetIdProblems(std::span<const PacketIdEntry> table) {
    std::vector<std::string> problems;
    std::map<std::uint16_t, const PacketIdEntry*> firstOf;
    std::set<std::string_view> names;
    for (const PacketIdEntry& entry : table) {
        // `packetLabel` cannot be used here: it goes through `index()`, which is still being built
        // when this check first runs.
        const std::string label = std::string(entry.name) + " (" + std::to_string(entry.id) + ")";
        if (!names.insert(entry.name).second) {
            problems.push_back(label + ": the name is given twice");
        }
        if (entry.id == 0) {
            problems.push_back(label + ": 0 is no message id");
            continue;
        }
        if (entry.alias) {
            continue;
        }
        // With 1800 as the next free id, 1799 passes and 1800 is reported.
        if (entry.id >= kNextFreePacketId) {
            problems.push_back(label + ": the id is not below the next free id " +
                               std::to_string(kNextFreePacketId) + ", which moves on past it");
        }
        const auto [first, fresh] = firstOf.emplace(entry.id, &entry);
        if (!fresh) {
            problems.push_back(label + ": the id is given to " + std::string(first->second->name) + " too");
        }
        // Login entries count by kind, game entries by name. So a login id of 523 is reported, as
        // is an unlisted game id of 522, while a game id of 523 passes.
        const bool sendOnce = entry.kind == PacketIdKind::Login ||
                              std::ranges::find(kSendOnceGameIds, entry.name) != kSendOnceGameIds.end();
        if (sendOnce && entry.id >= kFirstRepeatedPacketId) {
            problems.push_back(label + ": a message sent once has an id below " +
                               std::to_string(kFirstRepeatedPacketId));
        } else if (!sendOnce && entry.id < kFirstRepeatedPacketId) {
            problems.push_back(label + ": ids below " + std::to_string(kFirstRepeatedPacketId) +
                               " are for the messages sent once");
        }
    }
    // A second pass, because `firstOf` must be complete: the caller's table need not be sorted,
    // and an alias may come before its message.
    for (const PacketIdEntry& entry : table) {
        if (entry.alias && entry.id != 0) {
            const auto first = firstOf.find(entry.id);
            if (first == firstOf.end()) {
                problems.push_back(std::string(entry.name) + ": an alias of " + std::to_string(entry.id) +
                                   ", which no message has");
            } else if (first->second->kind != entry.kind) {
                // Gathered aliases are of kind Game, so one given id 10, a login id, ends here.
                problems.push_back(std::string(entry.name) + ": an alias across kinds");
            }
        }
    }
    return problems;
}
