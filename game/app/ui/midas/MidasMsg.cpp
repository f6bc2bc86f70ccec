/*
 * Sends the two requests and passes the server's messages on to the data pool, which holds all the
 * state. Loading also ties the pool to entering the main scene, to its reset and to the shop's
 * shortcut.
 */
#include "app/ui/midas/MidasMsg.h"
#include "app/global/EVT.h"
#include "app/public/MidasPacket.h"
#include "app/ui/common/CommonServices.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/midas/MidasDataPool.h"

void sendMidasTouchPrayEvent() {
    // Naming the reply type ties the request to the answer it waits for.
    SendGamePacket(pkt::C2S_MidasTouchPray{}, awaits<pkt::S2C_MidasTouchPray>);
}

void sendMidasTouchGetBoxRewardEvent(std::uint32_t milestone) {
    SendGamePacket(pkt::C2S_MidasTouchGetBoxReward{milestone}, awaits<pkt::S2C_MidasTouchGetBoxReward>);
}

namespace {

void midasLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(
        [](const pkt::S2C_MidasTouchData& record) { MidasDataPool::get().setInfoData(record); });
    RegistScriptPacket([](const pkt::S2C_MidasTouchPray& reply) { MidasDataPool::get().receivePlay(reply); });
    RegistScriptPacket([](const pkt::S2C_MidasTouchGetBoxReward& reply) {
        MidasDataPool::get().receiveGetBoxReward(reply);
    });
    static const EventHandler enterMain([](const EventArgs&) {
        // The table is empty until this call, so it must come before the red point's rule is
        // checked.
        MidasDataPool::get().initConfigData();
        MidasMain_checkShowRedPoint();
    });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    MainSceneExit::keepForReconnect("MidasDataPool", [] { MidasDataPool::get().reset(); });
    // Opens without the lock tip; the caller learns of a locked function from the false answer.
    CommonServices::shop().openMidasShortcut = [] { return MidasDataPool::openMidasShortcut(); };
}

}  // namespace

HG_REGISTER_MODULE("app/ui/midas/MidasMsg", midasLoad);
