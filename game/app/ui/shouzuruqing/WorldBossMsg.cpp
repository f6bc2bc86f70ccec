/*
 * Carries the world boss's traffic: thin senders turn a request into a packet, and handlers put
 * what comes back into the WorldBossActor and then tell the windows. The events sent here carry no
 * data, so a handler must store first and send afterwards, or a window would redraw from the old
 * state. Some handlers lead on to a further step: the camp reply starts the attack, and an
 * accepted attack asks for the top four.
 */
#include "app/ui/shouzuruqing/WorldBossMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/config/TextFormat.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/shouzuruqing/WorldBossEvents.h"

#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

namespace WorldBossMsg {

namespace {

// Fetched anew on each use rather than kept, since g_clearWorldBossActor discards the object and a
// stored reference would then dangle.
WorldBossActor& actor() {
    return g_getWorldBossActor();
}

// Keeps the packet's order, because the actor's boss() reads the front entry; an empty list gives
// an empty result.
std::vector<WorldBossActor::BossInfo> bossesOf(const std::vector<pkt::The_MBossInfo>& list) {
    std::vector<WorldBossActor::BossInfo> bosses;
    bosses.reserve(list.size());
    for (const pkt::The_MBossInfo& info : list) {
        bosses.push_back(WorldBossActor::bossOf(info));
    }
    return bosses;
}

}  // namespace

void sendGetInfo() {
    SendGamePacket(pkt::CS_MBossGetInfo{}, awaits<pkt::SC_MBossGetInfoRet>);
}

// Unlike the other requests here, this one names no reply to await.
void sendLeave() {
    SendGamePacket(pkt::CS_MBossLeave{});
}

// The price is sent as the caller worked it out. By WorldBossPrices, two more attempts after one
// already bought come to 20 + 30 = 50.
void sendBuyTimes(std::uint32_t totalPrice, std::uint32_t count) {
    SendGamePacket(pkt::CS_MBossBuyTimes{totalPrice, count}, awaits<pkt::SC_MBossBuyTimesRet>);
}

void sendSelectZy(std::uint8_t camp) {
    SendGamePacket(pkt::CS_MBossSelectZy{camp}, awaits<pkt::SC_MBossSelectZyRet>);
}

void sendQuestPk() {
    SendGamePacket(pkt::CS_MBossQuestPk{}, awaits<pkt::SC_MBossQuestPkRet>);
}

void sendGetRank(std::uint8_t kind, std::uint8_t camp) {
    SendGamePacket(pkt::CS_MBossGetRank{kind, camp}, awaits<pkt::SC_MBossGetRankRet>);
}

void sendGetTop4() {
    SendGamePacket(pkt::CS_MBossGetTop4{}, awaits<pkt::SC_MBossGetTop4Ret>);
}

void sendGetLogs() {
    SendGamePacket(pkt::CS_MBossGetLogs{}, awaits<pkt::SC_MBossGetLogsRet>);
}

void sendGetRewards(std::uint8_t kind, const std::vector<std::uint32_t>& ids, std::uint8_t onekey) {
    SendGamePacket(pkt::CS_MBossGetRewards{kind, ids, onekey}, awaits<pkt::SC_MBossGetRewardsRet>);
}

// The pending request is answered before the error check, so that a refused reply ends the wait
// too. The records are filled in before the boss window opens and is told to redraw, and the
// reward window is opened after it.
void onGetInfo(const pkt::SC_MBossGetInfoRet& reply) {
    actor().infoAnswered();
    if (reply.err != 0) {
        return;
    }
    WorldBossActor& boss = actor();
    boss.setBossInfo(bossesOf(reply.upinfo));
    boss.setMyInfo(reply.myinfo);
    boss.setMyRankInfo(reply.myinfoex);
    boss.startUpdate();
    openWindow(eUI::UI_WorldBoss);
    EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
    if (boss.getIsShowRwdLayer()) {
        openWindow(eUI::UI_WorldBossRwdRank);
    }
}

// The choice of a camp runs straight on into the attack, so the camp has to be set before
// AttackBoss is called.
void onSelectZy(const pkt::SC_MBossSelectZyRet& reply) {
    WorldBossActor& boss = actor();
    boss.setFormation(reply.zy);
    boss.AttackBoss();
    EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
}

// An accepted attack uses up one attempt and its reply is kept as the fight's result. A refusal
// changes nothing in the actor and at most shows a tip.
void onQuestPk(const pkt::SC_MBossQuestPkRet& reply) {
    if (reply.err == 0) {
        WorldBossActor& boss = actor();
        boss.addAttackTimes();
        boss.setFightEndData(reply);
        boss.getTop4();
        return;
    }
    static const std::map<int, const char*> kTips{{1, "Vashtor，等级不满足条件"},
                                                  {2, "BOSS重生中，请稍后攻打"},
                                                  {3, "Vashtor，请选择阵营"},
                                                  {4, "Vashtor，攻打人数已达上限"},
                                                  {6, "Vashtor，攻打次数已用完"}};
    // A code without an entry, such as 5, passes without a tip.
    if (const auto found = kTips.find(reply.err); found != kTips.end()) {
        LoginWindows::showTip(found->second);
    }
}

void onBuyTimes(const pkt::SC_MBossBuyTimesRet& reply) {
    actor().setBuyTimes(reply.buycount);
    EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
}

// The damage of any player lowers the shared hit points. Another player's hit is shown as a
// floating line, while the own damage is stored with setFightHurt; the name alone tells the two
// apart. The sync mark is set before battle_sync_exec is called.
void onBroadcast(const pkt::SC_MBossBroadcast& push) {
    WorldBossActor& boss = actor();
    boss.setBossCurHp(push.hurtvalue);
    if (push.playername != PlayerData::get().getName()) {
        knight::setAttrTipsTemp(knight::AttrTipsLines{
            {{4, gamedata::formatText("%s产生了%d点伤害", {push.playername, push.hurtvalue}),
              knight::AttrTipsLine::Tone::gain}}});
        openWindow(eUI::UI_AttrTips, knight::AttrTipsArgs{.window = eUI::UI_WorldBoss});
    } else {
        boss.setFightHurt(push.hurtvalue);
    }
    boss.setBattleSync();
    boss.battle_sync_exec();
}

// An empty list counts as someone else's kill, so the redraw is still sent; the emptiness test
// also has to come before front().
void onRelive(const pkt::SC_MBossRelive& push) {
    WorldBossActor& boss = actor();
    boss.setBossInfo(bossesOf(push.upinfo));
    // The player who dealt the last blow is still in his battle; the refresh after it redraws.
    const bool ownKill = !push.upinfo.empty() && push.upinfo.front().lastatk == PlayerData::get().getName();
    if (!ownKill) {
        EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
    }
}

void onNewRound(const pkt::SC_MBossNewRound& /*push*/) {
    WorldBossActor& boss = actor();
    boss.setCollectedData({}, {});
    boss.resetAll();
}

// The list is filed under the kind and camp named in the reply, not under the tab now open. The
// TOP kind has an event of its own, as a different window draws it.
void onGetRank(const pkt::SC_MBossGetRankRet& reply) {
    actor().setRankInfo(reply.ranktype, reply.zy, reply.ranklist);
    EventManager::sendEvent(reply.ranktype == MBOSSRankType::TOP ? EVT::UPDATE_WORLD_BOSS_OVER_LAYER
                                                                 : EVT::UPDATE_WORLD_BOSS_RANKUI);
}

void onGetTop4(const pkt::SC_MBossGetTop4Ret& reply) {
    actor().setTop4Info(reply.ranklist);
    EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_TOP4);
}

