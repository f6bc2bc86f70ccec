/*
 * Unpacks a battle reply into fighter models per wave, a queue of steps and lists of drops, and
 * tracks which fighters stand on the field. A feature sets the fight type and checkpoint first;
 * initForomServerData then replaces the previous battle, and setGroupActivity or supplement brings
 * a wave into the live lists. Groups and live lists share the same models, so a change made to a
 * live fighter shows in its group as well. The talk table is read once and kept between battles
 * until reset(). The BattleData functions at the end forward to the single pool.
 */
#include "app/ui/battle/data/BattleDataPool.h"

#include "app/global/PoolRegistry.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/actor/BattlePools.h"
#include "app/ui/battle/data/SkillResultRow.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <sstream>

namespace {

// Talk 501 ends the prologue chapter whatever the checkpoint.
constexpr std::int64_t kPrologueClosingTalk = 501;

// These types are both shown and handed to an enemy fighter to carry.
bool isCarriedDrop(std::int64_t type) {
    return type == RewardType::partner || type == RewardType::equip || type == RewardType::commodity;
}

// These types appear in the shown list only; no fighter ever carries them.
bool isShownOnlyDrop(std::int64_t type) {
    return type == RewardType::sh || type == RewardType::jh;
}

// The server counts positions from 0 and the client from 1: 0 becomes 1 and 13 becomes 14.
std::uint8_t shiftPos(std::uint8_t pos) {
    return static_cast<std::uint8_t>(pos + 1);
}

// The debug switch's mirror: the two sides change places.
std::uint8_t mirrorPos(std::uint8_t pos) {
    // Works on the shifted numbers, seven to a side: position 3 becomes 10 and 10 becomes 3.
    return static_cast<std::uint8_t>(pos > BattlePos::kFriendWeapon ? pos - 7 : pos + 7);
}

// Steps refer to fighters by position, so fighters, sources and targets must all go through the
// same map; a list left out would point at the wrong fighter.
template <class Map>
void mapPositions(pkt::SC_BattleReply& reply, Map map) {
    for (auto* side : {&reply.up, &reply.down}) {
        for (pkt::FighterGroup& group : *side) {
            for (pkt::Fighter& fighter : group.fighterlist) {
                fighter.pos = map(fighter.pos);
            }
        }
    }
    for (pkt::OneBattleQueue& step : reply.battlequeue) {
        for (pkt::FighterPos& source : step.srclist) {
            source.pos = map(source.pos);
        }
        for (pkt::TargetInfo& target : step.targetinfolist) {
            target.pos = map(target.pos);
        }
    }
}

// The look of a "skillresult" row; the table is read whole once per reply.
std::uint32_t lookOfSkillResult(std::uint32_t defineId) {
    // An id of 0 means that there is no look to find, so it is not logged as a missing row.
    if (defineId == 0) {
        return 0;
    }
    // A missing row or an unreadable table ends in 0 as well: the step loses its look, but the
    // reply is still unpacked.
    try {
        const auto* row = gamedata::loader().row<gamedata::SkillResultRow>(defineId);
        if (row == nullptr) {
            engine::log::error("skillresult has no row {}", defineId);
            return 0;
        }
        return static_cast<std::uint32_t>(row->effectid);
    } catch (const std::exception& error) {
        engine::log::error("skillresult: {}", error.what());
        return 0;
    }
}

BattleStep toStep(const pkt::OneBattleQueue& step) {
    BattleStep result;
    result.skillid = step.skillid;
    result.round = step.round;
    for (const pkt::FighterPos& source : step.srclist) {
        result.srclist.push_back(source.pos);
    }
    for (const pkt::TargetInfo& target : step.targetinfolist) {
        TargetRecord record;
        record.pos = target.pos;
        record.type = target.type;
        record.hp = target.hp;
        record.anger = target.anger;
        record.param1 = target.param1;
        record.param2 = target.param2;
        record.selecttype = target.selecttype;
        // The two ids change names here: the server's effectid is kept as defineId, while the
        // record's effectid is the look found in the table.
        record.defineId = target.effectid;
        record.effectid = lookOfSkillResult(target.effectid);
        result.targetinfolist.push_back(record);
    }
    return result;
}

bool isSide(int side) {
    return side == eArmyType::AT_Friend || side == eArmyType::AT_Enemy;
}

// Whatever is not the friendly side gets the enemy's position, so callers must have ruled out a
// bad side before.
int weaponPosOf(int side) {
    return side == eArmyType::AT_Friend ? BattlePos::kFriendWeapon : BattlePos::kEnemyWeapon;
}

}  // namespace

