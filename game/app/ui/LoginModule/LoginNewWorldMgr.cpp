#include "app/ui/LoginModule/LoginNewWorldMgr.h"

#include "app/global/EventManager.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/scene/GameScene.h"
#include "app/ui/LoginModule/LoginNewWorldComingBackUI.h"
#include "app/ui/LoginModule/LoginPack.h"
#include "app/ui/LoginModule/LoginWindows.h"

LoginNewWorldMgr& LoginNewWorldMgr::getInstance() {
    static LoginNewWorldMgr instance;
    return instance;
}

void LoginNewWorldMgr::registerEvents() {
    EventManager::registEvent(EVT::RECV_NEWWORLDSUMMONING_WELCOME,
                              EventHandler::member<&LoginNewWorldMgr::onConvertReply>(), this);
    EventManager::registEvent(EVT::RECV_NEWWORLDSUMMONING_IVAITING,
                              EventHandler::member<&LoginNewWorldMgr::onCodeAndKey>(), this);
}

void LoginNewWorldMgr::onConvertReply(const EventArgs& args) {
    const auto reply = args.get<pkt::SC_Convert>(0);
    auto window = std::dynamic_pointer_cast<LoginNewWorldComingBackUI>(
        LoginWindows::find(eUI::UI_LOGINNEWWORLDCOMINGBACKUI));
    if (window) {
        window->hideWaitingPanel();
    }
    if (reply.err == 0) {
        if (window) {
            window->close();
            LoginWindows::showTip(reply.msg);
        }
        return;
    }
    if (window) {
        LoginWindows::showTip(reply.msg);
    } else {
        openWindow(eUI::UI_LOGINNEWWORLDCOMINGBACKUI);
    }
}

void LoginNewWorldMgr::onCodeAndKey(const EventArgs& args) {
    openWindow(eUI::UI_LOGINNEWWORLDSUMMONINGUI,
               LoginNewWorldSummoningUI::Args{.message = args.get<pkt::SC_SendCodeAndKey>(0)});
}