void onGetLogs(const pkt::SC_MBossGetLogsRet& reply) {
    actor().setReports(reply.loglist);
    EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_REPORT);
}

void onMyInfoEx(const pkt::SC_MBossMyInfoEx& push) {
    actor().setMyRankInfo(push.myinfoex);
}

// Marks the milestones as claimed first, then gathers their rewards from the configuration into
// one award window; with no reward found, no window opens.
void onGetRewards(const pkt::SC_MBossGetRewardsRet& reply) {
    WorldBossActor& boss = actor();
    // A milestone is claimed once, however often the list names it.
    std::vector<std::int64_t> ids;
    // The set filters and the vector keeps the order of arrival: 5, 5, 7 becomes 5, 7, so the
    // award of 5 is shown once.
    std::unordered_set<std::int64_t> named;
    for (const std::uint32_t id : reply.defineid) {
        if (named.insert(id).second) {
            ids.push_back(id);
        }
    }
    boss.addCollectedData(reply.type, ids);
    std::vector<RewardEntry> rewards;
    for (const std::int64_t id : ids) {
        for (const MBossReward& reward : boss.getRewardConfigByDefineID(reply.type, id)) {
            rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.type),
                                                    static_cast<int>(reward.id), reward.count));
        }
    }
    if (!rewards.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(rewards)});
    }
}

// The honour value is taken over for type 1 alone, the boss level for every type.
void onRedPointer(const pkt::SC_MBossRedPointer& push) {
    WorldBossActor& boss = actor();
    if (push.type == 1) {
        boss.setMyRongYuValue(push.ryvalue);
    }
    boss.setBossLevel(push.bosslevel);
}

void registerHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(onGetInfo);
    RegistScriptPacket(onSelectZy);
    RegistScriptPacket(onQuestPk);
    RegistScriptPacket(onBuyTimes);
    RegistScriptPacket(onBroadcast);
    RegistScriptPacket(onRelive);
    RegistScriptPacket(onNewRound);
    RegistScriptPacket(onGetRank);
    RegistScriptPacket(onGetTop4);
    RegistScriptPacket(onGetLogs);
    RegistScriptPacket(onMyInfoEx);
    RegistScriptPacket(onGetRewards);
    RegistScriptPacket(onRedPointer);
    // Ties the actor's lifetime to the main scene, so that no boss state is carried over into the
    // next one.
    MainSceneExit::join(MainSceneExit::Step::WorldBoss, "WorldBossActor", [] { g_clearWorldBossActor(); });
}

}  // namespace WorldBossMsg

HG_REGISTER_MODULE("app/ui/shouzuruqing/WorldBossMsg", WorldBossMsg::registerHandlers);
