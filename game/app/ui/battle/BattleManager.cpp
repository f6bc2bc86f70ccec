/*
 * Walks a finished fight reply step by step and tells the figures, the step player and the windows
 * what to show. One static DriverState holds the progress. init places wave 1, startFight begins
 * the walk, and beginNextAttack fetches a step and hands it to the step player. The hits and
 * attackers announced for a step are counted down by playHitedEffectFinish and attackFinish, which
 * lead back to beginNextAttack. When the queue runs out or is skipped, showResult follows after a
 * delay, and stopFight clears the battle.
 */
#include "app/ui/battle/BattleManager.h"

#include "app/global/EventManager.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuideTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/actor/ActorDriver.h"
#include "app/ui/battle/actor/Hero.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scene.h"
#include "engine/base/StateReset.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

// beginNextAttack raises the step first and gives up at this limit. A skipped battle is parked on
// 9999, so a late call makes it 10000 and nothing more is played.
constexpr int kStepLimit = 10000;
constexpr int kStepAfterSkip = 9999;
constexpr double kResultDelay = 1.2;
constexpr double kResultDelayAfterSkip = 1.5;
constexpr double kBattleOverDelay = 0.2;
constexpr int kMainMusic = 101;
constexpr float kScriptedEntranceDrop = 210;
constexpr std::int64_t kStoryTalkThirdLayer = 3;
constexpr std::int64_t kStoryTalkTopLayer = 4;

struct DriverState {
    // Positions count from 1, so entry 0 stays unused and the array is one longer than kCount.
    std::array<engine::Vec2, BattlePos::kCount + 1> positions{};
    // Heights of positions 5 and 11, taken by the first calcScale call and kept from then on; a
    // later setHeroPosition does not change them.
    std::optional<double> scaleY5;
    std::optional<double> scaleY11;
    // Counts from 1 and is 0 until initOneGroupEnemy has brought in the first wave.
    int wave = 0;
    int step = 0;
    int round = 0;
    bool finished = false;
    std::vector<std::shared_ptr<Actor>> friendActors;
    std::vector<std::shared_ptr<Actor>> enemyActors;
    std::uint32_t currentSkillId = 0;
    std::vector<TargetRecord> currentTargets;
    // Empty means that nobody waits for hits, and reports are then ignored; that is not the same
    // as a count of 0.
    std::optional<int> pendingHits;
    bool effectsDone = true;
    bool attackersDone = true;
    std::optional<int> pendingAttackers;
    int stage = eStage::None;
    double damage = 0;
    double lostHp = 0;
    std::optional<std::int64_t> talkGroup;
    bool firstBattle = false;
    // Talks opened in this battle: a lost battle keeps its wave talks unseen, and must not open one again.
    std::set<std::int64_t> openedTalks;
    // Bumped by every init and stop, so that entries and talks of an old battle do not walk the new one.
    std::uint64_t battleId = 0;
    // Not owned. It may be null, and the driver then runs through the steps without showing them.
    BattleStepPlayer* player = nullptr;
};

// The single state behind every BattleManager function. It has no lock, so all calls have to come
// from one thread.
DriverState& state() {
    static DriverState driver;
    return driver;
}

BattleDataPool& pool() {
    return BattleDataPool::get();
}

// What one battle gathers while it runs, cleared when one starts and when one stops.
void clearRun(DriverState& driver) {
    // Wave, step and round are left alone here: init sets them to zero itself, and after a stop
    // they can still be read.
    driver.damage = 0;
    driver.lostHp = 0;
    driver.pendingHits.reset();
    driver.pendingAttackers.reset();
    driver.effectsDone = true;
    driver.attackersDone = true;
    driver.stage = eStage::None;
    driver.friendActors.clear();
    driver.enemyActors.clear();
}

// The figures' way back to the driver.
class DriverBridge final : public ActorDriver {
  public:
    void incDamage(double amount) override { BattleManager::incDamage(amount); }
    void decHp(double amount) override { BattleManager::decHp(amount); }
    void playHitedEffectFinish(int count) override { BattleManager::playHitedEffectFinish(count); }
    // Gives null when no step player is set, so the calling figure has to cope without a node.
    std::shared_ptr<engine::Node> playBuffEffect(const TargetRecord& record) override {
        BattleStepPlayer* player = state().player;
        return player != nullptr ? player->playBuffEffect(record) : nullptr;
    }
    bool isDamageOverTime(std::uint32_t effectType) const override {
        return effectType == eEffectType::ET_Fire || effectType == eEffectType::ET_Poison ||
               effectType == eEffectType::ET_Freeze;
    }
    void afterSkillNameHide() override {
        if (BattleStepPlayer* player = state().player) {
            player->afterSkillNameHide();
        }
    }
    void shootBulletOrPlaySkillEffect() override {
        if (BattleStepPlayer* player = state().player) {
            player->shootBulletOrPlaySkillEffect();
        }
    }
    void attackFinish() override { BattleManager::attackFinish(); }
    engine::Vec2 getHeroPosition(int battlePos) const override {
        return BattleManager::getHeroPosition(battlePos);
    }
    double calcScale(engine::Vec2 point) const override { return BattleManager::calcScale(point); }
    bool isFriendPos(int battlePos) const override {
        return pool().getArmyType(battlePos) == std::optional<int>(eArmyType::AT_Friend);
    }
    void removeHero(int battlePos) override { pool().removeHero(battlePos); }
};

