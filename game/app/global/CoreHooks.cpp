#include "app/global/CoreHooks.h"

#include "app/global/HookBag.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace CoreHooks {
namespace {

constexpr auto kFields = HG_HOOK_FIELDS(
    Hooks, hasRunningScene, isLoginScene, isMainScene, enterLoginScene, openDeveloperConsole,
    sceneBackHandling, showWaitingLayer, isWaitingLayerVisible, hideWaitingLayer, showTips, showMsgBox,
    showReconnectBox, isGuideLoaded, reStartGuide, stopGuide, isLoginWindowShown, closeOpeningVideoIfVisible,
    showLoginWindow, CSSendLogin, sendLoginPacket, sendZrkDelOrder, clearDay7TargetMainNode, playerInfo,
    serverTime, getAutoIncValueTime, getAllLandLeftTime, privilegeReadyAt, seniorBadgeReadyAt,
    heartMethodReadyAt, storePurse, listedServer, latestChapterId, latestCheckpointId, isPassChapter,
    openChapterStory, showHiddenWeaponInfo, showSoulWeaponInfo, openMarket, openLand, openPrivateChat,
    lineupDressId, strengthenMasterBonus, hiddenWeaponFace);

// A hook nobody installed is a forgotten wire-up: each call says so as an error, and the core carries on as
// if the operation did nothing. The questions whose neutral answer is the usual state before the layers load
// answer it silently.
Hooks defaults() {
    Hooks hooks = kFields.unset({"core hook"});
    hookbag::quiet(hooks.hasRunningScene, hooks.isLoginScene, hooks.isMainScene, hooks.sceneBackHandling,
                   hooks.isWaitingLayerVisible, hooks.isGuideLoaded, hooks.isLoginWindowShown,
                   hooks.clearDay7TargetMainNode, hooks.playerInfo, hooks.getAutoIncValueTime,
                   hooks.getAllLandLeftTime, hooks.privilegeReadyAt, hooks.seniorBadgeReadyAt,
                   hooks.heartMethodReadyAt, hooks.listedServer, hooks.latestChapterId,
                   hooks.latestCheckpointId, hooks.isPassChapter);
    hooks.showTips = [](const std::string& text) { engine::log::info("tip: {}", text); };
    hooks.showMsgBox = [](int textId) { engine::log::info("message box: text {}", textId); };
    hooks.showReconnectBox = [] { engine::log::info("reconnect box"); };
    hooks.serverTime = [] { return engine::Clock::nowSeconds(); };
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

std::vector<std::string> neutralHooks() {
    std::vector<std::string> names = kFields.neutral(get(), defaults());
#ifndef HG_DEV_TOOLS
    // Only a build with the developer tools has a console to install.
    std::erase(names, "openDeveloperConsole");
#endif
    return names;
}

}  // namespace CoreHooks
