/*
 * Sends the group buy's requests and routes their replies and the events that trigger a refresh
 * into `GrouponDataPool`. A send function returns nothing to its caller; the outcome arrives later
 * through the handlers that `grouponLoad` registers. The record is fetched again on entering the
 * main scene, at a new day and on the server's open notice, each time without waiting.
 */
#include "app/ui/groupon/GrouponMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/GrouponPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/groupon/GrouponDataPool.h"

#include "engine/base/Log.h"

// Sends two requests, the second through `sendGetGroupBuyNumEvent`, and `wait` applies to both.
// Their replies have separate handlers, so the pool may hold the new record before the new counts.
void sendGetGroupBuyDataEvent(bool wait) {
    if (wait) {
        SendGamePacket(pkt::C2S_GetGroupBuyData{}, awaits<pkt::S2C_GetGroupBuyData>);
    } else {
        SendGamePacket(pkt::C2S_GetGroupBuyData{});
    }
    sendGetGroupBuyNumEvent(wait);
}

void sendGetGroupBuyNumEvent(bool wait) {
    if (wait) {
        SendGamePacket(pkt::C2S_GetGroupBuyNum{}, awaits<pkt::S2C_GetGroupBuyNum>);
    } else {
        SendGamePacket(pkt::C2S_GetGroupBuyNum{});
    }
}

// Only the product id travels; the result reaches the pool through `resultBuyEvent`.
void sendGroupBuyProductEvent(std::uint32_t productId) {
    SendGamePacket(pkt::C2S_GroupBuyProduct{productId}, awaits<pkt::S2C_GroupBuyProduct>);
}

void sendGetGroupBuyAchievementEvent(std::uint32_t threshold) {
    SendGamePacket(pkt::C2S_GetGroupBuyAchievement{threshold}, awaits<pkt::S2C_GetGroupBuyAchievement>);
}

namespace {

// The pool is fetched inside the lambdas, not here, so loading this module does not touch it.
void grouponLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::S2C_GetGroupBuyData& record) {
        engine::log::info("group buy: buying until {}, claiming until {}, {} own counts", record.EndTime,
                          record.EncEndTime, record.CountList.size());
        GrouponDataPool::get().setInfoData(record);
    });
    RegistScriptPacket(
        [](const pkt::S2C_GroupBuyProduct& reply) { GrouponDataPool::get().resultBuyEvent(reply); });
    RegistScriptPacket(
        [](const pkt::S2C_GetGroupBuyAchievement& reply) { GrouponDataPool::get().resultGetEvent(reply); });
    RegistScriptPacket(
        [](const pkt::S2C_GetGroupBuyNum& reply) { GrouponDataPool::get().resultBuyNumEvent(reply); });
    RegistScriptPacket([](const pkt::G2S_NotifyGroupBuyOpen&) { sendGetGroupBuyDataEvent(false); });
    static const EventHandler newDay([](const EventArgs&) { sendGetGroupBuyDataEvent(false); });
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, newDay);
    static const EventHandler enterMain([](const EventArgs&) {
        GrouponDataPool& pool = GrouponDataPool::get();
        // `initInfoTab` runs before the request, so the reply to that request is stored after it.
        pool.initInfoTab();
        sendGetGroupBuyDataEvent(false);
        pool.startTimer();
    });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    EnterMainCall::replace("GrouponDataPool.showRedPoint", [] { GrouponDataPool::get().showRedPoint(); });
    MainSceneExit::keepForReconnect("GrouponDataPool", [] { GrouponDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/groupon/GrouponMsg", grouponLoad);
