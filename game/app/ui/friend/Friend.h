#pragma once

// The friends (the lists, the applications, the energy gifts, the suggestions): this header is what the rest
// of the client may use of it.

#include "app/public/FriendPacket.h"

#include <cstdint>
#include <string>
#include <vector>

// The kind a friend record has (`typeid` of `FriendOne`) and the operations of `CS_ChangeFriendType`.
// The numbers are ours; the server reads the same ones.
namespace FriendType {
inline constexpr std::uint8_t Friend = 1;
inline constexpr std::uint8_t Black = 2;
inline constexpr std::uint8_t Apply = 3;
inline constexpr std::uint8_t Delete = 4;
inline constexpr std::uint8_t BlackDelete = 5;
}  // namespace FriendType

namespace FriendMsg {
// The player card of a player, from the server.
void reqPalyerInfo(const std::string& playerid);
// The suggestions, after the wait and the friend-limit check; whether they were asked for.
bool reqSuggistList();
// The suggestions again without a wait or the friend-limit check; the reply restarts the suggestion
// window's countdown.
void reqSuggistRefresh();
}  // namespace FriendMsg

// What the friend pool tells others, read-only.
namespace FriendQuery {
using List = std::vector<pkt::FriendOne>;
// The pool's own list of the player's friends (callers may sort it in place); never null.
List* friendList();
// "在线", or how long ago the player went offline (-1 while online), by the server clock.
std::string offlineTime(std::int64_t offlinetime);
bool isInBlacklist(const std::string& playerid);
// The suggestions may be asked for again.
bool suggistCdTimeOut();
}  // namespace FriendQuery
