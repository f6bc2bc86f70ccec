/*
 * Plays one battle step as a chain of callbacks. The parse divides the records into direct results
 * and a skill part, and spreads the skill's damage over its hits. The buff phase applies the
 * direct results; the skill phase shows the names, casts, starts effects or bullets, and then
 * plays each hit in groups of columns. The stage waits by counting: a record announced as pending
 * has to be reported finished once, even if its target is gone. Delayed callbacks remember the
 * generation of their step and do nothing after it was cleared.
 */
#include "app/ui/battle/skill/SkillSequencer.h"

#include "app/ui/battle/Battle.h"
#include "app/ui/battle/words/ActorWords.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>
#include <random>
#include <set>

namespace battleskill {
namespace {

using namespace eEffectType;

// Positions from 1 up to the friend weapon are friends. Everything else, including 0 and negative
// numbers, counts as enemy.
bool isFriendPos(int pos) {
    return pos >= 1 && pos <= BattlePos::kFriendWeapon;
}

int sideOf(int pos) {
    return isFriendPos(pos) ? eArmyType::AT_Friend : eArmyType::AT_Enemy;
}

// Inside a skill, these types are divided over the hits. The others go to the skill's `other`
// list, which plays once with the last hit.
bool isHurtType(std::uint32_t type) {
    switch (type) {
        case ET_DecHp:
        case ET_DecHpDirectGodMode:
        case ET_DecHpDirect:
        case ET_RecoverHp:
        case ET_BeAttackRecoverHp:
        case ET_AttackDouble:
        case ET_BePhysicsAttack:
        case ET_BeMagicAttack:
        case ET_Cri:
        case ET_GodModeByAtk:
        case ET_AttackStrike:
        case ET_AttackRecoverHpInc:
        case ET_AttackRecoverHpDec:
        case ET_CriDouble:
        case ET_Dodge:
        case ET_LethalEffect:
        case ET_GodModeByPhysicsAttack:
        case ET_GodModeByMagicAttack:
            return true;
        default:
            return false;
    }
}

// Records of these types that share a type and a position are summed into one before anything is
// played.
bool isMergedType(std::uint32_t type) {
    switch (type) {
        case ET_BeAttackRecoverHp:
        case ET_BePhysicsAttack:
        case ET_AttackRecoverHpInc:
        case ET_BeMagicAttack:
        case ET_Fire:
        case ET_Poison:
        case ET_Freeze:
            return true;
        default:
            return false;
    }
}

engine::Vec2 midpoint(engine::Vec2 a, engine::Vec2 b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The amount a word shows for a value: at least 1 once above 0, negative for a loss.
double shownAmount(double param1, double hp) {
    // `hp` gives only the sign; the size comes from `param1`. So 0.4 with a loss shows -1, 12.7
    // with a gain shows 12, and 0 stays 0.
    double value = param1;
    if (value > 0 && value < 1) {
        value = 1;
    }
    return hp < 0 ? -std::floor(value) : std::floor(value);
}

// A hit that only raises its tip, and whether the amount shows with it.
struct TipOnHit {
    std::uint32_t type;
    int tip;
    bool amount;
};

const TipOnHit* tipOnHit(std::uint32_t type) {
    static constexpr TipOnHit kTips[] = {
        {ET_QuSan, TT_Qusan, false},
        {ET_BeAttackRecoverHp, TT_SMZG, true},
        {ET_AttackDouble, TT_Double, true},
        {ET_BePhysicsAttack, TT_Fantan, true},
        {ET_BeMagicAttack, TT_Fantan, true},
        {ET_AttackRecoverHpInc, TT_RecoverHp, true},
        {ET_LethalEffect, TT_ZhiSi, false},
        {ET_GodModeByPhysicsAttack, TT_WLMY, false},
        {ET_GodModeByMagicAttack, TT_FSMY, false},
    };
    const auto found = std::find_if(std::begin(kTips), std::end(kTips),
                                    [type](const TipOnHit& each) { return each.type == type; });
    return found == std::end(kTips) ? nullptr : found;
}

}  // namespace

// The parts add up to `total`, apart from rounding. Totals up to 9 are divided evenly, and that
// includes negative ones, so callers pass the magnitude and put the sign back afterwards.
std::vector<double> splitAmount(double total, int parts) {
    if (parts < 1) {
        parts = 1;
    }
    const auto n = static_cast<std::size_t>(parts);
    if (total <= 9) {
        return std::vector<double>(n, total / parts);
    }
    // Uneven parts look like separate blows; seeded by the clock as each battle shows it once.
    // kept across resets: counters and random engines whose values only have to differ
    static std::mt19937 generator;
    // Seeded anew on each call with the time in whole seconds: within one second the same total
    // and count give the same parts. The health taken and the number shown are split by two such
    // calls.
    generator.seed(static_cast<std::mt19937::result_type>(std::time(nullptr)));
    const double mean = total / parts;
    // For 100 in 3 parts the mean is 33.3, so the roll goes from 1 to 4 and the shift is 2, which
    // moves a part by -1 to 2. The bound must not fall below 1, the lower end of the roll.
    const int upper = std::max(1, engine::ceilWhole<int>(mean / 10));
    const double shift = std::ceil(mean / 20);
    std::uniform_int_distribution<int> roll(1, upper);
    std::vector<double> result;
    result.reserve(n);
    double carry = mean;
    for (int i = 1; i < parts; ++i) {
        // What one part loses the next one gains, which keeps the sum. With a mean of 33.3 and
        // moves of 1 and then -1, the parts are 32.3, 35.3 and 32.3.
        const double d = roll(generator) - shift;
        result.push_back(carry - d);
        carry = mean + d;
    }
    result.push_back(carry);
    return result;
}

// Each inner list holds the columns struck together, and the outer order is the order in time.
// Every answer covers columns 1 to 3 once, so no column is left out or hit twice.
std::vector<std::vector<int>> triggerColumns(int trigger, bool enemyCaster) {
    using namespace eTriggerType;
    // For an enemy caster left and right change places: left-middle-right then reaches columns 3,
    // 2, 1. Striking all at once needs no change.
    if (enemyCaster) {
        switch (trigger) {
            case TT_LMR:
                trigger = TT_RML;
                break;
            case TT_RML:
                trigger = TT_LMR;
                break;
            case TT_MLR:
                trigger = TT_MRL;
                break;
            case TT_MRL:
                trigger = TT_MLR;
                break;
            default:
                break;
        }
    }
    switch (trigger) {
        case TT_ALL:
            return {{1, 2, 3}};
        case TT_LMR:
            return {{1}, {2}, {3}};
        case TT_RML:
            return {{3}, {2}, {1}};
        case TT_MLR:
            return {{2}, {1}, {3}};
        case TT_MRL:
            return {{2}, {3}, {1}};
        default:
            // Every entry must still be played: an unknown order reaches all columns at once.
            engine::log::error("unknown trigger type {}", trigger);
            return {{1, 2, 3}};
    }
}

void SkillSequencer::clearStep() {
    step_ = CurrentStep{};
    hasStep_ = false;
    // This is what stops old callbacks: each compares the number it captured with this one. The
    // counter is raised and never set back, and `firstHeji_` is not touched here, so it carries
    // over from step to step.
    ++generation_;
    hitCount_ = 0;
    keyFrames_ = 0;
    hits_ = 0;
    combo_ = 0;
    namesShowing_ = 0;
    combinedStarted_ = false;
}

// False only for a wrong number of casters: a combined skill needs at least two, any other skill
// exactly one. Without a skill, or with an unknown one, the step is still valid and all its
// records become direct results.
bool SkillSequencer::parseBattleQueue(const std::vector<int>& srclist, std::uint32_t skillid,
                                      const std::vector<TargetRecord>& targets) {
    clearStep();
    hasStep_ = true;

    std::vector<TargetRecord> plain;
    std::vector<TargetRecord> merged;
    // Maps type and position to the index in `merged`. Two burn records on position 9 with hp -10
    // and -15 become one with -25; the fields that are not summed, such as `effectid`, stay those
    // of the first record.
    std::map<std::pair<std::uint32_t, int>, std::size_t> mergedAt;
    for (const auto& entry : targets) {
        if (!isMergedType(entry.type)) {
            plain.push_back(entry);
            continue;
        }
        const auto key = std::make_pair(entry.type, entry.pos);
        if (const auto found = mergedAt.find(key); found != mergedAt.end()) {
            merged[found->second].hp += entry.hp;
            merged[found->second].param1 += entry.param1;
        } else {
            mergedAt.emplace(key, merged.size());
            merged.push_back(entry);
        }
    }
    plain.insert(plain.end(), merged.begin(), merged.end());
    // Keeps the full list, since `plain` may be moved away below. The mask shown for several
    // casters needs the positions of direct results too.
    step_.targets = plain;

    if (skillid == 0) {
        step_.buffList = std::move(plain);
        return true;
    }
    const SkillCfg* cfg = stage_.skill(skillid);
    if (cfg == nullptr) {
        // The results still apply; without the row there is no skill to show them with.
        engine::log::error("skill {} has no row in skill; its results play as effects", skillid);
        step_.buffList = std::move(plain);
        return true;
    }
    if (cfg->isCombined()) {
        if (srclist.size() < 2) {
            engine::log::error("合击英雄数不能少于2个, skillId:{}", skillid);
            hasStep_ = false;
            return false;
        }
    } else if (srclist.size() != 1) {
        engine::log::error("普通攻击和大招攻击方只能有1个英雄, skillId:{}", skillid);
        hasStep_ = false;
        return false;
    }

    CurrentStep::SkillPart part;
    part.id = skillid;
    part.src = srclist;
    std::vector<TargetRecord> skillEntries;
    for (const auto& entry : plain) {
        // A `param2` of 1 ties a record to the skill, and immunity records are tied to it whatever
        // their `param2`. The rest is applied as direct results.
        if (entry.param2 == 1 || entry.type == ET_AntiDotEffect) {
            skillEntries.push_back(entry);
        } else {
            step_.buffList.push_back(entry);
        }
    }
    hitCount_ = cfg->hurtTime;
    if (hitCount_ <= 0) {
        engine::log::info("skillId: {}", skillid);
        engine::log::error("受击次数应该大于0");
        // One hit keeps every record playable.
        hitCount_ = 1;
    }
    double totalHurt = 0;
    for (const auto& entry : skillEntries) {
        if (!isHurtType(entry.type)) {
            part.other.push_back(entry);
            continue;
        }
        if (!part.selecttype) {
            part.selecttype = entry.selecttype;
        }
        // Counts losses only, and only on fighters still on the field. It is summed here from the
        // whole record, before the record is split over the hits.
        if (entry.hp < 0 && stage_.fighter(entry.pos) != nullptr) {
            totalHurt += entry.param1;
        }
        // Each target gets one slot per hit, even if a slot stays empty, because later code looks
        // hits up by number for every position.
        auto& hits = part.dst[entry.pos];
        hits.resize(static_cast<std::size_t>(hitCount_));
        if (hitCount_ == 1) {
            hits[0].push_back(entry);
            continue;
        }
        // The split works on the magnitude and the sign is put back on each part. A negative total
        // would fall into the even division: with the sign taken off, -90 over 3 hits becomes
        // three uneven losses that add up to -90.
        const double sign = entry.hp > 0 ? 1 : -1;
        const auto hpParts = splitAmount(std::abs(entry.hp), hitCount_);
        const auto shownParts = splitAmount(entry.param1, hitCount_);
        for (std::size_t i = 0; i < hits.size(); ++i) {
            TargetRecord copy = entry;
            copy.hp = sign * hpParts[i];
            copy.param1 = shownParts[i];
            hits[i].push_back(copy);
        }
    }
    part.totalHurt = std::ceil(totalHurt);
    step_.skill = std::move(part);
    return true;
}

// The row is looked up again on each use instead of being stored in the step, so callers must be
// ready for null.
const SkillCfg* SkillSequencer::currentSkill() const {
    if (!step_.skill) {
        return nullptr;
    }
    return stage_.skill(step_.skill->id);
}

// Leaves out casters that are no longer on the field, so the list can be shorter than `src` but
// keeps its order.
std::vector<SkillFighter*> SkillSequencer::casters() {
    std::vector<SkillFighter*> result;
    if (!step_.skill) {
        return result;
    }
    for (int pos : step_.skill->src) {
        if (auto* found = stage_.fighter(pos)) {
            result.push_back(found);
        }
    }
    return result;
}

bool SkillSequencer::isInSrcList(int pos) const {
    if (!step_.skill) {
        return false;
    }
    const auto& src = step_.skill->src;
    return std::find(src.begin(), src.end(), pos) != src.end();
}

// Counts the split copies and not the original records: two records over 3 hits give 6, and each
// copy reports its own end.
int SkillSequencer::getEffectNum() const {
    if (!step_.skill) {
        return 0;
    }
    int count = 0;
    for (const auto& [pos, hits] : step_.skill->dst) {
        for (const auto& hit : hits) {
            count += static_cast<int>(hit.size());
        }
    }
    return count;
}

std::vector<int> SkillSequencer::filiterTargetBattlePos(int side) const {
    std::vector<int> result;
    if (!step_.skill) {
        return result;
    }
    for (const auto& [pos, hits] : step_.skill->dst) {
        if (sideOf(pos) != side) {
            result.push_back(pos);
        }
    }
    return result;
}

std::vector<std::int64_t> SkillSequencer::getComposIds() {
    std::vector<std::int64_t> ids;
    for (auto* caster : casters()) {
        ids.push_back(caster->modalId());
    }
    return ids;
}

// Follows the same caster order as `getComposIds`, so one index means the same caster in both
// lists when the effect is dressed.
std::vector<std::uint32_t> SkillSequencer::getBattleBase() {
    std::vector<std::uint32_t> ids;
    for (auto* caster : casters()) {
        ids.push_back(caster->battleBase());
    }
    return ids;
}

// --- Buff phase ---

void SkillSequencer::playEffectByBuff() {
    stage_.setStage(eStage::ES_Buff);
    playBuffEffects(step_.buffList);
}

// With `counted` set, the caller has already announced these records and they must not be added
// again. The list is taken by value: it can be sorted freely and outlives the step, which a finish
// report made inside the loop may end.
void SkillSequencer::playBuffEffects(std::vector<TargetRecord> list, bool counted) {
    if (!counted) {
        stage_.addPendingHits(static_cast<int>(list.size()));
    }
    // Gains come before losses, so a fighter healed and hurt in one batch is healed first. Hp
    // values of -20, 30 and 0 are played as 30, 0, -20; equal values keep their order.
    std::stable_sort(list.begin(), list.end(),
                     [](const TargetRecord& a, const TargetRecord& b) { return a.hp > b.hp; });
    for (const auto& entry : list) {
        SkillFighter* target = stage_.fighter(entry.pos);
        if (target == nullptr) {
            stage_.hitFinished(1);
            continue;
        }
        switch (entry.type) {
            case ET_RemoveOne:
                target->removeOneBuff(entry);
                stage_.hitFinished(1);
                break;
            case ET_QuSan:
                target->removeOneBuffDirectly(entry);
                target->tip(TT_Qusan, false);
                stage_.hitFinished(1);
                break;
            case ET_RemoveDebuff:
                target->removeAllBuff();
                stage_.hitFinished(1);
                break;
            case ET_Property: {
                // `param1` packs two values: 203 means attribute 3 with direction 2.
                const int value = engine::saturatingWhole<int>(entry.param1);
                const int attr = value % 100;
                if (attr != eAttr::Attr_MDef) {
                    target->attrWord(attr, value / 100);
                }
                // When the buff is refused, nobody else would end this record, so it is done here.
                // When it is accepted, the report is left to the buff.
                if (!target->addBuff(entry)) {
                    stage_.hitFinished(1);
                }
                break;
            }
            case ET_GodMode:
            case ET_CanNotMove:
            case ET_Poison:
            case ET_Freeze:
            case ET_RecoverHpEffect:
            case ET_Fire:
                if (!target->addBuff(entry)) {
                    stage_.hitFinished(1);
                }
                break;
            case ET_GodModeByAtk:
                target->wuDiWord();
                stage_.hitFinished(1);
                break;
            default:
                // Reports the end of the record itself, so nothing is added here.
                playBuffEffect(entry);
                break;
        }
    }
}

// Also reachable through the driver's step player, not just from the loop above. Each path reports
// exactly one finished hit, so a caller must not report the same record again.
std::shared_ptr<engine::Node> SkillSequencer::playBuffEffect(const TargetRecord& record) {
    SkillFighter* target = stage_.fighter(record.pos);
    if (target == nullptr) {
        stage_.hitFinished(1);
        return nullptr;
    }
    TargetRecord entry = record;
    switch (entry.type) {
        case ET_IncAnger:
        case ET_DecAnger:
            showAnger(*target, entry);
            break;
        case ET_RecoverHp:
        case ET_DecHpDirectGodMode:
        case ET_DecHp:
        case ET_Fire:
        case ET_Freeze:
        case ET_Poison:
            // A status being put on shows only its icon.
            if ((entry.type == ET_Fire || entry.type == ET_Freeze || entry.type == ET_Poison) &&
                entry.effectid != 0) {
                // Clearing both values leaves a word with amount 0 and skips the health change
                // below; the record itself is untouched because `entry` is a copy.
                entry.param1 = 0;
                entry.hp = 0;
            }
            target->bubbleWord(shownAmount(entry.param1, entry.hp), entry.type);
            // `param1` decides whether health changes at all, while `hp` is the amount applied.
            if (entry.param1 != 0) {
                target->changeHp(entry.hp);
            }
            break;
        case ET_AntiDotEffect:
            // For immunity `param1` is not an amount but the type that was resisted.
            target->mianyiWord(engine::saturatingWhole<std::uint32_t>(entry.param1));
            break;
        case ET_Cri:
            target->bubbleWord(shownAmount(entry.param1, entry.hp), entry.type);
            target->setAnger(entry.anger);
            target->tip(TT_Crit, entry.hp > 0);
            if (entry.param1 != 0) {
                target->changeHp(entry.hp);
            }
            break;
        case ET_RecoverHpAddEffect:
            target->tip(TT_ZLTS, false);
            break;
        // Must not reach the default branch: `param1` holds the packed attribute here and would be
        // taken as a reason to change health.
        case ET_Property:
            break;
        default:
            if (entry.param1 != 0) {
                target->changeHp(entry.hp);
            }
            break;
    }
    if (entry.effectid != 0 && entry.type != ET_RemoveOne && entry.type != ET_RemoveDebuff &&
        entry.type != ET_QuSan) {
        // The report may start the next step at once, which drops this step's fighters: look first.
        std::shared_ptr<engine::Node> look = target->playHitedEffect(entry.effectid, true);
        stage_.hitFinished(1);
        return look;
    }
    // The death check comes before the report, since the report may start the next step and drop
    // the fighter `target` points to.
    target->checkDead();
    stage_.hitFinished(1);
    return nullptr;
}

// --- Skill phase ---

void SkillSequencer::playEffectBySkill() {
    stage_.setStage(eStage::ES_Skill);
    if (!step_.skill) {
        stage_.stepEnded();
        return;
    }
    // The effects after the last hit are counted now so that the join cannot close before they play.
    const int total = getEffectNum() + static_cast<int>(step_.skill->other.size());
    if (total > 0) {
        stage_.addPendingHits(total);
    }
    // With no caster left nothing will ever play the hits, so the announced records are ended in
    // one go. If none were announced, there is no count that could close the step and it is ended
    // directly.
    const auto acting = casters();
    if (acting.empty()) {
        engine::log::error("skill {}: no caster is on the field; its results end unshown", step_.skill->id);
        if (total > 0) {
            stage_.hitFinished(total);
        } else {
            stage_.stepEnded();
        }
        return;
    }
    // Only casters on the field are counted, for the attackers as well as for the names. A
    // position that is already empty will never report.
    stage_.addPendingAttackers(static_cast<int>(acting.size()));
    namesShowing_ = static_cast<int>(acting.size());

    const std::int64_t id = step_.skill->id;
    const std::int64_t talk = id == 3036 ? 20004 : id == 7010 ? 1001 : 0;
    if (talk != 0) {
        // The talk may close long after this step is over; the captured number keeps it from
        // showing the names of a later one.
        const auto generation = generation_;
        if (stage_.openStoryTalkOnce(talk, [this, generation] {
                if (generation == generation_) {
                    showSkillNames();
                }
            })) {
            // The talk is open, so the names wait for its closing. When it had been shown before,
            // control falls through to the direct call below.
            setHTfirstHeji(true);
            return;
        }
    }
    showSkillNames();
}

void SkillSequencer::showSkillNames() {
    for (auto* caster : casters()) {
        caster->showSkillName(step_.skill->id);
    }
}

void SkillSequencer::afterSkillNameHide() {
    // Reports that come after the last expected one are ignored, so the skill cannot be cast twice
    // in one step.
    if (!step_.skill || namesShowing_ <= 0) {
        return;
    }
    // Called once per caster, and only the last call goes on. With two casters the first call
    // leaves 1 and returns, and the second reaches 0.
    if (--namesShowing_ > 0) {
        return;
    }
    const auto& part = *step_.skill;
    const SkillCfg* cfg = currentSkill();
    if (cfg == nullptr) {
        return;
    }
    if (const auto acting = casters(); acting.size() > 1) {
        // A set, because a position can appear both as caster and as target, or in several
        // records, and should be sent once.
        std::set<int> lifted;
        for (const auto* caster : acting) {
            lifted.insert(caster->battlePos());
        }
        for (const auto& entry : step_.targets) {
            lifted.insert(entry.pos);
        }
        stage_.maskHeroes(std::vector<int>(lifted.begin(), lifted.end()));
    }
    if (!cfg->isCombined()) {
        castSkill();
        return;
    }
    std::vector<std::int64_t> ids = cfg->composeid;
    // Enemy casters use the configured figures in reverse order.
    if (!isFriendPos(part.src.front())) {
        std::reverse(ids.begin(), ids.end());
    }
    const auto generation = generation_;
    const std::int64_t id = part.id;
    // Checked twice, before the curtain opens and after it is done, because the cartoon and the
    // curtain can each outlast the step. The ids are copied for the same reason.
    auto curtain = [this, generation, id, ids] {
        if (generation != generation_) {
            return;
        }
        stage_.hejiCurtain(id, ids, [this, generation] {
            if (generation == generation_) {
                castSkill();
            }
        });
    };
    const bool scripted =
        stage_.serverBattleType() == g_BattleType::BattlePlay && (id == 3017 || id == 7002 || id == 7010);
    // The listed ids show their cartoon on each cast in this battle type; 3036 shows it only while
    // the first-time flag is set. Whichever case applies uses the flag up.
    if (scripted || (id == 3036 && firstHeji_)) {
        firstHeji_ = false;
        stage_.openBattleCartoon(id, curtain);
    } else {
        curtain();
    }
}

// Finds the point the casters attack from. `positionType` 1 takes a fixed place on the opposing
// side, several casters take the targets' column or the middle of that side, and a single caster
// takes the targets' own places. Nothing means there is no aim, and the caller picks a fallback.
std::optional<engine::Vec2> SkillSequencer::calcUnRealTargetPos(const SkillCfg& skill) const {
    if (!step_.skill || step_.skill->src.empty()) {
        return std::nullopt;
    }
    const auto& src = step_.skill->src;
    const bool friendCaster = isFriendPos(src.front());
    const auto targets = filiterTargetBattlePos(sideOf(src.front()));
    // Several casters can do without targets, since they have a fixed middle place. A single
    // caster cannot; this check also makes sure that the minimum and maximum read at the end have
    // been set.
    if (targets.empty() && src.size() == 1) {
        return std::nullopt;
    }
    if (skill.positionType == 1) {
        return stage_.positionPoint(friendCaster ? 9 : 2);
    }
    if (src.size() > 1) {
        const double offset = stage_.hejiAttackPositionOffset();
        if (step_.skill->selecttype == eSelectTargetType::STT_Column && !targets.empty()) {
            // Closes the gap at position 7 so that both sides share column numbers: 9 becomes 8
            // and gives column 1, the same as position 2.
            auto normalised = [](int p) { return p > 7 ? p - 1 : p; };
            const int column = (normalised(targets.front()) - 1) % 3;
            for (int p : targets) {
                if ((normalised(p) - 1) % 3 != column) {
                    engine::log::error("不是所有的目标都在一列");
                    return engine::Vec2{0, 0};
                }
            }
            if (targets.front() > 7) {
                // Targets 9 and 12 are both in column 1, so the point is that of position 9, moved
                // by the offset towards the other side.
                auto point = stage_.positionPoint(8 + column);
                point.y -= static_cast<float>(offset);
                return point;
            }
            auto point = stage_.positionPoint(1 + column);
            point.y += static_cast<float>(offset);
            return point;
        }
        auto point = stage_.positionPoint(friendCaster ? 9 : 2);
        point.y += static_cast<float>(friendCaster ? -offset : offset);
        return point;
    }
    // Targets at x 100 and 300 give x 200. A friend takes the smallest y among them, an enemy the
    // largest.
    std::optional<float> minX;
    std::optional<float> maxX;
    std::optional<float> y;
    for (int p : targets) {
        SkillFighter* target = stage_.fighter(p);
        if (target == nullptr) {
            engine::log::error("Warning: 服务器在打已死英雄，或者客户端错误的提前删除了英雄");
            return std::nullopt;
        }
        const auto point = target->screenPoint();
        minX = minX ? std::min(*minX, point.x) : point.x;
        maxX = maxX ? std::max(*maxX, point.x) : point.x;
        // The target row nearest to the casters.
        y = y ? (friendCaster ? std::min(*y, point.y) : std::max(*y, point.y)) : point.y;
    }
    return engine::Vec2{(*minX + *maxX) / 2, *y};
}

void SkillSequencer::castSkill() {
    const SkillCfg* cfg = currentSkill();
    if (cfg == nullptr) {
        return;
    }
    // A new cast may start its effects again; for a combined skill this flag lets only the first
    // figure's frame do so.
    combinedStarted_ = false;
    const auto& src = step_.skill->src;
    const auto acting = casters();
    auto target = calcUnRealTargetPos(*cfg);
    if (!target) {
        // Without an aim a single caster attacks from where it stands, and several meet halfway
        // between the middle front places of both sides.
        if (acting.size() == 1) {
            target = acting.front()->screenPoint();
        } else {
            target = midpoint(stage_.positionPoint(2), stage_.positionPoint(9));
        }
    }
    // The configured shift is written for friends and mirrored for enemies: a `positionX` of 50
    // moves an enemy's point by -50.
    const float sign = isFriendPos(src.front()) ? 1.0F : -1.0F;
    step_.attackPoint = {target->x + sign * static_cast<float>(cfg->positionX),
                         target->y + sign * static_cast<float>(cfg->positionY)};
    const double space = stage_.spaceBetweenHeros();
    const double spread = static_cast<double>(src.size() - 1) * space;
    // A skill that is not of type HeJi and has no shift is cast from the caster's own place. The
    // attack point is still needed, because effects on the battle layer are placed by it.
    const bool ownPoint = cfg->SkillType != SkillType::HeJi && cfg->positionX == 0 && cfg->positionY == 0;
    for (std::size_t i = 0; i < src.size(); ++i) {
        SkillFighter* caster = stage_.fighter(src[i]);
        if (caster == nullptr) {
            break;
        }
        engine::Vec2 point = caster->screenPoint();
        if (!ownPoint) {
            // Spreads the casters evenly around the attack point: three casters with a space of
            // 100 stand at -100, 0 and +100.
            point = {static_cast<float>(step_.attackPoint.x - spread / 2 + static_cast<double>(i) * space),
                     step_.attackPoint.y};
        }
        caster->setAttackPosition(point);
        caster->castSkill(step_.skill->id);
    }
}

void SkillSequencer::shootBulletOrPlaySkillEffect() {
    const SkillCfg* cfg = currentSkill();
    if (cfg == nullptr) {
        return;
    }
    if (cfg->isCombined()) {
        // Each figure of a combined skill arrives here by its own frame, but the effect shows them
        // together, so the first one starts it and the others are ignored.
        if (combinedStarted_) {
            return;
        }
        combinedStarted_ = true;
    } else {
        combinedStarted_ = false;
    }
    const int first = step_.skill->src.front();
    const auto targets = filiterTargetBattlePos(sideOf(first));
    bool launched = false;
    if (!cfg->bulletRes.empty() && !targets.empty()) {
        launched = true;
        const auto generation = generation_;
        const std::int64_t skillId = step_.skill->id;
        stage_.after(cfg->bulletdelay / 1000, [this, generation, targets, first, skillId] {
            if (generation != generation_) {
                return;
            }
            // Looked up again by id, since the delay may be long enough for the row from the outer
            // call to be gone.
            const SkillCfg* skill = stage_.skill(skillId);
            if (skill == nullptr) {
                return;
            }
            // Shared by all bullets of this launch, so the hit plays when the last one lands and
            // not once per bullet. A target that has left the field counts as landed, otherwise
            // the count would never reach 0.
            auto remaining = std::make_shared<std::size_t>(targets.size());
            auto arrived = [this, generation, remaining] {
                if (*remaining == 0 || --*remaining > 0 || generation != generation_) {
                    return;
                }
                playSkillHitedEffect();
            };
            for (int pos : targets) {
                if (stage_.fighter(pos) != nullptr) {
                    stage_.shootBullet(first, pos, *skill, arrived);
                } else {
                    arrived();
                }
            }
        });
    }
    // The attack effects play with or without bullets. The argument only says who sets off the
    // hits: the key frames here, or the landing bullets.
    playSkillEffect(!launched);
}

void SkillSequencer::playSkillEffect(bool byKeyFrames) {
    const SkillCfg* cfg = currentSkill();
    if (cfg == nullptr) {
        return;
    }
    // Counts the key frames from 1. The number selects the trigger type and the delay of the hit
    // that belongs to this frame.
    const int k = ++keyFrames_;
    if (cfg->trigger(k) == 0) {
        engine::log::error("关键帧个数大于技能触发类型的配置！skilid:{}", step_.skill->id);
        if (k > hitCount_) {
            return;
        }
        // A frame the hits still wait for goes on: its hit ends its records unshown (it has no trigger
        // either) and the casters still finish, or the step would wait for them for ever.
    }
    const int first = step_.skill->src.front();
    SkillFighter* firstCaster = stage_.fighter(first);
    if (firstCaster == nullptr) {
        return;
    }
    const bool friendCaster = isFriendPos(first);
    const auto generation = generation_;
    const bool combined = cfg->isCombined();
    // Tells whether the casters may finish after this frame's effects. With `hurtTime` 3, frames 1
    // and 2 leave them attacking and frame 3 ends it; bullets and combined skills have a single
    // frame that matters.
    const bool lastFrame = !byKeyFrames || combined || k == cfg->hurtTime || cfg->hurtTime <= 0;

    auto finishCasters = [this, generation] {
        if (generation != generation_) {
            return;
        }
        for (auto* caster : casters()) {
            caster->skillEffectFinish();
        }
    };
    // Shared by the effects of this frame. Each has to call `ended` once, also when its row or
    // host is missing, because the casters finish at the last call; surplus calls are ignored.
    auto pending = std::make_shared<int>(static_cast<int>(cfg->atkeffect.size()));
    auto ended = [pending, lastFrame, finishCasters] {
        if (*pending <= 0 || --*pending > 0) {
            return;
        }
        if (lastFrame) {
            finishCasters();
        }
    };
    const auto targets = filiterTargetBattlePos(sideOf(first));
    for (std::size_t j = 0; j < cfg->atkeffect.size(); ++j) {
        const std::int64_t effectId = cfg->atkeffect[j];
        engine::log::info("skill effect id: {} ", effectId);
        // Only the first effect of a combined skill carries the casters' figures.
        const bool dress = combined && j == 0;
        stage_.after(cfg->atkdelay[j] / 1000, [this, generation, effectId, dress, first, friendCaster,
                                               targets, ended] {
            if (generation != generation_) {
                return;
            }
            const gamedata::EffectRow* row = stage_.effect(effectId);
            if (row == nullptr) {
                engine::log::error("effect {} has no row in effect", effectId);
                ended();
                return;
            }
            // Only logged: the effect is still played, and its host is decided by `parent` below.
            if (row->effectType != "skill") {
                engine::log::error(" 效果 effectId: {} 宿主应该为 skill", effectId);
            }
            const auto host = gamedata::parseEffectHost(row->parent);
            if (!host) {
                engine::log::error("配置有误，不存在宿主类型: {}", row->parent);
                ended();
                return;
            }
            AttackEffectPlay play;
            play.row = row;
            play.casterPos = first;
            play.enemyCaster = !friendCaster;
            play.onHero = !gamedata::isBattleLayerHost(*host);
            // An effect hosted by the figure keeps the base at 0, so its position is relative to
            // that figure. On the battle layer the base is a point of the field.
            engine::Vec2 base{0, 0};
            if (!play.onHero) {
                const auto select = step_.skill->selecttype.value_or(0);
                const bool byRow =
                    select == eSelectTargetType::STT_FrontRow || select == eSelectTargetType::STT_BackRow;
                if (byRow && row->rank == 1 && !targets.empty()) {
                    const int p = targets.front();
                    // Finds the middle place of the target's row. For 10, (10 - 2) / 3 is 2, and 2
                    // * 3 + 3 gives 9; for 4, (4 - 1) / 3 is 1, and 1 * 3 + 2 gives 5.
                    const int centre = p > 7 ? (p - 2) / 3 * 3 + 3 : (p - 1) / 3 * 3 + 2;
                    base = stage_.positionPoint(centre);
                } else if (row->rank == 2) {
                    // Rank 2 uses the middle of the whole opposing side, between its two rows.
                    base = friendCaster ? midpoint(stage_.positionPoint(9), stage_.positionPoint(12))
                                        : midpoint(stage_.positionPoint(2), stage_.positionPoint(5));
                } else {
                    base = step_.attackPoint;
                }
            }
            const float sign = friendCaster ? 1.0F : -1.0F;
            play.position = {base.x + sign * static_cast<float>(row->positionX),
                             base.y + sign * static_cast<float>(row->positionY)};
            // The art is used as drawn for friends; only enemy casters apply the flip of the row.
            play.flip = friendCaster ? 0 : row->flipType;
            if (dress) {
                play.dress = true;
                play.figureIds = getComposIds();
                play.pedestalIds = getBattleBase();
            }
            // The offset is subtracted, except when the effect is turned by 180 degrees for an
            // enemy. An `offsetX` of 20 moves a friend's effect by -20 and a turned one by +20.
            const float offsetSign = (row->flipType == eFlipType::FT_Turn && !friendCaster) ? 1.0F : -1.0F;
            play.position.x += offsetSign * static_cast<float>(row->offsetX);
            play.position.y += offsetSign * static_cast<float>(row->offsetY);
            play.fly = row->needmove == 1;
            stage_.playAttackEffect(play, ended);
        });
    }
    if (cfg->atkeffect.empty() && lastFrame) {
        // Nothing to wait for: the casters end their attack, the hits still count on their own.
        finishCasters();
    }
    if (byKeyFrames) {
        auto hit = [this, generation] {
            if (generation == generation_) {
                playSkillHitedEffect();
            }
        };
        if (combined) {
            // One frame starts all the hits of a combined skill, each with its own delay, and a
            // negative delay ends the list. The values 200, 500, -1 give hits after 0.2 and 0.5
            // seconds.
            for (double delay : cfg->triggerdelay) {
                if (delay < 0) {
                    break;
                }
                stage_.after(delay / 1000, hit);
            }
        } else {
            // Any other skill gets one hit per key frame, with the delay of the same number; a
            // missing or negative delay means at once.
            const auto index = static_cast<std::size_t>(k - 1);
            const double delay = index < cfg->triggerdelay.size() ? cfg->triggerdelay[index] : 0;
            stage_.after(std::max(0.0, delay) / 1000, hit);
        }
    }
    if (cfg->needHide) {
        for (auto* caster : casters()) {
            caster->hide();
        }
    }
}

// Hits are numbered from 1. A position without that hit is logged and skipped, and the others are
// still returned.
std::vector<TargetRecord> SkillSequencer::getOneWaveEffect(int n) const {
    std::vector<TargetRecord> result;
    if (!step_.skill) {
        return result;
    }
    for (const auto& [pos, hits] : step_.skill->dst) {
        if (n < 1 || n > static_cast<int>(hits.size())) {
            engine::log::error("拆分出错了，说了有几波攻击就应该拆成几组特效，怎么可能取不到呢");
            continue;
        }
        const auto& hit = hits[static_cast<std::size_t>(n - 1)];
        result.insert(result.end(), hit.begin(), hit.end());
    }
    return result;
}

std::vector<std::vector<TargetRecord>> SkillSequencer::getEffectsInOrder(
    int side, int trigger, const std::vector<TargetRecord>& entries) const {
    std::vector<std::vector<TargetRecord>> groups;
    for (const auto& columns : triggerColumns(trigger, side == eArmyType::AT_Enemy)) {
        std::vector<TargetRecord> group;
        for (const auto& entry : entries) {
            const int column = (entry.pos - 1) % 3 + 1;
            if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
                group.push_back(entry);
            }
        }
        // Empty groups are kept, because the caller pairs the group index with the beat delays;
        // dropping one would shift the delays of those after it.
        groups.push_back(std::move(group));
    }
    return groups;
}

void SkillSequencer::playSkillHitedEffect() {
    const SkillCfg* cfg = currentSkill();
    if (cfg == nullptr) {
        return;
    }
    if (cfg->SkillType > SkillType::PuGong) {
        stage_.shakeScreen();
    }
    const int h = ++hits_;
    // More hits than configured have no records left to play. They are logged and dropped after
    // the screen shake, and no finished hits are reported for them.
    if (h > hitCount_) {
        engine::log::error(
            "关键帧个数与技能配置的造成伤害次数不一致 skillHurtTime: {} curTime: {} skillId: {} ", hitCount_,
            h, step_.skill->id);
        return;
    }
    const auto entries = getOneWaveEffect(h);
    const bool last = h == hitCount_;
    const int trigger = cfg->trigger(h);
    if (trigger == 0) {
        engine::log::error("未正确配置第{}波攻击触发伤害，skillid:{}", h, step_.skill->id);
        // The hit is not shown, but its records still end.
        stage_.hitFinished(static_cast<int>(entries.size()));
        if (last && !step_.skill->other.empty()) {
            // These records were announced at the start of the skill phase together with the hits,
            // hence `true`. They are ended here even though the hit itself has no order to play
            // in.
            playBuffEffects(step_.skill->other, true);
        }
        return;
    }
    const int casterSide = sideOf(step_.skill->src.front());
    const auto groups = getEffectsInOrder(casterSide, trigger, entries);
    const auto generation = generation_;
    double longest = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const double delay = g < cfg->beatdelay.size() ? std::max(0.0, cfg->beatdelay[g]) : 0;
        // Taken before empty groups are skipped, so the total waits for the last configured group
        // even if nobody stands in its columns.
        longest = std::max(longest, delay);
        if (groups[g].empty()) {
            continue;
        }
        // The group is copied into the callback, since `groups` is gone by the time it runs.
        stage_.delayPerform(delay / 1000, [this, generation, group = groups[g], casterSide] {
            if (generation != generation_) {
                return;
            }
            const SkillCfg* skill = currentSkill();
            if (skill == nullptr) {
                // Without the row there is nothing to show, but the records were announced and
                // still have to end.
                stage_.hitFinished(static_cast<int>(group.size()));
                return;
            }
            playGroup(group, *skill, casterSide == eArmyType::AT_Enemy);
        });
    }
    if (last) {
        // The total comes 0.1 seconds after the last group: beat delays of 0, 200 and 400 put it
        // at 0.5 seconds. It appears only if more than one blow was counted and damage was done.
        stage_.delayPerform(longest / 1000 + 0.1, [this, generation] {
            if (generation == generation_ && combo_ > 1 && step_.skill->totalHurt > 0) {
                stage_.totalHurt(step_.skill->totalHurt);
            }
        });
        if (!step_.skill->other.empty()) {
            // Starts together with the last hit and does not wait for the delayed groups above.
            playBuffEffects(step_.skill->other, true);
        }
    }
}

