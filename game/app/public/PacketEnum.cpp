#include "app/public/PacketEnum.h"

#include <array>
#include <string>
#include <unordered_map>

namespace {

#define HG_PACKET_ID_ENTRY_Game(name, number) \
    PacketIdEntry{#name, packetId(PktType::name), PacketIdKind::Game, false},
#define HG_PACKET_ID_ENTRY_GameAlias(name, target) \
    PacketIdEntry{#name, packetId(PktType::target), PacketIdKind::Game, true},
#define HG_PACKET_ID_ENTRY_Login(name, number) \
    PacketIdEntry{#name, packetId(EScriptPacketType::name), PacketIdKind::Login, false},
#define HG_PACKET_ID_ENTRY(kind, name, number) HG_PACKET_ID_ENTRY_##kind(name, number)

constexpr std::array kTable{HG_PACKET_ID_TABLE(HG_PACKET_ID_ENTRY)};

#undef HG_PACKET_ID_ENTRY
#undef HG_PACKET_ID_ENTRY_Login
#undef HG_PACKET_ID_ENTRY_GameAlias
#undef HG_PACKET_ID_ENTRY_Game

struct Index {
    std::unordered_map<std::uint16_t, const PacketIdEntry*> byId;
    std::unordered_map<std::string_view, const PacketIdEntry*> byName;
};

const Index& index() {
    static const Index built = [] {
        Index result;
        for (const PacketIdEntry& entry : kTable) {
            // An alias never replaces the first name of its id.
            result.byId.emplace(entry.id, &entry);
            result.byName.emplace(entry.name, &entry);
        }
        return result;
    }();
    return built;
}

}  // namespace

std::span<const PacketIdEntry> packetIdTable() {
    return kTable;
}

std::string_view packetName(std::uint16_t id) {
    const auto& byId = index().byId;
    const auto found = byId.find(id);
    return found == byId.end() ? std::string_view{} : found->second->name;
}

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