BattleDataPool& BattleDataPool::get() {
    static BattleDataPool instance;
    return instance;
}

BattleDataPool::BattleDataPool() = default;

// Goes further than clear(): the context, the drops, the win flag and the drop picker go too.
void BattleDataPool::reset() {
    // Not through clear(): a reset may come before the tables can be found.
    dropBattle();
    battleType_ = eFightType::None;
    checkpointId_.reset();
    uiCfg_.reset();
    firstPassChapter_ = false;
    win_ = false;
    serverBattleType_ = 0;
    otherInfo_.clear();
    dropList_.clear();
    showDropList_.clear();
    dropPicker_ = nullptr;
    // Makes the next clear() or getTalkGroups() read the table again.
    talksLoaded_ = false;
    talkGroups_.clear();
}

// Takes the reply by value because its positions are rewritten and its sides may be swapped. The
// order matters: clear first, then number, build the models, share out the drops.
void BattleDataPool::initForomServerData(pkt::SC_BattleReply reply) {
    clear();
    mapPositions(reply, shiftPos);
    // Must follow clear(), which sets the flag back to false. getArmyType reads it to know which
    // numbering holds.
    shifted_ = true;
    // Positions and sides have to change together: mirrored positions with unswapped lists would
    // put friendly numbers on the enemy's models.
    if (BattleCfg().debug_exchange_actor_pos) {
        mapPositions(reply, mirrorPos);
        std::swap(reply.up, reply.down);
    }
    // The friendly side gets one group for each further enemy wave: with three waves, a single
    // friendly group is repeated until there are three.
    if (reply.up.size() > 1 && !reply.down.empty()) {
        // A copy, not a reference: push_back may move the vector's storage and leave a reference
        // to its first element dangling.
        const pkt::FighterGroup first = reply.down.front();
        for (std::size_t wave = 1; wave < reply.up.size(); ++wave) {
            reply.down.push_back(first);
        }
    }
    const auto build = [](const std::vector<pkt::FighterGroup>& source,
                          std::vector<FighterGroupList>& target) {
        for (const pkt::FighterGroup& group : source) {
            FighterGroupList models;
            for (const pkt::Fighter& fighter : group.fighterlist) {
                // An entry without maximum hit points gets no model.
                if (fighter.maxhp <= 0) {
                    continue;
                }
                FighterPtr model = HeroPoll::getHero();
                model->initFromServerPackage(fighter);
                models.push_back(std::move(model));
            }
            // Added even when no fighter was left in it, so that group n stays wave n of the
            // reply.
            target.push_back(std::move(models));
        }
    };
    build(reply.up, enemyGroups_);
    build(reply.down, friendGroups_);

    dropList_.clear();
    showDropList_.clear();
    for (const pkt::OneReward& drop : reply.droplist) {
        if (isCarriedDrop(drop.RewardType)) {
            dropList_.push_back(drop);
            showDropList_.push_back(drop);
        } else if (isShownOnlyDrop(drop.RewardType)) {
            showDropList_.push_back(drop);
        }
    }
    // Comes after the models are built, since the enemy models are the ones that receive the
    // drops.
    if (!dropList_.empty()) {
        splitDrop();
    }

    steps_.reserve(reply.battlequeue.size());
    for (const pkt::OneBattleQueue& step : reply.battlequeue) {
        steps_.push_back(toStep(step));
    }
    // The upper side's result comes first, the lower side's second.
    result_ = BattleFightResult{reply.upret, reply.downret};
    otherInfo_ = std::move(reply.otherinfo);
    serverBattleType_ = reply.battletype;
    win_ = reply.win > 0;
}

void BattleDataPool::clear() {
    dropBattle();
    // The talk rows do not depend on the battle, so one read serves all replies until reset().
    if (!talksLoaded_) {
        loadTalkGroups();
    }
}

