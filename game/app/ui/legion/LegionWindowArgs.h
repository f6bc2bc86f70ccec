#pragma once

// The arguments of the guild windows that the guild state and the guild messages open. Kept apart from the
// windows so that no data file includes a window; each window takes its struct as `using Args = ...`.

#include "app/public/FactionPacket.h"
#include "app/ui/fightend/Fightend.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// A city of the guild war: the own or an enemy guild's towers, sorted by tower type, with the scores and
// attack counts the reply carries.
struct LegionCityInfo {
    std::vector<pkt::FactionPvpCityDefenseInfo> info;
    std::uint32_t factionscore = 0;
    std::uint32_t selftotalscore = 0;
    std::uint32_t selfdailyscore = 0;
    std::uint8_t battletimes = 0;
    std::uint8_t buybattletimes = 0;
};

// UI_LegionBattleCity: the sign-up panel (only from the entrance) and the city shown, own or enemy.
struct LegionBattleCityArgs {
    bool showSignUp = false;
    std::optional<LegionCityInfo> city;
};

// An enemy defender with its place (from 1) in the reply, which a fight request names.
struct LegionDefender {
    pkt::FactionPvpFormationInfo record;
    std::size_t index = 0;
};

// UI_LegionBattleAtkHero and LEGION_REFRESH_TOWER: an enemy tower's defence and defenders.
struct LegionEnemyTower {
    std::uint8_t bulidingtype = 0;
    std::uint32_t def = 0;
    std::vector<LegionDefender> formation;
};

// UI_LegionBattleInfo and LEGION_REFRESH_ATK_INFO: one of the three war-information replies.
using LegionBattleInfoReply =
    std::variant<pkt::SC_FactionPvp_GetBattleAttackInfo, pkt::SC_FactionPvp_GetBattleDefenseInfo,
                 pkt::SC_FactionPvp_GetFactionMemScore>;

// UI_LegionBattleRank and LEGION_REFRESH_RANK_INFO: a ranking reply marked with its `LegionRankKind`.
struct LegionRankArgs {
    std::variant<pkt::SC_FactionPvp_GetFactionSort, pkt::SC_FactionPvp_GetMemSort> reply;
    std::uint8_t dataType = 0;
};

// The other windows take the reply itself:
// UI_LegionBattleDisHero, UI_LegionBattleCityDef: pkt::SC_FactionPvp_GetFormation (the city-defence view
//     without the empty slots);
// UI_LegionBattleDetailInfo: pkt::SC_FactionPvp_GetBattleAttackDetailInfo;
// UI_LegionBattleBattleEnd: pkt::SC_FactionPvp_GetFactionDailyBattleInfo;
// UI_LegionSkillStudy: pkt::SC_FactionGetSkillInfoRet;
// UI_LegionHelp: LegionHelpType (LegionActor.h); UI_ChangeManifesto: the `ManifestoType` value
// (std::uint8_t). UI_LegionBattleMain, UI_LegionBattleMessage, UI_LegionBattleAward, UI_LegionRanking and the
// hub windows open without arguments and read the guild state.
