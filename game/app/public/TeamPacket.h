#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/KFPacket.h"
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
HG_SCHEMA(CS_GetTeam, (std::uint8_t, teamtype));
HG_SCHEMA(SC_GetTeam, (std::uint8_t, teamtype), (std::vector<TeamMemberInfo>, memberlist),
          (std::uint8_t, buytimes), (std::uint8_t, atktimes), (std::uint32_t, lwry), (std::uint16_t, sort),
          (std::uint8_t, close), (std::uint32_t, quick));
HG_SCHEMA(SC_TeamSortChange, (std::uint16_t, sort));
HG_SCHEMA(CS_TeamBattleBack);
HG_SCHEMA(SC_TeamBattleBack);
HG_SCHEMA(CS_GetTeamLogList);
HG_SCHEMA(OneTeamLog, (std::uint8_t, wincamp), (std::vector<std::string>, upnames),
          (std::vector<std::string>, downnames));
HG_SCHEMA(SC_GetTeamLogList, (std::vector<OneTeamLog>, loglist));
HG_SCHEMA(CS_GetTeamOneLogInfo, (std::uint8_t, pos));
HG_SCHEMA(CS_SetTeamData, (std::uint8_t, teamtype), (std::string, key), (std::string, value));
HG_SCHEMA(SC_SetTeamData, (std::uint8_t, teamtype), (std::string, key), (std::string, value),
          (std::uint8_t, err));
HG_SCHEMA(CS_CreateTeam, (std::uint8_t, teamtype));
HG_SCHEMA(SC_CreateTeam, (std::uint8_t, teamtype), (std::uint8_t, err));
HG_SCHEMA(CS_RequestAutoTeam, (std::uint8_t, teamtype), (std::uint8_t, flag));
HG_SCHEMA(SC_RequestAutoTeam, (std::uint8_t, teamtype), (std::uint8_t, flag), (std::uint8_t, err));
HG_SCHEMA(CS_LeaveTeam, (std::uint8_t, teamtype), (std::uint8_t, system));
HG_SCHEMA(SC_LeaveTeam, (std::uint8_t, teamtype), (std::uint8_t, err));
HG_SCHEMA(CS_RequestKick, (std::uint8_t, teamtype), (std::string, targetid));
HG_SCHEMA(SC_RequestKick, (std::uint8_t, teamtype), (std::string, targetid), (std::uint8_t, err));
HG_SCHEMA(CS_ChangePos, (std::uint8_t, teamtype), (std::uint8_t, srcpos), (std::uint8_t, targetpos));
HG_SCHEMA(SC_ChangePos, (std::uint8_t, teamtype), (std::uint8_t, srcpos), (std::uint8_t, targetpos),
          (std::uint8_t, err));
HG_SCHEMA(CS_TeamBattleReady, (std::uint8_t, teamtype), (std::uint8_t, ready));
HG_SCHEMA(SC_TeamBattleReady, (std::uint8_t, teamtype), (std::string, playerId), (std::uint8_t, ready),
          (std::uint8_t, err));
HG_SCHEMA(CS_TeamBattleBegin, (std::uint8_t, teamtype), (std::uint8_t, begin));
HG_SCHEMA(SC_TeamBattleBegin, (std::uint8_t, teamtype), (std::uint8_t, begin), (std::uint8_t, err),
          (std::vector<std::uint32_t>, leftlist));
HG_SCHEMA(SC_MemberMemberList, (std::uint8_t, teamtype), (std::string, leaderId),
          (std::vector<TeamMemberInfo>, memberlist));
HG_SCHEMA(SC_OnMemberEnter, (std::uint8_t, teamtype), (TeamMemberInfo, memberinfo));
HG_SCHEMA(SC_OnMemberLeave, (std::uint8_t, teamtype), (std::string, playerId), (std::string, reason));
HG_SCHEMA(SC_OnLeaderChange, (std::string, newleaderId), (std::vector<std::uint8_t>, newexpbuff),
          (std::vector<std::uint8_t>, newexpbit));
HG_SCHEMA(TeamSendOne, (std::string, playerId), (std::uint32_t, invitetime));
HG_SCHEMA(TeamRecvOne, (std::string, playerId), (std::uint32_t, invitetime));
HG_SCHEMA(TeamFriendOne, (std::string, playerId), (std::uint32_t, lwry), (std::uint16_t, sort));
HG_SCHEMA(CS_GetTeamInviteList, (std::uint8_t, teamtype));
HG_SCHEMA(SC_GetTeamInviteList, (std::uint8_t, teamtype), (std::vector<TeamSendOne>, sendlist),
          (std::vector<TeamRecvOne>, recvlist), (std::vector<TeamFriendOne>, friendlist));
HG_SCHEMA(CS_TeamInviteOne, (std::uint8_t, teamtype), (std::string, targetId));
HG_SCHEMA(SC_TeamInviteOne, (std::uint8_t, teamtype), (std::string, targetId), (std::uint8_t, err),
          (std::string, leaderId));
HG_SCHEMA(CS_TeamDisagreeOne, (std::uint8_t, teamtype), (std::string, targetId));
HG_SCHEMA(SC_TeamOneDisagreeYou, (std::uint8_t, teamtype), (std::string, playerId));
HG_SCHEMA(CS_RequestTeam, (std::uint8_t, teamtype), (std::string, leaderId));
HG_SCHEMA(SC_RequestTeam, (std::uint8_t, teamtype), (std::string, leaderId), (std::uint8_t, err));
HG_SCHEMA(CS_QuickInvite);
HG_SCHEMA(CS_BuyTeamTimes, (std::uint8_t, teamtype), (std::uint8_t, buycount));
HG_SCHEMA(SC_BuyTeamTimes, (std::uint8_t, err), (std::uint8_t, teamtype), (std::uint8_t, buycount),
          (std::uint8_t, buytimes));
HG_SCHEMA(CS_TeamSortSelect, (std::uint8_t, teamtype));
HG_SCHEMA(SC_TeamSortSelect, (std::uint8_t, teamtype), (std::uint16_t, mysort),
          (std::vector<KFSortPlayerData>, playerlist));
HG_SCHEMA(TeamPvpOneRound, (std::uint8_t, win), (std::uint8_t, uppos), (std::uint8_t, downpos),
          (std::uint32_t, uphpleft), (std::uint32_t, downhpleft));
HG_SCHEMA(SC_TeamBattleInfo, (std::vector<TeamMemberInfo>, upinfo), (std::vector<TeamMemberInfo>, downinfo),
          (std::vector<TeamPvpOneRound>, round), (std::vector<std::string>, mvps), (std::uint16_t, baselwry),
          (std::uint16_t, baselwjf), (std::uint16_t, alllwry), (std::uint16_t, alllwjf),
          (std::uint8_t, expbuff));
HG_SCHEMA(SC_GetTeamOneLogInfo, (std::uint8_t, err), (std::uint8_t, pos), (SC_TeamBattleInfo, loginfo));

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
