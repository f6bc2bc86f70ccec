/*
 * Holds the client's side of the guild boss and of renaming the guild. The send functions note in
 * LegionBossStore what a reply will need and send the packet; the handlers turn the reply's error
 * code into a tip or pass the data to LegionActor, whose setters update the store and notify the
 * windows. Apart from that, a timer derives the boss state from the server clock each second.
 */
#include "app/ui/legion/LegionBoss.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/LegionBossFightPacket.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Director.h"

#include <algorithm>
#include <cmath>

LegionBossStore& LegionBossStore::get() {
    static LegionBossStore store;
    return store;
}

namespace LegionBoss {

// The boss is open on weekdays 2, 4, 6 and 7, from 6:00 to 21:59. The bonus applies from 11:30 to
// 12:59 and from 17:30 to 18:59, so 11:29 and 13:00 both give CanFight.
int stateAt(std::int64_t serverTime) {
    const GlobalFun::TimeData when = GlobalFun::getTimeData(serverTime);
    const bool bossDay = when.WeekDay == 2 || when.WeekDay == 4 || when.WeekDay == 6 || when.WeekDay == 7;
    if (!bossDay) {
        return legionBossStateEnum::NoOpen;
    }
    if (when.Hour >= 22) {
        return legionBossStateEnum::ActiviteEnd;
    }
    if (when.Hour < 6) {
        return legionBossStateEnum::CanNotFight;
    }
    const bool bonus = (when.Hour == 11 && when.Minute >= 30) || when.Hour == 12 ||
                       (when.Hour == 17 && when.Minute >= 30) || when.Hour == 18;
    return bonus ? legionBossStateEnum::AdditionFight : legionBossStateEnum::CanFight;
}

}  // namespace LegionBoss

// The old timer is removed first, since a second start would otherwise leave two running and lose
// the handle of the first. The callback captures this object, so the actor must outlive the timer.
void LegionActor::startLegionBossUpdate() {
    auto& scheduler = engine::Director::get().scheduler();
    if (updateLegionBossSche_) {
        scheduler.unschedule(*updateLegionBossSche_);
    }
    updateLegionBossSche_ = scheduler.schedule([this](double) { updateLegionBossState(); }, 1);
}

// The event goes out only when the state changes, not with every second. The new state is stored
// first, so that listeners asking getLegionBossState get it.
void LegionActor::updateLegionBossState() {
    LegionBossStore& store = LegionBossStore::get();
    const int now = LegionBoss::stateAt(GlobalFun::getServerTime());
    if (now != store.state) {
        store.state = now;
        EventManager::sendEvent(EVT::LEGIONBOSS_STATECHANGE);
    }
}

int LegionActor::getLegionBossState() const {
    return LegionBossStore::get().state;
}

const std::optional<pkt::SC_LegionBoss_Main>& LegionActor::getLegionBossData() const {
    return LegionBossStore::get().bossData;
}

// The stale mark set by sendLegionBoss_Main is cleared before the event, so listeners find the
// data current.
void LegionActor::setLegionBossData(const pkt::SC_LegionBoss_Main& reply) {
    LegionBossStore& store = LegionBossStore::get();
    store.bossData = reply;
    store.bossDataStale = false;
    EventManager::sendEvent(EVT::LEGIONBOSS_MAIN);
}

// The amount is taken from pendingBuy, noted when the request was sent, and not from the reply.
// With 2 fights left, 5 to buy and a purchase of 3, the counts become 5 and 2; the number left to
// buy stops at 0.
void LegionActor::setBuyFightTimeSucData(const pkt::SC_LegionBoss_BuyFightTime&) {
    LegionBossStore& store = LegionBossStore::get();
    if (!store.bossData) {
        return;
    }
    const std::int64_t count = store.pendingBuy;
    store.bossData->FightTime = static_cast<std::uint8_t>(store.bossData->FightTime + count);
    store.bossData->CanBuyTime =
        static_cast<std::uint8_t>(std::max<std::int64_t>(store.bossData->CanBuyTime - count, 0));
    EventManager::sendEvent(EVT::LEGIONBOSS_MAIN);
    // Cleared so that another reply without a new request would add nothing.
    store.pendingBuy = 0;
}

// Counts the fight off locally instead of asking for the main data again. A count of 0 stays at 0.
void LegionActor::setFightSucData(const pkt::SC_LegionBoss_Fight& reply) {
    LegionBossStore& store = LegionBossStore::get();
    if (!store.bossData) {
        return;
    }
    if (store.bossData->FightTime > 0) {
        store.bossData->FightTime -= 1;
    }
    EventManager::sendEvent(EVT::LEGIONBOSS_MAIN);
    store.fightData = reply;
}

const std::optional<pkt::SC_LegionBoss_Fight>& LegionActor::getBossFightData() const {
    return LegionBossStore::get().fightData;
}

// The list is stored before the window opens, so the window can read it at once.
void LegionActor::setBossRankList(const std::vector<pkt::LegionBossRankData>& list) {
    LegionBossStore::get().rankList = list;
    openWindow(eUI::UI_LegionBoss_RankUI);
}

const std::vector<pkt::LegionBossRankData>& LegionActor::getBossRankList() const {
    return LegionBossStore::get().rankList;
}

