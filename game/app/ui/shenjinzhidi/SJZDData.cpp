/*
 * Keeps the player's tower and extreme-challenge progress in one shared object and derives from it
 * the current position, the attempts left and the red point. An open reply goes through
 * initSJZD(), which loads the table rows once and then takes in the progress; later changes come
 * through the small setters, which recompute what depends on them. The sjzd functions work out
 * floor groups and star tiers from their arguments alone.
 */
#include "app/ui/shenjinzhidi/SJZDData.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

void loadSjzdData() {
    // The pool lives for the run; another account must not see these counts.
    MainSceneExit::keepForReconnect("SJZDData", [] { SJZDData::get().reset(); });
    // The numeric attributes overwrite the counts without a recount: the next one takes them in.
    featureValueSinks().towerBuyCount = [](std::uint32_t n) { SJZDData::get()._jxtz.buyCount = n; };
    featureValueSinks().towerChallengeCount = [](std::uint32_t n) {
        SJZDData::get()._jxtz.challengCount = n;
    };
}

}  // namespace

HG_REGISTER_MODULE(SJZDData::kModule, loadSjzdData);

namespace sjzd {

// Integer division drops the place within the group: with groups of 3, floor 5 gives 4 / 3 * 3 + 1
// = 4. Floor 0 counts as floor 1, since 0 - 1 would wrap round in unsigned arithmetic.
std::uint32_t groupFirstFloor(std::uint32_t floor) {
    return floor == 0 ? 1 : (floor - 1) / kGroupSize * kGroupSize + 1;
}

std::uint32_t placeInGroup(std::uint32_t floor) {
    return floor == 0 ? 1 : (floor - 1) % kGroupSize + 1;
}

std::uint32_t groupLastFloor(std::uint32_t floor) {
    return groupFirstFloor(floor) + kGroupSize - 1;
}

// The group's last floor, cut to the number of rows: with groups of 3, floor 10 ends at 12, or at
// 11 if there are 11 rows. A row count of 0 means no cut.
std::uint32_t winTypeFloor(std::uint32_t floor, std::uint32_t rows) {
    const std::uint32_t last = groupLastFloor(floor);
    return rows > 0 ? std::min(last, rows) : last;
}

// Tests the highest tier first: 3 * kGroupSize stars give tier 3, 2 * kGroupSize give tier 2, and
// anything less, even 0, gives tier 1.
int starTier(std::uint32_t stars) {
    for (int tier = 3; tier > 1; --tier) {
        if (stars >= kGroupSize * static_cast<std::uint32_t>(tier)) {
            return tier;
        }
    }
    return 1;
}

}  // namespace sjzd

SJZDData& SJZDData::get() {
    static SJZDData instance;
    return instance;
}

void SJZDData::initSJZD(const pkt::SC_OpenSjzd& msg) {
    if (!isInit) {
        init();
    }
    // Must be set before initJXTZ(), which compares the rows' needed level with it to find the
    // current position.
    _sjzd.maxLevel = msg.todaylevel;
    initJXTZ(msg);
}

void SJZDData::init() {
    _jxtz.cfg.clear();
    // The view's map is keyed by position, so the rows come in position order.
    for (const auto& entry : gamedata::GameDataLoader::get().table<SjzdJxtzRow>().rows()) {
        // A copy, because the monster's data is written into it; a row without a monster is still
        // kept.
        SjzdJxtzRow row = *entry.second;
        if (const gamedata::MonsterRow* monster =
                gamedata::monsterForReader(gamedata::TableId(row.monsterdefine), "sjzdjxtz")) {
            row.monsterCfg = *monster;
        }
        _jxtz.cfg.push_back(std::move(row));
    }
    isInit = true;
}

void SJZDData::initJXTZ(const pkt::SC_OpenSjzd& msg) {
    if (msg.jxtz.empty()) {
        engine::log::error("sjzddata: open reply without extreme-challenge progress; counted as none");
    }
    const pkt::SjzdJxtz progress = msg.jxtz.empty() ? pkt::SjzdJxtz{} : msg.jxtz.front();
    _jxtz.passLevel = progress.hadpos;
    _jxtz.buyCount = progress.buyatk;
    _jxtz.challengCount = progress.hadatk;
    updateCurAtkPos();
    updateChallengCount();
}

// Moves to the position after the last one passed if that is open, and otherwise stays on the
// passed one, as also happens after the final row. With nothing passed and position 1 closed, the
// result is still 1.
void SJZDData::updateCurAtkPos() {
    const std::uint32_t next = _jxtz.passLevel + 1;
    _jxtz.curPos = isOpenWithNeedLevel(next) ? next : _jxtz.passLevel;
    if (_jxtz.curPos == 0) {
        _jxtz.curPos = 1;
    }
}