DriverBridge& bridge() {
    // kept across resets: no state: forwards the battle driver's calls
    static DriverBridge instance;
    return instance;
}

// Runs `then` only while the battle that asked for it is still the one playing.
std::function<void()> forThisBattle(std::function<void()> then) {
    // The id is copied when the call is wrapped and compared when it runs. A call wrapped in
    // battle 3 is dropped silently once init, stopFight or reset has moved the counter to 4.
    return [id = state().battleId, then = std::move(then)] {
        if (state().battleId == id) {
            then();
        }
    };
}

// The wait itself is left to whoever handles the event; the function travels inside it, already
// bound to the current battle.
void sendDelayPerform(double seconds, std::function<void()> function) {
    EventManager::sendEvent(evt::BATTLE_DELAY_PERFORM{seconds, forThisBattle(std::move(function))});
}

// Opens a wave talk that has not been seen; in a won battle it is marked seen at once.
bool openWaveTalk(std::int64_t talkId, std::function<void()> onClose) {
    // False means that no talk was opened and onClose will not run, so the caller has to carry on
    // by itself. A talkId of 0 stands for no talk.
    DriverState& driver = state();
    if (talkId == 0 || GlobalFun::isStoryTalked(static_cast<int>(talkId)) ||
        driver.openedTalks.count(talkId)) {
        return false;
    }
    // Noted before opening, because onClose may run inside openStoryTalk and come back here
    // through beginNextAttack; the same talk must be refused by then.
    driver.openedTalks.insert(talkId);
    // Marked before it opens: a talk without lines closes at once, inside openStoryTalk.
    if (pool().isBattleWin()) {
        GlobalFun::setStoryTalked(static_cast<int>(talkId));
    }
    // The talk runs at normal speed. The battle speed comes back only when the onClose passed in
    // calls resetTimeScale.
    BattleManager::setNormalTimeScale();
    // The flag is shared by all copies of the callback and set before onClose runs, so a talk that
    // reports its closing twice moves the battle on once.
    auto closed = std::make_shared<bool>(false);
    GlobalFun::openStoryTalk(static_cast<int>(talkId), forThisBattle([closed, onClose = std::move(onClose)] {
                                 if (!*closed) {
                                     *closed = true;
                                     onClose();
                                 }
                             }));
    return true;
}

// Returns true when a talk was opened; its closing then calls beginNextAttack, so the caller must
// stop there.
bool openWaveEndTalk() {
    const DriverState& driver = state();
    const int lastWave = pool().getEnemyTotalGroups();
    // A lost battle has no closing talk for its last wave, except in the first battle, where it
    // plays whatever the outcome.
    if (!pool().isBattleWin() && driver.wave == lastWave && !driver.firstBattle) {
        return false;
    }
    const std::optional<std::int64_t> talk = BattleManager::getStoryTalk(1, driver.wave, 2);
    if (!talk) {
        return false;
    }
    // The queue ended before the last wave was reached, so this wave was not beaten and its end
    // talk is left out.
    if (pool().getBattleInfoByStep(driver.step) == nullptr && driver.wave != lastWave) {
        return false;
    }
    return openWaveTalk(*talk, [] {
        BattleManager::beginNextAttack();
        BattleManager::resetTimeScale();
    });
}

void endOfQueue() {
    DriverState& driver = state();
    // beginNextAttack does not look at this flag, which is why the closing talk below can still
    // lead back here; tryNextAttack does, and stays quiet.
    driver.finished = true;
    if (openWaveEndTalk()) {
        // Steps back so that the talk's closing meets the same end again. With 20 steps, step 21
        // is missing and the index returns to 20; beginNextAttack makes it 21, the talk is now
        // refused as already opened, and the result is scheduled.
        --driver.step;
        return;
    }
    sendDelayPerform(kResultDelay, BattleManager::showResult);
}

void playStep(const BattleStep& step) {
    DriverState& driver = state();
    // Kept for playHitedEffectFinish, which needs the skill id after the buff phase to know
    // whether this step also has a skill to play.
    driver.currentSkillId = step.skillid;
    driver.currentTargets = step.targetinfolist;
    if (driver.player == nullptr) {
        // Nothing to show the step with: it ends at once.
        driver.stage = eStage::ES_Skill;
        BattleManager::beginNextAttack();
        return;
    }
    const bool hasOwnBuffs = driver.player->parseStep(step);
    if (!hasOwnBuffs) {
        // The stage is set before anything plays, here and in the buff branch:
        // playHitedEffectFinish reads it to choose what follows, and a report may come while the
        // play call is still running.
        driver.stage = eStage::ES_Skill;
        driver.player->playEffectBySkill();
    } else {
        driver.stage = eStage::ES_Buff;
        driver.player->playEffectByBuff();
    }
}

