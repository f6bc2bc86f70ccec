/*
 * Sends the demon invasion's requests, handles its packets and keeps the shared tables
 * `GlMonsterUpData`, `GlGxGet` and `GlMonsterFightData`. A handler changes the tables first and
 * then sends an event, on which the windows read them again. Two things wait for `BATTLE_OVER`:
 * prompts for demons that rise during a battle, and the results of the player's own attacks. The
 * merit functions work out from the player's data which rewards can be claimed, and the red point
 * functions turn that into quick entries. `registerHandlers` ties the packets in and clears the
 * tables when the main scene is left.
 */
#include "app/ui/shouzuruqing/MoShenMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/DecimalText.h"
#include "app/public/PacketEnum.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shouzuruqing/MoShenEvents.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/tequan/Tequan.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Has to match the number under which `MoShenJumps.cpp` adds the "moshen" jump, because the quick
// entry of `haveGxAward` jumps by it.
constexpr std::int64_t kDemonInvasionJump = 11;
constexpr std::int64_t kDemonSkipFunction = 40;
constexpr std::int64_t kMeritLevelWhenAbsent = 35;

// Set by the first list request and kept for the client's life: a list reply before it only stores demons.
bool& listRequested() {
    static bool requested = false;
    return requested;
}

// The prompts of demons that rose while a battle was on screen, raised once it (and the closing story of a
// first-cleared chapter) has ended.
struct PromptWait {
    std::vector<pkt::SC_MonsterUpCome> pending;
    bool waitingForStory = false;
};

// The address of this object is also the owner under which the prompt waits are registered.
// Removing by that owner leaves the attack wait on the same `BATTLE_OVER` event alone.
PromptWait& promptWait() {
    static PromptWait wait;
    return wait;
}

// The attack replies whose battle has not ended yet.
std::vector<GlMonsterFightResult>& attacksInBattle() {
    static std::vector<GlMonsterFightResult> attacks;
    return attacks;
}

void showTip(const std::string& text) {
    LoginWindows::showTip(text);
}

void raisePrompt(const pkt::SC_MonsterUpCome& msg) {
    const auto* row = gamedata::loader().row<gamedata::MonsterUprisingRow>(msg.upid);
    auto& demons = GlMonsterUpData();
    const auto found = demons.find(msg.ownerid);
    if (row == nullptr) {
        engine::log::error("demon invasion: no MonsterUprising row {} for the risen demon", msg.upid);
        return;
    }
    // A prompt may have waited through a battle, and its demon can have left the map meanwhile.
    if (found == demons.end()) {
        return;
    }
    // The lifetime depends on the row's colour, so it is worked out here, after the row is known.
    // It is stored even when the setting below keeps the prompt from opening.
    found->second.endTime = gamedata::demonEscapeTime(msg.cretime, row->color);
    found->second.monsterlevel = msg.monsterlevel;
    if (tequan::isCueMoShen()) {
        openWindow(eUI::UI_MOSHENTIPS, found->second);
    }
}

void raisePendingPrompts() {
    PromptWait& wait = promptWait();
    wait.waitingForStory = false;
    // The list is emptied before the first prompt opens, so a demon that rises meanwhile goes into
    // a fresh list and not into the one being walked.
    for (const pkt::SC_MonsterUpCome& msg : std::exchange(wait.pending, {})) {
        raisePrompt(msg);
    }
}

// One handler each, so that a second registration for the same owner changes nothing.
const EventHandler& storyClosedHandler();
const EventHandler& promptBattleOverHandler();
const EventHandler& attackBattleOverHandler();

void onStoryClosed(const EventArgs& /*args*/) {
    // Taken off before the prompts are raised, so the wait ends with this one story.
    EventManager::removeObjectAllFunc(EVT::FUBEN_CHAPTER_STORY_CLOSE, &promptWait());
    raisePendingPrompts();
}

