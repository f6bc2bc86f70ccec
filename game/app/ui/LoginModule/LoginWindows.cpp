/*
 * Stateless helpers that look up the current scene or the core hooks afresh on every call, so no
 * scene pointer is kept across a scene change. Closing, finding and the visibility test go through
 * `GameScene` and check it for null first; tips, the waiting layer and the scene questions go
 * through `CoreHooks`.
 */
#include "app/ui/LoginModule/LoginModule.h"

#include "app/global/CoreHooks.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"

#include "engine/base/Log.h"
#include "engine/platform/Native.h"

namespace LoginWindows {

void close(WindowId id) {
    if (GameScene* scene = GameScene::current()) {
        scene->closeUI(id);
    }
}

std::shared_ptr<GameUI> find(WindowId id) {
    GameScene* scene = GameScene::current();
    return scene == nullptr ? nullptr : scene->getUI(id);
}

bool isVisible(WindowId id) {
    GameScene* scene = GameScene::current();
    return scene != nullptr && scene->getUiData(id).status == eUIStatus::UIS_Loaded;
}

void showTip(const std::string& text) {
    CoreHooks::get().showTips(text);
}

void showMessage(const std::string& text, UICallback onOk) {
    openWindow(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = text, .confirm = std::move(onOk)});
}

void closeWaitingLayer() {
    auto& hooks = CoreHooks::get();
    if (hooks.isWaitingLayerVisible()) {
        hooks.hideWaitingLayer();
    }
    // Outside the check on purpose: the guide restarts even when no waiting layer was showing.
    hooks.reStartGuide();
}

void showWaitingLayer() {
    CoreHooks::get().showWaitingLayer();
}

bool openWebAddress(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        engine::log::error("login road: an address that is not http or https is not opened");
        return false;
    }
    return engine::Native::get().openURL(url);
}

bool isLoginScene() {
    return CoreHooks::get().isLoginScene();
}

bool isMainScene() {
    return CoreHooks::get().isMainScene();
}

}  // namespace LoginWindows
