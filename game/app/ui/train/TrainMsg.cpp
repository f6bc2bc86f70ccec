/*
 * Connects the sea trials' packets to TrainDataPool. Loading the module registers one handler per
 * reply, each passing its message to the pool, and has the pool set up its tables on ENTER_MAIN.
 * The two send functions only issue requests; their results come back through those handlers, so
 * the module must be loaded before either is used.
 */
#include "app/ui/train/TrainMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/SeaTrialsPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/train/TrainDataPool.h"

namespace TrainMsg {
namespace {

TrainDataPool& pool() {
    return TrainDataPool::get();
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::S2C_SeaTrialsBuyRecord& msg) { pool().setCountList(msg); });
    RegistScriptPacket([](const pkt::S2C_BuySeaTrialsProduct& msg) { pool().receiveBuyEvent(msg); });
    RegistScriptPacket([](const pkt::S2C_GetSeaTrialsPassRecord& msg) { pool().receiveRecordEvent(msg); });
    RegistScriptPacket(
        [](const pkt::S2C_UpdateSeaTrialPassRecord& msg) { pool().receiveGetRecordEvent(msg); });
    // Static, so the handler outlives this function.
    static const EventHandler onEnterMain([](const EventArgs&) { pool().initCfg(); });
    EventManager::registEvent(EVT::ENTER_MAIN, onEnterMain);
    // The purchases outlive leaving the main city; another account must not inherit them.
    MainSceneExit::keepForReconnect("TrainDataPool", [] { pool().reset(); });
}

HG_REGISTER_MODULE(kModule, onModuleLoad);

}  // namespace

// The id is narrowed to 32 unsigned bits, so it must lie between 0 and 4294967295.
void sendBuySeaTrialsProductEvent(std::int64_t goodId) {
    SendGamePacket(pkt::C2S_BuySeaTrialsProduct{static_cast<std::uint32_t>(goodId)},
                   awaits<pkt::S2C_BuySeaTrialsProduct>);
}

void sendGetSeaTrialsPassRecordEvent(std::int64_t stageId) {
    SendGamePacket(pkt::C2S_GetSeaTrialsPassRecord{static_cast<std::uint32_t>(stageId)},
                   awaits<pkt::S2C_GetSeaTrialsPassRecord>);
}

}  // namespace TrainMsg
