/*
 * Connects the pub's state to the network. The senders name the reply they wait for, and the
 * handlers set up in `onModuleLoad` write replies into `PubDataPool` and then notify the windows
 * by event. Deal and turn replies with an error code are dropped, leaving state and windows
 * untouched.
 */
#include "app/ui/mystery/pub/PubMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PubCardPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryMsg.h"
#include "app/ui/mystery/pub/PubDataPool.h"

namespace PubMsg {

void sendOpenPubEvent() {
    SendGamePacket(pkt::CS_GetPubInfo{}, awaits<pkt::SC_GetPubInfo>);
}

void sendSMJGSort() {
    MysteryMsg::sendRankInfoEvent(g_qzmztype::SMJG);
    MysteryMsg::sendNormalRankEvent(SortType::SMJGScore);
}

void sendPubDealCard() {
    SendGamePacket(pkt::CS_PubDealCard{}, awaits<pkt::SC_PubDealCard>);
}

void sendPubOpenCard(std::uint32_t pos) {
    SendGamePacket(pkt::CS_PubOpenCard{pos}, awaits<pkt::SC_PubOpenCard>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_GetPubInfo& info) {
        PubDataPool::get().setInfoData(info);
        // Follows the pool update, so listeners read the new record.
        EventManager::sendEvent(PubDataPool::kInfoEvent);
    });
    RegistScriptPacket([](const pkt::SC_PubDealCard& reply) {
        if (reply.errorcode != 0) {
            return;
        }
        PubDataPool& pool = PubDataPool::get();
        // Both counters change before `setCardInfo`, because that call sends the event on which
        // windows may ask for the next turn and deal prices.
        pool.clearOpenCout();
        pool.addDealCount();
        pool.setCardInfo(reply);
    });
    RegistScriptPacket([](const pkt::SC_PubOpenCard& reply) {
        if (reply.errorcode != 0) {
            return;
        }
        PubDataPool::get().setCardState(reply.Pos);
        // The event carries the whole reply, since the pool keeps only the card's turned state
        // from it.
        EventManager::sendEvent(evt::MYSTERY_PUBCARDOPEN{reply});
    });
    // Static, so the handler outlives this function.
    static const EventHandler enterMain([](const EventArgs&) { PubDataPool::get().startTimer(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    MainSceneExit::keepForReconnect("PubDataPool", [] { PubDataPool::get().reset(); });
}

}  // namespace PubMsg

HG_REGISTER_MODULE("app/ui/mystery/pub/PubMsg", PubMsg::onModuleLoad);