// Expects at least one record, because the first one sets the side to compare with; the caller
// leaves empty groups out.
void SkillSequencer::playGroup(const std::vector<TargetRecord>& group, const SkillCfg& skill,
                               bool enemyCaster) {
    const int casterSide = enemyCaster ? eArmyType::AT_Enemy : eArmyType::AT_Friend;
    const int firstSide = sideOf(group.front().pos);
    const bool oneSide = std::all_of(group.begin(), group.end(), [firstSide](const TargetRecord& e) {
        return sideOf(e.pos) == firstSide;
    });
    for (const auto& entry : group) {
        // In a group with both sides, records on the casters' own side use their own effect and no
        // hit movement. If the whole group is on one side, even the casters' own, the skill's hit
        // look applies to all of it.
        if (!oneSide && sideOf(entry.pos) == casterSide) {
            playOneHitedEffect("", entry.effectid, entry);
            continue;
        }
        // A blow counts towards the combo only when its effect was really played. A missing target
        // or a skill without a hit effect adds nothing.
        if (playOneHitedEffect(skill.beatanim, skill.beateffect, entry) && entry.type != ET_AttackStrike) {
            ++combo_;
            stage_.comboCount(combo_);
        }
    }
}

void SkillSequencer::showAnger(SkillFighter& target, const TargetRecord& entry) const {
    target.setAnger(entry.anger);
    // The anger value is set for everyone, but a caster gets no word for its own change.
    if (!isInSrcList(entry.pos)) {
        target.angerWord(entry.type == ET_IncAnger);
    }
}

