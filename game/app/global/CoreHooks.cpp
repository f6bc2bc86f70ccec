#include "app/global/CoreHooks.h"

#include "app/global/PortSetMaker.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace CoreHooks {

// A hook nobody installed is a forgotten wire-up: each call says so as an error, and the core carries on as
// if the operation did nothing. The questions whose neutral answer is the usual state before the layers load
// answer it silently.
void Hooks::defaults() {
    hookbag::quiet(hasRunningScene, isLoginScene, isMainScene, sceneBackHandling, isWaitingLayerVisible,
                   isGuideLoaded, isLoginWindowShown, awaitsGameLogin, playerInfo, getAutoIncValueTime,
                   getAllLandLeftTime, privilegeReadyAt, seniorBadgeReadyAt, heartMethodReadyAt, listedServer,
                   latestChapterId, latestCheckpointId, isPassChapter);
    showTips = [](const std::string& text) { engine::log::info("tip: {}", text); };
    showMsgBox = [](int textId) { engine::log::info("message box: text {}", textId); };
    showReconnectBox = [] { engine::log::info("reconnect box"); };
    serverTime = [] { return engine::Clock::nowSeconds(); };
}

HG_PORT_SET(Hooks, get, "core hook");

void reset() {
    get().reset();
}

std::vector<std::string> neutralHooks() {
    std::vector<std::string> names = get().neutral();
#ifndef HG_DEV_TOOLS
    // Only a build with the developer tools has a console to install.
    std::erase(names, "openDeveloperConsole");
#endif
    return names;
}

}  // namespace CoreHooks
