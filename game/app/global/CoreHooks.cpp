#include "app/global/CoreHooks.h"

#include "app/global/HookDefaults.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace CoreHooks {
namespace {

// A hook nobody installed is a forgotten wire-up: each call says so as an error, and the core carries on as
// if the operation did nothing.
void unset(const char* name) {
    engine::log::error("core hook {} is not installed", name);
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
    hooks.privilegeReadyAt = [](std::int64_t) { return false; };
    hooks.seniorBadgeReadyAt = [](std::int64_t) { return false; };
    hooks.heartMethodReadyAt = [](std::int64_t) { return false; };
    hooks.storePurse = [](std::int64_t) { unset("storePurse"); };
    hooks.listedServer = [](int) -> std::optional<std::pair<int, std::string>> { return std::nullopt; };
    hooks.latestChapterId = [](std::int64_t) -> std::int64_t { return 0; };
    hooks.latestCheckpointId = [](std::int64_t) -> std::int64_t { return 0; };
    hooks.isPassChapter = [](std::int64_t, int) { return false; };
    hooks.openChapterStory = [](std::int64_t) { unset("openChapterStory"); };
    hooks.showHiddenWeaponInfo = [](std::int64_t, bool) { unset("showHiddenWeaponInfo"); };
    hooks.showSoulWeaponInfo = [](std::int64_t, bool) { unset("showSoulWeaponInfo"); };
    hooks.openMarket = [](int, int) { unset("openMarket"); };
    hooks.openLand = [](int) { unset("openLand"); };
    hooks.openPrivateChat = [](const std::string&) { unset("openPrivateChat"); };
    hooks.lineupDressId = [] {
        unset("lineupDressId");
        return std::int64_t{0};
    };
    hooks.strengthenMasterBonus = [](int, std::int64_t) {
        unset("strengthenMasterBonus");
        return gamedata::AttrMap{};
    };
    hooks.hiddenWeaponFace = [](std::int64_t) {
        unset("hiddenWeaponFace");
        return HiddenWeaponFace{};
    };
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
    const Hooks fresh = defaults();
    const Hooks& current = get();
    std::vector<std::string> names;
    HG_NEUTRAL_HOOK(names, current, fresh, hasRunningScene);
    HG_NEUTRAL_HOOK(names, current, fresh, isLoginScene);
    HG_NEUTRAL_HOOK(names, current, fresh, isMainScene);
    HG_NEUTRAL_HOOK(names, current, fresh, enterLoginScene);
#ifdef HG_DEV_TOOLS
    // Only a build with the developer tools has a console to install.
    HG_NEUTRAL_HOOK(names, current, fresh, openDeveloperConsole);
#endif
    HG_NEUTRAL_HOOK(names, current, fresh, sceneBackHandling);
    HG_NEUTRAL_HOOK(names, current, fresh, showWaitingLayer);
    HG_NEUTRAL_HOOK(names, current, fresh, isWaitingLayerVisible);
    HG_NEUTRAL_HOOK(names, current, fresh, hideWaitingLayer);
    HG_NEUTRAL_HOOK(names, current, fresh, showTips);
    HG_NEUTRAL_HOOK(names, current, fresh, showMsgBox);
    HG_NEUTRAL_HOOK(names, current, fresh, showReconnectBox);
    HG_NEUTRAL_HOOK(names, current, fresh, isGuideLoaded);
    HG_NEUTRAL_HOOK(names, current, fresh, reStartGuide);
    HG_NEUTRAL_HOOK(names, current, fresh, stopGuide);
    HG_NEUTRAL_HOOK(names, current, fresh, isLoginWindowShown);
    HG_NEUTRAL_HOOK(names, current, fresh, closeOpeningVideoIfVisible);
    HG_NEUTRAL_HOOK(names, current, fresh, showLoginWindow);
    HG_NEUTRAL_HOOK(names, current, fresh, CSSendLogin);
    HG_NEUTRAL_HOOK(names, current, fresh, sendLoginPacket);
    HG_NEUTRAL_HOOK(names, current, fresh, sendZrkDelOrder);
    HG_NEUTRAL_HOOK(names, current, fresh, clearDay7TargetMainNode);
    HG_NEUTRAL_HOOK(names, current, fresh, playerInfo);
    HG_NEUTRAL_HOOK(names, current, fresh, serverTime);
    HG_NEUTRAL_HOOK(names, current, fresh, getAutoIncValueTime);
    HG_NEUTRAL_HOOK(names, current, fresh, getAllLandLeftTime);
    HG_NEUTRAL_HOOK(names, current, fresh, privilegeReadyAt);
    HG_NEUTRAL_HOOK(names, current, fresh, seniorBadgeReadyAt);
    HG_NEUTRAL_HOOK(names, current, fresh, heartMethodReadyAt);
    HG_NEUTRAL_HOOK(names, current, fresh, storePurse);
    HG_NEUTRAL_HOOK(names, current, fresh, listedServer);
    HG_NEUTRAL_HOOK(names, current, fresh, latestChapterId);
    HG_NEUTRAL_HOOK(names, current, fresh, latestCheckpointId);
    HG_NEUTRAL_HOOK(names, current, fresh, isPassChapter);
    HG_NEUTRAL_HOOK(names, current, fresh, openChapterStory);
    HG_NEUTRAL_HOOK(names, current, fresh, showHiddenWeaponInfo);
    HG_NEUTRAL_HOOK(names, current, fresh, showSoulWeaponInfo);
    HG_NEUTRAL_HOOK(names, current, fresh, openMarket);
    HG_NEUTRAL_HOOK(names, current, fresh, openLand);
    HG_NEUTRAL_HOOK(names, current, fresh, openPrivateChat);
    HG_NEUTRAL_HOOK(names, current, fresh, lineupDressId);
    HG_NEUTRAL_HOOK(names, current, fresh, strengthenMasterBonus);
    HG_NEUTRAL_HOOK(names, current, fresh, hiddenWeaponFace);
    return names;
}

}  // namespace CoreHooks
