// Fills the battle's hooks that this feature owns, once, as the program starts.

#include "app/ui/battle/Battle.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"

namespace {

[[maybe_unused]] const bool kBattleHooksInstalled = [] {
    BattleServices::Hooks& hooks = BattleServices::get();
    hooks.genericArenaFightReceived = [] { GenericArenaDataPool::get().setRecvFightData(true); };
    return true;
}();

}  // namespace
