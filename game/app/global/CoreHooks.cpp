#include "app/global/CoreHooks.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace CoreHooks {
namespace {

// A hook nobody installed says so once per call; the core then carries on as if the operation did nothing.
void unset(const char* name) {
    engine::log::debug("core hook {} is not installed", name);
}

Hooks defaults() {
    Hooks hooks;
    hooks.hasRunningScene = [] { return false; };
    hooks.isLoginScene = [] { return false; };
    hooks.isMainScene = [] { return false; };
    hooks.enterLoginScene = [] { unset("enterLoginScene"); };
    hooks.openDeveloperConsole = [] { unset("openDeveloperConsole"); };
    hooks.sceneBackHandling = [] { return 0; };
    hooks.showWaitingLayer = [] { unset("showWaitingLayer"); };
    hooks.isWaitingLayerVisible = [] { return false; };
    hooks.hideWaitingLayer = [] { unset("hideWaitingLayer"); };
    hooks.showTips = [](const std::string& text) { engine::log::info("tip: {}", text); };
    hooks.showMsgBox = [](int textId) { engine::log::info("message box: text {}", textId); };
    hooks.showReconnectBox = [] { engine::log::info("reconnect box"); };
    hooks.isGuideLoaded = [] { return false; };
    hooks.reStartGuide = [] { unset("reStartGuide"); };
    hooks.stopGuide = [] { unset("stopGuide"); };
    hooks.isLoginWindowShown = [] { return false; };
    hooks.closeOpeningVideoIfVisible = [] { unset("closeOpeningVideoIfVisible"); };
    hooks.showLoginWindow = [] { unset("showLoginWindow"); };
    hooks.CSSendLogin = [](const std::string&, const std::string&, int) { unset("CSSendLogin"); };
    hooks.sendLoginPacket = [](const std::string&) { unset("sendLoginPacket"); };
    hooks.sendZrkDelOrder = [] { unset("sendZrkDelOrder"); };
    hooks.clearDay7TargetMainNode = [] {};
    hooks.playerInfo = [] { return PlayerInfo{}; };
    hooks.serverTime = [] { return engine::Clock::nowSeconds(); };
    hooks.getAutoIncValueTime = [](AutoIncCounter) -> std::int64_t { return 0; };
    hooks.getAllLandLeftTime = []() -> std::optional<std::vector<std::int64_t>> { return std::nullopt; };
    return hooks;
}

}  // namespace

Hooks& get() {
    static Hooks hooks = defaults();
    return hooks;
}

void reset() {
    get() = defaults();
}

}  // namespace CoreHooks