// Puts a fighter on its position without the burthIn entrance, using its present figure if it has
// one. A fighter that gets no figure is left out of the list.
void placeWithoutEntry(const FighterPtr& model, std::vector<std::shared_ptr<Actor>>& actors) {
    std::shared_ptr<Actor> actor = model->actor ? model->actor : model->createActor();
    if (actor) {
        actor->bindToBattlePos(model->battlePos);
        actors.push_back(actor);
    }
}

// Wave 1 and the player's group on the field; `ready` gets true once all of wave 1 has entered. Figures
// that report on the spot may enter it at once: the ready action waits for the player's side all the same.
void enterFirstWave(const std::function<void(bool)>& ready) {
    auto placed = std::make_shared<bool>(false);
    auto entered = std::make_shared<bool>(false);
    // The enemies go first because initOneGroupEnemy raises the wave from 0 to 1, and
    // initOneGroupFriend uses that number to pick the player's group.
    BattleManager::initOneGroupEnemy([placed, entered, ready] {
        if (*placed) {
            ready(true);
        } else {
            *entered = true;
        }
    });
    BattleManager::initOneGroupFriend();
    // In a BattlePlay battle the player's figures start hidden and 210 lower: one placed at y 300
    // waits at y 90.
    if (pool().getServerBattleType() == g_BattleType::BattlePlay) {
        for (const FighterPtr& model : pool().getAllHeros(eArmyType::AT_Friend)) {
            if (engine::Node* root = model->actor ? model->actor->getRootNode() : nullptr) {
                root->setPositionY(root->getPositionY() - kScriptedEntranceDrop);
                root->setVisible(false);
            }
        }
    }
    *placed = true;
    if (*entered) {
        ready(true);
    }
}

// Runs the call through the running scene's actions, or through the scheduler when no scene is
// running. It is not tied to a battle id, unlike sendDelayPerform.
void scheduleOnScene(double seconds, std::function<void()> call) {
    engine::Scene* scene = engine::Director::get().getRunningScene();
    if (scene == nullptr) {
        engine::Director::get().scheduler().scheduleOnce(std::move(call), seconds);
        return;
    }
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                              engine::CallFunc::create(std::move(call))));
}

// BattleCfg as written: milliseconds in the "...Time" keys.
void readCfgKey(const gamedata::ConfigTable& table, std::string_view key, double& value) {
    // A missing key is no error: the value keeps the default that BattleCfgValues gave it. The
    // overloads for switches and texts do the same.
    const gamedata::Json* raw = table.section(key);
    if (raw == nullptr) {
        return;
    }
    if (!raw->is_number()) {
        engine::log::error("BattleCfg: {} is not a number", key);
        return;
    }
    value = raw->get<double>();
    // The length test keeps the subtraction from wrapping round on a short key. A jumpTime of 500
    // becomes 0.5 seconds, while a jumpHeight of 500 stays as it is.
    if (key.size() >= 4 && key.substr(key.size() - 4) == "Time") {
        value /= 1000;
    }
}

void readCfgKey(const gamedata::ConfigTable& table, std::string_view key, bool& value) {
    if (const gamedata::Json* raw = table.section(key)) {
        if (raw->is_boolean()) {
            value = raw->get<bool>();
        } else {
            engine::log::error("BattleCfg: {} is not a switch", key);
        }
    }
}

void readCfgKey(const gamedata::ConfigTable& table, std::string_view key, std::string& value) {
    if (const gamedata::Json* raw = table.section(key)) {
        if (raw->is_string()) {
            value = raw->get<std::string>();
        } else {
            engine::log::error("BattleCfg: {} is not a text", key);
        }
    }
}

