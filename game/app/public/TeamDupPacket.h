/*
 * Carries the team dungeon's dialogue, ids 878 to 906, from the main page through forming a team
 * to the result. A team is known by the guid that creating, seeking or accepting an invitation
 * returns, and most later requests send it back. SC_TeamDupMain has no guid field, so the client
 * must keep the one it received. Many answers hold an errorcode alone and are understood together
 * with the request that went before.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/GroupDup/
// The team dungeon's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Team dungeon.
HG_MESSAGE(CS_TeamDupMain, ClientToServer, 878);
// Nested in a member's fighterlist, so it must be declared before TeamDupMemberInfo.
HG_SCHEMA(OneSoul, (std::uint8_t, inmain), (std::uint32_t, defineid), (std::uint32_t, fslevel),
          (std::uint32_t, tplevel), (std::uint32_t, jinjiang));
// level is one byte here but 32 bits in OneOther and in the invitation, so copying from those
// would cut off values above 255: 256 would become 0. The id is spelled playerId here and playerid
// in OneOther, which C++ treats as different names.
HG_SCHEMA(TeamDupMemberInfo, (std::uint8_t, isrobot), (std::string, playerId), (std::string, name),
          (double, zdl), (std::uint8_t, vip), (std::uint32_t, icon), (std::uint32_t, model),
          (std::uint8_t, level), (std::uint32_t, wing), (std::uint32_t, rank), (std::uint32_t, score),
          (std::vector<OneSoul>, fighterlist));
// The full page state in one message. The answer to CS_TeamDupBuyTimes does not repeat buytimes,
// so a new count has to come from here or be worked out by the receiver.
HG_MESSAGE(SC_TeamDupMain, ServerToClient, 879, (std::uint32_t, score), (std::uint32_t, money),
           (std::uint8_t, day), (std::uint32_t, dupid), (std::uint32_t, rwtimes), (std::uint32_t, endtime),
           (std::uint32_t, buytimes), (std::vector<TeamDupMemberInfo>, team),
           (std::vector<std::uint32_t>, choose));
HG_MESSAGE(CS_TeamDupBeginBattle, ClientToServer, 880, (std::string, guid), (std::uint32_t, dupid),
           (std::uint8_t, type));
HG_MESSAGE(SC_TeamDupBeginBattle, ServerToClient, 881, (std::uint8_t, errorcode));
HG_MESSAGE(CS_TeamDupCreateTeam, ClientToServer, 882, (std::uint32_t, dupid));
// The guid returned here is what starting, inviting, removing a member, choosing and closing have
// to send.
HG_MESSAGE(SC_TeamDupCreateTeam, ServerToClient, 883, (std::uint8_t, errorcode), (std::string, guid),
           (std::uint32_t, endtime));
HG_MESSAGE(CS_TeamDupCloseTeam, ClientToServer, 884, (std::string, guid));
HG_MESSAGE(SC_TeamDupCloseTeam, ServerToClient, 885, (std::uint8_t, errorcode));
HG_SCHEMA(OneOther, (std::string, playerid), (std::string, playername), (std::string, facname), (double, zdl),
          (std::uint32_t, level), (std::uint32_t, icon), (std::uint32_t, color));
HG_MESSAGE(CS_TeamDupOnlineFriendList, ClientToServer, 886);
HG_MESSAGE(SC_TeamDupOnlineFriendList, ServerToClient, 887, (std::uint8_t, errorcode),
           (std::vector<OneOther>, onlinelist));
HG_MESSAGE(CS_TeamDupInvite, ClientToServer, 888, (std::string, guid), (std::string, recvpid));
// Brings the sender's name, faction, level and icon along with the ids, so an invitation can be
// shown without a further request. sendpid and guid are the two values an acceptance sends back.
HG_MESSAGE(SC_TeamDupInviteSys, ServerToClient, 889, (std::string, guid), (std::string, sendpid),
           (std::string, sendpname), (std::uint32_t, dupid), (std::string, facname), (std::uint32_t, level),
           (std::uint32_t, color), (std::uint32_t, icon));
HG_MESSAGE(CS_TeamDupKickOther, ClientToServer, 890, (std::string, guid), (std::string, kickpid));
HG_MESSAGE(SC_TeamDupKickOther, ServerToClient, 891, (std::uint8_t, errorcode));
// herolist holds bytes, so an entry ranges from 0 to 255 and cannot carry a general 32-bit
// defineid. The choose list of SC_TeamDupMain has 32-bit entries, so the two lists need an
// element-by-element conversion.
HG_MESSAGE(CS_TeamDupChooseHero, ClientToServer, 892, (std::string, guid),
           (std::vector<std::uint8_t>, herolist));
HG_MESSAGE(SC_TeamDupChooseHero, ServerToClient, 893, (std::uint8_t, errorcode));
HG_MESSAGE(CS_TeamDupChooseOrder, ClientToServer, 894, (std::string, guid), (std::uint8_t, posone),
           (std::uint8_t, postwo));
// Unlike the hero choice, this answer repeats both positions, so a receiver can apply the exchange
// from the message alone.
HG_MESSAGE(SC_TeamDupChooseOrder, ServerToClient, 895, (std::uint8_t, errorcode), (std::uint8_t, posone),
           (std::uint8_t, postwo));
// The sender's id comes before the guid here, while the invitation has them the other way round.
// Both are strings, so the compiler would not notice an exchange.
HG_MESSAGE(CS_TeamDupInviteAgree, ClientToServer, 896, (std::string, sendpid), (std::string, guid));
HG_MESSAGE(SC_TeamDupInviteAgree, ServerToClient, 897, (std::uint8_t, errorcode), (std::uint32_t, dupid),
           (std::string, guid));
HG_MESSAGE(CS_TeamDupGoOut, ClientToServer, 898, (std::string, guid));
HG_MESSAGE(SC_TeamDupGoOut, ServerToClient, 899, (std::uint8_t, errorcode));
// winflag is a bool, while the flags after it are single bytes. No guid is included; the dungeon
// is named by dupid.
HG_MESSAGE(SC_TeamDupResult, ServerToClient, 900, (std::uint32_t, dupid), (bool, winflag),
           (std::uint8_t, isgroup), (std::uint8_t, istimelimit), (std::uint8_t, isfirst));
HG_MESSAGE(CS_TeamDupSeek, ClientToServer, 901, (std::uint32_t, dupid));
// The dungeon comes back as roomdupid, not as the request's dupid, and the guid identifies the
// room for later requests.
HG_MESSAGE(SC_TeamDupSeek, ServerToClient, 902, (std::uint8_t, errorcode), (std::uint32_t, roomdupid),
           (std::string, guid));
// Carries no fields, so the server must know from its own state which search to end.
HG_MESSAGE(CS_TeamDupCancelSeek, ClientToServer, 903);
HG_MESSAGE(SC_TeamDupCancelSeek, ServerToClient, 904, (std::uint8_t, errorcode));
HG_MESSAGE(CS_TeamDupBuyTimes, ClientToServer, 905, (std::uint32_t, buytimes));
HG_MESSAGE(SC_TeamDupBuyTimes, ServerToClient, 906, (std::uint8_t, errorcode));

using TeamDupPacketSchemas =
    SchemaList<CS_TeamDupMain, OneSoul, TeamDupMemberInfo, SC_TeamDupMain, CS_TeamDupBeginBattle,
               SC_TeamDupBeginBattle, CS_TeamDupCreateTeam, SC_TeamDupCreateTeam, CS_TeamDupCloseTeam,
               SC_TeamDupCloseTeam, OneOther, CS_TeamDupOnlineFriendList, SC_TeamDupOnlineFriendList,
               CS_TeamDupInvite, SC_TeamDupInviteSys, CS_TeamDupKickOther, SC_TeamDupKickOther,
               CS_TeamDupChooseHero, SC_TeamDupChooseHero, CS_TeamDupChooseOrder, SC_TeamDupChooseOrder,
               CS_TeamDupInviteAgree, SC_TeamDupInviteAgree, CS_TeamDupGoOut, SC_TeamDupGoOut,
               SC_TeamDupResult, CS_TeamDupSeek, SC_TeamDupSeek, CS_TeamDupCancelSeek, SC_TeamDupCancelSeek,
               CS_TeamDupBuyTimes, SC_TeamDupBuyTimes>;

}  // namespace pkt
