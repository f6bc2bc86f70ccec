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

HG_PORT_SET(Hooks, get, kLabel.what);

}  // namespace BattleServices

HG_PORT_SET_REPORT("BattleServices", BattleServices::get);
