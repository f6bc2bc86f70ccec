#pragma once

// The guild war's notices: the state of LegionActor changed, or a reply is handed on to the war's windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/legion/Legion.h"
#include "app/ui/legion/LegionActor.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace evt {
// The war info or a city, with the scores and counts both carry.
using LegionScoreReply = std::variant<pkt::SC_FactionPvp_GetBattleInfo, LegionCityInfo>;
}  // namespace evt

// A `LEGION_BATTLE_STATE` value.
HG_EVT(LEGION_CHANGE_BAT_STATE, 30227);
HG_EVENT(LEGION_CHANGE_BAT_STATE, (int, state));
// Whether an award waits to be taken.
HG_EVT(LEGION_REFRESH_AWARD_TIP, 30237);
HG_EVENT(LEGION_REFRESH_AWARD_TIP, (bool, waiting));
// The board's new message stands at this place, counted from 1. Rows are redrawn from the stored board:
// it is re-sorted after every change, so a row kept from before may name another message.
HG_EVT(LEGION_ADD_MESSAGE, 30225);
HG_EVENT(LEGION_ADD_MESSAGE, (int, position));
// The `ret` of a pin, an unpin or a removal; redraw from the stored board as for LEGION_ADD_MESSAGE.
HG_EVT(LEGION_OPERATE_MESSAGE, 30233);
HG_EVENT(LEGION_OPERATE_MESSAGE, (int, result));
HG_EVT(LEGION_REFRESH_CITY, 30238);
HG_EVENT(LEGION_REFRESH_CITY, (LegionCityInfo, city));
HG_EVT(LEGION_REFRESH_CITY_DEF, 30239);
HG_EVENT(LEGION_REFRESH_CITY_DEF, (pkt::SC_FactionPvp_GetFormation, reply));
HG_EVT(LEGION_REFRESH_TOWER, 30242);
HG_EVENT(LEGION_REFRESH_TOWER, (LegionEnemyTower, tower));
// For the window that asked: UI_LegionBattleMain (war info) or UI_LegionBattleCity (a city).
HG_EVT(LEGION_REFRESH_SCORE, 30241);
HG_EVENT(LEGION_REFRESH_SCORE, (evt::LegionScoreReply, reply), (WindowId, window));
HG_EVT(LEGION_REFRESH_RANK_INFO, 30240);
HG_EVENT(LEGION_REFRESH_RANK_INFO, (LegionRankArgs, rank));
HG_EVT(LEGION_REFRESH_ATK_INFO, 30235);
HG_EVENT(LEGION_REFRESH_ATK_INFO, (LegionBattleInfoReply, reply));
// A skill's research or learnt level changed (the reply's record).
HG_EVT(UPDATE_LEGION_SKILL, 30533);
HG_EVENT(UPDATE_LEGION_SKILL, (pkt::ItemSkill, skill));
// The guild list window: a page of guilds, no further page, a search result, the pressed row.
HG_EVT(LEGION_LIST_PAGE, 30741);
HG_EVENT(LEGION_LIST_PAGE, (std::vector<pkt::OneFaction>, guilds));
HG_EVT(LEGION_SEARCH_RESULT, 30743);
HG_EVENT(LEGION_SEARCH_RESULT, (pkt::OneFaction, guild));
// The hall's event tab: a page of the log (empty when none came).
HG_EVT(LEGION_LOG_PAGE, 30745);
HG_EVENT(LEGION_LOG_PAGE, (std::vector<pkt::OneFactionLog>, entries));
// The kind (`getRankType`) of the last ranking request.
// A guild ranking reply was stored; the window of the last asked kind redraws.
HG_EVT(LEGION_RANK_CHANGED, 30746);
HG_EVENT(LEGION_RANK_CHANGED, (int, kind));
// The draw's reward boxes changed; a box swap reply pops up the box it names.
HG_EVT(LEGION_UPDATE_BOX_STATE, 30244);
HG_EVENT(LEGION_UPDATE_BOX_STATE, (bool, popup), (std::optional<std::int64_t>, defineid));

HG_EVT(CLOSE_SEARCH_CREATE_UI, 30012);
HG_EVT(LEGIONBOSS_MAIN, 30223);
HG_EVT(LEGIONBOSS_STATECHANGE, 30224);
HG_EVT(LEGION_BUYTIMERESULT, 30226);
HG_EVT(LEGION_DRAW_CHANGE, 30229);
HG_EVT(LEGION_DRAW_GET, 30230);
HG_EVT(LEGION_DRAW_PLAY, 30231);
HG_EVT(LEGION_MEMBERS_CHANGE, 30232);
HG_EVT(LEGION_REFRESH_ATKTIME, 30234);
HG_EVT(LEGION_REFRESH_AWARD, 30236);
HG_EVT(LEGION_UPDATE_INFO, 30245);
// The member list or a member's position changed: the hall and the application review redraw.
HG_EVT(LEGION_MEMBER_LIST_CHANGED, 30740);
HG_EVT(LEGION_LIST_END, 30742);
HG_EVT(LEGION_LIST_ROW_CHANGED, 30744);
HG_EVT(UPDATE_LEGION_DGN_INFO, 30530);
HG_EVT(UPDATE_LEGION_HIT_EGG, 30531);
HG_EVT(UPDATE_LEGION_REWARD_LAYER, 30532);
HG_EVT(updateAtkTimes, 30612);
