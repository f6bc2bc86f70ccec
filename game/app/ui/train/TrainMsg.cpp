#include "app/ui/train/TrainMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/DupPacket.h"
#include "app/public/PacketEnum.h"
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
    static const EventHandler onEnterMain([](const EventArgs&) { pool().initCfg(); });
    EventManager::registEvent(EVT::ENTER_MAIN, onEnterMain);
    // The purchases outlive leaving the main city; another account must not inherit them.
    MainSceneExit::keepForReconnect("TrainDataPool", [] { pool().reset(); });
}

[[maybe_unused]] const bool kRegistered = [] {
    ModuleRegistry::add(kModule, onModuleLoad);
    return true;
}();

}  // namespace

void sendBuySeaTrialsProductEvent(std::int64_t goodId) {
    pkt::C2S_BuySeaTrialsProduct msg;
    msg.ProductID = static_cast<std::uint32_t>(goodId);
    SendGamePacket(msg, awaits<pkt::S2C_BuySeaTrialsProduct>);
}

void sendGetSeaTrialsPassRecordEvent(std::int64_t stageId) {
    pkt::C2S_GetSeaTrialsPassRecord msg;
    msg.CheckPointID = static_cast<std::uint32_t>(stageId);
    SendGamePacket(msg, awaits<pkt::S2C_GetSeaTrialsPassRecord>);
}

}  // namespace TrainMsg