std::vector<SjzdJxtzRow> SJZDData::getCurLevelShowList() {
    if (!isInit) {
        init();
    }
    // Shows three positions beyond the current one: at position 2, rows 1 to 5.
    const std::int64_t last = static_cast<std::int64_t>(_jxtz.curPos) + 3;
    std::vector<SjzdJxtzRow> shown;
    for (const SjzdJxtzRow& row : _jxtz.cfg) {
        if (row.defineid >= 1 && row.defineid <= last) {
            shown.push_back(row);
        }
    }
    return shown;
}

// The pointer leads into the row list, so it must not be kept across init(), which clears and
// refills that list. Null means no such position.
const SjzdJxtzRow* SJZDData::getDataWithPos(std::int64_t pos) {
    // A challenge reply may come before any open reply; the rows are the same either way.
    if (!isInit) {
        init();
    }
    const auto found = std::find_if(_jxtz.cfg.begin(), _jxtz.cfg.end(),
                                    [pos](const SjzdJxtzRow& row) { return row.defineid == pos; });
    return found == _jxtz.cfg.end() ? nullptr : &*found;
}

// Strictly below, unlike isChallengeWithPos(): with a needed level of 10 and a highest level of
// 10, the position can be challenged but is not open.
bool SJZDData::isOpenWithNeedLevel(std::int64_t pos) {
    const SjzdJxtzRow* row = getDataWithPos(pos);
    return row != nullptr && row->needlevel < static_cast<std::int64_t>(_sjzd.maxLevel);
}

bool SJZDData::isChallengeWithPos(std::int64_t pos) {
    const SjzdJxtzRow* row = getDataWithPos(pos);
    return row != nullptr && row->needlevel <= static_cast<std::int64_t>(_sjzd.maxLevel);
}

bool SJZDData::isWinWithPos(std::int64_t pos) const {
    return pos <= static_cast<std::int64_t>(_jxtz.passLevel);
}

void SJZDData::setBuyCount(std::uint32_t n) {
    _jxtz.buyCount = n;
    updateChallengCount();
}

void SJZDData::addChallengCount() {
    _jxtz.challengCount = _jxtz.challengCount.value_or(0) + 1;
    updateChallengCount();
}

void SJZDData::setNextAtkPos(std::uint32_t pos) {
    _jxtz.passLevel = pos;
    updateCurAtkPos();
}

// Free attempts plus bought ones minus used ones, with unset counts taken as 0. The count is
// stored before the event goes out, so listeners that read it back see the new value.
std::int64_t SJZDData::updateChallengCount() {
    _jxtz.count = kFreeChallenges + static_cast<std::int64_t>(_jxtz.buyCount.value_or(0)) -
                  static_cast<std::int64_t>(_jxtz.challengCount.value_or(0));
    EventManager::sendEvent(evt::JXTZ_COUNT_CHANGE{_jxtz.count});
    WanFaRedPontProcess();
    return _jxtz.count;
}

// Uses the given VIP level, or the player's own when none is passed. Every failed lookup is logged
// and returns 0.
std::int64_t SJZDData::getTotalBuyCount(std::optional<std::int64_t> vipLevel) const {
    const std::int64_t level = vipLevel.value_or(PlayerData::get().getVipLevel());
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", level);
    if (row == nullptr || !row->is_object()) {
        engine::log::error("sjzddata: no viptimes row for VIP level {}; no attempts can be bought", level);
        return 0;
    }
    const auto column = row->find("buyjxtz");
    if (column == row->end() || !column->is_number()) {
        engine::log::error("sjzddata: viptimes row {} has no buyjxtz; no attempts can be bought", level);
        return 0;
    }
    return column->get<std::int64_t>();
}

std::int64_t SJZDData::getBuyPrice() const {
    return kBasePrice + kPriceStep * static_cast<std::int64_t>(getAlreadyBuyCount());
}

// Works from the two counts, not the stored result, which is out of date after a numeric attribute
// has changed them. Until both are known there is no red point.
bool SJZDData::checkShowRedPoint() const {
    if (!_jxtz.buyCount || !_jxtz.challengCount) {
        return false;
    }
    return kFreeChallenges + static_cast<std::int64_t>(*_jxtz.buyCount) -
               static_cast<std::int64_t>(*_jxtz.challengCount) >
           0;
}

HG_REGISTER_POOL("SJZDData", [] { SJZDData::get().reset(); });
