/*
 * Sends the ruins requests and routes the replies into AncientRuinsDataPool, which the windows
 * read. onModuleLoad registers the packet handlers, the loading of the box table and the reset of
 * the pool. A state message is stored first and announced by an event afterwards, so listeners
 * find the new state in place.
 */
#include "app/ui/ancientRuins/AncientRuinsMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsEvents.h"
#include "app/ui/common/Rankings.h"

namespace AncientRuinsMsg {
namespace {

AncientRuinsDataPool& pool() {
    return AncientRuinsDataPool::get();
}

// The window opens only if the entry flag was set beforehand; other state messages just refresh.
// The flag is cleared before opening, so the next state message does not open the window again.
void Recv_S2C_VoidBattleFieldData(const pkt::S2C_VoidBattleFieldData& msg) {
    pool().setInfoData(msg);
    EventManager::sendEvent(EVT::ANCIENT_UPDATE_INFO);
    if (pool().getEntryAncient()) {
        pool().setEntryAncient(false);
        openWindow(eUI::UI_AncientRuinsMainUI);
    }
}

void enterMain(const EventArgs&) {
    pool().initCfgData();
}

HG_REGISTER_MODULE("app/ui/ancientRuins/AncientRuinsMsg", onModuleLoad);

}  // namespace

// Does not set the entry flag itself: a caller that wants the map to open on the reply has to set
// it in the pool.
void sendEntryVoidBattleFieldEvent() {
    SendGamePacket(pkt::C2S_EntryVoidBattleField{}, awaits<pkt::S2C_VoidBattleFieldData>);
}

void sendVoidBattleFieldChanllengeEvent(std::uint32_t targetIndex) {
    SendGamePacket(pkt::C2S_VoidBattleFieldChallenge{targetIndex}, awaits<pkt::S2C_VoidBattleFieldChallenge>);
}

void sendVoidBattleFieldGetBoxRewardEvent(std::int64_t /*box*/) {
    SendGamePacket(pkt::C2S_VoidBattleFieldGetBoxReward{}, awaits<pkt::S2C_VoidBattleFieldGetBoxReward>);
}

void sendVoidBattleFieldResetEvent() {
    SendGamePacket(pkt::C2S_VoidBattleFieldReset{});
}

void sendVBFGetRankingListEvent() {
    SendGamePacket(pkt::CS_GetSortData{toIndex(SortType::VoidBattleField)}, awaits<pkt::SC_GetSortData>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_S2C_VoidBattleFieldData);
    RegistScriptPacket([](const pkt::S2C_VoidBattleFieldChallenge& msg) { pool().receiveChallenge(msg); });
    RegistScriptPacket(
        [](const pkt::S2C_VoidBattleFieldGetBoxReward& msg) { pool().receiveGetBoxReward(msg); });
    // Static, so the handler object outlives this call.
    static const EventHandler onEnterMain(enterMain);
    EventManager::registEvent(EVT::ENTER_MAIN, onEnterMain);
    // The state lives for the run; another account must not see this one's run, score or ranking.
    MainSceneExit::keepForReconnect("AncientRuinsDataPool", [] { pool().reset(); });
}

}  // namespace AncientRuinsMsg
