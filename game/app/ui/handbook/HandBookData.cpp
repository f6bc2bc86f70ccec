/*
 * Passes the atlas messages on to the atlas store: each handler hands its reply to
 * `g_getNewHandBookData()`, and a granted claim also sends HANDBOOK_REWARD_CLAIMED.
 * `QueryRecordData` asks for the records of one kind and names the reply type it awaits. The
 * handlers get messages only after `onModuleLoad` has registered them, which the registration at
 * the bottom arranges.
 */
#include "app/ui/handbook/HandBookData.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/HandBookPacket.h"
#include "app/ui/handbook/HandBookEvents.h"
#include "app/ui/handbook/NewHandBookData.h"

#include "engine/base/Log.h"

namespace HandBookData {
namespace {

void RecvS2C_GetHandBookData(const pkt::S2C_GetHandBookData& msg) {
    g_getNewHandBookData().RecvRecordData(msg.Type, msg.Record);
}

void RecvS2C_HandBookPartnerRewardData(const pkt::S2C_HandBookPartnerRewardData& msg) {
    g_getNewHandBookData().setRewardInfo(msg.Record);
}

// A refused claim changes nothing; the waiting layer closes because the reply came.
void RecvS2C_GetHandBookPartnerReward(const pkt::S2C_GetHandBookPartnerReward& msg) {
    if (!msg.Sucess) {
        engine::log::info("atlas reward of camp {} quality {} refused", msg.Faction, msg.Color);
        return;
    }
    // The store takes the claim before the event goes out, so a listener that reads it finds the
    // new state.
    g_getNewHandBookData().sycnRewardInfo(msg);
    EventManager::sendEvent(evt::HANDBOOK_REWARD_CLAIMED{msg.Faction, msg.Color});
}

}  // namespace

void QueryRecordData(std::uint32_t kind) {
    SendGamePacket(pkt::C2S_GetHandBookData{kind}, awaits<pkt::S2C_GetHandBookData>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_GetHandBookData);
    RegistScriptPacket(RecvS2C_HandBookPartnerRewardData);
    RegistScriptPacket(RecvS2C_GetHandBookPartnerReward);
}

}  // namespace HandBookData

HG_REGISTER_MODULE("app/ui/handbook/HandBookData", HandBookData::onModuleLoad);
