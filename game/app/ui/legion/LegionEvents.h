#pragma once

// The guild war's notices: the state of LegionActor changed, or a reply is handed on to the war's windows.

#include "app/global/EventPayload.h"
#include "app/public/FactionPacket.h"
#include "app/ui/legion/LegionActor.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace evt {
using LegionScoreReply =
    std::variant<pkt::SC_FactionPvp_GetBattleInfo, pkt::SC_FactionPvp_GetFactionDailyBattleInfo>;
using LegionRankReply = std::variant<pkt::SC_FactionPvp_GetFactionSort, pkt::SC_FactionPvp_GetMemSort>;
using LegionAttackReply =
    std::variant<pkt::SC_FactionPvp_GetBattleAttackInfo, pkt::SC_FactionPvp_GetBattleAttackDetailInfo,
                 pkt::SC_FactionPvp_GetBattleDefenseInfo, pkt::SC_FactionPvp_GetFactionMemScore>;
}  // namespace evt

// A `LEGION_BATTLE_STATE` value.
HG_EVENT(LEGION_CHANGE_BAT_STATE, (int, state));
// Whether an award waits to be taken.
HG_EVENT(LEGION_REFRESH_AWARD_TIP, (bool, waiting));
// The board's new message stands at this place, counted from 1.
HG_EVENT(LEGION_ADD_MESSAGE, (int, position));
// The result code of a pin or unpin.
HG_EVENT(LEGION_OPERATE_MESSAGE, (int, result));
HG_EVENT(LEGION_REFRESH_CITY, (LegionCityInfo, city));
HG_EVENT(LEGION_REFRESH_CITY_DEF, (pkt::SC_FactionPvp_GetFormation, reply));
HG_EVENT(LEGION_REFRESH_TOWER, (pkt::SC_FactionPvp_GetBattleFormationInfo, reply));
HG_EVENT(LEGION_REFRESH_SCORE, (evt::LegionScoreReply, reply));
// The ranking reply and its `LegionRankKind`.
HG_EVENT(LEGION_REFRESH_RANK_INFO, (evt::LegionRankReply, reply), (std::uint8_t, kind));
HG_EVENT(LEGION_REFRESH_ATK_INFO, (evt::LegionAttackReply, reply));
// A skill's research or learnt level changed (the reply's record).
HG_EVENT(UPDATE_LEGION_SKILL, (pkt::ItemSkill, skill));
HG_EVENT(LEGION_LIST_PAGE, (std::vector<pkt::OneFaction>, guilds));
HG_EVENT(LEGION_SEARCH_RESULT, (pkt::OneFaction, guild));
HG_EVENT(LEGION_LOG_PAGE, (std::vector<pkt::OneFactionLog>, entries));
// The kind (`getRankType`) of the last ranking request.
HG_EVENT(LEGION_RANK_CHANGED, (int, kind));
