#include "app/ui/MsgBoxMgr/CommonReconnectMsBox.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/network/LoginMgr.h"
#include "app/network/NetInit.h"
#include "app/scene/SceneServices.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(CommonReconnectMsBox);

void CommonReconnectMsBox::init(const UIArgs& args) {
    if (args.has(0)) {
        text_ = args.get<std::string>(0);
    }
}

void CommonReconnectMsBox::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    if (auto* label = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_desc"); label && text_) {
        label->setString(*text_);
    }
    // The layout's timeline (frames 0 to 25) has nothing to play in the headless engine.
    SceneServices::get().pauseGuide();
    GlobalFun::BindClickEvent(root.get(), "//Button_return", [this] { onReturn(); });
    GlobalFun::BindClickEvent(root.get(), "//Button_reconnect", [this] { onReconnect(); });
}

void CommonReconnectMsBox::onReturn() {
    EventManager::sendEvent(EVT::ZHUWEI_STOP_TIMERS);
    EventManager::sendEvent(EVT::ZHUWEI_STOP_TIMERS_Pop);
    goToLogin();
    SdkMgr::LoginOut();
    CoreHooks::get().stopGuide();
    SceneServices::get().clearRecruiting();
}

void CommonReconnectMsBox::onReconnect() {
    EventManager::sendEvent(EVT::ZHUWEI_STOP_TIMERS);
    EventManager::sendEvent(EVT::ZHUWEI_STOP_TIMERS_Pop);
    LoginMgr::get().isLoginServer = true;
    ConnectGameServer([] {
        LoginMgr& login = LoginMgr::get();
        login.isLoginServer = false;
        login.reConnect = true;
        SceneServices::get().resendGameLogin();
    });
    close();
}
