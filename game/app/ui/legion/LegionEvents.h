#pragma once

// The guild war's notices: the state of LegionActor changed, or a reply is handed on to the war's windows.

#include "app/global/EventPayload.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/eUI.h"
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
HG_EVENT(LEGION_CHANGE_BAT_STATE, (int, state));
// Whether an award waits to be taken.
HG_EVENT(LEGION_REFRESH_AWARD_TIP, (bool, waiting));
// The board's new message stands at this place, counted from 1. Rows are redrawn from the stored board:
// it is re-sorted after every change, so a row kept from before may name another message.
HG_EVENT(LEGION_ADD_MESSAGE, (int, position));
// The `ret` of a pin, an unpin or a removal; redraw from the stored board as for LEGION_ADD_MESSAGE.
HG_EVENT(LEGION_OPERATE_MESSAGE, (int, result));
HG_EVENT(LEGION_REFRESH_CITY, (LegionCityInfo, city));
HG_EVENT(LEGION_REFRESH_CITY_DEF, (pkt::SC_FactionPvp_GetFormation, reply));
HG_EVENT(LEGION_REFRESH_TOWER, (LegionEnemyTower, tower));
// For the window that asked: UI_LegionBattleMain (war info) or UI_LegionBattleCity (a city).
HG_EVENT(LEGION_REFRESH_SCORE, (evt::LegionScoreReply, reply), (eUI, window));
HG_EVENT(LEGION_REFRESH_RANK_INFO, (LegionRankArgs, rank));
HG_EVENT(LEGION_REFRESH_ATK_INFO, (LegionBattleInfoReply, reply));
// A skill's research or learnt level changed (the reply's record).
HG_EVENT(UPDATE_LEGION_SKILL, (pkt::ItemSkill, skill));
HG_EVENT(LEGION_LIST_PAGE, (std::vector<pkt::OneFaction>, guilds));
HG_EVENT(LEGION_SEARCH_RESULT, (pkt::OneFaction, guild));
HG_EVENT(LEGION_LOG_PAGE, (std::vector<pkt::OneFactionLog>, entries));
// The kind (`getRankType`) of the last ranking request.
HG_EVENT(LEGION_RANK_CHANGED, (int, kind));
// The draw's reward boxes changed; a box swap reply pops up the box it names.
HG_EVENT(LEGION_UPDATE_BOX_STATE, (bool, popup), (std::optional<std::int64_t>, defineid));