// True means an effect was started, and the report of this record is then left to it. On the other
// paths the record is reported here and the answer is false.
bool SkillSequencer::playOneHitedEffect(const std::string& movement, std::uint32_t effectId,
                                        const TargetRecord& entry) {
    SkillFighter* target = stage_.fighter(entry.pos);
    if (target == nullptr) {
        stage_.hitFinished(1);
        return false;
    }
    // Raised to at least 1, so a hit with `param1` 0 but a loss in `hp` still shows -1. The word
    // is left out only when `hp` is 0.
    const double amount = shownAmount(std::max(entry.param1, 1.0), entry.hp);
    auto showAmount = [&] {
        if (entry.hp != 0) {
            target->bubbleWord(amount, entry.type);
        }
    };
    // Cleared for types whose `param1` does not stand for a change of health; the check after the
    // switch then leaves health alone.
    bool changesHp = true;
    switch (entry.type) {
        case ET_IncAnger:
        case ET_DecAnger:
            showAnger(*target, entry);
            changesHp = false;
            break;
        case ET_RecoverHp:
        case ET_DecHp:
        case ET_DecHpDirectGodMode:
        case ET_AttackRecoverHpDec:
            showAmount();
            break;
        case ET_Cri:
            target->tip(TT_Crit, entry.hp > 0);
            showAmount();
            break;
        case ET_GodModeByAtk:
            target->wuDiWord();
            break;
        case ET_CriDouble:
            target->tip(TT_Crit, entry.hp > 0);
            target->tip(TT_Double, false);
            showAmount();
            break;
        case ET_AttackStrike:
            target->tip(TT_Pofang, false);
            changesHp = false;
            break;
        default:
            if (const TipOnHit* shown = tipOnHit(entry.type)) {
                target->tip(shown->tip, false);
                if (shown->amount) {
                    showAmount();
                }
            }
            break;
    }
    if (changesHp && entry.param1 != 0) {
        target->changeHp(entry.hp);
    }
    if (effectId == 0) {
        // No effect will follow to settle this hit, so death is checked now, and before the report
        // that may end the step.
        target->checkDead();
        stage_.hitFinished(1);
        return false;
    }
    target->playHitedEffect(effectId, false);
    if (entry.type == ET_Dodge) {
        target->playDodge();
    } else if (!movement.empty() && !isInSrcList(entry.pos)) {
        target->playHitedAnim(movement);
    }
    return true;
}

}  // namespace battleskill
