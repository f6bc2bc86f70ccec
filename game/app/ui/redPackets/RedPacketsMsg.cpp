/*
 * Carries red-packet traffic both ways: four small senders wrap their argument in a request and
 * name the reply type they wait for, while the module's load hands incoming messages to
 * RedPacketsDataPool. The handlers keep no state of their own, so the pool is where the windows
 * find the results. The same load also ties the pool to the main scene: entering it starts the
 * timer and checks the button, and leaving it clears the open record.
 */
#include "app/ui/redPackets/RedPacketsMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/RedPacketPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"

namespace RedPacketsMsg {

void sendGetRedPacketsEvent(const std::string& uuid) {
    SendGamePacket(pkt::C2S_ReceiveRedPacket{uuid}, awaits<pkt::S2C_ReceiveRedPacket>);
}

void sendGetRedChargeRewardEvent(std::uint32_t defineId) {
    SendGamePacket(pkt::C2S_GetRedPacketChargeReward{defineId}, awaits<pkt::S2C_GetRedPacketChargeReward>);
}

void sendGiveOutRedPacketEvent(const std::string& uuid) {
    SendGamePacket(pkt::C2S_GiveOutRedPacket{uuid}, awaits<pkt::S2C_GiveOutRedPacket>);
}

// The enum travels as its index. Unlike the other three replies, SC_GetSortData is not among the
// handlers registered at module load below.
void sendGetSortDataEvent(SortType type) {
    SendGamePacket(pkt::CS_GetSortData{toIndex(type)}, awaits<pkt::SC_GetSortData>);
}

void onModuleLoad() {
    namespace pool = RedPacketsDataPool;
    using ScriptPacketManager::RegistScriptPacket;
    // Nothing but the lambda is passed, so its parameter type decides which message it receives;
    // changing that type moves the handler to another message.
    RegistScriptPacket([](const pkt::S2C_SendRedPacketInfo& msg) { pool::setInfoData(msg); });
    RegistScriptPacket([](const pkt::S2C_UpdateRedPacketOpenState& msg) { pool::setOpenState(msg); });
    RegistScriptPacket([](const pkt::S2C_UpdateRedPacketChargeValue& msg) { pool::updateChargeValue(msg); });
    RegistScriptPacket([](const pkt::S2C_UpdateRedPacketBest& msg) { pool::updateBest(msg); });
    RegistScriptPacket([](const pkt::S2C_UpdateRedPacketTriggerItem& msg) { pool::updateTriggerItem(msg); });
    RegistScriptPacket([](const pkt::S2C_GiveOutRedPacket& msg) { pool::updateRedPacket(msg); });
    RegistScriptPacket([](const pkt::S2C_ReceiveRedPacket& msg) { pool::receiveRedPacket(msg); });
    RegistScriptPacket([](const pkt::S2C_GetRedPacketChargeReward& msg) { pool::receiveChargeReward(msg); });
    // Static, as is enterMain below, so the handler object lasts beyond this function.
    static const EventHandler clear([](const EventArgs&) { pool::clearRedPackets(); });
    EventManager::registEvent(EVT::REDPACKETS_CLEARREDPACKETS, clear);
    // Every entry arms a fresh ticker: the exit drops every timer, and one ends after its life.
    static const EventHandler enterMain([](const EventArgs&) {
        pool::startTimer();
        pool::checkRedBtnState();
    });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    // The record goes with the falling-packet overlay, which the exit removes; the cooldown stays.
    MainSceneExit::join(MainSceneExit::Step::ActivityPages, "RedPacketsRecord",
                        [] { pool::setIsOpen(false); });
    MainSceneExit::keepForReconnect("RedPacketsDataPool", [] { pool::reset(); });
}

}  // namespace RedPacketsMsg

HG_REGISTER_MODULE("app/ui/redPackets/RedPacketsMsg", RedPacketsMsg::onModuleLoad);
