/*
 * Sends the event's two requests and passes each reply on as events, so the handlers never touch
 * the window directly. The module load function ties the handlers to their packets.
 */
#include "app/ui/FirstTitle/FirstTitleMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/FirstTitlePacket.h"
#include "app/ui/FirstTitle/FirstTitleMainUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"

void SendTheFirstCharge() {
    SendGamePacket(pkt::CS_TheFirstCharge{}, awaits<pkt::SC_TheFirstCharge>);
}

void RecvSC_TheFirstCharge(const pkt::SC_TheFirstCharge& reply) {
    // The button follows openflag alone, while the red point below follows state, so the two can
    // differ.
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{FirstTitleMainUI::kTopButton, reply.openflag == 1});
    EventManager::sendEvent(evt::FIRSTTITLE_REFRESH{reply});
    // State 1 is the value for which the window shows its claim button; any other reply clears the
    // red point.
    if (reply.state == 1) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_FirstTitleMainUI});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_FirstTitleMainUI});
    }
}

void SendCS_FirstChargeLingQu() {
    SendGamePacket(pkt::CS_FirstChargeLingQu{}, awaits<pkt::SC_FirstChargeLingQu>);
}

void RecvSC_FirstChargeLingQu(const pkt::SC_FirstChargeLingQu& reply) {
    EventManager::sendEvent(evt::FIRSTTITLE_GET{reply});
}

namespace {

void firstTitleLoad() {
    ScriptPacketManager::RegistScriptPacket(RecvSC_TheFirstCharge);
    ScriptPacketManager::RegistScriptPacket(RecvSC_FirstChargeLingQu);
    // Stored under a name, so the state request can also be made without the window being opened.
    EnterMainCall::replace("SendTheFirstCharge", SendTheFirstCharge);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/FirstTitle/FirstTitleMsg", firstTitleLoad);
