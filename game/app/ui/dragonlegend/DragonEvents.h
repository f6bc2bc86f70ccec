#pragma once

// The team battle's notices that carry a value; the others are plain EVT members.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"

#include <cstdint>
#include <string>
#include <vector>

// The automatic team queue answered: 1 joined, 2 left.
HG_EVT(DRAGON_MATCH_SUCCESS, 30039);
HG_EVENT(DRAGON_MATCH_SUCCESS, (int, flag));
HG_EVT(DRAGON_MATCH_FAILED, 30038);
HG_EVENT(DRAGON_MATCH_FAILED, (int, flag));
HG_EVT(DRAGON_MEMEBER_ENTER, 30041);
HG_EVENT(DRAGON_MEMEBER_ENTER, (pkt::TeamMemberInfo, member));
// The positions whose slots to redraw.
HG_EVT(DRAGON_UPDATE_POS, 30051);
HG_EVENT(DRAGON_UPDATE_POS, (std::vector<int>, positions));
HG_EVT(DRAGON_MEMEBER_LEAVE, 30042);
HG_EVENT(DRAGON_MEMEBER_LEAVE, (std::string, playerId));
HG_EVT(DRAGON_MEMBER_READY, 30040);
HG_EVENT(DRAGON_MEMBER_READY, (std::string, playerId), (int, ready));
// 1 matching an enemy team started, 0 cancelled.
HG_EVT(DRAGON_STOP_WAIT_MATCH, 30047);
HG_EVENT(DRAGON_STOP_WAIT_MATCH, (int, begin));
HG_EVT(DRAGON_START_FIGHT, 30046);
HG_EVENT(DRAGON_START_FIGHT, (bool, replay));
HG_EVT(DRAGON_BATTLE_LOGLIST, 30033);
HG_EVENT(DRAGON_BATTLE_LOGLIST, (std::vector<pkt::OneTeamLog>, loglist));
HG_EVT(DRAGON_TEAMSORT, 30049);
HG_EVENT(DRAGON_TEAMSORT, (pkt::SC_TeamSortSelect, reply));
HG_EVT(DRAGON_ADDTEAM, 30032);
HG_EVENT(DRAGON_ADDTEAM, (pkt::SC_RequestTeam, reply));

HG_EVT(DRAGON_BATTLE_PLAY_FINISH, 30034);
HG_EVT(DRAGON_CREATE_TEAM_SUCCESS, 30036);
HG_EVT(DRAGON_NEW_LEADER, 30043);
HG_EVT(DRAGON_RECEIVE_INVITATION, 30044);
HG_EVT(DRAGON_RECEIVE_MEMBER, 30045);
HG_EVT(DRAGON_TEAMINFO_UPDATE, 30048);
HG_EVT(DRAGON_UPDATE_AFTER_BUYED, 30050);
HG_EVT(DRAGON_UPDATE_TEAM_STATUS, 30052);
HG_EVT(INVITATION_RECVVIS, 30195);
