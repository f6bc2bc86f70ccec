#include "app/scene/LoginScene.h"

#include "app/ResLoadMgr.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Sounds.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "config/Config.h"

void LoginScene::init(const UIArgs&) {
    auto layer = engine::Node::create();
    layer->setName("loginTopLayer");
    // Above the other three, as on the main scene: tips, message boxes and the waiting layer must cover the
    // login windows.
    addChild(layer, 4);
    topLayer = layer;
}

void LoginScene::enter(bool push) {
    GameScene::enter(push);
    isLoginScene = true;
    openWindow(eUI::UI_LOGIN);
    // The return to login sets curSwitchUser; only the first entry of a run shows the announcement.
    if (!SdkMgr::state().curSwitchUser) {
        if (!Config::get().IOSTISHEN) {
            openWindow(eUI::UI_LoginGongGao);
        } else {
            ResLoadMgr::start();
            EventManager::sendEvent(EVT::LOGINSDK);
        }
    }
    GlobalFun::PlayMusic(101, true);
}
