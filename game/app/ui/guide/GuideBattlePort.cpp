// Fills the battle's hooks that this feature owns, once, as the program starts.

#include "app/ui/battle/Battle.h"
#include "app/ui/guide/Guide.h"

namespace {

[[maybe_unused]] const bool kBattleHooksInstalled = [] {
    BattleServices::Hooks& hooks = BattleServices::get();
    hooks.checkBeginGuide = [](std::int64_t type, std::int64_t param) {
        guide::checkBeginGuide(type, param);
    };
    return true;
}();

}  // namespace
