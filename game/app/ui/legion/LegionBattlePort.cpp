// Fills the battle's and the result windows' hooks that this feature owns, once, as the program starts.

#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBoss.h"

namespace {

[[maybe_unused]] const bool kBattleHooksInstalled = [] {
    BattleServices::Hooks& hooks = BattleServices::get();
    hooks.legionAttackDungeon = [] { return g_getLegionActor().getAttackDgnID(); };
    hooks.legionMemberCap = [] { return g_getLegionActor().getCurLvMemCnt(); };
    hooks.legionBossAdditionFight = [] {
        return g_getLegionActor().getLegionBossState() == legionBossStateEnum::AdditionFight;
    };
    hooks.legionLastAttackHurt = []() -> std::optional<double> {
        const auto& attack = g_getLegionActor().getCurAtkCompleteData();
        return attack ? std::optional<double>(static_cast<double>(attack->hurt)) : std::nullopt;
    };
    FightEndServices::Hooks& results = FightEndServices::get();
    results.legionBossFight = []() -> const std::optional<pkt::SC_LegionBoss_Fight>& {
        return g_getLegionActor().getBossFightData();
    };
    results.hasGuildDungeonAttack = [] { return g_getLegionActor().getCurAtkCompleteData().has_value(); };
    // Asked without making the guild state: a player without one has fought no guild war.
    results.hasGuildWarFight = [] {
        return g_hasLegionActor() && g_getLegionActor().battle().lastFight.has_value();
    };
    return true;
}();

}  // namespace