void onPromptBattleOver(const EventArgs& /*args*/) {
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, &promptWait());
    // After a first-cleared chapter the prompts wait on for its story to close. The flag tells
    // `onComeUp` that this second wait is running, so it adds to the list without registering for
    // another battle's end.
    if (BattleData::isFirstPassChapter()) {
        promptWait().waitingForStory = true;
        EventManager::registEvent(EVT::FUBEN_CHAPTER_STORY_CLOSE, storyClosedHandler(), &promptWait());
        return;
    }
    raisePendingPrompts();
}

void onAttackBattleOver(const EventArgs& /*args*/) {
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, &attacksInBattle());
    const std::string& me = PlayerData::get().getPalyerId();
    // Taken out of the shared list before it is worked through, so an attack is applied once.
    for (const GlMonsterFightResult& attack : std::exchange(attacksInBattle(), {})) {
        auto& demons = GlMonsterUpData();
        const auto found = demons.find(attack.ownerid);
        if (found == demons.end()) {
            continue;
        }
        GlMonsterUpRecord& demon = found->second;
        // Records the damage of the attack; the remaining hp is not touched here but comes down in
        // `onPkReport`.
        demon.hurthp = attack.hurthp;
        // Friends are offered only for the player's own demon, alive and not yet shared. `shared`
        // turns 1 in `onShare`, after which the question is no longer asked.
        if (!demon.isDead && demon.shared == 0 && demon.ownerid == me) {
            openWindow(eUI::UI_CommonNewMessage,
                       CommonNewMessageBox::Args{.text = "英雄，要邀请好友一起抵抗入侵吗？",
                                                 .kind = 2,
                                                 .confirm = [] { CSMonsterUpShare(); }});
        }
    }
    // Sent once after the loop, so several finished attacks cause a single redraw.
    EventManager::sendEvent(EVT::UPDATE_MOSHENPK);
}

const EventHandler& storyClosedHandler() {
    static const EventHandler handler(onStoryClosed);
    return handler;
}

const EventHandler& promptBattleOverHandler() {
    static const EventHandler handler(onPromptBattleOver);
    return handler;
}

const EventHandler& attackBattleOverHandler() {
    static const EventHandler handler(onAttackBattleOver);
    return handler;
}

void storeWithLifetime(const pkt::SC_MonsterUpCome& msg) {
    GlMonsterUpRecord record = GlMonsterUpRecord::from(msg);
    if (const auto* row = gamedata::loader().row<gamedata::MonsterUprisingRow>(msg.upid)) {
        record.endTime = gamedata::demonEscapeTime(msg.cretime, row->color);
    } else {
        // Unlike in `raisePrompt`, a demon without a row is still stored and listed; it just gets
        // no escape time from here.
        engine::log::repeatedError("demon invasion row",
                                   "demon invasion: no MonsterUprising row {} for a listed demon", msg.upid);
    }
    // Replaces the whole record of that owner, as the map holds one demon per owner.
    GlMonsterUpData()[msg.ownerid] = std::move(record);
}

}  // namespace

void CSMonsterUpRequestList() {
    SendGamePacket(pkt::CS_MonsterUpRequestList{}, awaits<pkt::SC_MonsterUpRequestListRet>);
    listRequested() = true;
}

void CSMonsterUpRequestPk(const std::string& ownerid, std::uint32_t pvmtype) {
    // The battle's display and type are set before the packet goes out, so they are in place when
    // the reply brings the battle.
    BattleUiCfg display;
    display.showDrop = false;
    display.showJump = GlobalFun::funcOpenDisplay(kDemonSkipFunction);
    BattleData::setBattleUiCfg(display);
    BattleData::setBattleType(eFightType::FT_MoShen);
    // Kept on the client so that the kind of attack stands beside the result that `onRequestPk`
    // stores later.
    GlMonsterFightData().pvmtype = static_cast<int>(pvmtype);
    SendGamePacket(pkt::CS_MonsterUpRequestPk{ownerid, pvmtype}, awaits<pkt::SC_MonsterUpRequestPkRet>);
}

void CSMonsterUpShare() {
    SendGamePacket(pkt::CS_MonsterUpShare{}, awaits<pkt::SC_MonsterUpShareRet>);
}

void CSMonsterUpGetSortList() {
    SendGamePacket(pkt::CS_MonsterUpGetSortList{}, awaits<pkt::SC_MonsterUpGetSortListRet>);
}

