/*
 * Sends the match draw's requests and routes the replies into MatchDataPool, which keeps the state
 * and notifies the windows. Loading the module registers the reply handlers and ties the pool's
 * timer, red point and reset to the main scene's entry and exit.
 */
#include "app/ui/mystery/match/MatchMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/MysteryPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/mystery/MysteryMsg.h"
#include "app/ui/mystery/match/MatchDataPool.h"

namespace MatchMsg {

void sendMatchInfoEvent() {
    SendGamePacket(pkt::CS_HSDB_OpenDlg{}, awaits<pkt::SC_HSDB_OpenDlg>);
}

void sendOpenMatchEvent() {
    sendMatchInfoEvent();
    MysteryMsg::sendRankInfoEvent(g_qzmztype::HSDB);
    MysteryMsg::sendNormalRankEvent(SortType::HSDBScore);
}

// Kind and count each travel as one byte, so both must lie within 0-255.
void sendMatchRandomEvent(int kind, int count) {
    SendGamePacket(pkt::CS_HSDB_Random{static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(count)},
                   awaits<pkt::SC_HSDB_Random>);
}

void sendGetRecordEvent(int kind) {
    SendGamePacket(pkt::CS_HSDB_GetRecord{static_cast<std::uint8_t>(kind)}, awaits<pkt::SC_HSDB_GetRecord>);
}

// Has to run before the first reply arrives, since the handlers that fill the pool are registered
// here.
void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_HSDB_OpenDlg& info) { MatchDataPool::get().setInfoData(info); });
    RegistScriptPacket(
        [](const pkt::SC_HSDB_Random& reply) { MatchDataPool::get().receiveRandomEvent(reply); });
    RegistScriptPacket(
        [](const pkt::SC_HSDB_GetRecord& reply) { MatchDataPool::get().receiveGetRecordEvent(reply); });
    // Armed afresh on every entry; the countdowns stand still from the main scene's exit until then.
    static const EventHandler enterMain([](const EventArgs&) { MatchDataPool::get().startTimer(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    // Entering the main scene reports the red point again from the stored record, without waiting
    // for a new reply.
    EnterMainCall::replace("MatchDataPool.showRedPoint", [] { MatchDataPool::get().showRedPoint(); });
    MainSceneExit::keepForReconnect("MatchDataPool", [] { MatchDataPool::get().reset(); });
}

}  // namespace MatchMsg

HG_REGISTER_MODULE("app/ui/mystery/MatchMsg", MatchMsg::onModuleLoad);
