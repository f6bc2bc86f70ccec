// Fills the battle's hooks that this feature owns, once, as the program starts.

#include "app/public/player/PlayerRecords.h"
#include "app/ui/battle/Battle.h"

namespace {

[[maybe_unused]] const bool kBattleHooksInstalled = [] {
    BattleServices::Hooks& hooks = BattleServices::get();
    hooks.playerLevel = [] { return PlayerData::get().getLevel(); };
    hooks.playerVipLevel = [] { return PlayerData::get().getVipLevel(); };
    hooks.playerName = [] { return PlayerData::get().name; };
    return true;
}();

}  // namespace
