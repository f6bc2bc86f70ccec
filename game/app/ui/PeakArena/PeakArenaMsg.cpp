/*
 * Sends the tournament's requests and turns their replies into shared state, events or windows.
 * The free functions at the end each send one packet and name the reply type they wait for; they
 * return nothing, so a caller gets its result only through what the handlers do. The state reply
 * goes into the data pool, formations and cheers go out as events, and the two list replies go to
 * the window port. The handlers keep no state of their own, so each reply is judged by its own
 * fields alone.
 */
#include "app/ui/PeakArena/PeakArenaMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/public/PeakArenaPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/PortSetRegistration.h"
#include "app/ui/PeakArena/PeakArenaDataPool.h"
#include "app/ui/PeakArena/PeakArenaEvents.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

namespace PeakArenaMsg {
namespace {

constexpr std::uint32_t kBetBattleRunning = 2;

void RecvSC_TopAreanGetMain(const pkt::SC_TopAreanGetMain& msg) {
    if (!PeakArenaDataPool::get().setBaseInfo(msg)) {
        engine::log::info("PeakArenaMsg: state reply refused, error code {}", msg.errorcode);
    }
}

void RecvSC_TopAreanSeeFormation(const pkt::SC_TopAreanSeeFormation& msg) {
    if (msg.errorcode == 0) {
        EventManager::sendEvent(evt::PEAKARENA_UPDATE_POWERTUI{msg});
    }
}

// Code 0 shows the success tip and sends the cheered player's id on; code 2 shows only the battle
// tip. Another code, such as 5, is logged and the player sees no message from here.
void RecvSC_TopAreanGoBet(const pkt::SC_TopAreanGoBet& msg) {
    if (msg.errorcode == 0) {
        GlobalFun::showErroTips(kTipCheered);
        EventManager::sendEvent(evt::PEAKARENA_POWER_OKUI{msg.TargetId});
    } else if (msg.errorcode == kBetBattleRunning) {
        GlobalFun::showErroTips(kTipBattleRunning);
    } else {
        engine::log::info("PeakArenaMsg: cheer refused, error code {}", msg.errorcode);
    }
}

// The event is picked by the look type in the reply, not by the one that was requested. A value
// other than 0 or 1 ends here without an event or a log line.
void RecvSC_TopAreanSeeOneFormation(const pkt::SC_TopAreanSeeOneFormation& msg) {
    if (msg.errorcode != 0) {
        return;
    }
    if (msg.LookType == 0) {
        EventManager::sendEvent(evt::PEAKARENA_UPDATE_CHAMPION{msg.Formation});
    } else if (msg.LookType == 1) {
        EventManager::sendEvent(evt::PEAKARENA_UPDATE_LASTCHAMPION{msg.Formation});
    }
}

// There is no error code check here, so an empty list is passed to the port as well.
void RecvSC_TopAreanOldBattle(const pkt::SC_TopAreanOldBattle& msg) {
    windowPort().openLastWinners(msg.WinnerList);
}

void RecvSC_BattleList(const pkt::SC_BattleList& msg) {
    if (msg.errorcode != 0) {
        engine::log::info("PeakArenaMsg: battle list refused, error code {}", msg.errorcode);
        return;
    }
    windowPort().openBattleRecord(msg.BattleList);
}

HG_REGISTER_MODULE(kModule, onModuleLoad);

}  // namespace

// Stays outside the unnamed namespace because the header declares windowPort() for other files.
HG_FEATURE_PORT_SET(WindowPort, windowPort, "PeakArenaWindowPort", "peak arena window port", "filled");

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    // No packet id is passed: the handler's parameter type ties it to its packet.
    RegistScriptPacket(RecvSC_TopAreanGetMain);
    RegistScriptPacket(RecvSC_TopAreanSeeFormation);
    RegistScriptPacket(RecvSC_TopAreanGoBet);
    RegistScriptPacket(RecvSC_TopAreanSeeOneFormation);
    RegistScriptPacket(RecvSC_TopAreanOldBattle);
    RegistScriptPacket(RecvSC_BattleList);
    // The lambda is only handed over here; loading the module does not reset the pool.
    MainSceneExit::keepForReconnect("PeakArenaDataPool", [] { PeakArenaDataPool::get().reset(); });
}

}  // namespace PeakArenaMsg

void reqInitPeakArenaData() {
    SendGamePacket(pkt::CS_TopAreanGetMain{}, awaits<pkt::SC_TopAreanGetMain>);
}

void reqPeakArenaFormation(const std::string& playerId, const std::string& targetId) {
    SendGamePacket(pkt::CS_TopAreanSeeFormation{playerId, targetId}, awaits<pkt::SC_TopAreanSeeFormation>);
}

void reqPeakArenaPower(const std::string& targetId, std::int32_t betMoney) {
    SendGamePacket(pkt::CS_TopAreanGoBet{targetId, betMoney}, awaits<pkt::SC_TopAreanGoBet>);
}

void reqPeakArenaFinalFormation(const std::string& playerId, std::uint32_t gsid, std::int32_t lookType) {
    SendGamePacket(pkt::CS_TopAreanSeeOneFormation{playerId, gsid, lookType},
                   awaits<pkt::SC_TopAreanSeeOneFormation>);
}

void reqPeakArenaLastFinalList() {
    SendGamePacket(pkt::CS_TopAreanOldBattle{}, awaits<pkt::SC_TopAreanOldBattle>);
}

void reqPeakArenaBattleList(std::int32_t state) {
    SendGamePacket(pkt::CS_BattleList{state}, awaits<pkt::SC_BattleList>);
}

void reqPeakArenaReplayBattle(const std::string& key) {
    // A replay has no result window of its own: a type left by an earlier fight must not pick one.
    BattleData::setBattleType(eFightType::None);
    // Sent after the type is cleared, so the reply cannot find the old type still set.
    SendGamePacket(pkt::CS_LookOneBattle{key}, awaits<pkt::SC_BattleReply>);
}

void reqPeakArenaSignUp() {
    reqInitPeakArenaData();
}
