/*
 * Sends the recycling requests and routes their replies. Each request names the reply type it
 * waits for, and `onModuleLoad` registers the handlers that take those replies. The preview and
 * confirm replies go straight into `RecycleData`, while an accepted wing-gem decompose skips it
 * and goes out as an event.
 */
#include "app/ui/recuperation/RecycleMsg.h"

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/RecyclePacket.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/recuperation/RecycleData.h"

#include "engine/base/Log.h"

namespace RecycleMsg {
namespace {

void RecvSC_Recycle(const pkt::SC_Recycle& msg) {
    RecycleData::parse(msg.recycletype, msg.recyclelist, msg.guidlist);
}

void RecvSC_RecycleOk(const pkt::SC_RecycleOk& msg) {
    RecycleData::parseOK(msg);
}

// A non-zero error code is only logged: no event goes out, so listeners learn nothing of a
// refusal.
void RecvSC_WingGemFenJie(const pkt::SC_WingGemFenJie& msg) {
    if (msg.errorcode != 0) {
        engine::log::info("RecycleMsg: wing-gem decompose refused, error code {}", msg.errorcode);
        return;
    }
    EventManager::sendEvent(evt::HUISHOU_CS_OPERATOR_COMPLETE{evt::RecycleCompletionFirst{msg.recyclelist},
                                                              std::nullopt, std::nullopt});
}

}  // namespace

// The kind travels as one byte, so it must lie in 0 to 255; 300 would arrive as 44.
void SendCS_Recycle(int kind, const std::vector<std::string>& uuids) {
    SendGamePacket(pkt::CS_Recycle{static_cast<std::uint8_t>(kind), uuids}, awaits<pkt::SC_Recycle>);
}

void SendCS_RecycleConfirm(int kind, const std::vector<std::string>& uuids) {
    SendGamePacket(pkt::CS_RecycleConfirm{static_cast<std::uint8_t>(kind), uuids}, awaits<pkt::SC_RecycleOk>);
}

void SendCS_WingGemFenJie(int kind, const std::vector<std::uint32_t>& idlist) {
    SendGamePacket(pkt::CS_WingGemFenJie{static_cast<std::uint8_t>(kind), idlist},
                   awaits<pkt::SC_WingGemFenJie>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_Recycle);
    RegistScriptPacket(RecvSC_RecycleOk);
    RegistScriptPacket(RecvSC_WingGemFenJie);
}

}  // namespace RecycleMsg
