/*
 * Ties the first-recharge pool to the network and the game's life cycle. Module load routes the
 * pushed record into the pool, has the pool show its red point on entering the main scene, and
 * registers the pool's reset with the main scene's exit. A claim only sends a packet and leaves
 * the pool as it is.
 */
#include "app/ui/firstRecharge/FirstRechargeMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/FirstRechargePacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/firstRecharge/FirstRechargeDataPool.h"

namespace FirstRechargeMsg {

void sendFRGetRewardEvent(const std::string& goodsName) {
    SendGamePacket(pkt::CS_ShouChongGetEnc{.mcode = SdkMgr::getSubChannelId(), .goodsname = goodsName});
}

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(
        [](const pkt::SC_ShouChongData& record) { FirstRechargeDataPool::get().setInfoData(record); });
    // Static, so the handler outlives this call and still exists when the event fires.
    static const EventHandler enterMain(
        [](const EventArgs&) { FirstRechargeDataPool::get().showRedPoint(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    MainSceneExit::keepForReconnect("FirstRechargeDataPool", [] { FirstRechargeDataPool::get().reset(); });
}

}  // namespace FirstRechargeMsg

HG_REGISTER_MODULE("app/ui/firstRecharge/FirstRechargeMsg", FirstRechargeMsg::onModuleLoad);
