/*
 * Declares the friend windows' traffic, numbers 1365 to 1389, as direction, number and typed
 * fields, and then gathers the messages into `FriendListPacketSchemas`. The people in the lists
 * are `SuggistOne` and `FriendOne` records from FriendPacket.h, so a field added there changes
 * several messages here at once. A new message needs both its own declaration and an entry in the
 * list at the end.
 */
#pragma once

#include "app/public/FriendPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/friend/
// The friends list's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `FriendPacket`.
namespace pkt {

HG_MESSAGE(CS_SuggistRequest, ClientToServer, 1365);
HG_MESSAGE(SC_SuggistRequest, ServerToClient, 1366, (std::vector<SuggistOne>, suggistlist));
HG_MESSAGE(CS_AddFriendRequest, ClientToServer, 1367, (std::string, guid));
// Like 1367 this carries a single string, so the message number alone tells a name from a guid.
HG_MESSAGE(CS_AddFriendRequestByName, ClientToServer, 1368, (std::string, name));
HG_MESSAGE(SC_AddFriendNotify, ServerToClient, 1369);
// `left` and `total` are one byte wide, so neither can exceed 255. The client's request for this
// list is 1374, numbered after its answer.
HG_MESSAGE(SC_FriendList, ServerToClient, 1370, (std::vector<FriendOne>, friendlist), (std::uint8_t, left),
           (std::uint8_t, total));
HG_MESSAGE(SC_FriendAdd, ServerToClient, 1371, (std::vector<FriendOne>, friendlist));
// Removal sends just the id, where add and sync send whole `FriendOne` records, so the entry has
// to be found by `playerid`.
HG_MESSAGE(SC_FriendRemove, ServerToClient, 1372, (std::string, playerid));
HG_MESSAGE(SC_FriendSync, ServerToClient, 1373, (std::vector<FriendOne>, friendlist));
HG_MESSAGE(CS_FriendList, ClientToServer, 1374);
HG_MESSAGE(CS_ChangeFriendType, ClientToServer, 1375, (std::string, playerid), (std::uint8_t, friendtype));
// Repeats both request fields beside `ret`, so the answer can be applied without remembering what
// was asked.
HG_MESSAGE(SC_ChangeFriendType, ServerToClient, 1376, (std::string, playerid), (std::uint8_t, friendtype),
           (std::uint8_t, ret));
HG_MESSAGE(CS_FriendAgree, ClientToServer, 1377, (std::string, playerid), (std::uint8_t, op));
HG_MESSAGE(CS_RequestApplyList, ClientToServer, 1378);
HG_MESSAGE(SC_RequestApplyList, ServerToClient, 1379, (std::vector<FriendOne>, applylist));
HG_MESSAGE(CS_JingLiGift, ClientToServer, 1380, (std::string, playerid));
HG_MESSAGE(SC_JingLiGift, ServerToClient, 1381, (std::string, playerid));
HG_MESSAGE(SC_JingLiGiftFrom, ServerToClient, 1382, (std::string, playerid));
HG_MESSAGE(CS_GetJingLiGift, ClientToServer, 1383, (std::string, playerid));
// The request names one player but the answer holds a list, so read it with a loop that also copes
// with an empty one.
HG_MESSAGE(SC_GetJingLiGift, ServerToClient, 1384, (std::vector<std::string>, list));
HG_MESSAGE(CS_BattleWithOtherPlayer, ClientToServer, 1385, (std::string, PlayerID));
// "Sucess" (sic): the server's field name.
HG_MESSAGE(SC_BattleWithOtherPlayer, ServerToClient, 1386, (std::string, PlayerID), (bool, Sucess));
HG_MESSAGE(CS_RequestChatPlayerInfo, ClientToServer, 1387, (std::string, playerid));
// The record is a `SuggistOne`, not a `FriendOne`: it has `title`, but no `typeid_`, `sendgift` or
// `recvgift`.
HG_MESSAGE(SC_ReplyChatPlayerInfo, ServerToClient, 1388, (SuggistOne, info));
HG_MESSAGE(SC_FriendMax, ServerToClient, 1389, (std::string, playerid));

using FriendListPacketSchemas =
    SchemaList<CS_SuggistRequest, SC_SuggistRequest, CS_AddFriendRequest, CS_AddFriendRequestByName,
               SC_AddFriendNotify, SC_FriendList, SC_FriendAdd, SC_FriendRemove, SC_FriendSync, CS_FriendList,
               CS_ChangeFriendType, SC_ChangeFriendType, CS_FriendAgree, CS_RequestApplyList,
               SC_RequestApplyList, CS_JingLiGift, SC_JingLiGift, SC_JingLiGiftFrom, CS_GetJingLiGift,
               SC_GetJingLiGift, CS_BattleWithOtherPlayer, SC_BattleWithOtherPlayer, CS_RequestChatPlayerInfo,
               SC_ReplyChatPlayerInfo, SC_FriendMax>;

}  // namespace pkt