void CSMonsterUpGetGxRewards(const std::vector<std::uint32_t>& ids, std::uint8_t onekey) {
    SendGamePacket(pkt::CS_MonsterUpGetGxRewards{ids, onekey}, awaits<pkt::SC_MonsterUpGetGxRewardsRet>);
}

namespace MoShenMsg {

namespace {

// A missing slot and a slot holding something other than a number both give nothing, so each
// caller chooses its own default.
std::optional<std::int64_t> comNumber(std::int64_t slot) {
    const auto& data = PlayerData::get().comData;
    const auto found = data.find(slot);
    if (found == data.end()) {
        return std::nullopt;
    }
    if (const auto* number = std::get_if<std::int64_t>(&found->second)) {
        return *number;
    }
    return std::nullopt;
}

}  // namespace

std::int64_t todayMerit() {
    return comNumber(COMDATA_ENUM::mu_gx).value_or(0);
}

std::int64_t meritLevel() {
    // Three cases: a stored 50 gives 50, a stored 0 falls back to the player's present level, and
    // a missing value gives 35.
    const std::int64_t level = comNumber(COMDATA_ENUM::mu_playerlevel).value_or(kMeritLevelWhenAbsent);
    return level == 0 ? PlayerData::get().getLevel() : level;
}

std::int64_t needOf(std::int64_t rewardId) {
    // A need of 0 stands for no reward at this level, which `isClaimable` relies on.
    return gamedata::GetGongAwardByLevel(rewardId, meritLevel()).value_or(0);
}

bool isClaimable(std::int64_t rewardId) {
    const std::int64_t need = needOf(rewardId);
    // Without the test against 0, a row with no reward would pass as reached at any merit. A need
    // of 500 is claimable from exactly 500 merit on, and no longer once its id is in `GlGxGet`.
    return !GlGxGet().contains(rewardId) && need != 0 && need <= todayMerit();
}

std::vector<std::uint32_t> claimableIds() {
    std::vector<std::uint32_t> ids;
    // Walks the whole reward table at each call; nothing is cached, so the result follows the
    // merit and the claimed ids as they are now.
    for (const auto& [id, row] : gamedata::loader().table<gamedata::MonsterRewardRow>().rows()) {
        if (isClaimable(id)) {
            ids.push_back(static_cast<std::uint32_t>(id));
        }
    }
    return ids;
}

void onComeUp(const pkt::SC_MonsterUpCome& msg) {
    auto& demons = GlMonsterUpData();
    // A new demon clears the dead ones out of the map, and then takes the place of any record its
    // owner still has.
    std::erase_if(demons, [](const auto& entry) { return entry.second.isDead; });
    demons[msg.ownerid] = GlMonsterUpRecord::from(msg);
    // Sent after the demon is stored, so a listener already finds it in the map.
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_NOTIFY);
    PromptWait& wait = promptWait();
    const bool inBattle =
        GlobalFun::isUiVisible(eUI::UI_BATTLE) || GlobalFun::isUiVisible(eUI::UI_BATTLE_BEFORE_ANIM);
    // Outside a battle the prompt still waits if others do, for example while a chapter's story is
    // open. Otherwise it would overtake them.
    if (!inBattle && wait.pending.empty()) {
        raisePrompt(msg);
        return;
    }
    // A prompt already waiting keeps its place; this one waits with it.
    wait.pending.push_back(msg);
    // While the story is awaited, its closing raises the whole list, so this prompt needs no wait
    // of its own.
    if (!wait.waitingForStory) {
        EventManager::registEvent(EVT::BATTLE_OVER, promptBattleOverHandler(), &wait);
    }
}

void onRequestList(const pkt::SC_MonsterUpRequestListRet& reply) {
    // A failed request leaves the stored demons alone and opens no window.
    if (reply.errorcode != 0) {
        return;
    }
    for (const pkt::SC_MonsterUpCome& demon : reply.uplist) {
        storeWithLifetime(demon);
    }
    // Comes after the storing, because the window draws from the map as soon as it is shown. An
    // empty list opens it too, with its empty panel.
    if (listRequested()) {
        openWindow(eUI::UI_MOSHEN);
    }
}

