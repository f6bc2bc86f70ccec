/*
 * Sends the event's four requests and turns their replies into interface events. The open flag is
 * the entry point: when it is set, the top button appears and the full state is requested. Each
 * state updates the red point and is passed on to the window, and a granted claim or make-up asks
 * for the state again, so the display follows the server's figures.
 */
#include "app/ui/cumulativeCharge/CumulativeChargeMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/CumulativeSpendPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/cumulativeCharge/CumulativeCharge.h"

void SendC2S_Openflag() {
    SendGamePacket(pkt::C2S_Openflag{}, awaits<pkt::S2C_CalSpendOpen>);
}

void SendCS_Open() {
    SendGamePacket(pkt::CS_Open{}, awaits<pkt::S2C_CalSpendGoodsList>);
}

void SendCS_Supflag() {
    SendGamePacket(pkt::CS_Supflag{}, awaits<pkt::SC_Supflag>);
}

void SendCS_GetEnc() {
    SendGamePacket(pkt::CS_GetEnc{}, awaits<pkt::SC_GetEnc>);
}

// A closed event hides the top button and stops there, so no state is requested for it.
void RecvS2C_CalSpendOpen(const pkt::S2C_CalSpendOpen& reply) {
    if (reply.state == 0) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{CumulativeCharge::kTopButton, false});
        return;
    }
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{CumulativeCharge::kTopButton, true});
    SendCS_Open();
}

// Only state 1, a reward ready to claim, lights the red point; states such as 0 and 2 put it out.
void RecvS2C_CalSpendGoodsList(const pkt::S2C_CalSpendGoodsList& state) {
    if (state.getencstate == 1) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_CumulativeCharge});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_CumulativeCharge});
    }
    EventManager::sendEvent(evt::CAL_SPEND_GOODS_LIST{state});
}

void RecvSC_Supflag(const pkt::SC_Supflag& result) {
    if (result.state == 1) {
        GlobalFun::showTips(CumulativeCharge::kTextMadeUp);
        SendCS_Open();
    }
}

void RecvSC_GetEnc(const pkt::SC_GetEnc& result) {
    if (result.state == 1) {
        // Tells the window to show its rewards first, then asks for the fresh state that updates
        // its buttons.
        EventManager::sendEvent(evt::GET_ENC{result});
        SendCS_Open();
    }
}

namespace {

void cumulativeChargeLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_CalSpendOpen);
    RegistScriptPacket(RecvS2C_CalSpendGoodsList);
    RegistScriptPacket(RecvSC_Supflag);
    RegistScriptPacket(RecvSC_GetEnc);
    // Filed under a name with replace, for the open-flag query that starts the chain.
    EnterMainCall::replace("SendC2S_Openflag", SendC2S_Openflag);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/cumulativeCharge/CumulativeChargeMsg", cumulativeChargeLoad);
