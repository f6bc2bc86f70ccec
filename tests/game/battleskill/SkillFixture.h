/*
 * Stands in for the battle around a SkillSequencer, so that a skill can be played without a scene
 * or a clock. The sequencer calls FakeStage, which hands out FakeFighters and keeps counts, delays
 * and end callbacks. Fighters write most of what they are told to show into the stage's one events
 * list, so the order across fighters can be compared. Time moves only when a test calls runAll,
 * endEffects or endHitEffects, or runs the stored bullet callbacks. Pending hits rise when they
 * are announced and fall when they are reported.
 */
#pragma once

// A recording stage: fighters that log what is shown on them, delays kept in a queue that the test runs,
// and the driver's pending count checked against the reports.

#include "app/ui/battle/Battle.h"
#include "app/ui/battle/skill/SkillSequencer.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace battleskill::test {

// Declared ahead because a fighter refers to its stage. The fighter members that reach into the
// stage are defined after FakeStage is complete.
struct FakeStage;

struct FakeFighter : SkillFighter {
    FakeFighter(FakeStage& stage, int pos, engine::Vec2 point) : stage_(stage), pos_(pos), point_(point) {}
    int battlePos() const override { return pos_; }
    engine::Vec2 screenPoint() const override { return point_; }
    // Offset by 1000, so position 3 has model 1003 and a mix-up of position and model id shows.
    std::int64_t modalId() const override { return 1000 + pos_; }
    std::uint32_t battleBase() const override { return 0; }
    // The change is added as it comes, with no lower or upper bound, so hp can fall below zero.
    void changeHp(double delta) override {
        hp += delta;
        log("hp " + fmt::format("{}", delta));
    }
    // Kept as a value without an event. Tests read anger directly, as they do attackPos.
    void setAnger(float value) override { anger = value; }
    void checkDead() override {}
    bool addBuff(const TargetRecord& record) override;
    void removeOneBuff(const TargetRecord&) override { log("removeOne"); }
    void removeOneBuffDirectly(const TargetRecord&) override { log("removeDirect"); }
    void removeAllBuff() override { log("removeAll"); }
    void bubbleWord(double amount, std::uint32_t type) override {
        log(fmt::format("word {} {}", amount, type));
    }
    void angerWord(bool rise) override { log(rise ? "anger+" : "anger-"); }
    void attrWord(int attr, int dir) override { log(fmt::format("attr {} {}", attr, dir)); }
    void wuDiWord() override { log("wudi"); }
    void mianyiWord(std::uint32_t type) override { log(fmt::format("mianyi {}", type)); }
    // The suffix appears for heals only: kind 2 as a heal on position 4 is logged as "4: tip 2
    // heal".
    void tip(int kind, bool heal) override { log(fmt::format("tip {}{}", kind, heal ? " heal" : "")); }
    std::shared_ptr<engine::Node> playHitedEffect(std::uint32_t id, bool isBuff) override;
    void playHitedAnim(const std::string& movement) override { log("anim " + movement); }
    void playDodge() override { log("dodge"); }
    void showSkillName(std::int64_t id) override { log(fmt::format("name {}", id)); }
    void setAttackPosition(engine::Vec2 point) override { attackPos = point; }
    void castSkill(std::int64_t id) override { log(fmt::format("cast {}", id)); }
    void skillEffectFinish() override;
    void hide() override { log("hide"); }
    void log(const std::string& what);

    FakeStage& stage_;
    int pos_;
    engine::Vec2 point_;
    double hp = 1000;
    float anger = 0;
    // Empty until the sequencer moves the fighter, which tells "never moved" from "moved to the
    // origin".
    std::optional<engine::Vec2> attackPos;
};

struct FakeStage : SkillStage {
    // The sequencer is the first member, so at this point the maps and counters below are not yet
    // constructed. It may keep the reference but must not use the stage from its constructor.
    FakeStage() : seq(*this) {}

    // The methods of this stage keep pending equal to added minus reported. Announcing 3 hits and
    // reporting 2 leaves pending 1, added 3, reported 2.
    void addPendingHits(int count) override {
        pending += count;
        added += count;
    }
    void addPendingAttackers(int count) override { attackers += count; }
    void hitFinished(int count) override {
        pending -= count;
        reported += count;
    }
    void setStage(int value) override { stage = value; }
    void stepEnded() override { ++stepEnds; }
    // An unfilled position gives null, as does an id without a row in the two lookups further
    // down.
    SkillFighter* fighter(int pos) override {
        const auto found = fighters.find(pos);
        return found == fighters.end() ? nullptr : found->second.get();
    }
    // Without an entry in points, position 3 stands at (30, 30), so positions stay distinct with
    // no setup.
    engine::Vec2 positionPoint(int pos) const override {
        const auto found = points.find(pos);
        return found == points.end()
                   ? engine::Vec2{static_cast<float>(pos * 10), static_cast<float>(pos * 10)}
                   : found->second;
    }
    int serverBattleType() const override { return 0; }
    const SkillCfg* skill(std::int64_t id) const override {
        const auto found = skills.find(id);
        return found == skills.end() ? nullptr : &found->second;
    }
    const gamedata::EffectRow* effect(std::int64_t id) const override {
        const auto found = effects.find(id);
        return found == effects.end() ? nullptr : &found->second;
    }
    double spaceBetweenHeros() const override { return 192; }
    double hejiAttackPositionOffset() const override { return 150; }
    // Nothing runs during the call, even at zero seconds. It shares one queue with delayPerform,
    // so runAll orders calls from both against each other.
    void after(double seconds, std::function<void()> call) override {
        queue.push_back({seconds, std::move(call)});
    }
    void delayPerform(double seconds, std::function<void()> call) override {
        queue.push_back({seconds, std::move(call)});
    }
    void maskHeroes(const std::vector<int>& positions) override { masked = positions; }
    // The curtain takes no time here: its continuation runs before this call returns.
    void hejiCurtain(std::int64_t, const std::vector<std::int64_t>& ids,
                     std::function<void()> then) override {
        curtainIds = ids;
        then();
    }
    void shakeScreen() override { ++shakes; }
    void comboCount(int count) override { combos.push_back(count); }
    void totalHurt(double amount) override { totals.push_back(amount); }
    void openBattleCartoon(std::int64_t, std::function<void()> then) override { then(); }
    // False says that no talk was opened, and the callback is dropped without being run.
    bool openStoryTalkOnce(std::int64_t, std::function<void()>) override { return false; }
    // The end is held back until endEffects, so a test can look at the state while the effect is
    // still playing.
    void playAttackEffect(const AttackEffectPlay& play, std::function<void()> ended) override {
        effectPlays.push_back(play);
        effectEnds.push_back(std::move(ended));
    }
    // The test has to run these arrivals itself, as neither runAll nor endEffects touches them.
    void shootBullet(int, int target, const SkillCfg&, std::function<void()> arrived) override {
        bullets.push_back(target);
        bulletEnds.push_back(std::move(arrived));
    }

