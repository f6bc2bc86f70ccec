/*
 * Lets the player choose between the login scene and a new connection. Either answer first sends
 * the two stop-timer events; return then also logs out of the SDK, stops the guide and clears the
 * recruiting state, while reconnect goes through LoginMgr's flags.
 */
#include "app/ui/MsgBoxMgr/CommonReconnectMsBox.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/LoginMgr.h"
#include "app/network/NetInit.h"
#include "app/scene/SceneServices.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UIFactory.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(CommonReconnectMsBox);

void CommonReconnectMsBox::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void CommonReconnectMsBox::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* desc = binder.need<engine::ui::Text>("//Label_desc");
    // Without a text the label keeps the wording of the layout.
    if (args_.text) {
        desc->setString(*args_.text);
    }
    binder.onClick("//Button_return", [this] { onReturn(); });
    binder.onClick("//Button_reconnect", [this] { onReconnect(); });
    // The layout's timeline (frames 0 to 25) has nothing to play in the headless engine.
    SceneServices::get().pauseGuide();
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
    // Stays true only until the connection callback clears it, just before the login is sent
    // again.
    LoginMgr::get().isLoginServer = true;
    // Captures nothing of the box, since close() below runs without waiting for the connection.
    ConnectGameServer([] {
        LoginMgr& login = LoginMgr::get();
        login.isLoginServer = false;
        login.reConnect = true;
        SceneServices::get().resendGameLogin();
    });
    close();
}