void BattleDataPool::dropBattle() {
    for (auto* side : {&enemyGroups_, &friendGroups_}) {
        for (const FighterGroupList& group : *side) {
            for (const FighterPtr& model : group) {
                // The list still holds its pointers during the loop; they are dropped together
                // once every model has been handed back.
                HeroPoll::freeHero(model.get());
            }
        }
        side->clear();
    }
    steps_.clear();
    result_ = BattleFightResult{};
    vipDropNum_ = 0;
    shifted_ = false;
    // The live lists hold shared pointers of their own, so these models still exist although the
    // groups are already empty.
    for (auto* live : {&liveEnemies_, &liveFriends_}) {
        for (const FighterPtr& model : *live) {
            // The figure is handed back first, because unbindActor drops the pointer needed for
            // it.
            if (model->actor) {
                ActorPoll::freeActor(model->actor.get());
            }
            model->unbindActor();
            model->buffs().removeAllBuff();
        }
    }
    liveEnemies_ = FighterGroupList{};
    liveFriends_ = FighterGroupList{};
}

void BattleDataPool::loadTalkGroups() {
    // Set before the read, so a table that fails is logged once and not tried again at every call;
    // only reset() allows another attempt.
    talksLoaded_ = true;
    talkGroups_.clear();
    try {
        for (const auto& [key, row] : gamedata::loader().table<gamedata::FightTalkRow>().rows()) {
            // Rows are copied, so the talk groups do not depend on the table staying loaded.
            talkGroups_[row->group].push_back(*row);
        }
    } catch (const std::exception& error) {
        engine::log::error("fight_talk: {}", error.what());
    }
}

