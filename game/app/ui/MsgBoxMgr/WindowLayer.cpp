/*
 * Connects the runtime core to scenes and windows through function hooks, so the core can call
 * them without knowing their classes. Loading the scene module runs install, which fills the
 * hooks; the dialog listener is registered separately. The hooks look up the current scene when
 * called, so they stay valid across scene changes.
 */
#include "app/ui/MsgBoxMgr/WindowLayer.h"

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/scene/LoginScene.h"
#include "app/scene/MainScene.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/WaitingTips.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <array>

namespace WindowLayer {
namespace {

// The scene module comes first, so the core's hooks are in place before the later modules load.
constexpr std::array<const char*, 6> kModules{"app/scene/GameScene",   "app/ui/GameUI",
                                              "app/global/GlobalFun",  "app/scene/LoginScene",
                                              "app/ui/MsgBoxMgr/Init", "app/scene/MainScene"};

// The owner of the dialog module's own listeners.
const int kDialogListenerOwner = 0;

void onShowWaitingTips(const evt::SHOW_WAITTING_TIPS& tips) {
    showWaitingTips(tips.text);
}

}  // namespace

void registerDialogListeners() {
    // The address of the constant serves as the owner key; its value is not used here.
    EventManager::registEvent(EventHandler(onShowWaitingTips), &kDialogListenerOwner);
}

void install() {
    auto& hooks = CoreHooks::get();
    hooks.hasRunningScene = [] { return GameScene::current() != nullptr; };
    hooks.isLoginScene = [] {
        // The cast gives null both without a scene and for a scene of another class, so one check
        // covers the two cases.
        const auto* scene = dynamic_cast<LoginScene*>(GameScene::current());
        return scene != nullptr && scene->isLoginScene;
    };
    hooks.isMainScene = [] {
        const GameScene* scene = GameScene::current();
        return scene != nullptr && scene->isMainScene;
    };
    hooks.enterLoginScene = [] { GameScene::create<LoginScene>()->enter(); };
#ifdef HG_DEV_TOOLS
    // A release build has no console to open; the hook stays the neutral one.
    hooks.openDeveloperConsole = [] { openWindow(eUI::UI_DEBUG); };
#endif
    hooks.sceneBackHandling = [] {
        GameScene* scene = GameScene::current();
        // Without a scene there is no back handler to ask, and 1 is the answer.
        return scene != nullptr ? scene->backButtonCallback() : 1;
    };
    hooks.showWaitingLayer = [] { openWindow(eUI::UI_WAITINGLAYER); };
    hooks.isWaitingLayerVisible = [] { return GlobalFun::isUiVisible(eUI::UI_WAITINGLAYER); };
    // Does nothing without a current scene.
    hooks.hideWaitingLayer = [] {
        if (GameScene* scene = GameScene::current()) {
            scene->hideUI(eUI::UI_WAITINGLAYER);
        }
    };
    hooks.showTips = [](const std::string& text) { GlobalFun::showErroTips(text); };
    hooks.showMsgBox = [](int textId) {
        // Only the text is set, so kind keeps its default 1: one confirm button, with no callback
        // behind it.
        openWindow(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = GlobalFun::getConsStr(textId)});
    };
    hooks.showReconnectBox = [] { openWindow(eUI::UI_CommonReconnectMsgBox); };
}

void loadModules() {
    for (const char* path : kModules) {
        ModuleRegistry::require(path);
    }
}

}  // namespace WindowLayer

HG_REGISTER_MODULE("app/scene/GameScene", [] { WindowLayer::install(); });
// An empty loader makes the path known to the registry with nothing to run.
HG_REGISTER_MODULE("app/global/GlobalFun", ModuleRegistry::Loader());
HG_REGISTER_MODULE("app/scene/LoginScene", ModuleRegistry::Loader());
HG_REGISTER_MODULE("app/scene/MainScene", ModuleRegistry::Loader());
