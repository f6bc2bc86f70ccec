// Fills the battle's hooks that this feature owns, once, as the program starts.

#include "app/public/player/PlayerRecords.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/chat/BarrageMsg.h"

namespace {

[[maybe_unused]] const bool kBattleHooksInstalled = [] {
    BattleServices::Hooks& hooks = BattleServices::get();
    hooks.canSendBarrage = [] { return barrage::canSend(PlayerData::get()); };
    return true;
}();

}  // namespace
