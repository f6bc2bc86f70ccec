// Fills the battle's and the result windows' hooks that this feature owns, once, as the program starts.

#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"

namespace {

[[maybe_unused]] const bool kBattleHooksInstalled = [] {
    BattleServices::Hooks& hooks = BattleServices::get();
    hooks.demonFightKind = [] { return GlMonsterFightData().pvmtype; };
    FightEndServices::Hooks& results = FightEndServices::get();
    results.demonFight = []() -> const std::optional<GlMonsterFightResult>& {
        return GlMonsterFightData().data;
    };
    results.hasWorldBossFightEnd = [] { return g_getWorldBossActor().getFightEndData().has_value(); };
    return true;
}();

}  // namespace