void LegionActor::setChangeNameTime(std::int64_t seconds) {
    LegionBossStore::get().changeNameTime = seconds;
    EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
}

std::int64_t LegionActor::getChangeNameTime() const {
    return LegionBossStore::get().changeNameTime;
}

// The old data stays readable while the request is under way, and the mark tells that newer data
// is expected.
void sendLegionBoss_Main() {
    LegionBossStore::get().bossDataStale = true;
    SendGamePacket(pkt::CS_LegionBoss_Main{}, awaits<pkt::SC_LegionBoss_Main>);
}

// The count must be noted before the reply is handled, because setBuyFightTimeSucData adds exactly
// this number.
void sendLegionBoss_BuyFightTime_Main(std::int64_t count) {
    LegionBossStore::get().pendingBuy = count;
    SendGamePacket(pkt::CS_LegionBoss_BuyFightTime{static_cast<std::uint8_t>(count)},
                   awaits<pkt::SC_LegionBoss_BuyFightTime>);
}

void sendLegionBoss_Fight() {
    SendGamePacket(pkt::CS_LegionBoss_Fight{}, awaits<pkt::SC_LegionBoss_Fight>);
}

void sendLegionBossSort() {
    SendGamePacket(pkt::CS_LegionBossSort{}, awaits<pkt::SC_LegionBossSort>);
}

void sendgetLegionChangeNameTime() {
    SendGamePacket(pkt::CS_getLegionChangeNameTime{}, awaits<pkt::SC_getLegionChangeNameTime>);
}

void sendLegionChangeName(const std::string& name) {
    SendGamePacket(pkt::CS_LegionChangeName{name}, awaits<pkt::SC_LegionChangeName>);
}

namespace LegionBossMsg {
namespace {

// Only code 0 changes the counts. A code not listed here passes without a tip.
void onLegionBossBuy(const pkt::SC_LegionBoss_BuyFightTime& reply) {
    switch (reply.errorcode) {
        case 0:
            legion::actor().setBuyFightTimeSucData(reply);
            break;
        case 1:
            LoginWindows::showTip("挑战次数购买失败");
            break;
        case 2:
            LoginWindows::showTip("没有挑战次数可购买");
            break;
        case 3:
            LoginWindows::showTip("礼券不足，请先充值");
            break;
        default:
            break;
    }
}

void onLegionBossFight(const pkt::SC_LegionBoss_Fight& reply) {
    switch (reply.errorcode) {
        // For a fight, code 2 is the success and 0 a refusal, unlike the purchase and the rename,
        // where 0 succeeds. The damage is rounded up in a copy, as the reply is const: 1234.2
        // becomes 1235.
        case 2: {
            pkt::SC_LegionBoss_Fight rounded = reply;
            rounded.dechp = std::ceil(reply.dechp);
            legion::actor().setFightSucData(rounded);
            break;
        }
        case 0:
            LoginWindows::showTip("没有挑战次数");
            break;
        case 1:
            LoginWindows::showTip("当前时间不可攻击Boss");
            break;
        default:
            break;
    }
}

void onLegionChangeName(const pkt::SC_LegionChangeName& reply) {
    switch (reply.errorcode) {
        case 0: {
            LegionActor& legion = legion::actor();
            // The name is set first, because setChangeNameTime sends the event on which windows
            // refresh. The name and time are updated for whoever gets the reply, but only the
            // owner sees the tip.
            legion.setName(reply.changename);
            legion.setChangeNameTime(reply.changetime);
            if (legion.isOwner()) {
                LoginWindows::showTip("改名成功");
            }
            break;
        }
        case 1:
            LoginWindows::showTip("只有会长才能改名哦");
            break;
        case 2:
            LoginWindows::showTip("三十天之内之内只能改一次名字");
            break;
        case 3:
            LoginWindows::showTip("钻石不够，请充值");
            break;
        case 4:
            GlobalFun::showTips(8018);
            break;
        case 5:
        case 6:
            GlobalFun::showTips(8017);
            break;
        case 7:
            LoginWindows::showTip("公会名字长度太长");
            break;
        default:
            break;
    }
}

}  // namespace

// Must run before the first reply arrives, since it ties each reply type to its handler.
void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(
        [](const pkt::SC_LegionBoss_Main& reply) { legion::actor().setLegionBossData(reply); });
    RegistScriptPacket(onLegionBossBuy);
    RegistScriptPacket(onLegionBossFight);
    RegistScriptPacket(
        [](const pkt::SC_LegionBossSort& reply) { legion::actor().setBossRankList(reply.ranklist); });
    // The rename window opens from the reply and not from the button, so the time is already
    // stored when it appears.
    RegistScriptPacket([](const pkt::SC_getLegionChangeNameTime& reply) {
        legion::actor().setChangeNameTime(reply.changetime);
        openWindow(eUI::UI_Legion_ChangeName);
    });
    RegistScriptPacket(onLegionChangeName);
    MainSceneExit::keepForReconnect("LegionBossStore", [] { LegionBossStore::get().reset(); });
}

}  // namespace LegionBossMsg

// Uses the same reset as the registration in registHandlers, so a new field of the store is
// covered in both places once reset clears it.
HG_REGISTER_POOL("LegionBossStore", [] { LegionBossStore::get().reset(); });