// Shares the drops over the enemies of all waves, one at most for each. Drops are served in list
// order; those left when the fighters run out stay in dropList_ but have no carrier.
void BattleDataPool::splitDrop() {
    // Plain pointers are enough here, as enemyGroups_ owns the models and does not change during
    // the call.
    std::vector<Hero*> candidates;
    for (const FighterGroupList& group : enemyGroups_) {
        for (const FighterPtr& model : group) {
            candidates.push_back(model.get());
        }
    }
    std::vector<pkt::OneReward> drops;
    for (const pkt::OneReward& drop : dropList_) {
        // Only partner drops are split into single pieces. Any other drop stays whole with its
        // count, so one fighter carries all of it.
        if (drop.RewardType != RewardType::partner) {
            drops.push_back(drop);
            continue;
        }
        // Nobody carries more than one drop, so copies beyond the enemy count would only cost memory: a
        // bad count from the server must not expand into millions of them.
        const std::size_t copies = std::min<std::size_t>(drop.count, candidates.size());
        if (copies < drop.count) {
            engine::log::info(
                "splitDrop: partner drop {} of count {}: {} beyond the {} enemy fighters "
                "are carried by nobody",
                drop.defineid, drop.count, drop.count - copies, candidates.size());
        }
        // A partner drop of count 3 against five enemies becomes three drops of count 1 on three
        // fighters. Count 10 against four enemies gives four pieces, and six are logged.
        for (std::size_t i = 0; i < copies; ++i) {
            drops.push_back(pkt::OneReward{drop.RewardType, drop.defineid, 1});
        }
    }
    for (const pkt::OneReward& drop : drops) {
        if (candidates.empty()) {
            return;
        }
        std::size_t index = dropPicker_ ? dropPicker_(candidates.size())
                                        : static_cast<std::size_t>(engine::Random::intBetween(
                                              0, static_cast<int>(candidates.size()) - 1));
        // A picker set from outside may return any number; one past the end would otherwise write
        // outside the vector.
        if (index >= candidates.size()) {
            engine::log::error("splitDrop: picked {} of {} candidates; the last is used", index,
                               candidates.size());
            index = candidates.size() - 1;
        }
        candidates[index]->dropReward = drop;
        // Taking the fighter out keeps it from getting a second drop and narrows the range for the
        // next draw.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Seven positions belong to each side, friends first. Shifted, 1-7 are friends and 8-14 enemies;
// unshifted, 0-6 and 7-13. Position 7 is therefore a friend in one numbering and an enemy in the
// other.
std::optional<int> BattleDataPool::getArmyType(int pos) const {
    const int first = shifted_ ? 1 : 0;
    const int lastFriend = first + 6;
    if (pos < first || pos > first + 13) {
        engine::log::error("getArmyType: position {} outside {}-{}", pos, first, first + 13);
        return std::nullopt;
    }
    return pos <= lastFriend ? eArmyType::AT_Friend : eArmyType::AT_Enemy;
}

const pkt::BattleOtherInfo* BattleDataPool::getOtherInfo(int side) const {
    // Sides count from 1 and the vector from 0. The test for values below 1 comes first, since a
    // negative number cast to size_t would turn huge.
    if (side < 1 || static_cast<std::size_t>(side) > otherInfo_.size()) {
        return nullptr;
    }
    return &otherInfo_[static_cast<std::size_t>(side) - 1];
}

const BattleStep* BattleDataPool::getBattleInfoByStep(int n) const {
    if (n < 1 || n > getTotalStep()) {
        return nullptr;
    }
    return &steps_[static_cast<std::size_t>(n) - 1];
}

std::vector<FighterGroupList>* BattleDataPool::groups(int side) {
    if (side == eArmyType::AT_Friend) {
        return &friendGroups_;
    }
    if (side == eArmyType::AT_Enemy) {
        return &enemyGroups_;
    }
    return nullptr;
}

const std::vector<FighterGroupList>* BattleDataPool::groups(int side) const {
    // Shares one lookup between both forms. The cast does no harm because the other form only
    // picks an address and changes nothing.
    return const_cast<BattleDataPool*>(this)->groups(side);
}

// Null for an unknown side. Callers that use the result unchecked have had the side confirmed by
// getArmyType or getOneGroupHero.
FighterGroupList* BattleDataPool::liveList(int side) {
    if (side == eArmyType::AT_Friend) {
        return &liveFriends_;
    }
    if (side == eArmyType::AT_Enemy) {
        return &liveEnemies_;
    }
    return nullptr;
}

const FighterGroupList* BattleDataPool::liveList(int side) const {
    return const_cast<BattleDataPool*>(this)->liveList(side);
}

const std::vector<FighterGroupList>* BattleDataPool::getHeroGroups(int side) const {
    const auto* found = groups(side);
    if (found == nullptr) {
        engine::log::error("getHeroGroups: no side {}", side);
    }
    return found;
}

// The pointer leads into the pool's own vector, so it must not be kept past the next clear(),
// reset() or reply.
const FighterGroupList* BattleDataPool::getOneGroupHero(int side, int n) const {
    const auto* sideGroups = getHeroGroups(side);
    if (sideGroups == nullptr) {
        return nullptr;
    }
    if (n < 1 || static_cast<std::size_t>(n) > sideGroups->size()) {
        engine::log::error("getOneGroupHero: side {} has no group {}", side, n);
        return nullptr;
    }
    return &(*sideGroups)[static_cast<std::size_t>(n) - 1];
}

double BattleDataPool::getTotalHpByGroup(int side, int n) const {
    // Leaves before getOneGroupHero, so a bad side gives 0 without a log entry.
    if (!isSide(side)) {
        return 0;
    }
    const FighterGroupList* group = getOneGroupHero(side, n);
    double total = 0;
    if (group != nullptr) {
        for (const FighterPtr& model : *group) {
            // Uses the current hp, so the total falls during the fight as the shared models lose
            // hit points.
            total += model->hp;
        }
    }
    return total;
}

double BattleDataPool::calcEnemyTotalHp() const {
    double total = 0;
    for (const FighterGroupList& group : enemyGroups_) {
        for (const FighterPtr& model : group) {
            // Uses maxhp over all waves, so unlike getTotalHpByGroup the result does not move with
            // the damage dealt.
            total += model->maxhp;
        }
    }
    return total;
}

std::optional<std::string> BattleDataPool::isExistFazhen(int side) const {
    if (!isSide(side)) {
        return std::nullopt;
    }
    const auto* sideGroups = groups(side);
    if (sideGroups->empty()) {
        return std::nullopt;
    }
    const int weaponPos = weaponPosOf(side);
    // Only the first group is searched, and the first model at the weapon position decides: if its
    // table row is missing, the answer is nothing.
    for (const FighterPtr& model : sideGroups->front()) {
        if (model->battlePos != weaponPos) {
            continue;
        }
        try {
            if (const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(model->defineid)) {
                return row->method_attack;
            }
        } catch (const std::exception& error) {
            engine::log::error("anqimentbase: {}", error.what());
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool BattleDataPool::setGroupActivity(int side, int n) {
    const FighterGroupList* group = getOneGroupHero(side, n);
    if (group == nullptr) {
        return false;
    }
    // A bad side has already been refused by getOneGroupHero, so liveList cannot return null here.
    FighterGroupList& live = *liveList(side);
    // Adds the group's own models, not copies, behind those already standing.
    live.insert(live.end(), group->begin(), group->end());
    return true;
}

// Brings in group n around the fighters still standing. With 1 and 2 on the field and a group
// holding 2 and 3, fighter 1 is left as it is, 2 takes over the new numbers, and 3 joins.
bool BattleDataPool::supplement(int side, int n) {
    const FighterGroupList* group = getOneGroupHero(side, n);
    if (group == nullptr) {
        return false;
    }
    FighterGroupList& live = *liveList(side);
    for (const FighterPtr& model : *group) {
        const auto standing = std::find_if(live.begin(), live.end(), [&](const FighterPtr& fighter) {
            return fighter->battlePos == model->battlePos;
        });
        if (standing == live.end()) {
            live.push_back(model);
            continue;
        }
        // The same model is already on the field, so there is nothing to take over.
        if (standing->get() == model.get()) {
            continue;
        }
        (*standing)->setHp(model->hp);
        (*standing)->setAnger(model->anger);
        (*standing)->dropReward = model->dropReward;
    }
    return true;
}

// Searches the live list only: a fighter taken off the field is not found, although its group
// still holds it. An outside position is logged by getArmyType.
FighterPtr BattleDataPool::getHeroByPos(int pos) const {
    const std::optional<int> side = getArmyType(pos);
    if (!side) {
        return nullptr;
    }
    for (const FighterPtr& model : *liveList(*side)) {
        if (model->battlePos == pos) {
            return model;
        }
    }
    return nullptr;
}

FighterGroupList& BattleDataPool::getAllHeros(int side) {
    // Callers get the list itself, so a removeHero during a loop over it makes the loop's
    // iterators invalid.
    if (FighterGroupList* live = liveList(side)) {
        return *live;
    }
    engine::log::error("getAllHeros: no side {}", side);
    // kept across resets: a sink zeroed at each use
    static FighterGroupList none;
    none.clear();
    return none;
}

// Takes the fighter off the field only. Its group keeps the model alive, and the figure is not
// touched. False means a bad position or nobody standing there.
bool BattleDataPool::removeHero(int pos) {
    const std::optional<int> side = getArmyType(pos);
    if (!side) {
        return false;
    }
    FighterGroupList& live = *liveList(*side);
    const auto found = std::find_if(live.begin(), live.end(),
                                    [pos](const FighterPtr& model) { return model->battlePos == pos; });
    if (found == live.end()) {
        return false;
    }
    live.erase(found);
    return true;
}

bool BattleDataPool::isAllDead(int side) const {
    const FighterGroupList* live = liveList(side);
    if (live == nullptr) {
        engine::log::error("isAllDead: no side {}", side);
        return false;
    }
    // A hidden weapon left alone does not keep its side in the fight. A side that has not been
    // brought onto the field yet also counts as dead.
    return live->empty() || (live->size() == 1 && live->front()->battlePos == weaponPosOf(side));
}

bool BattleDataPool::isAllDeadByPos(int pos) const {
    const std::optional<int> side = getArmyType(pos);
    // A position outside the numbering belongs to no side and gives false.
    return side && isAllDead(*side);
}

const std::vector<gamedata::FightTalkRow>* BattleDataPool::getTalkGroups(std::int64_t group) {
    // Covers a call that comes before the first clear(). The returned pointer holds until reset(),
    // as the rows are not read again before then.
    if (!talksLoaded_) {
        loadTalkGroups();
    }
    const auto found = talkGroups_.find(group);
    if (found == talkGroups_.end() || found->second.empty()) {
        return nullptr;
    }
    return &found->second;
}

// Tells whether this talk closes a chapter: the checkpoint must be the last of its chapter, and
// the talk must be the last one in that checkpoint's talk group.
bool BattleDataPool::isLastTalkInChapter(std::int64_t talkGroupId) {
    if (talkGroupId == kPrologueClosingTalk) {
        return true;
    }
    if (!checkpointId_) {
        return false;
    }
    const gamedata::DupCheckPointRow* checkpoint = nullptr;
    try {
        checkpoint = gamedata::loader().row<gamedata::DupCheckPointRow>(*checkpointId_);
    } catch (const std::exception& error) {
        engine::log::error("dup_check_point: {}", error.what());
    }
    // Leaves for a failed lookup, a missing row and the general type alike.
    if (checkpoint == nullptr || checkpoint->Type == gamedata::eDupType::DT_General) {
        return false;
    }
    if (!BattleServices::get().isLastCheckpoint(checkpoint->Type, checkpoint->EnterChapter, *checkpointId_)) {
        return false;
    }
    // Group 0 stands for a checkpoint without battle talk, so no lookup is made for it.
    const auto* rows =
        checkpoint->battleTalkGroup == 0 ? nullptr : getTalkGroups(checkpoint->battleTalkGroup);
    if (rows == nullptr) {
        return false;
    }
    // The latest row has the highest batchNum, and batchType settles a tie: of (1,3), (2,1) and
    // (2,2), the last one wins. Table order does not matter.
    const gamedata::FightTalkRow* last = &rows->front();
    for (const gamedata::FightTalkRow& row : *rows) {
        if (row.batchNum > last->batchNum ||
            (row.batchNum == last->batchNum && row.batchType > last->batchType)) {
            last = &row;
        }
    }
    return last->TalkGroupId == talkGroupId;
}

std::int64_t BattleDataPool::getShenGeSuiPianNum() const {
    if (!checkpointId_) {
        return 0;
    }
    const gamedata::DupCheckPointRow* checkpoint = nullptr;
    try {
        checkpoint = gamedata::loader().row<gamedata::DupCheckPointRow>(*checkpointId_);
    } catch (const std::exception& error) {
        engine::log::error("dup_check_point: {}", error.what());
    }
    // Without a usable checkpoint row, or for the general type, the count is 0 and the battle
    // services are not asked.
    if (checkpoint == nullptr || checkpoint->Type == gamedata::eDupType::DT_General) {
        return 0;
    }
    return BattleServices::get().shenGeSuiPianNum(*checkpointId_);
}

namespace {
// Built anew at each call, so the saved speed follows the player name of the moment.
std::string timeScaleKey() {
    return BattleServices::get().playerName() + "_BattleTimeScale";
}
}  // namespace

std::string BattleDataPool::getBattleTimeScale() const {
    return GlobalFun::GetKey(timeScaleKey());
}

void BattleDataPool::setBattleTimeScale(double speed) {
    std::ostringstream text;
    // The stream's default format drops trailing zeros: 1.5 is saved as "1.5" and 2.0 as "2".
    text << speed;
    GlobalFun::SaveKey(timeScaleKey(), std::string_view(text.str()));
}

// Registers the full reset() rather than clear(), so the context and the talk rows go as well.
HG_REGISTER_POOL("BattleDataPool", [] { BattleDataPool::get().reset(); });

namespace BattleData {

// This function and those below hold no state of their own; they spare callers the pool object.
void setBattleType(std::int64_t type) {
    BattleDataPool::get().setBattleType(type);
}

std::int64_t getBattleType() {
    return BattleDataPool::get().getBattleType();
}

void setCheckpointId(std::optional<std::int64_t> id) {
    BattleDataPool::get().setCheckpointId(id);
}

void setBattleUiCfg(std::optional<BattleUiCfg> cfg) {
    BattleDataPool::get().setBattleUiCfg(std::move(cfg));
}

void setFristPassChapter(bool flag) {
    BattleDataPool::get().setFristPassChapter(flag);
}

bool isFirstPassChapter() {
    return BattleDataPool::get().isFirstPassChapter();
}

void initForomServerData(pkt::SC_BattleReply reply) {
    // Moved on, because the pool takes the reply by value and would otherwise copy every list in
    // it.
    BattleDataPool::get().initForomServerData(std::move(reply));
}

const BattleFightResult& getFightResult() {
    return BattleDataPool::get().getFightResult();
}

bool isBattleWin() {
    return BattleDataPool::get().isBattleWin();
}

const std::vector<pkt::OneReward>& getShowDropList() {
    // A reference to the pool's own list: its content changes with the next reply, so a caller
    // that needs it longer must copy it.
    return BattleDataPool::get().getShowDropList();
}

bool isLastTalkInChapter(std::int64_t talkGroupId) {
    return BattleDataPool::get().isLastTalkInChapter(talkGroupId);
}

std::int64_t getShenGeSuiPianNum() {
    return BattleDataPool::get().getShenGeSuiPianNum();
}

}  // namespace BattleData
