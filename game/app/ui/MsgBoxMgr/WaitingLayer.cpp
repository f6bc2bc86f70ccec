#include "app/ui/MsgBoxMgr/WaitingLayer.h"

#include "app/network/NetInit.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "config/Config.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

HG_REGISTER_WINDOW(WaitingLayer);

void WaitingLayer::init(const UIArgs& args) {
    NoReconnect = readArgs<Args>(args).noReconnect;
}

void WaitingLayer::build() {
    widgets_ = Widgets{.root = bindLayout(kLayout).root()};
}

void WaitingLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The first showing keeps the constructor's flag; later ones take the flag of their own request (none
    // when a covering window goes or a child hides).
    if (shown_) {
        NoReconnect = readArgs<Args>(args).noReconnect;
    }
    shown_ = true;
    updateData();
    SceneServices::get().pauseGuide();
}

void WaitingLayer::updateData() {
    // A raise adds its time-out beside the running one; the earlier end hides the layer, which stops both.
    if (NoReconnect) {
        return;
    }
    widgets_->root->runAction(engine::Sequence::create(engine::DelayTime::create(kTimeoutSeconds),
                                                       engine::CallFunc::create([this] { runOver(); })));
}

void WaitingLayer::onHide() {
    widgets_->root->stopAllActions();
}

void WaitingLayer::runOver() {
    hide();
    if (Config::get().platform == engine::TargetPlatform::Windows && getTargetRetCmd() != 0) {
        engine::log::info("TargetRetCmd = {}", getTargetRetCmd());
    }
    GameScene* scene = GameScene::current();
    if (scene == nullptr || NoReconnect) {
        return;
    }
    if (scene->isMainScene) {
        showUI(eUI::UI_CommonReconnectMsgBox);
    } else if (getTargetRetCmd() != 0) {
        // A login-road request without its answer: without this the player waits on a silent connection.
        NetInit::abandonStalledConnection();
    }
}
