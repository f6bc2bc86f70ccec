/*
 * Sends the ranking and claim requests the mystery games share and, once the module has loaded,
 * passes the replies on. A ranking reply is matched to its game by the type or index it carries,
 * so no pending request is remembered here, while a claim reply goes to the shared
 * MysteryDataPool.
 */
#include "app/ui/mystery/MysteryMsg.h"

#include "app/ModuleRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/MysteryPacket.h"
#include "app/public/MysterySortPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryGame.h"

namespace MysteryMsg {

void sendRankInfoEvent(g_qzmztype type) {
    SendGamePacket(pkt::CS_WanFaSortData{static_cast<std::uint8_t>(type)}, awaits<pkt::SC_WanFaSortData>);
}

void sendNormalRankEvent(SortType kind) {
    SendGamePacket(pkt::CS_GetSortData{toIndex(kind)}, awaits<pkt::SC_GetSortData>);
}

void sendEncGetEvent(g_qzmztype type) {
    SendGamePacket(pkt::CS_VTMZ_GetEnc{static_cast<std::uint8_t>(type)}, awaits<pkt::SC_VTMZ_GetEnc>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_WanFaSortData& reply) {
        if (MysteryGame* game = MysteryGames::byType(reply.sorttype)) {
            game->setHighList(reply.playerlist);
        }
    });
    // The reply's content is not read; its arrival alone tells the pool that the claim was
    // answered.
    RegistScriptPacket([](const pkt::SC_VTMZ_GetEnc&) { MysteryDataPool::get().claimReplied(); });
    EnterMainCall::replace("MysteryDataPool.showRedPoint", [] { MysteryDataPool::get().showRedPoint(); });
    MainSceneExit::keepForReconnect("MysteryDataPool", [] { MysteryDataPool::get().reset(); });
}

}  // namespace MysteryMsg

// This ranking is keyed by sort index rather than game type, hence the separate lookup; an index
// that finds no game is ignored.
void receiveMysteryRankInfo(const pkt::SC_GetSortData& reply) {
    if (MysteryGame* game = MysteryGames::bySortType(reply.index)) {
        game->setNormalList(reply);
    }
}

HG_REGISTER_MODULE("app/ui/mystery/MysteryMsg", MysteryMsg::onModuleLoad);