// Without the table the defaults are returned and actorTimings is not touched. If reading throws
// halfway, the keys read so far are kept, the others keep their defaults, and the timings are
// still copied.
BattleCfgValues loadBattleCfg() {
    BattleCfgValues values;
    try {
        const gamedata::ConfigTable* table = gamedata::loader().getTable("BattleCfg");
        if (table == nullptr) {
            return values;
        }
// The key is both the name in the table and the name of the BattleCfgValues member, and the
// member's type picks the readCfgKey overload. A new key therefore needs a member spelled exactly
// the same.
#define HG_BATTLE_CFG_KEY(key) readCfgKey(*table, #key, values.key);
        HG_BATTLE_CFG_KEY(actorActionDelayTime)
        HG_BATTLE_CFG_KEY(actorAttackFinishWaitTime)
        HG_BATTLE_CFG_KEY(actorAttackReadyTime)
        HG_BATTLE_CFG_KEY(actorBackToIdlePosTime)
        HG_BATTLE_CFG_KEY(actorMoveToAttackPosTime)
        HG_BATTLE_CFG_KEY(actorScaleMax)
        HG_BATTLE_CFG_KEY(actorScaleMin)
        HG_BATTLE_CFG_KEY(actorShanbiAnimName)
        HG_BATTLE_CFG_KEY(bulletSpeed)
        HG_BATTLE_CFG_KEY(debug_exchange_actor_pos)
        HG_BATTLE_CFG_KEY(debug_show_jump)
        HG_BATTLE_CFG_KEY(hejiAttackPositionOffset)
        HG_BATTLE_CFG_KEY(hejiTipsTime)
        HG_BATTLE_CFG_KEY(jumpHeight)
        HG_BATTLE_CFG_KEY(jumpTime)
        HG_BATTLE_CFG_KEY(skillTipsTime)
        HG_BATTLE_CFG_KEY(spaceBetweenHeros)
#undef HG_BATTLE_CFG_KEY
    } catch (const std::exception& error) {
        engine::log::error("BattleCfg: {}", error.what());
    }
    // The figures' timings are a second copy, already in seconds. They are filled only when
    // BattleCfg loads, so a change in the table reaches them with the first BattleCfg call after a
    // reload.
    ActorTimings& timings = actorTimings();
    timings.actorActionDelayTime = values.actorActionDelayTime;
    timings.actorMoveToAttackPosTime = values.actorMoveToAttackPosTime;
    timings.actorAttackReadyTime = values.actorAttackReadyTime;
    timings.actorAttackFinishWaitTime = values.actorAttackFinishWaitTime;
    timings.actorBackToIdlePosTime = values.actorBackToIdlePosTime;
    timings.hejiTipsTime = values.hejiTipsTime;
    timings.skillTipsTime = values.skillTipsTime;
    return values;
}

std::optional<BattleCfgValues>& cfgSlot() {
    static std::optional<BattleCfgValues> slot;
    return slot;
}

}  // namespace

// Loads on first use. The reference points into the slot, so do not hold it across reloadBattleCfg
// or reset, which empty that slot.
const BattleCfgValues& BattleCfg() {
    std::optional<BattleCfgValues>& slot = cfgSlot();
    if (!slot) {
        slot = loadBattleCfg();
    }
    return *slot;
}

void reloadBattleCfg() {
    cfgSlot().reset();
}

