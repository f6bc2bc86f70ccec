// Fills the battle's hooks that this feature owns, once, as the program starts.

#include "app/ui/battle/Battle.h"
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
    return true;
}();

}  // namespace
