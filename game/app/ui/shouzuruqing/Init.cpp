// The world boss and demon invasion module (`app/ui/shouzuruqing/Init`): the message modules of both.

#include "app/ModuleRegistry.h"
#include "app/ui/crossserver/Crossserver.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/wanfa/Wanfa.h"

namespace {

// Requires both message modules before the ports are filled, then hands this feature's functions
// to the play hub and the cross-server feature. They call through these ports and needn't include
// this feature's headers.
void shouzuruqingLoad() {
    for (const char* module : {"app/ui/shouzuruqing/MoShenMsg", "app/ui/shouzuruqing/WorldBossMsg"}) {
        ModuleRegistry::require(module);
    }
    // The hub is held by reference, so the assignments change the shared ports. The lambdas
    // capture nothing and ask for the current state at each call.
    wanfa::Ports& hub = wanfa::ports();
    hub.openDemonInvasion = [] { CSMonsterUpRequestList(); };
    hub.demonInvasionRedPoint = [] { return moshen_checkShowRedPoint(); };
    hub.demonMeritAward = [] { return haveGxAward(); };
    hub.demonSpecialTime = [] { return shouzuruqing::demonSpecialTime(); };
    hub.worldBossActivated = [] { return shouzuruqing::worldBossActivated(); };
    hub.openWorldBoss = [] { shouzuruqing::openWorldBoss(); };
    crossserver::ports().selectWorldBossFormation = [](int camp) {
        shouzuruqing::selectWorldBossFormation(camp);
    };
}

}  // namespace

HG_REGISTER_MODULE("app/ui/shouzuruqing/Init", shouzuruqingLoad);