namespace BattleManager {

void setHeroPosition(int pos, engine::Vec2 point) {
    if (pos < 1 || pos > BattlePos::kCount) {
        engine::log::error("setHeroPosition: no position {}", pos);
        return;
    }
    state().positions[static_cast<std::size_t>(pos)] = point;
}

engine::Vec2 getHeroPosition(int pos) {
    if (pos < 1 || pos > BattlePos::kCount) {
        engine::log::error("getHeroPosition: no position {}", pos);
        return {};
    }
    return state().positions[static_cast<std::size_t>(pos)];
}

// Finds the talk group that getStoryTalk searches, so it has to run before init asks for the
// opening talk. The first battle keeps a group set through setBattleTalkGroupId; any other battle
// drops it and takes the checkpoint's.
void initBattleTalk() {
    DriverState& driver = state();
    if (!driver.firstBattle) {
        driver.talkGroup.reset();
    }
    const std::optional<std::int64_t> checkpoint = pool().getCheckpointId();
    if (driver.talkGroup || !checkpoint) {
        return;
    }
    try {
        const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(*checkpoint);
        // A battleTalkGroup of 0 means that the checkpoint has no talks, and the group stays
        // empty.
        if (row != nullptr && row->battleTalkGroup != 0) {
            driver.talkGroup = row->battleTalkGroup;
        }
    } catch (const std::exception& error) {
        engine::log::error("dup_check_point: {}", error.what());
    }
}

// Calls ready(true) once wave 1 stands on the field. It calls ready(false) when an opening talk
// exists in an ordinary battle: nothing has been placed then, and the wave is still 0.
void init(std::function<void(bool)> ready) {
    DriverState& driver = state();
    // Raised before anything is wrapped, so callbacks left over from the last battle no longer
    // match and the new ones do.
    ++driver.battleId;
    driver.finished = false;
    driver.wave = 0;
    driver.step = 0;
    driver.round = 0;
    clearRun(driver);
    driver.openedTalks.clear();
    setActorDriver(&bridge());
    const std::optional<std::int64_t> talk = getStoryTalk(1, 1, 1);
    if (!talk) {
        enterFirstWave(std::move(ready));
        return;
    }
    if (pool().getServerBattleType() != g_BattleType::BattlePlay) {
        ready(false);
        return;
    }
    // A scripted opening brings in heroes that must stand on the field already, and nothing would start the
    // wave-switch road for it: the talk plays here, then wave 1 enters.
    auto enter = forThisBattle([ready = std::move(ready)] { enterFirstWave(ready); });
    // When the talk is refused, for instance because it was seen before, the wave enters at once;
    // otherwise it enters on closing, after the battle speed is back.
    if (!openWaveTalk(*talk, [enter] {
            resetTimeScale();
            enter();
        })) {
        enter();
    }
}

void startFight() {
    DriverState& driver = state();
    driver.pendingHits.reset();
    if (pool().getTotalStep() == 0) {
        // Nothing to play: the battle still ends, as a finished one.
        driver.finished = true;
        sendDelayPerform(kResultDelay, showResult);
        return;
    }
    driver.damage = 0;
    driver.lostHp = 0;
    if (driver.player != nullptr) {
        driver.player->drawFormation(eArmyType::AT_Enemy);
        driver.player->drawFormation(eArmyType::AT_Friend);
    }
    beginNextAttack();
}

// Fetches and starts the next step, or handles what stands in its way: the end of the queue, a
// beaten wave or a round marker. The step is raised first, so the walk begins at step 1.
void beginNextAttack() {
    DriverState& driver = state();
    EventManager::sendEvent(EVT::BATTLE_SHOW_HERO);
    ++driver.step;
    if (driver.step >= kStepLimit) {
        return;
    }
    engine::log::info("==========step: {}", driver.step);
    const BattleStep* step = pool().getBattleInfoByStep(driver.step);
    if (step == nullptr) {
        endOfQueue();
        return;
    }
    if (pool().isAllDead(eArmyType::AT_Enemy)) {
        // The fetched step belongs to the next wave, so it is given back. If step 12 finds all
        // enemies dead, the index returns to 11 and the next call fetches 12 again, after the talk
        // or once the new wave is in.
        --driver.step;
        if (openWaveEndTalk()) {
            return;
        }
        if (driver.wave >= pool().getEnemyTotalGroups()) {
            // Steps left after the last wave fell: the reply is inconsistent; end rather than wait.
            engine::log::error("battle: step {} after the last wave", driver.step + 1);
            driver.step = pool().getTotalStep();
            endOfQueue();
            return;
        }
        // Runs while the wave number is still the old one, since resetFriendAllProperty adds 1 to
        // it; initOneGroupEnemy raises it later.
        resetFriendAllProperty();
        EventManager::sendEvent(EVT::BATTLE_MAP_MOVE);
        return;
    }
    // A step with a round above 0 only announces that round and is not played. If step 5 marks
    // round 2, the event is sent and step 6 is played in the same call.
    if (step->round > 0) {
        driver.round = step->round;
        EventManager::sendEvent(evt::BATTLE_UPDATE_ROUND{driver.round});
        ++driver.step;
        step = pool().getBattleInfoByStep(driver.step);
        if (step == nullptr) {
            engine::log::error("battle: round marker {} ends the queue", driver.round);
            endOfQueue();
            return;
        }
    }
    playStep(*step);
}

// Called by whichever side finishes last. Hits and attackers end in either order, and the step is
// over only when both flags are set.
void tryNextAttack() {
    const DriverState& driver = state();
    if (driver.finished) {
        return;
    }
    if (driver.effectsDone && driver.attackersDone) {
        beginNextAttack();
    }
}

// Takes off the finished hits and moves on at zero or below. With 3 pending, a report of 2 leaves
// 1, and the next report of 1 ends the phase.
void playHitedEffectFinish(int count) {
    DriverState& driver = state();
    if (!driver.pendingHits) {
        return;
    }
    *driver.pendingHits -= count;
    if (*driver.pendingHits > 0) {
        return;
    }
    // Emptied before moving on, because the next phase may call addPendingHits at once, and that
    // adds to whatever is still there.
    driver.pendingHits.reset();
    driver.effectsDone = true;
    if (driver.stage == eStage::ES_Skill) {
        tryNextAttack();
    } else if (driver.stage == eStage::ES_Buff) {
        // A step with buffs but no skill is over here. With a skill, the same step goes on into
        // its skill phase, and only the end of that phase can start the next step.
        if (driver.currentSkillId == 0) {
            beginNextAttack();
        } else {
            driver.stage = eStage::ES_Skill;
            if (driver.player != nullptr) {
                driver.player->playEffectBySkill();
            }
        }
    } else {
        engine::log::error("playHitedEffectFinish: no phase is playing");
    }
}

void attackFinish() {
    DriverState& driver = state();
    if (!driver.pendingAttackers) {
        return;
    }
    *driver.pendingAttackers -= 1;
    if (*driver.pendingAttackers > 0) {
        return;
    }
    driver.pendingAttackers.reset();
    driver.attackersDone = true;
    tryNextAttack();
}

// Adds to a count already running, so several effects of one step can announce their hits
// separately: 2 and then 3 make 5.
void addPendingHits(int count) {
    DriverState& driver = state();
    driver.pendingHits = driver.pendingHits.value_or(0) + count;
    driver.effectsDone = false;
}

// Until this is called attackersDone is still true, so attackers have to be announced before the
// step's hits can finish; otherwise those hits would start the next step alone.
void addPendingAttackers(int count) {
    DriverState& driver = state();
    driver.pendingAttackers = driver.pendingAttackers.value_or(0) + count;
    driver.attackersDone = false;
}

std::optional<int> getPendingHits() {
    return state().pendingHits;
}

int getStage() {
    return state().stage;
}

// Brings in the next wave and calls entered once each of its figures has reported. When no wave is
// left it only logs, and entered is not called.
void initOneGroupEnemy(std::function<void()> entered) {
    DriverState& driver = state();
    if (driver.wave >= pool().getEnemyTotalGroups()) {
        engine::log::error("initOneGroupEnemy: no wave {}", driver.wave + 1);
        return;
    }
    ++driver.wave;
    pool().setGroupActivity(eArmyType::AT_Enemy, driver.wave);
    driver.enemyActors.clear();
    const FighterGroupList live = pool().getAllHeros(eArmyType::AT_Enemy);
    // Shared by all the reports. Three fighters give a count of 4: three reports from the figures
    // and one from the end of this function.
    auto remaining = std::make_shared<std::size_t>(live.size() + 1);
    const auto report = [remaining, done = forThisBattle(std::move(entered))] {
        // The test for zero comes first because the count is unsigned; a surplus report would
        // otherwise wrap it round.
        if (*remaining > 0 && --*remaining == 0) {
            done();
        }
    };
    for (const FighterPtr& model : live) {
        if (model->actor) {
            // A hidden weapon that outlived its wave keeps its figure.
            driver.enemyActors.push_back(model->actor);
            report();
            continue;
        }
        std::shared_ptr<Actor> actor = model->createActor();
        if (!actor) {
            report();
            continue;
        }
        actor->bindToBattlePos(model->battlePos);
        driver.enemyActors.push_back(actor);
        actor->burthIn(report);
    }
    // The extra count keeps a wave whose figures report on the spot (or an empty wave) from entering before
    // every figure was started.
    report();
}

void initOneGroupFriend() {
    DriverState& driver = state();
    // The player's group has the same number as the current wave. If there is none, the figures
    // already listed stay as they are.
    if (!pool().setGroupActivity(eArmyType::AT_Friend, driver.wave)) {
        engine::log::error(" 我们没那么多波英雄 ");
        return;
    }
    driver.friendActors.clear();
    for (const FighterPtr& model : pool().getAllHeros(eArmyType::AT_Friend)) {
        placeWithoutEntry(model, driver.friendActors);
    }
}

// Prepares the player's side for the wave after the current one: supplement may add fighters,
// those without a figure are placed, and all buffs are dropped. Health is not changed here.
void resetFriendAllProperty() {
    DriverState& driver = state();
    pool().supplement(eArmyType::AT_Friend, driver.wave + 1);
    for (const FighterPtr& model : pool().getAllHeros(eArmyType::AT_Friend)) {
        if (!model->actor) {
            placeWithoutEntry(model, driver.friendActors);
        }
        model->buffs().clear();
    }
}

int getCurGroupIndex() {
    return state().wave;
}

RoundInfo getRoundInfo() {
    return RoundInfo{state().wave, pool().getEnemyTotalGroups()};
}

int getStepIndex() {
    return state().step;
}

int getRound() {
    return state().round;
}

bool isFinished() {
    return state().finished;
}

void incDamage(double amount) {
    DriverState& driver = state();
    driver.damage += amount;
    // The event carries the running total, not the single hit: hits of 100 and 50 send 100 and
    // then 150. decHp works the same way for lost health.
    EventManager::sendEvent(evt::BATTLE_UPDATE_HURT{driver.damage});
}

void decHp(double amount) {
    DriverState& driver = state();
    driver.lostHp += amount;
    EventManager::sendEvent(evt::BATTLE_UPDATE_LEFT_HP{driver.lostHp});
}

double getDamage() {
    return state().damage;
}

double getLostHp() {
    return state().lostHp;
}

double calcScale(engine::Vec2 point) {
    DriverState& driver = state();
    // Both heights are fixed by the first call, so setHeroPosition has to have filled positions 5
    // and 11 before it.
    if (!driver.scaleY5) {
        driver.scaleY5 = driver.positions[5].y;
        driver.scaleY11 = driver.positions[11].y;
    }
    const double span = *driver.scaleY11 - *driver.scaleY5;
    const BattleCfgValues& cfg = BattleCfg();
    if (span == 0) {
        return cfg.actorScaleMax;
    }
    // The scale is 1 at the height of position 5 and changes with the distance from it. With
    // heights 100 and 300 and limits 0.8 and 1.2, a point at 200 gets 1 - 100 / 200 * 0.4 = 0.8.
    // The span keeps its sign, so with position 11 below position 5 the scale grows instead.
    return 1 - std::abs(point.y - *driver.scaleY5) / span * (cfg.actorScaleMax - cfg.actorScaleMin);
}

void setBattleTalkGroupId(std::optional<std::int64_t> group) {
    state().talkGroup = group;
}

std::optional<std::int64_t> getBattleTalkGroupId() {
    return state().talkGroup;
}

// Kind 1 looks up a wave (a) and moment (b): init asks for moment 1 of wave 1, openWaveEndTalk for
// moment 2. Kind 2 looks up a partner and its type, and kind 3 a battle position, ignoring b.
std::optional<std::int64_t> getStoryTalk(int kind, std::int64_t a, std::int64_t b) {
    const DriverState& driver = state();
    if (!driver.talkGroup) {
        return std::nullopt;
    }
    const auto* rows = pool().getTalkGroups(*driver.talkGroup);
    if (rows == nullptr) {
        return std::nullopt;
    }
    std::vector<const gamedata::FightTalkRow*> matches;
    for (const gamedata::FightTalkRow& entry : *rows) {
        const gamedata::FightTalkRow* row = &entry;
        bool match = false;
        switch (kind) {
            case 1:
                match = row->Type == 1 && row->batchNum == a && row->batchType == b;
                break;
            case 2:
                match = row->Type == 2 && row->partnerId == a && row->partnerType == b;
                break;
            case 3:
                match = row->battlePos == a;
                break;
            default:
                engine::log::error("暂不支持");
                return std::nullopt;
        }
        if (match) {
            matches.push_back(row);
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    if (matches.size() > 1) {
        // The first row in table order plays; the data has to be mended.
        engine::log::error("不可能同时触发两组对话，配置错误");
    }
    return matches.front()->TalkGroupId;
}

// Sets the Director's own scheduler, so the speed reaches beyond the battle; showResult and
// stopFight put it back to 1.
void setBattleTimeScale(double speed) {
    engine::Director::get().scheduler().setTimeScale(speed);
}

void setNormalTimeScale() {
    setBattleTimeScale(1);
}

void resetTimeScale() {
    const std::string saved = pool().getBattleTimeScale();
    double speed = 1;
    if (!saved.empty()) {
        const auto [end, error] = std::from_chars(saved.data(), saved.data() + saved.size(), speed);
        // The whole text has to be a number above zero. "1.5" is taken, while "0", "-1" and "2x"
        // fall back to 1; the last has already written 2 into speed, hence the assignment below.
        // The negated test also turns away a NaN.
        if (error != std::errc() || end != saved.data() + saved.size() || !(speed > 0)) {
            engine::log::error("battle speed \"{}\" is not a speed", saved);
            speed = 1;
        }
    }
    setBattleTimeScale(speed);
}

void showResult() {
    setNormalTimeScale();
    // A BattlePlay battle shows no result window and goes straight to its end.
    if (pool().getServerBattleType() == g_BattleType::BattlePlay) {
        stopFight();
        return;
    }
    EventManager::sendEvent(EVT::BATTLE_SHOW_RESULT);
}

int getBattleResult() {
    return pool().isBattleWin() ? eFightResult::FR_ShengLi : eFightResult::FR_Shibai;
}

// Skips to the outcome: stops what is playing, counts the drops of waves not yet entered, kills
// the losers and gives the winners their final health.
void jumpToLastStep() {
    DriverState& driver = state();
    // Set before the clearing, so that a report arriving meanwhile cannot start another step
    // through tryNextAttack.
    driver.finished = true;
    const BattleFightResult& result = pool().getFightResult();
    const bool win = pool().isBattleWin();
    EventManager::sendEvent(EVT::BATTLE_CLEAR_EFFECT);
    if (driver.player != nullptr) {
        driver.player->clearStep();
    }
    const int losingSide = win ? eArmyType::AT_Enemy : eArmyType::AT_Friend;
    const int winningSide = win ? eArmyType::AT_Friend : eArmyType::AT_Enemy;
    const pkt::FightEndRet& winnerResult = win ? result.downret : result.upret;

    const int waveCount = pool().getEnemyTotalGroups();
    if (driver.wave < waveCount) {
        if (win) {
            // All three kinds are present from the start, so the event carries a 0 for a kind that
            // did not drop.
            std::map<std::int64_t, std::int64_t> drops{
                {RewardType::partner, 0}, {RewardType::equip, 0}, {RewardType::commodity, 0}};
            const auto& enemyGroups = *pool().getHeroGroups(eArmyType::AT_Enemy);
            // Waves count from 1 and the list from 0, so the current wave number is the index of
            // the first wave not yet entered. In wave 1 of 3, entries 1 and 2 are counted and the
            // wave on the field is not.
            for (std::size_t wave = static_cast<std::size_t>(std::max(driver.wave, 0));
                 wave < enemyGroups.size(); ++wave) {
                for (const FighterPtr& model : enemyGroups[wave]) {
                    if (!model->dropReward) {
                        continue;
                    }
                    const std::int64_t type = model->dropReward->RewardType;
                    if (type == RewardType::partner) {
                        // Partners add their amount, while equipment and goods add one per drop
                        // whatever their count.
                        drops[type] += model->dropReward->count;
                    } else if (type == RewardType::equip || type == RewardType::commodity) {
                        drops[type] += 1;
                    }
                }
            }
            EventManager::sendEvent(evt::DRIECT_INC_DROP{drops});
        }
        // One below the last wave, because resetFriendAllProperty supplements for wave + 1: with 3
        // waves it is set to 2 and the player's side is prepared for wave 3.
        driver.wave = waveCount - 1;
        if (win) {
            resetFriendAllProperty();
        }
    }

    // A local copy, so fighters leaving the pool during the loop do not disturb it. The winners
    // below are copied too.
    const FighterGroupList losers = pool().getAllHeros(losingSide);
    for (const FighterPtr& model : losers) {
        if (model->actor) {
            model->actor->jumpToBattlePos();
            model->actor->stopAllActions();
            if (model->actor->attackAnimNode) {
                model->actor->attackAnimNode->removeFromParent();
                model->actor->attackAnimNode.reset();
            }
        }
        model->setHp(0);
        model->checkDead();
    }
    const FighterGroupList winners = pool().getAllHeros(winningSide);
    for (const FighterPtr& model : winners) {
        // Each side has seven places, so positions 1 to 7 and 8 to 14 both map to slots 1 to 7.
        // Position 10 gives 9 % 7 + 1 = 3, which is entry 2 of hpleft.
        const int slot = (model->battlePos - 1) % 7 + 1;
        if (model->actor) {
            model->actor->jumpToBattlePos();
            if (model->actor->attackAnimNode) {
                model->actor->attackAnimNode->removeFromParent();
                model->actor->attackAnimNode.reset();
            }
            if (engine::Node* info = model->actor->getInfoNode()) {
                info->setVisible(true);
            }
            model->actor->stopAllActions();
        }
        const std::size_t entry = static_cast<std::size_t>(slot) - 1;
        // A winner without an entry in the result gets 0 health and goes through the same death
        // check.
        model->setHp(entry < winnerResult.hpleft.size() ? winnerResult.hpleft[entry] : 0);
        model->checkDead();
    }
    if (pool().getBattleType() == eFightType::FT_LEGION) {
        const std::optional<double> hurt = BattleServices::get().legionLastAttackHurt();
        // Only the displayed number is replaced, with 0 if no figure is known; getDamage still
        // returns what was added up while playing.
        EventManager::sendEvent(evt::BATTLE_UPDATE_HURT{hurt.value_or(0.0)});
    }
    // Stops late callers that do not ask tryNextAttack, such as the end of a buff phase, which
    // calls beginNextAttack directly.
    driver.step = kStepAfterSkip;
    sendDelayPerform(kResultDelayAfterSkip, showResult);
}

void stopFight() {
    DriverState& driver = state();
    // Copied now because the pool's battle type is set to None below, long before the delayed call
    // reads it.
    const std::int64_t fightType = pool().getBattleType();
    // Must not go through forThisBattle: the battle id is raised right after this, and BATTLE_OVER
    // would then be dropped.
    scheduleOnScene(kBattleOverDelay, [fightType] {
        if (!eFightType::isDungeon(fightType)) {
            GlobalFun::PlayMusic(kMainMusic, true);
        }
        EventManager::sendEvent(evt::BATTLE_OVER{fightType});
        BattleServices::get().checkBeginGuide(gamedata::GuideType::fristFight, fightType);
    });
    ++driver.battleId;
    if (driver.player != nullptr) {
        driver.player->clearStep();
    }
    pool().clear();
    pool().setCheckpointId(std::nullopt);
    pool().setBattleType(eFightType::None);
    pool().setBattleUiCfg(std::nullopt);
    setNormalTimeScale();
    clearRun(driver);
    driver.talkGroup.reset();
    setFirstBattle(false);
}

// Also moves the story talk window to another layer, by changing its row in UiTable. stopFight
// calls this with false, so the change does not outlast the first battle.
void setFirstBattle(bool flag) {
    state().firstBattle = flag;
    if (UiRow* row = UiTable::row(eUI::UI_StoryTalk)) {
        row->UiType = flag ? kStoryTalkThirdLayer : kStoryTalkTopLayer;
    }
}

bool isFirstBattle() {
    return state().firstBattle;
}

// The player is not owned and survives reset, so its owner has to set null here before destroying
// it.
void setStepPlayer(BattleStepPlayer* player) {
    state().player = player;
}

BattleStepPlayer* getStepPlayer() {
    return state().player;
}

void reset() {
    BattleStepPlayer* player = state().player;
    // The counter goes on rather than back to 0; otherwise a callback left from an earlier battle
    // could match the id of a new one.
    const std::uint64_t nextBattle = state().battleId + 1;
    state() = DriverState{};
    state().player = player;
    state().battleId = nextBattle;
    // The figures have no driver from here until the next init sets the bridge again.
    setActorDriver(nullptr);
    reloadBattleCfg();
}

}  // namespace BattleManager

// Goes further than reset: the step player and the battle counter are dropped as well.
HG_REGISTER_STATE("BattleManager", [] {
    state() = {};
    cfgSlot().reset();
});
