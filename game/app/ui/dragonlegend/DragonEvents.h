#pragma once

// The team battle's notices that carry a value; the others are plain EVT members.

#include "app/global/EventPayload.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"

#include <cstdint>
#include <string>
#include <vector>

// The automatic team queue answered: 1 joined, 2 left.
HG_EVENT(DRAGON_MATCH_SUCCESS, (int, flag));
HG_EVENT(DRAGON_MATCH_FAILED, (int, flag));
HG_EVENT(DRAGON_MEMEBER_ENTER, (pkt::TeamMemberInfo, member));
// The positions whose slots to redraw.
HG_EVENT(DRAGON_UPDATE_POS, (std::vector<int>, positions));
HG_EVENT(DRAGON_MEMEBER_LEAVE, (std::string, playerId));
HG_EVENT(DRAGON_MEMBER_READY, (std::string, playerId), (int, ready));
// 1 matching an enemy team started, 0 cancelled.
HG_EVENT(DRAGON_STOP_WAIT_MATCH, (int, begin));
HG_EVENT(DRAGON_START_FIGHT, (bool, replay));
HG_EVENT(DRAGON_BATTLE_LOGLIST, (std::vector<pkt::OneTeamLog>, loglist));
HG_EVENT(DRAGON_TEAMSORT, (pkt::SC_TeamSortSelect, reply));
HG_EVENT(DRAGON_ADDTEAM, (pkt::SC_RequestTeam, reply));
