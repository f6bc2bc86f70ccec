// Fills the battle's hooks that this feature owns, once, as the program starts.

#include "app/ui/battle/Battle.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"

namespace {

[[maybe_unused]] const bool kBattleHooksInstalled = [] {
    BattleServices::Hooks& hooks = BattleServices::get();
    hooks.demonFightKind = [] { return GlMonsterFightData().pvmtype; };
    return true;
}();

}  // namespace
