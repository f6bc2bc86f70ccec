#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Message type ids. A game-server message's id is declared once, beside its schema in the module header
// that owns it (HG_MESSAGE, app/public/Message.h), as a constant of `PktType`, a namespace that every module
// header reopens; `EScriptPacketType` names the login phase's ids, listed below. The table unit
// (PacketCatalogue.cpp) gathers every id at start, and the devserver reads the same table. The numbers are
// ours, shared with the devserver and the data, and follow the connection layer's rules
// (`packetIdProblems` checks them):
//   - `S2C_Ping` 1 and `C2S_Ping` 2: the heartbeat goes out under 1, which shows no waiting layer, and its
//     answer arrives under 2, which skips the reply waits.
//   - Below 523 a message is always sent once. That range holds the heartbeat, every login-phase id (a
//     repeated login or order text would open a second session or order) and the two payment-order requests
//     of the game server.
//   - Every other game id counts from 523. A new id takes `nextFreePacketId()`, whose number (PacketEnum.cpp)
//     then moves on by one; a number once given is never reused. The number lives in that one unit, so a new
//     message rebuilds no unit for it but that one.
// Kinds: Game (a `PktType` constant), Login (an `EScriptPacketType` member), and aliases (a second `PktType`
// name for the id of a message: the battle replay awaits its report under the report's schema name, which
// is the id reports arrive under).

// The id of a game-server message, as the wire carries it.
enum class PacketId : std::uint16_t {};

constexpr std::uint16_t packetId(PacketId id) {
    return static_cast<std::uint16_t>(id);
}

// Each module header adds its messages' ids to this namespace.
namespace pkt::ids {}
namespace PktType = pkt::ids;

// clang-format off
#define HG_LOGIN_PACKET_IDS(X) \
    X(EPacket_CS_Login, 10) \
    X(EPacket_SC_LoginResult, 11) \
    X(EPacket_SC_ReplyLoginServer, 12) \
    X(EPacket_CS_LoginReply, 13) \
    X(ELoginPacket_SC_RegResult, 14) \
    X(ELoginPacket_ChangePwd, 15) \
    X(ELoginPacket_Convert, 16) \
    X(EPacket_SC_ServerList, 17) \
    X(EPacket_SC_WalkThrough, 18) \
    X(EPacket_CS_LoginGame, 19) \
    X(EPacket_SC_LoginGame, 20) \
    X(EPacket_SC_LoginQueue, 21) \
    X(EPacket_CS_recvHaveRole, 22) \
    X(EPacket_CS_CreateRole, 23) \
    X(EPacket_SC_CreateRole, 24) \
    X(EPacket_CS_RandomName, 25) \
    X(EPacket_SC_RandomName, 26)
// clang-format on

#define HG_LOGIN_PACKET_ID_MEMBER(name, number) name = number,
enum class EScriptPacketType : std::uint16_t { HG_LOGIN_PACKET_IDS(HG_LOGIN_PACKET_ID_MEMBER) };
#undef HG_LOGIN_PACKET_ID_MEMBER

constexpr std::uint16_t packetId(EScriptPacketType type) {
    return static_cast<std::uint16_t>(type);
}

// Ids below this are sent once whatever the repeat setting says.
inline constexpr std::uint16_t kFirstRepeatedPacketId = 523;
// The id the next new message takes: one past the highest given (`PacketIds.TheNextFreeIdFollowsTheHighest`).
std::uint16_t nextFreePacketId();

enum class PacketIdKind : std::uint8_t { Game, Login };

struct PacketIdEntry {
    std::string_view name;
    std::uint16_t id = 0;
    PacketIdKind kind = PacketIdKind::Game;
    // A second name for the id of an earlier entry.
    bool alias = false;
};

// Every entry of the table, by id; an alias follows the first name of its id.
std::span<const PacketIdEntry> packetIdTable();

// The first name of an id, or "" for a number the table does not hold.
std::string_view packetName(std::uint16_t id);

// The id of a `PktType` or `EScriptPacketType` member's name.
std::optional<std::uint16_t> packetIdByName(std::string_view name);

std::optional<PacketIdKind> packetIdKind(std::uint16_t id);

// "S2C_Ping (1)" for log lines; "unknown id 7" for a number the table does not hold.
std::string packetLabel(std::uint16_t id);

// What breaks the rules above in `table`: an id given twice or 0, a name given twice, an alias of an id no
// message has, a login id from 523 on, or a game id below 523 that is not one of the send-once requests.
// Empty for a sound table; gathering the table (the client does as its network module loads) logs each one.
std::vector<std::string> packetIdProblems(std::span<const PacketIdEntry> table);
