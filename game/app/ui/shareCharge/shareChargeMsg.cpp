/*
 * Carries the shared recharge's traffic: each request names the reply it awaits, state and ranking
 * replies go into shareChargeDataPool, and a claim's reply becomes an event for the window. The
 * handlers are registered when the module loads, not when the window opens.
 */
#include "app/ui/shareCharge/shareChargeMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/ShareChargePacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/shareCharge/shareChargeDataPool.h"
#include "app/ui/shareCharge/shareChargeEvents.h"

void send_CS_ShareCharge(bool open) {
    if (open) {
        // Noted before the request goes out, so the pool already knows of the wish when the reply
        // comes.
        shareChargeDataPool::get().wantWindow();
    }
    SendGamePacket(pkt::CS_ShareCharge{}, awaits<pkt::SC_ShareCharge>);
}

void send_CS_ShareChargeOperate(std::uint32_t index) {
    SendGamePacket(pkt::CS_ShareChargeOperate{index}, awaits<pkt::SC_ShareChargeOperate>);
}

void send_CS_ShareChargeRank() {
    SendGamePacket(pkt::CS_ShareChargeRank{}, awaits<pkt::SC_ShareChargeRank>);
}

namespace {

void Recv_SC_ShareCharge(const pkt::SC_ShareCharge& msg) {
    shareChargeDataPool::get().getShareData(msg);
}

// Passes on success or refusal and no row; the window remembers which row it asked for.
void Recv_SC_ShareChargeOperate(const pkt::SC_ShareChargeOperate& msg) {
    // A refusal opens the window's claim lock as well, or no tier could be claimed until it is reopened.
    EventManager::sendEvent(msg.errorcode == 0 ? EVT::SHARECHARE_GETBACK : EVT::SHARECHARE_REFUSED);
}

void Recv_SC_ShareChargeRank(const pkt::SC_ShareChargeRank& msg) {
    shareChargeDataPool::get().getRankData(msg);
}

void loadShareCharge() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_ShareCharge);
    RegistScriptPacket(Recv_SC_ShareChargeOperate);
    RegistScriptPacket(Recv_SC_ShareChargeRank);
    // Static, so the handler outlives this function and stays valid for later day changes.
    static const EventHandler newDay([](const EventArgs&) { send_CS_ShareCharge(false); });
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, newDay);
    MainSceneExit::keepForReconnect("shareChargeDataPool", [] { shareChargeDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/shareCharge/shareChargeMsg", loadShareCharge);