    // The reference stays good while other positions are added, since the fighter lives on the
    // heap. Adding the same position again destroys the earlier fighter.
    FakeFighter& add(int pos, engine::Vec2 point = {}) {
        auto made = std::make_unique<FakeFighter>(*this, pos, point);
        auto& ref = *made;
        fighters[pos] = std::move(made);
        return ref;
    }
    // Runs queued calls (in order of delay, then of queueing) until none is left.
    void runAll() {
        // Delays are compared as given and are not summed. With 0.5 and 1.0 queued, 0.5 runs
        // first, and if it queues 0.8, that runs before 1.0.
        while (!queue.empty()) {
            // min_element returns the first of equal elements, which keeps equal delays in
            // queueing order.
            auto first = std::min_element(queue.begin(), queue.end(),
                                          [](const auto& a, const auto& b) { return a.first < b.first; });
            // The call is taken out and erased before it runs, because it may queue more calls and
            // so invalidate the iterator.
            auto call = std::move(first->second);
            queue.erase(first);
            call();
        }
    }
    void endEffects() {
        // The list is emptied before the callbacks run, so an effect started by one of them waits
        // for the next endEffects.
        auto ends = std::move(effectEnds);
        effectEnds.clear();
        for (auto& end : ends) {
            end();
        }
    }
    // A counted hit effect ends (as a fighter's hit effect would report).
    void endHitEffects() {
        // Reports all outstanding hit effects at once. Counting them in reported as well as
        // pending keeps the two in step, and the zero prevents a second report.
        reported += hitEffects;
        pending -= hitEffects;
        hitEffects = 0;
    }

    SkillSequencer seq;
    std::map<int, std::unique_ptr<FakeFighter>> fighters;
    std::map<int, engine::Vec2> points;
    std::map<std::int64_t, SkillCfg> skills;
    std::map<std::int64_t, gamedata::EffectRow> effects;
    std::vector<std::pair<double, std::function<void()>>> queue;
    std::vector<std::string> events;
    int pending = 0;
    int added = 0;
    int reported = 0;
    int attackers = 0;
    int finishedCasters = 0;
    int stage = 0;
    int stepEnds = 0;
    int shakes = 0;
    // Hit effects shown but not yet ended. Buff looks are not counted here.
    int hitEffects = 0;
    std::vector<int> masked;
    std::vector<std::int64_t> curtainIds;
    std::vector<int> combos;
    std::vector<double> totals;
    std::vector<AttackEffectPlay> effectPlays;
    std::vector<std::function<void()>> effectEnds;
    std::vector<int> bullets;
    std::vector<std::function<void()>> bulletEnds;
};

inline void FakeFighter::log(const std::string& what) {
    stage_.events.push_back(fmt::format("{}: {}", pos_, what));
}

inline bool FakeFighter::addBuff(const TargetRecord& record) {
    log("addBuff");
    // As the fighter model does: a tick of a burn, poison or freeze and a new look are shown (and ended)
    // through the sequencing; any other record without a look is left to the caller.
    const bool overTime = record.type == eEffectType::ET_Fire || record.type == eEffectType::ET_Poison ||
                          record.type == eEffectType::ET_Freeze;
    // A fire record without an effect id still goes through the sequencer and gives true. Another
    // type without one gives false, with "addBuff" logged in either case.
    if (record.effectid == 0 && !overTime) {
        return false;
    }
    stage_.seq.playBuffEffect(record);
    return true;
}

inline std::shared_ptr<engine::Node> FakeFighter::playHitedEffect(std::uint32_t id, bool isBuff) {
    log(fmt::format("effect {}{}", id, isBuff ? " buff" : ""));
    if (!isBuff) {
        ++stage_.hitEffects;
    }
    return nullptr;
}

inline void FakeFighter::skillEffectFinish() {
    log("finish");
    ++stage_.finishedCasters;
}

// By default the record has no effect id, so outside burn, poison and freeze it takes the path
// without a look in addBuff.
inline TargetRecord entry(int pos, std::uint32_t type, double hp, double param1, std::uint8_t param2 = 1,
                          std::uint32_t effectid = 0) {
    TargetRecord record;
    record.pos = pos;
    record.type = type;
    record.hp = hp;
    record.param1 = param1;
    record.param2 = param2;
    record.effectid = effectid;
    return record;
}

}  // namespace battleskill::test