void onRequestPk(const pkt::SC_MonsterUpRequestPkRet& reply) {
    GlMonsterFightResult result = GlMonsterFightResult::from(reply);
    if (reply.errorcode == 0) {
        // Copied here first, because the next line moves the result away.
        GlMonsterFightData().data = result;
        attacksInBattle().push_back(std::move(result));
        // The result is held back until the battle ends, so neither the recorded damage nor the
        // invitation to friends comes up in the middle of it.
        EventManager::registEvent(EVT::BATTLE_OVER, attackBattleOverHandler(), &attacksInBattle());
        return;
    }
    static const std::map<std::uint32_t, const char*> kTips{{1, "等级限制"},       {2, "找不到该怪物"},
                                                            {3, "不能攻击该怪物"}, {4, "怪物已经死亡"},
                                                            {5, "怪物已经逃跑"},   {6, "屠魔令不足"}};
    // Error codes without an entry in the list show no tip.
    if (const auto found = kTips.find(reply.errorcode); found != kTips.end()) {
        showTip(found->second);
    }
}

void onPkReport(const pkt::SC_MonsterUpPkReport& msg) {
    // The damage comes as text in the packet and is turned into a number before it is taken off
    // the hp.
    const double damage = decimalTextValue(msg.hurthp, "demon report damage");
    auto& demons = GlMonsterUpData();
    const auto found = demons.find(msg.ownerid);
    if (found == demons.end()) {
        return;
    }
    GlMonsterUpRecord& demon = found->second;
    demon.hurthp = damage;
    demon.atkname = msg.atkname;
    demon.curhp -= damage;
    // Only the death message brings a demon to 0.
    if (demon.curhp <= 0) {
        // With 300 hp left, a report of 500 gives -200 and is kept at 1, until `onDead` sets it to
        // 0 and marks the demon dead.
        demon.curhp = 1;
    }
    EventManager::sendEvent(EVT::UPDATE_MOSHENPK);
    // Carries the attacker and the damage for the tip in `MoShenLayer`, while the event before it
    // only asks for a redraw.
    EventManager::sendEvent(evt::UPDATE_MOSHENREPORT{msg.ownerid, msg.atkname, damage});
}

void onDead(const pkt::SC_MonsterUpDead& msg) {
    auto& demons = GlMonsterUpData();
    const auto found = demons.find(msg.ownerid);
    if (found == demons.end()) {
        return;
    }
    // The record stays in the map so that the windows can show the demon as dead. It is erased
    // when the demon list goes, when another demon rises, or when the main scene is left.
    found->second.isDead = true;
    found->second.curhp = 0;
    EventManager::sendEvent(EVT::UPDATE_MOSHENPK);
}

void onShare(const pkt::SC_MonsterUpShareRet& /*reply*/) {
    auto& demons = GlMonsterUpData();
    // The request names no demon: sharing concerns the player's own, which is stored under his
    // player id.
    if (const auto found = demons.find(PlayerData::get().getPalyerId()); found != demons.end()) {
        found->second.shared = 1;
    }
}

void onSortList(const pkt::SC_MonsterUpGetSortListRet& reply) {
    if (reply.errorcode == 0) {
        // The ranking is not kept here; the event carries the whole reply, and after an error the
        // windows keep the last one.
        EventManager::sendEvent(evt::UPDATE_MOSHENSORTTOP{reply});
    }
}

void onGxRewards(const pkt::SC_MonsterUpGetGxRewardsRet& reply) {
    if (reply.errorcode == 0) {
        // The ids are marked as claimed before the event goes out, so a listener that asks for the
        // claimable rewards no longer gets them.
        for (const std::uint32_t id : reply.defineid) {
            GlGxGet().insert(id);
        }
        EventManager::sendEvent(evt::UPDATE_MOSHENGONGXUNAWARD{reply.defineid, reply.onekey});
        return;
    }
    static const std::map<std::uint32_t, const char*> kTips{
        {1, "查无此配置"}, {2, "你已领取"}, {3, "需求功勋不足"}};
    if (const auto found = kTips.find(reply.errorcode); found != kTips.end()) {
        showTip(found->second);
    }
}

