#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Friends: suggestions, requests, the friend list with blacklist and applications, energy gifts,
// friendly battles and the player card.
namespace pkt {

HG_SCHEMA(CS_SuggistRequest);
HG_SCHEMA(SuggistOne, (std::string, name), (std::uint32_t, icon), (std::uint8_t, vip), (std::uint32_t, level),
          (double, battlevar), (std::string, faction), (std::uint32_t, offlinetime), (std::uint8_t, color),
          (std::string, playerid), (std::uint32_t, title), (std::uint32_t, avatarbox));
HG_SCHEMA(SC_SuggistRequest, (std::vector<SuggistOne>, suggistlist));
HG_SCHEMA(CS_AddFriendRequest, (std::string, guid));
HG_SCHEMA(CS_AddFriendRequestByName, (std::string, name));
HG_SCHEMA(SC_AddFriendNotify);
HG_SCHEMA(FriendOne, (std::string, name), (std::uint32_t, icon), (std::uint8_t, vip), (std::uint32_t, level),
          (double, battlevar), (std::string, factionname), (std::int32_t, offlinetime), (std::uint8_t, color),
          (std::uint8_t, typeid_), (std::string, playerid), (std::uint8_t, sendgift),
          (std::uint8_t, recvgift), (std::uint32_t, avatarbox));
HG_SCHEMA(SC_FriendList, (std::vector<FriendOne>, friendlist), (std::uint8_t, left), (std::uint8_t, total));
HG_SCHEMA(SC_FriendAdd, (std::vector<FriendOne>, friendlist));
HG_SCHEMA(SC_FriendRemove, (std::string, playerid));
HG_SCHEMA(SC_FriendSync, (std::vector<FriendOne>, friendlist));
HG_SCHEMA(CS_FriendList);
HG_SCHEMA(CS_ChangeFriendType, (std::string, playerid), (std::uint8_t, friendtype));
HG_SCHEMA(SC_ChangeFriendType, (std::string, playerid), (std::uint8_t, friendtype), (std::uint8_t, ret));
HG_SCHEMA(CS_FriendAgree, (std::string, playerid), (std::uint8_t, op));
HG_SCHEMA(CS_RequestApplyList);
HG_SCHEMA(SC_RequestApplyList, (std::vector<FriendOne>, applylist));
HG_SCHEMA(CS_JingLiGift, (std::string, playerid));
HG_SCHEMA(SC_JingLiGift, (std::string, playerid));
HG_SCHEMA(SC_JingLiGiftFrom, (std::string, playerid));
HG_SCHEMA(CS_GetJingLiGift, (std::string, playerid));
HG_SCHEMA(SC_GetJingLiGift, (std::vector<std::string>, list));
HG_SCHEMA(CS_BattleWithOtherPlayer, (std::string, PlayerID));
// "Sucess" (sic): the server's field name.
HG_SCHEMA(SC_BattleWithOtherPlayer, (std::string, PlayerID), (bool, Sucess));
HG_SCHEMA(CS_RequestChatPlayerInfo, (std::string, playerid));
HG_SCHEMA(SC_ReplyChatPlayerInfo, (SuggistOne, info));
HG_SCHEMA(SC_FriendMax, (std::string, playerid));

// Every schema of the module, in declaration order.
using FriendPacketSchemas =
    SchemaList<CS_SuggistRequest, SuggistOne, SC_SuggistRequest, CS_AddFriendRequest,
               CS_AddFriendRequestByName, SC_AddFriendNotify, FriendOne, SC_FriendList, SC_FriendAdd,
               SC_FriendRemove, SC_FriendSync, CS_FriendList, CS_ChangeFriendType, SC_ChangeFriendType,
               CS_FriendAgree, CS_RequestApplyList, SC_RequestApplyList, CS_JingLiGift, SC_JingLiGift,
               SC_JingLiGiftFrom, CS_GetJingLiGift, SC_GetJingLiGift, CS_BattleWithOtherPlayer,
               SC_BattleWithOtherPlayer, CS_RequestChatPlayerInfo, SC_ReplyChatPlayerInfo, SC_FriendMax>;

}  // namespace pkt
