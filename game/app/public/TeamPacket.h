#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/KFPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The five-player cross-server team battle. Its relay layouts to the team service are not declared.
namespace pkt {

HG_SCHEMA(TeamMemberInfo, (std::string, playerId), (std::uint32_t, gsid), (std::string, servername),
          (std::string, name), (double, zdl), (std::uint8_t, vip), (std::uint32_t, title),
          (std::uint32_t, enter), (std::uint8_t, left), (std::uint8_t, expbuff), (std::uint8_t, pos),
          (std::uint8_t, ready), (std::uint32_t, lwry), (std::uint16_t, sort), (std::uint32_t, maxhp),
          (std::uint32_t, icon), (std::uint32_t, model), (std::uint8_t, level), (std::uint8_t, expbit),
          (std::uint8_t, active), (std::vector<SC_LookPlayer>, look), (std::vector<KFFighter>, fighterlist),
          (std::string, facname), (std::vector<std::string>, friends), (std::uint32_t, wing));
HG_MESSAGE(CS_GetTeam, ClientToServer, 1590, (std::uint8_t, teamtype));
HG_MESSAGE(SC_GetTeam, ServerToClient, 1591, (std::uint8_t, teamtype),
           (std::vector<TeamMemberInfo>, memberlist), (std::uint8_t, buytimes), (std::uint8_t, atktimes),
           (std::uint32_t, lwry), (std::uint16_t, sort), (std::uint8_t, close), (std::uint32_t, quick));
HG_MESSAGE(SC_TeamSortChange, ServerToClient, 1592, (std::uint16_t, sort));
HG_MESSAGE(CS_TeamBattleBack, ClientToServer, 1593);
HG_MESSAGE(SC_TeamBattleBack, ServerToClient, 1594);
HG_MESSAGE(CS_GetTeamLogList, ClientToServer, 1595);
HG_SCHEMA(OneTeamLog, (std::uint8_t, wincamp), (std::vector<std::string>, upnames),
          (std::vector<std::string>, downnames));
HG_MESSAGE(SC_GetTeamLogList, ServerToClient, 1596, (std::vector<OneTeamLog>, loglist));
HG_MESSAGE(CS_GetTeamOneLogInfo, ClientToServer, 1597, (std::uint8_t, pos));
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
HG_MESSAGE(CS_ChangePos, ClientToServer, 1608, (std::uint8_t, teamtype), (std::uint8_t, srcpos),
           (std::uint8_t, targetpos));
HG_MESSAGE(SC_ChangePos, ServerToClient, 1609, (std::uint8_t, teamtype), (std::uint8_t, srcpos),
           (std::uint8_t, targetpos), (std::uint8_t, err));
HG_MESSAGE(CS_TeamBattleReady, ClientToServer, 1610, (std::uint8_t, teamtype), (std::uint8_t, ready));
HG_MESSAGE(SC_TeamBattleReady, ServerToClient, 1611, (std::uint8_t, teamtype), (std::string, playerId),
           (std::uint8_t, ready), (std::uint8_t, err));
HG_MESSAGE(CS_TeamBattleBegin, ClientToServer, 1612, (std::uint8_t, teamtype), (std::uint8_t, begin));
HG_MESSAGE(SC_TeamBattleBegin, ServerToClient, 1613, (std::uint8_t, teamtype), (std::uint8_t, begin),
           (std::uint8_t, err), (std::vector<std::uint32_t>, leftlist));
HG_MESSAGE(SC_MemberMemberList, ServerToClient, 1614, (std::uint8_t, teamtype), (std::string, leaderId),
           (std::vector<TeamMemberInfo>, memberlist));
HG_MESSAGE(SC_OnMemberEnter, ServerToClient, 1615, (std::uint8_t, teamtype), (TeamMemberInfo, memberinfo));
HG_MESSAGE(SC_OnMemberLeave, ServerToClient, 1616, (std::uint8_t, teamtype), (std::string, playerId),
           (std::string, reason));
HG_MESSAGE(SC_OnLeaderChange, ServerToClient, 1617, (std::string, newleaderId),
           (std::vector<std::uint8_t>, newexpbuff), (std::vector<std::uint8_t>, newexpbit));
HG_SCHEMA(TeamSendOne, (std::string, playerId), (std::uint32_t, invitetime));
HG_SCHEMA(TeamRecvOne, (std::string, playerId), (std::uint32_t, invitetime));
HG_SCHEMA(TeamFriendOne, (std::string, playerId), (std::uint32_t, lwry), (std::uint16_t, sort));
HG_MESSAGE(CS_GetTeamInviteList, ClientToServer, 1618, (std::uint8_t, teamtype));
HG_MESSAGE(SC_GetTeamInviteList, ServerToClient, 1619, (std::uint8_t, teamtype),
           (std::vector<TeamSendOne>, sendlist), (std::vector<TeamRecvOne>, recvlist),
           (std::vector<TeamFriendOne>, friendlist));
HG_MESSAGE(CS_TeamInviteOne, ClientToServer, 1620, (std::uint8_t, teamtype), (std::string, targetId));
HG_MESSAGE(SC_TeamInviteOne, ServerToClient, 1621, (std::uint8_t, teamtype), (std::string, targetId),
           (std::uint8_t, err), (std::string, leaderId));
HG_MESSAGE(CS_TeamDisagreeOne, ClientToServer, 1622, (std::uint8_t, teamtype), (std::string, targetId));
HG_MESSAGE(SC_TeamOneDisagreeYou, ServerToClient, 1623, (std::uint8_t, teamtype), (std::string, playerId));
HG_MESSAGE(CS_RequestTeam, ClientToServer, 1624, (std::uint8_t, teamtype), (std::string, leaderId));
HG_MESSAGE(SC_RequestTeam, ServerToClient, 1625, (std::uint8_t, teamtype), (std::string, leaderId),
           (std::uint8_t, err));
HG_MESSAGE(CS_QuickInvite, ClientToServer, 1626);
HG_MESSAGE(CS_BuyTeamTimes, ClientToServer, 1627, (std::uint8_t, teamtype), (std::uint8_t, buycount));
HG_MESSAGE(SC_BuyTeamTimes, ServerToClient, 1628, (std::uint8_t, err), (std::uint8_t, teamtype),
           (std::uint8_t, buycount), (std::uint8_t, buytimes));
HG_MESSAGE(CS_TeamSortSelect, ClientToServer, 1629, (std::uint8_t, teamtype));
HG_MESSAGE(SC_TeamSortSelect, ServerToClient, 1630, (std::uint8_t, teamtype), (std::uint16_t, mysort),
           (std::vector<KFSortPlayerData>, playerlist));
HG_SCHEMA(TeamPvpOneRound, (std::uint8_t, win), (std::uint8_t, uppos), (std::uint8_t, downpos),
          (std::uint32_t, uphpleft), (std::uint32_t, downhpleft));
HG_MESSAGE(SC_TeamBattleInfo, ServerToClient, 1631, (std::vector<TeamMemberInfo>, upinfo),
           (std::vector<TeamMemberInfo>, downinfo), (std::vector<TeamPvpOneRound>, round),
           (std::vector<std::string>, mvps), (std::uint16_t, baselwry), (std::uint16_t, baselwjf),
           (std::uint16_t, alllwry), (std::uint16_t, alllwjf), (std::uint8_t, expbuff));
HG_MESSAGE(SC_GetTeamOneLogInfo, ServerToClient, 1632, (std::uint8_t, err), (std::uint8_t, pos),
           (SC_TeamBattleInfo, loginfo));

// Every schema of the module, in declaration order.
using TeamPacketSchemas =
    SchemaList<TeamMemberInfo, CS_GetTeam, SC_GetTeam, SC_TeamSortChange, CS_TeamBattleBack,
               SC_TeamBattleBack, CS_GetTeamLogList, OneTeamLog, SC_GetTeamLogList, CS_GetTeamOneLogInfo,
               CS_SetTeamData, SC_SetTeamData, CS_CreateTeam, SC_CreateTeam, CS_RequestAutoTeam,
               SC_RequestAutoTeam, CS_LeaveTeam, SC_LeaveTeam, CS_RequestKick, SC_RequestKick, CS_ChangePos,
               SC_ChangePos, CS_TeamBattleReady, SC_TeamBattleReady, CS_TeamBattleBegin, SC_TeamBattleBegin,
               SC_MemberMemberList, SC_OnMemberEnter, SC_OnMemberLeave, SC_OnLeaderChange, TeamSendOne,
               TeamRecvOne, TeamFriendOne, CS_GetTeamInviteList, SC_GetTeamInviteList, CS_TeamInviteOne,
               SC_TeamInviteOne, CS_TeamDisagreeOne, SC_TeamOneDisagreeYou, CS_RequestTeam, SC_RequestTeam,
               CS_QuickInvite, CS_BuyTeamTimes, SC_BuyTeamTimes, CS_TeamSortSelect, SC_TeamSortSelect,
               TeamPvpOneRound, SC_TeamBattleInfo, SC_GetTeamOneLogInfo>;

}  // namespace pkt
