// The level gift packs' module: the pool, its messages and the page, in that order; the countdown runs from
// every entry to the main scene.

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/levelPackage/LevelPackageDataPool.h"

namespace {

void loadLevelPackage() {
    ModuleRegistry::require("app/ui/levelPackage/LevelPackageMsg");
    ModuleRegistry::require("app/ui/levelPackage/LevelPackageMainUI");
    static const EventHandler enterMain([](const EventArgs&) { LevelPackageDataPool::get().startTimer(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/levelPackage/LevelPackageInit", loadLevelPackage);
