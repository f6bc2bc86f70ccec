/*
 * Brings up the runtime core in three steps: set the server's time zone, register a loader for
 * each of the core's own modules, then require the core list in order. A registered loader is a
 * deferred function, so configuration and tables are read when its module's turn comes and not at
 * registration. The order of coreModules() therefore carries the dependencies between the loaders.
 */
#include "app/init.h"

#include "app/ModuleRegistry.h"
#include "app/PushManager.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/sdkMgr/SdkMgr.h"
#include "config/Config.h"
#include "engine/base/Log.h"

namespace CoreStart {
namespace {

// Rows of a config table for a counted maximum; 0 (logged) when the table cannot be read.
int rowCount(const char* table) {
    // A ScriptError ends here as a count of 0, so one unreadable table does not stop the whole
    // core start.
    try {
        const auto* loaded = gamedata::GameDataLoader::get().getTable(table);
        if (loaded != nullptr && loaded->size() == 0) {
            engine::log::error("global constants: table {} has no rows; its counted maximum is 0", table);
        }
        return loaded ? static_cast<int>(loaded->size()) : 0;
    } catch (const engine::ScriptError& error) {
        engine::log::error("global constants: table {} cannot be read: {}", table, error.what());
        return 0;
    }
}

}  // namespace

// The order matters: app/public/GameDataLoader sets the loader's flags, so it must stay ahead of
// app/global/GlobaVar, which counts table rows, and of app/PushManager, which loads its table.
const std::vector<std::string>& coreModules() {
    static const std::vector<std::string> modules{
        "app/game",
        "utils",
        "app/public/PacketEnum",
        "app/network/NetInit",
        "app/data/String",
        "app/global/EventManager",
        "app/global/AsynMsgCall",
        "app/global/TimerMgr",
        "app/public/GameDataLoader",
        "app/sdkMgr/SdkMgr",
        "app/public/enum",
        "app/scene/GameScene",
        "app/ui/GameUI",
        "app/ui/CheckPageUI",
        "app/ui/CCScrollMenu",
        "app/ui/UIPageViewEx",
        "app/ui/UITableViewEx",
        "app/ui/SSPageView",
        "app/global/GlobalFun",
        "app/global/GlobaVar",
        "app/global/BitUtility",
        "app/ResLoadMgr",
        "app/module",
        "app/PushManager",
        "app/public/PYPacket",
    };
    return modules;
}

void registerCoreModules() {
    // Modules whose code is all in functions have nothing to run when they load.
    for (const char* path : {"app/game", "utils", "app/global/AsynMsgCall", "app/global/TimerMgr",
                             "app/global/BitUtility", "app/ResLoadMgr", "app/module"}) {
        // A null loader still makes the path known to the registry, so that run() can require it
        // like the others.
        ModuleRegistry::add(path, nullptr);
    }
    ModuleRegistry::add("app/network/NetInit", [] { NetInit::onModuleLoad(); });
    ModuleRegistry::add("app/global/EventManager", [] {
        // The platform is read when the module loads, so Config must be filled in before run(),
        // and EventManager's load step is skipped on iOS and Android.
        if (isDesktop(Config::get().platform)) {
            EventManager::onModuleLoad();
        }
    });
    ModuleRegistry::add("app/sdkMgr/SdkMgr", [] { SdkMgr::onModuleLoad(); });
    ModuleRegistry::add("app/global/GlobaVar",
                        [] { GlobaVar::setCountedMaxima(rowCount("vip"), rowCount("equip_duanjin")); });
    ModuleRegistry::add("app/PushManager", [] { PushManager::loadTable(); });
    // An existing registration of this path is kept, so a loader added before this call takes
    // precedence; the same holds for the config loader below.
    if (!ModuleRegistry::has("app/data/String")) {
        ModuleRegistry::add("app/data/String", [] { gamedata::loadTexts(); });
    }
    if (!ModuleRegistry::has("app/public/GameDataLoader")) {
        ModuleRegistry::add("app/public/GameDataLoader", [] {
            // The review override applies at a table's first load, so the flags go in before anything loads.
            auto& loader = gamedata::GameDataLoader::get();
            const Config& config = Config::get();
            loader.setReviewMode(config.IOSTISHEN);
            // A platform that is neither iOS nor Android counts as Desktop.
            loader.setPlatform(isIos(config.platform)       ? gamedata::DevicePlatform::IOS
                               : isAndroid(config.platform) ? gamedata::DevicePlatform::Android
                                                            : gamedata::DevicePlatform::Desktop);
            loader.init();
        });
    }
}

void run() {
    // The server's calendar zone must be in place before the modules that show dates load.
    GlobalFun::initServerTimeZone();
    // Registration has to come before the loop, which asks for the modules by path alone.
    registerCoreModules();
    for (const std::string& path : coreModules()) {
        ModuleRegistry::require(path);
    }
}

}  // namespace CoreStart
