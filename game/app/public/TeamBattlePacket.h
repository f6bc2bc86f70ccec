/*
 * Covers the team battle from forming a team to reading its logs. Requests mostly name a teamtype,
 * and their answers repeat it together with an err code. Besides these pairs, the server has
 * messages for changes that other players cause, such as a member entering or leaving or a new
 * leader. Member, invitation, ranking and battle-log records come from KFPacket.h and
 * TeamPacket.h, so a change there alters these messages too.
 */
#pragma once

#include "app/public/KFPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"
#include "app/public/TeamPacket.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/dragonlegend/
// The team battle's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `TeamPacket`.
namespace pkt {

HG_MESSAGE(CS_GetTeam, ClientToServer, 1590, (std::uint8_t, teamtype));
// The opening state of the window: members, counters and rank together. sort has 16 bits, as it
// does in SC_TeamSortChange, which can bring a new rank without the rest.
HG_MESSAGE(SC_GetTeam, ServerToClient, 1591, (std::uint8_t, teamtype),
           (std::vector<TeamMemberInfo>, memberlist), (std::uint8_t, buytimes), (std::uint8_t, atktimes),
           (std::uint32_t, lwry), (std::uint16_t, sort), (std::uint8_t, close), (std::uint32_t, quick));
HG_MESSAGE(SC_TeamSortChange, ServerToClient, 1592, (std::uint16_t, sort));
HG_MESSAGE(CS_TeamBattleBack, ClientToServer, 1593);
HG_MESSAGE(SC_TeamBattleBack, ServerToClient, 1594);
HG_MESSAGE(CS_GetTeamLogList, ClientToServer, 1595);
HG_MESSAGE(SC_GetTeamLogList, ServerToClient, 1596, (std::vector<OneTeamLog>, loglist));
// pos is one byte, so a request can address positions 0 to 255. The answer repeats pos, and its
// id, 1632, does not follow this one.
HG_MESSAGE(CS_GetTeamOneLogInfo, ClientToServer, 1597, (std::uint8_t, pos));
// Any setting travels as a pair of texts, so a number such as 12 goes as the string "12" and the
// reader has to convert it.
HG_MESSAGE(CS_SetTeamData, ClientToServer, 1598, (std::uint8_t, teamtype), (std::string, key),
           (std::string, value));
HG_MESSAGE(SC_SetTeamData, ServerToClient, 1599, (std::uint8_t, teamtype), (std::string, key),
           (std::string, value), (std::uint8_t, err));
HG_MESSAGE(CS_CreateTeam, ClientToServer, 1600, (std::uint8_t, teamtype));
HG_MESSAGE(SC_CreateTeam, ServerToClient, 1601, (std::uint8_t, teamtype), (std::uint8_t, err));
HG_MESSAGE(CS_RequestAutoTeam, ClientToServer, 1602, (std::uint8_t, teamtype), (std::uint8_t, flag));
HG_MESSAGE(SC_RequestAutoTeam, ServerToClient, 1603, (std::uint8_t, teamtype), (std::uint8_t, flag),
           (std::uint8_t, err));
HG_MESSAGE(CS_LeaveTeam, ClientToServer, 1604, (std::uint8_t, teamtype), (std::uint8_t, system));
HG_MESSAGE(SC_LeaveTeam, ServerToClient, 1605, (std::uint8_t, teamtype), (std::uint8_t, err));
HG_MESSAGE(CS_RequestKick, ClientToServer, 1606, (std::uint8_t, teamtype), (std::string, targetid));
HG_MESSAGE(SC_RequestKick, ServerToClient, 1607, (std::uint8_t, teamtype), (std::string, targetid),
           (std::uint8_t, err));
// A move from position 1 to 3 sends srcpos 1 and targetpos 3. Both are single bytes, so exchanging
// them by mistake would compile; the answer repeats both, which lets the receiver apply the move
// without a stored request.
HG_MESSAGE(CS_ChangePos, ClientToServer, 1608, (std::uint8_t, teamtype), (std::uint8_t, srcpos),
           (std::uint8_t, targetpos));
HG_MESSAGE(SC_ChangePos, ServerToClient, 1609, (std::uint8_t, teamtype), (std::uint8_t, srcpos),
           (std::uint8_t, targetpos), (std::uint8_t, err));
HG_MESSAGE(CS_TeamBattleReady, ClientToServer, 1610, (std::uint8_t, teamtype), (std::uint8_t, ready));
// playerId is absent from the request but present here, so the message can state whose ready flag
// it reports.
HG_MESSAGE(SC_TeamBattleReady, ServerToClient, 1611, (std::uint8_t, teamtype), (std::string, playerId),
           (std::uint8_t, ready), (std::uint8_t, err));
HG_MESSAGE(CS_TeamBattleBegin, ClientToServer, 1612, (std::uint8_t, teamtype), (std::uint8_t, begin));
// leftlist comes after err and has no counterpart in the request.
HG_MESSAGE(SC_TeamBattleBegin, ServerToClient, 1613, (std::uint8_t, teamtype), (std::uint8_t, begin),
           (std::uint8_t, err), (std::vector<std::uint32_t>, leftlist));
// Replaces nothing by itself: it carries a whole list with its leader, while the two messages
// below carry a single change, a full record on entering and just the id on leaving.
HG_MESSAGE(SC_MemberMemberList, ServerToClient, 1614, (std::uint8_t, teamtype), (std::string, leaderId),
           (std::vector<TeamMemberInfo>, memberlist));
HG_MESSAGE(SC_OnMemberEnter, ServerToClient, 1615, (std::uint8_t, teamtype), (TeamMemberInfo, memberinfo));
HG_MESSAGE(SC_OnMemberLeave, ServerToClient, 1616, (std::uint8_t, teamtype), (std::string, playerId),
           (std::string, reason));
// Carries no teamtype, unlike the member messages above, so the receiver must know from its own
// state which team is meant. The two byte lists are independent in the schema, which does not
// promise equal lengths.
HG_MESSAGE(SC_OnLeaderChange, ServerToClient, 1617, (std::string, newleaderId),
           (std::vector<std::uint8_t>, newexpbuff), (std::vector<std::uint8_t>, newexpbit));
HG_MESSAGE(CS_GetTeamInviteList, ClientToServer, 1618, (std::uint8_t, teamtype));
// Three separate lists with different record types, for invitations sent, invitations received and
// friends; an entry of one cannot be put in another.
HG_MESSAGE(SC_GetTeamInviteList, ServerToClient, 1619, (std::uint8_t, teamtype),
           (std::vector<TeamSendOne>, sendlist), (std::vector<TeamRecvOne>, recvlist),
           (std::vector<TeamFriendOne>, friendlist));
HG_MESSAGE(CS_TeamInviteOne, ClientToServer, 1620, (std::uint8_t, teamtype), (std::string, targetId));
// leaderId is added to what the request sent, so the answer also names the team's leader.
HG_MESSAGE(SC_TeamInviteOne, ServerToClient, 1621, (std::uint8_t, teamtype), (std::string, targetId),
           (std::uint8_t, err), (std::string, leaderId));
HG_MESSAGE(CS_TeamDisagreeOne, ClientToServer, 1622, (std::uint8_t, teamtype), (std::string, targetId));
HG_MESSAGE(SC_TeamOneDisagreeYou, ServerToClient, 1623, (std::uint8_t, teamtype), (std::string, playerId));
// A team is addressed by its leader's id, there being no team id in this request.
HG_MESSAGE(CS_RequestTeam, ClientToServer, 1624, (std::uint8_t, teamtype), (std::string, leaderId));
HG_MESSAGE(SC_RequestTeam, ServerToClient, 1625, (std::uint8_t, teamtype), (std::string, leaderId),
           (std::uint8_t, err));
HG_MESSAGE(CS_QuickInvite, ClientToServer, 1626);
HG_MESSAGE(CS_BuyTeamTimes, ClientToServer, 1627, (std::uint8_t, teamtype), (std::uint8_t, buycount));
// err comes first here, whereas most answers above put it after the repeated fields. buycount
// repeats the request, and buytimes is a separate one-byte counter, so it can hold at most 255.
HG_MESSAGE(SC_BuyTeamTimes, ServerToClient, 1628, (std::uint8_t, err), (std::uint8_t, teamtype),
           (std::uint8_t, buycount), (std::uint8_t, buytimes));
HG_MESSAGE(CS_TeamSortSelect, ClientToServer, 1629, (std::uint8_t, teamtype));
HG_MESSAGE(SC_TeamSortSelect, ServerToClient, 1630, (std::uint8_t, teamtype), (std::uint16_t, mysort),
           (std::vector<KFSortPlayerData>, playerlist));
// Nests SC_TeamBattleInfo, a type named like a message, as the body of the log. err again comes
// first, so it can be checked before loginfo is used.
HG_MESSAGE(SC_GetTeamOneLogInfo, ServerToClient, 1632, (std::uint8_t, err), (std::uint8_t, pos),
           (SC_TeamBattleInfo, loginfo));

using TeamBattlePacketSchemas =
    SchemaList<CS_GetTeam, SC_GetTeam, SC_TeamSortChange, CS_TeamBattleBack, SC_TeamBattleBack,
               CS_GetTeamLogList, SC_GetTeamLogList, CS_GetTeamOneLogInfo, CS_SetTeamData, SC_SetTeamData,
               CS_CreateTeam, SC_CreateTeam, CS_RequestAutoTeam, SC_RequestAutoTeam, CS_LeaveTeam,
               SC_LeaveTeam, CS_RequestKick, SC_RequestKick, CS_ChangePos, SC_ChangePos, CS_TeamBattleReady,
               SC_TeamBattleReady, CS_TeamBattleBegin, SC_TeamBattleBegin, SC_MemberMemberList,
               SC_OnMemberEnter, SC_OnMemberLeave, SC_OnLeaderChange, CS_GetTeamInviteList,
               SC_GetTeamInviteList, CS_TeamInviteOne, SC_TeamInviteOne, CS_TeamDisagreeOne,
               SC_TeamOneDisagreeYou, CS_RequestTeam, SC_RequestTeam, CS_QuickInvite, CS_BuyTeamTimes,
               SC_BuyTeamTimes, CS_TeamSortSelect, SC_TeamSortSelect, SC_GetTeamOneLogInfo>;

}  // namespace pkt
