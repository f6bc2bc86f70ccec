/*
 * Sends the requests of the ranked arena and its server boss and takes in the replies. A window
 * calls one of the `send` functions; the reply reaches a handler from `registHandlers`, which
 * stores it in `ArenaDataPool` and, for the opponent list and the boss's open state, then sends an
 * event so that windows read the pool again. `onModuleLoad` installs the handlers and hands the
 * shops, the reconnect code and the player attributes their links to the pool.
 */
#include "app/ui/arena/ArenaMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/ArenaPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/Rankings.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shopscore/Shopscore.h"

namespace ArenaMsg {
namespace {

ArenaDataPool& pool() {
    return ArenaDataPool::get();
}

void RecvS2C_ArenaPlayerList(const pkt::S2C_ArenaPlayerList& msg) {
    pool().updateObjectList(msg, PlayerData::get().guid);
    // The event carries no list: listeners read it from the pool, so the pool must be filled
    // before this.
    EventManager::sendEvent(EVT::ARENA_UPDATELIST);
}

void RecvS2C_ArenaEnterBattle(const pkt::S2C_ArenaEnterBattle& msg) {
    // A sweep has no battle to play, so its result goes straight to the listeners and the stored
    // battle result stays untouched.
    if (msg.CleanUp) {
        EventManager::sendEvent(evt::ARENA_RESULTFIGHT{msg});
        return;
    }
    // A played challenge: the battle report follows and its result window reads this.
    pool().saveBattleResult(msg);
}

// The rank gap to the chosen opponent grew too large: a fresh list replaces the stale one.
void RecvS2C_ArenaBattleInValid(const pkt::S2C_ArenaBattleInValid&) {
    // The challenge awaited `S2C_ArenaEnterBattle` and this is another packet, so the waiting
    // layer is closed by hand, before the list request starts a wait of its own.
    GlobalFun::closeWAITINGLAYER();
    sendGetArenaListEvent();
    GlobalFun::showErroTips("排名差距太大了, 将刷新列表");
}

void RecvSC_LookDownService_Open(const pkt::SC_LookDownService_Open& msg) {
    pool().setIsOpen(msg.openFlag);
    EventManager::sendEvent(EVT::LOOKDOWNSERVICE_STATE);
}

void RecvSC_LookDownService_Fight(const pkt::SC_LookDownService_Fight& msg) {
    // The boss record is fetched again whatever the outcome.
    sendLookDownServiceMain();
    // Stored before the error code is looked at, so replies with an error land in the pool too.
    pool().setHurtData(msg);
    if (msg.errorcode == 2) {
        GlobalFun::showErroTips("BOSS已经死了");
    } else if (msg.errorcode == 1) {
        GlobalFun::showErroTips("活动结束");
    }
}

// The ranking window opens on the damage list and reads the lucky list while it is built.
void RecvSC_LookDownServiceSort(const pkt::SC_LookDownServiceSort& msg) {
    // Swapped, the window would be built with the lucky list of an earlier reply.
    pool().setSortLuckList(msg.lucklist);
    pool().setSortList(msg.sortlist);
}

// Asks for the boss's open state again and, without waiting for the answer, tells the windows that
// the boss's day is over; the answer later sends `LOOKDOWNSERVICE_STATE`.
void onNewDay(const EventArgs&) {
    sendLookDownServiceOpen();
    EventManager::sendEvent(EVT::LOOKDOWNSERVICE_END);
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    // No packet id is passed: the parameter type of a handler tells which packet it takes, so the
    // lambdas must spell it out.
    RegistScriptPacket(RecvS2C_ArenaPlayerList);
    RegistScriptPacket(RecvS2C_ArenaEnterBattle);
    RegistScriptPacket([](const pkt::S2C_ArenaHighestRankReward& msg) { pool().saveCueInfo(msg); });
    RegistScriptPacket(RecvS2C_ArenaBattleInValid);
    RegistScriptPacket([](const pkt::S2C_ArenaRank& msg) { pool().setMyCount(msg.CurRank); });
    RegistScriptPacket(RecvSC_LookDownService_Open);
    RegistScriptPacket([](const pkt::SC_LookDownService_Main& msg) { pool().setLookDownData(msg); });
    RegistScriptPacket(RecvSC_LookDownService_Fight);
    RegistScriptPacket(RecvSC_LookDownServiceSort);
}

HG_REGISTER_MODULE("app/ui/arena/ArenaMsg", onModuleLoad);

}  // namespace

void sendGetArenaListEvent() {
    SendGamePacket(pkt::C2S_ArenaPlayerList{}, awaits<pkt::S2C_ArenaPlayerList>);
}

void sendGetRankingListEvent() {
    SendGamePacket(pkt::CS_GetSortData{toIndex(SortType::Arena)}, awaits<pkt::SC_GetSortData>);
}

void sendGetArenaRankEvent() {
    SendGamePacket(pkt::C2S_ArenaRank{}, awaits<pkt::S2C_ArenaRank>);
}

void sendArenaBattleEvent(const std::string& targetId, bool robot, bool sweep) {
    pkt::C2S_ArenaEnterBattle msg;
    msg.TargetID = targetId;
    msg.Robot = robot;
    msg.CleanUp = sweep;
    // Set before the request goes out, so that both are in place when the battle report arrives.
    if (!sweep) {
        BattleData::setBattleType(eFightType::FT_Arena);
        BattleUiCfg display;
        display.showDrop = false;
        display.showJump = true;
        BattleData::setBattleUiCfg(display);
    }
    SendGamePacket(msg, awaits<pkt::S2C_ArenaEnterBattle>);
}

void sendLookDownServiceOpen() {
    SendGamePacket(pkt::CS_LookDownService_Open{}, awaits<pkt::SC_LookDownService_Open>);
}

void sendLookDownServiceMain() {
    SendGamePacket(pkt::CS_LookDownService_Main{}, awaits<pkt::SC_LookDownService_Main>);
}

void sendLookDownServiceFight() {
    BattleData::setBattleType(eFightType::FT_LOOKDOWNSERVICE_BATTLE);
    SendGamePacket(pkt::CS_LookDownService_Fight{}, awaits<pkt::SC_LookDownService_Fight>);
}

void sendLookDownServiceSort() {
    SendGamePacket(pkt::CS_LookDownServiceSort{}, awaits<pkt::SC_LookDownServiceSort>);
}

void onModuleLoad() {
    marketHooks().beforeReputationShop = [] { ArenaMsg::sendGetArenaRankEvent(); };
    // Reads the pool at each call instead of keeping the value of load time, so a best rank that
    // arrives later with the player's attributes counts.
    ShopScore::condSources().arenaBestRank = [] {
        return std::int64_t{ArenaDataPool::get().getDataInfo().maxCount};
    };
    registHandlers();
    // One handler for the run, so a second load does not listen twice.
    static const EventHandler newDay(onNewDay);
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, newDay);
    MainSceneExit::keepForReconnect("ArenaDataPool", [] { ArenaDataPool::get().reset(); });
    // The best rank comes with the player's numeric attributes.
    featureValueSinks().arenaMaxCount = [](std::uint32_t rank) { pool().getDataInfo().maxCount = rank; };
}

}  // namespace ArenaMsg
