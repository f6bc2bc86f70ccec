/*
 * Gives the battle hooks their default, a `demonFightKind` that reports its call and answers 1,
 * and registers the set.
 */
#include "app/scene/PortSetRegistration.h"
#include "app/ui/battle/Battle.h"

namespace BattleServices {
namespace {

constexpr hookbag::Label kLabel{"battle service"};

}  // namespace

void Hooks::defaults() {
    demonFightKind = [] {
        kLabel.say("demonFightKind");
        return 1;
    };
}

HG_STARTUP_PORT_SET(Hooks, get, "BattleServices", kLabel.what);

}  // namespace BattleServices