void onPlayerComTable(const pkt::SC_PlayerComTable& msg) {
    // The set is replaced, not added to, so ids missing from this packet stop counting as claimed.
    // The other lists in it belong to other features and are passed on to them below.
    GlGxGet() = std::set<std::int64_t>(msg.mu_gxget.begin(), msg.mu_gxget.end());
    CommonServices::features().guildTableLists({msg.pray_boxget.begin(), msg.pray_boxget.end()},
                                               {msg.fac_tgjl.begin(), msg.fac_tgjl.end()});
    shouzuruqing::ports().openingFundLists(msg.fundbacklist, msg.fundrewardlist);
    g_getWorldBossActor().setCollectedData({msg.mboss_ryrewards.begin(), msg.mboss_ryrewards.end()},
                                           {msg.mboss_jsrewards.begin(), msg.mboss_jsrewards.end()});
}

void registerHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    // The packet type is not named here: it follows from the parameter of the handler, so changing
    // that parameter changes which packet arrives.
    RegistScriptPacket(onComeUp);
    RegistScriptPacket(onRequestList);
    RegistScriptPacket(onRequestPk);
    RegistScriptPacket(onPkReport);
    RegistScriptPacket(onDead);
    RegistScriptPacket(onShare);
    RegistScriptPacket(onSortList);
    RegistScriptPacket(onGxRewards);
    RegistScriptPacket(onPlayerComTable);
    // Other features get copies of a few fields and never a reference into the map, so they are
    // not affected when a demon is erased.
    FeatureServices::get().risenDemons = [] {
        std::vector<FeatureServices::RisenDemon> demons;
        for (const auto& [owner, demon] : GlMonsterUpData()) {
            demons.push_back({.ownerid = owner,
                              .upid = demon.upid,
                              .monsterlevel = demon.monsterlevel,
                              .isDead = demon.isDead});
        }
        return demons;
    };
    MainSceneExit::join(MainSceneExit::Step::DemonInvasionTables, "GlMonsterUpData", [] {
        GlMonsterUpData().clear();
        GlGxGet().clear();
        GlMonsterFightData().reset();
        // Waits for a battle that will not end in this scene go with it.
        EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, &promptWait());
        EventManager::removeObjectAllFunc(EVT::FUBEN_CHAPTER_STORY_CLOSE, &promptWait());
        EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, &attacksInBattle());
        // Assigns new content to the same object, so its address stays valid as the event owner.
        promptWait() = PromptWait{};
        attacksInBattle().clear();
    });
}

}  // namespace MoShenMsg

bool haveGxAward() {
    // The check and the button go together: each call shows or hides the quick entry according to
    // the result, so a caller that only wants the answer sends an event as well.
    const bool claimable = !MoShenMsg::claimableIds().empty();
    if (claimable) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::SZRQ}, 1, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                TransitionManager::jump_(kDemonInvasionJump);
            })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::SZRQ}, 1});
    }
    return claimable;
}

bool moshen_checkShowRedPoint() {
    // Called first and without a condition, so the demon's quick entry is updated whatever the
    // world boss's state is.
    bool red = haveGxAward();
    const bool bossOpen = GlobalFun::funcIsOpen(WorldBossActor::kWorldBossFunction);
    // A boss reward counts only while the boss function is open; otherwise its quick entry is
    // hidden even if the actor reports one. Either source alone is enough for the red point.
    const bool bossReward = std::get<0>(g_getWorldBossActor().checkRedPoint()) && bossOpen;
    if (bossReward) {
        red = true;
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::SJBS}, 2,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { g_getWorldBossActor().openUI(true); })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::SJBS}, 2});
    }
    return red;
}

HG_REGISTER_MODULE("app/ui/shouzuruqing/MoShenMsg", MoShenMsg::registerHandlers);

HG_REGISTER_STATE("MoShenMsg", [] {
    // Reset here and not on leaving the scene: after this, a list reply stores its demons without
    // opening the window until a list is requested again.
    listRequested() = false;
    promptWait() = {};
    attacksInBattle().clear();
});
