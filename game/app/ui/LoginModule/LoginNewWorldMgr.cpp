/*
 * Turns two login-phase events into window actions and keeps nothing between them. The coming-back
 * window is looked up afresh for each conversion reply, so the outcome depends on whether it is
 * open at that moment.
 */
#include "app/ui/LoginModule/LoginNewWorldMgr.h"

#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginNewWorldComingBackUI.h"
#include "app/ui/LoginModule/LoginPack.h"

LoginNewWorldMgr& LoginNewWorldMgr::getInstance() {
    // kept across resets: no state: routes two messages
    static LoginNewWorldMgr instance;
    return instance;
}

// Handlers are bound to this, which stays valid because the instance is a function-local static.
void LoginNewWorldMgr::registerEvents() {
    EventManager::registEvent(EventHandler::member<&LoginNewWorldMgr::onConvertReply>(), this);
    EventManager::registEvent(EventHandler::member<&LoginNewWorldMgr::onCodeAndKey>(), this);
}

void LoginNewWorldMgr::onConvertReply(const evt::RECV_NEWWORLDSUMMONING_WELCOME& converted) {
    const pkt::SC_Convert& reply = converted.reply;
    auto window = std::dynamic_pointer_cast<LoginNewWorldComingBackUI>(
        LoginWindows::find(eUI::UI_LOGINNEWWORLDCOMINGBACKUI));
    // The waiting panel goes down for success and failure alike, before the result is judged.
    if (window) {
        window->hideWaitingPanel();
    }
    // Success without an open window does nothing; a failure without one opens it, with no tip.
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

void LoginNewWorldMgr::onCodeAndKey(const evt::RECV_NEWWORLDSUMMONING_IVAITING& codes) {
    openWindow(eUI::UI_LOGINNEWWORLDSUMMONINGUI, LoginNewWorldSummoningUI::Args{.message = codes.reply});
}
