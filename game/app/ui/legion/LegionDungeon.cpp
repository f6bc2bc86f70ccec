// The guild dungeon on the guild state: day record, attempts and prices, chapter rules, hit points, eggs,
// the redraw after a fight and the clear rewards.

#include "app/ui/legion/LegionDungeon.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Price of the nth extra attempt of a day at index n - 1: the first costs 10, the second 20, the
// third and fourth 30 each. The order of the entries is the price curve.
constexpr std::array<std::int64_t, 40> kDgnAttemptPrices{
    10,  20,  30,  30,  40,  40,  50,  50,  60,  60,  70,  70,  80,  80,  90,  90,  100, 100, 120, 120,
    140, 140, 160, 160, 180, 180, 200, 200, 200, 200, 220, 220, 220, 220, 220, 240, 240, 240, 240, 240};
constexpr std::array<const char*, 4> kDgnGroupNames{"第一组", "第二组", "第三组", "第四组"};
// Text ids by group, group 1 first. The last two are not in ascending order: group 3 reads 8003
// and group 4 reads 8002, so the list must not be sorted.
constexpr std::array<std::int64_t, 4> kDgnCampTexts{8000, 8001, 8003, 8002};

// The result can be null for a chapter with no row; the getters below turn that into 0, an empty
// value or nullopt.
const gamedata::FactionDupRow* dgnRow(std::int64_t chapter) {
    return gamedata::loader().row<gamedata::FactionDupRow>(chapter);
}

// The hour comes from server time, not from the device clock, so the opening hours follow the
// server's day.
int dgnHourNow() {
    return GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour;
}

// The next even hour of today (24 and up roll into the next day).
std::int64_t dgnNextEvenHour(std::int64_t now) {
    GlobalFun::TimeData at = GlobalFun::getTimeData(now);
    // An even hour moves on by two and an odd one by one, so the result is always later than now:
    // 13:25 gives 14:00, 14:00 gives 16:00, and 23:10 gives hour 24.
    at.Hour += at.Hour % 2 == 0 ? 2 : 1;
    at.Minute = 0;
    at.Second = 0;
    return GlobalFun::getTimeVal(at);
}

// Formats a countdown in words: 3725 seconds read as 1小时02分05秒. A negative span counts as 0, and
// whole days are dropped because the hours are taken from the remainder of a day.
std::string dgnWordsSpan(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{}小时{:02d}分{:02d}秒", (s % 86400) / 3600, (s % 3600) / 60, s % 60);
}

const std::string& dgnMyGuid() {
    return PlayerData::get().guid;
}

}  // namespace

// Groups count from 1; a number outside 1 to 4 gives an empty name instead of reading past the
// array.
std::string GroupName(std::int64_t group) {
    return group >= 1 && group <= 4 ? kDgnGroupNames[static_cast<std::size_t>(group - 1)] : std::string();
}

namespace LegionDungeonRules {

// Price of the nth bought attempt of the day, counted from 1. Numbers below 1 cost nothing, and
// from the 41st on the price stays at the last entry, 240.
std::int64_t attemptPrice(std::int64_t n) {
    if (n < 1) {
        return 0;
    }
    if (n > static_cast<std::int64_t>(kDgnAttemptPrices.size())) {
        return kDgnAttemptPrices.back();
    }
    return kDgnAttemptPrices[static_cast<std::size_t>(n - 1)];
}

// Attempts granted by the clock alone: 3 at hour 10 and one more at each even hour, so 13 gives 4
// and 21 gives 8. The steps fall on the same hours that dgnNextEvenHour returns.
std::int64_t baseTimesAt(int hour) {
    const int offset = hour - 10;
    // Integer division rounds toward zero, so hours before 10 need their own branch to round down:
    // hour 9 and hour 8 are both one step back and give 2, hour 7 gives 1.
    const int steps = offset >= 0 ? offset / 2 : -((-offset + 1) / 2);
    return 3 + steps;
}

}  // namespace LegionDungeonRules

// Starts from a blank state and hooks the end of a battle to battle_over_sync. An empty chapter
// table is only logged; getDgnLevelMax is then 0 and the loops over chapters do nothing.
void LegionActor::initDgn() {
    dgn_ = LegionDungeonState{};
    if (gamedata::loader().table<gamedata::FactionDupRow>().rows().empty()) {
        engine::log::error("guild dungeon: the table faction_dup has no chapter");
    }
    EventManager::registEvent(EVT::BATTLE_OVER,
                              EventHandler([this](const EventArgs&) { battle_over_sync(); }), &dgn_);
}

// The row count doubles as the highest chapter number, which holds as long as the table numbers
// its chapters from 1 without gaps.
std::int64_t LegionActor::getDgnLevelMax() const {
    return static_cast<std::int64_t>(gamedata::loader().table<gamedata::FactionDupRow>().size());
}

// A chapter without a row needs level 0, so this check alone does not shut out a chapter past the
// table; getNeedUnlockDgnID sets its own upper bound for that reason.
std::int64_t LegionActor::getDgnNeedLv(std::int64_t chapter) const {
    const auto* row = dgnRow(chapter);
    return row != nullptr ? row->faclevel : 0;
}

// Reads the third entry of the open chapter's atkgetgx; a shorter list counts as no reward.
std::int64_t LegionActor::getDgnKillGxRwd() const {
    const auto* row = dgnRow(dgn_.openDgnID);
    return row != nullptr && row->atkgetgx.size() >= 3 ? row->atkgetgx[2] : 0;
}

// Without an argument the chapter is the one last opened through openDungeonMap, a default many
// getters below share.
std::int64_t LegionActor::getDgnExpRwd(std::optional<std::int64_t> chapter) const {
    const auto* row = dgnRow(chapter.value_or(dgn_.openDgnID));
    return row != nullptr ? row->wingetfacexp : 0;
}

// The group argument is ignored: the four groups of a chapter share one list.
std::vector<std::int64_t> LegionActor::getDgnGxRwd(int) const {
    const auto* row = dgnRow(dgn_.openDgnID);
    return row != nullptr ? row->atkgetgx : std::vector<std::int64_t>{};
}

std::string LegionActor::getDgnName(std::int64_t chapter) const {
    return gamedata::guildDupChapterName(chapter);
}

std::string LegionActor::getZyAddDesc(int group) {
    return group >= 1 && group <= 4 ? gamedata::getConsStr(kDgnCampTexts[static_cast<std::size_t>(group - 1)])
                                    : std::string();
}

// The nesting is group, then treasure, then the numbers of that treasure. getTreasureCnt and
// getOneTreasureCfg take group and treasure counted from 1 and subtract 1 for the lookup.
std::vector<std::vector<std::vector<std::int64_t>>> LegionActor::getTreasureCfg(std::int64_t chapter) const {
    const auto* row = dgnRow(chapter);
    return row != nullptr ? row->pools : std::vector<std::vector<std::vector<std::int64_t>>>{};
}

std::size_t LegionActor::getTreasureCnt(std::int64_t chapter, int group) const {
    const auto* row = dgnRow(chapter);
    if (row == nullptr || group < 1 || static_cast<std::size_t>(group) > row->pools.size()) {
        return 0;
    }
    return row->pools[static_cast<std::size_t>(group - 1)].size();
}

// Gives nullopt for a missing chapter, group or treasure, so a caller can tell that apart from a
// treasure whose list is empty.
std::optional<std::vector<std::int64_t>> LegionActor::getOneTreasureCfg(std::int64_t chapter, int group,
                                                                        std::size_t index) const {
    const auto* row = dgnRow(chapter);
    if (row == nullptr || group < 1 || static_cast<std::size_t>(group) > row->pools.size()) {
        return std::nullopt;
    }
    const auto& pool = row->pools[static_cast<std::size_t>(group - 1)];
    if (index < 1 || index > pool.size()) {
        return std::nullopt;
    }
    return pool[index - 1];
}

// Time left until the next server midnight, as raw seconds, as a clock text and in words. With
// 3725 seconds left the texts are 01:02:05 and 1小时02分05秒.
LegionActor::ResetTime LegionActor::getDgnResetTimeStr() {
    const std::int64_t now = GlobalFun::getServerTime();
    GlobalFun::TimeData midnight = GlobalFun::getTimeData(now);
    // The day may run past the end of the month here; getTimeVal has to carry it over, as it does
    // hour 24 in dgnNextEvenHour.
    midnight.Day += 1;
    midnight.Hour = 0;
    midnight.Minute = 0;
    midnight.Second = 0;
    const std::int64_t left = GlobalFun::getTimeVal(midnight) - now;
    const std::int64_t h = (left % 86400) / 3600;
    const std::int64_t m = (left % 3600) / 60;
    const std::int64_t s = left % 60;
    return {left, fmt::format("{:02d}:{:02d}:{:02d}", h, m, s),
            fmt::format("{}小时{:02d}分{:02d}秒", h, m, s)};
}

std::string LegionActor::getDgnIconPath(std::int64_t chapter) const {
    const auto* row = dgnRow(chapter);
    return "legion/" + (row != nullptr ? row->cityicon : std::string());
}

// Whether the guild has the dungeon at all: its level must reach the one chapter 1 asks for.
// Without a row for chapter 1 the dungeon stays closed.
bool LegionActor::dgnIsOpen() const {
    const auto* first = dgnRow(1);
    return first != nullptr && static_cast<std::int64_t>(getLv()) >= first->faclevel;
}

// Whether fights are possible at this hour: from 10:00 to 21:59 for a guild above level 1.
// dgnIsCollectTime runs two hours longer, to 23:59.
bool LegionActor::dgnIsActivated() const {
    const int hour = dgnHourNow();
    return hour >= 10 && hour <= 21 && getLv() > 1;
}

bool LegionActor::dgnIsCollectTime() {
    const int hour = dgnHourNow();
    return hour >= 10 && hour <= 23;
}

void LegionActor::openDungeonUI() {
    if (!dgnIsOpen()) {
        LoginWindows::showTip("公会副本2级开启");
        return;
    }
    // The window opens before the answer is in, so it first draws from whatever day record is
    // held, possibly none.
    openWindow(eUI::UI_DungeonMain);
    getDungeonBaseInfo();
}

void LegionActor::openDungeonMap(std::int64_t chapter) {
    // The chapter is set before anything else, because the fight and egg requests and most getters
    // take it from openDgnID rather than from an argument.
    dgn_.openDgnID = chapter;
    getDungeonBaseInfo();
    openWindow(eUI::UI_DungeonMap);
}

// Only sends the requests. Code that runs right after this call still sees the old day; the new
// one takes effect in setDungeonBaseInfo.
void LegionActor::getDungeonBaseInfo() {
    SendGamePacket(pkt::CS_FactionGetDupBaseInfo{}, awaits<pkt::SC_FactionGetDupBaseInfoRet>);
    SendGamePacket(pkt::CS_FactionDayLimit{}, awaits<pkt::SC_FactionDayLimit>);
}

// Battle settings go in before the packet, so they are in place whenever the answer arrives. Group
// and chapter are narrowed to 8 bits, so both must stay below 256.
void LegionActor::startAtk(int group) {
    BattleUiCfg cfg;
    cfg.showDrop = false;
    cfg.showJump = true;
    BattleData::setBattleUiCfg(cfg);
    BattleData::setBattleType(eFightType::FT_LEGION);
    SendGamePacket(pkt::CS_FactionDupStartAtk{static_cast<std::uint8_t>(group),
                                              static_cast<std::uint8_t>(dgn_.openDgnID)},
                   awaits<pkt::SC_FactionDupStartAtkRet>);
}

void LegionActor::openBox(int egg, int group) {
    SendGamePacket(pkt::CS_FactionDupOpenBox{static_cast<std::uint8_t>(egg), static_cast<std::uint8_t>(group),
                                             static_cast<std::uint8_t>(dgn_.openDgnID)},
                   awaits<pkt::SC_FactionDupOpenBoxRet>);
}

void LegionActor::getBoxInfo(int group) {
    SendGamePacket(pkt::CS_FactionDupGetOpenBoxInfo{static_cast<std::uint8_t>(dgn_.openDgnID),
                                                    static_cast<std::uint8_t>(group)},
                   awaits<pkt::SC_FactionDupGetOpenBoxInfoRet>);
}

// Sends the choice without touching the held state; setNextAtkTarget is what writes the mode into
// the record.
void LegionActor::setTomorrowTarget(int mode) {
    SendGamePacket(pkt::CS_FactionDupSetDupId{static_cast<std::uint8_t>(mode)},
                   awaits<pkt::SC_FactionDupSetDupIdRet>);
}

// Sums the prices of the next count attempts after those already bought. With 2 bought and 3
// wanted it adds the 3rd, 4th and 5th: 30 + 30 + 40 = 100.
std::int64_t LegionActor::calcBuyPrice(std::int64_t count) const {
    // The same fallback as getBuyCnt, repeated because that method stores the count it finds and
    // so cannot be called from a const method.
    const std::int64_t bought = dgn_.buyAtkTimsCnt.value_or(dgn_.myDgnInfo ? dgn_.myDgnInfo->buyatkcount : 0);
    std::int64_t total = 0;
    for (std::int64_t n = bought + 1; n <= bought + count; ++n) {
        total += LegionDungeonRules::attemptPrice(n);
    }
    return total;
}

void LegionActor::buyTimes() {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", PlayerData::get().getVipLevel());
    // The day's allowance depends on the VIP level. A missing row, a missing column or a value
    // that is not an integer leaves 0, which ends in the tip below.
    std::int64_t allowance = 0;
    if (row != nullptr && row->is_object()) {
        const auto found = row->find("facbuyatk");
        if (found != row->end() && found->is_number_integer()) {
            allowance = found->get<std::int64_t>();
        }
    }
    const std::int64_t canBuy = allowance - getBuyCnt();
    if (canBuy <= 0) {
        LoginWindows::showTip("今天购买次数已用完");
        return;
    }
    openWindow(eUI::UI_CommonBuyTimesUI,
               CommonBuyTimesUI::Args{
                   .callback =
                       [](double total, std::int64_t count) {
                           // The window hands the total back as a double; the prices are small
                           // whole numbers, so the cast loses nothing. The callbacks fetch the
                           // actor when they run instead of capturing this.
                           g_getLegionActor().buyAtkTime(static_cast<std::int64_t>(total), count);
                       },
                   .curtimes = getCanAtkTimes(),
                   .canbuy = canBuy,
                   .calcfun =
                       [](std::int64_t count) {
                           return static_cast<double>(g_getLegionActor().calcBuyPrice(count));
                       },
                   .desc = "公会副本次数",
               });
}

// Checks the balance, then sends count and price. The attempts are not added here but in
// addAtkTims.
void LegionActor::buyAtkTime(std::int64_t price, std::int64_t count) {
    if (PlayerData::get().getUnbind() < static_cast<double>(price)) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    SendGamePacket(
        pkt::CS_FactionDupBuyAtkCount{static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(price)},
        awaits<pkt::SC_FactionDupBuyAtkCountRet>);
}

// Takes in a whole day record. Chapter list, order and current target are rebuilt from scratch, so
// hit points, egg lists and finished flags changed locally since the last record are replaced.
void LegionActor::setDungeonBaseInfo(const pkt::SC_FactionGetDupBaseInfoRet& record) {
    dgn_.dungeonBaseInfo = record;
    dgn_.dgnlist.clear();
    dgn_.order.clear();
    dgn_.atkdgnid.reset();
    for (const pkt::OneFactionDupInfo& chapter : record.duplist) {
        const std::int64_t id = chapter.dupid;
        // A wrong number of groups is logged and the chapter is still kept; the readers check the
        // group against the real list size.
        if (chapter.duplist.size() != 4) {
            engine::log::error("guild dungeon: chapter {} of the day record has {} groups, not 4", id,
                               chapter.duplist.size());
        }
        // If a chapter comes twice it keeps its first place in the order, while the later entry
        // replaces its data.
        if (!dgn_.dgnlist.contains(id)) {
            dgn_.order.push_back(id);
        }
        dgn_.dgnlist[id].info = chapter;
        // The current target is the first unfinished chapter in the order of the record. If all
        // are finished it stays empty.
        if (!dgn_.atkdgnid && !chapter.finished) {
            dgn_.atkdgnid = id;
        }
    }
    // Both calls read what was just stored: the first sums hit points from dgnlist, the second
    // looks for the player in dungeonBaseInfo. They must come after the loop and the assignment at
    // the top.
    calcDgnLevelHpInfo();
    setMyDgnInfo();
}

void LegionActor::setNextAtkTarget(int mode) {
    if (dgn_.dungeonBaseInfo) {
        dgn_.dungeonBaseInfo->setdupid = static_cast<std::uint8_t>(mode);
    }
}

int LegionActor::getSetNextStyle() const {
    return dgn_.dungeonBaseInfo ? dgn_.dungeonBaseInfo->setdupid : 0;
}

// Mode 0 picks the highest chapter that may be set, any other mode the one below it, but not below
// 1: with highest 5 that is 5 or 4, with highest 1 it is 1 either way.
std::int64_t LegionActor::getNextAttackId() const {
    const std::int64_t highest = getCanSetNextID();
    return getSetNextStyle() == 0 ? highest : std::max<std::int64_t>(highest - 1, 1);
}

// Finds the player's own entry in the day record by guid. A player without one has neither fought
// nor bought, and the counters then read as 0.
void LegionActor::setMyDgnInfo() {
    dgn_.myDgnInfo.reset();
    if (dgn_.dungeonBaseInfo) {
        for (const pkt::OnePlayerStruct& entry : dgn_.dungeonBaseInfo->playerlist) {
            if (entry.playerid == dgnMyGuid()) {
                dgn_.myDgnInfo = entry;
                break;
            }
        }
    }
    // The stored purchase count must be dropped before setAtktims, which asks getBuyCnt; otherwise
    // the old count would survive the new record.
    dgn_.buyAtkTimsCnt.reset();
    setAtktims();
}

// A chapter is open if it is at most one past the last finished one and the guild level suffices.
// With chapter 3 finished, chapters 1 to 4 can be open and 5 cannot.
bool LegionActor::isOpen(std::int64_t chapter) const {
    return chapter >= 1 && chapter <= getFinishDgnID() + 1 &&
           getDgnNeedLv(chapter) <= static_cast<std::int64_t>(getLv());
}

// First chapter after the finished ones that is still closed. With 3 finished this is 5 if the
// level allows chapter 4, else 4. When nothing is left to unlock it is one past the last chapter.
std::int64_t LegionActor::getNeedUnlockDgnID() const {
    const std::int64_t most = getDgnLevelMax();
    std::int64_t chapter = getFinishDgnID() + 1;
    while (chapter <= most && isOpen(chapter)) {
        ++chapter;
    }
    return chapter;
}

std::int64_t LegionActor::getFinishDgnID() const {
    return dgn_.dungeonBaseInfo ? dgn_.dungeonBaseInfo->findupid : 0;
}

// The chapter before the first closed one, limited to the last in the table. It is 0 when even
// chapter 1 is closed to the guild.
std::int64_t LegionActor::getCanSetNextID() const {
    const std::int64_t closed = getNeedUnlockDgnID();
    return closed > getDgnLevelMax() ? getDgnLevelMax() : closed - 1;
}

// The target was unfinished when the record came in, so this turns true once setCurDngIsFinish has
// marked it. battle_sync_exec uses that to decide between a fresh record and a plain redraw.
bool LegionActor::getCurDngIsFinish() const {
    if (!dgn_.atkdgnid) {
        return false;
    }
    const auto found = dgn_.dgnlist.find(*dgn_.atkdgnid);
    return found != dgn_.dgnlist.end() && found->second.info.finished;
}

// Marks the chapter but leaves atkdgnid on it; the target moves on with the next day record.
void LegionActor::setCurDngIsFinish() {
    if (!dgn_.atkdgnid) {
        return;
    }
    if (const auto found = dgn_.dgnlist.find(*dgn_.atkdgnid); found != dgn_.dgnlist.end()) {
        found->second.info.finished = true;
    }
}

// Purchases of today. The first call copies the count from the player's entry, and later purchases
// are added to that copy by addAtkTims, not to the entry.
std::int64_t LegionActor::getBuyCnt() {
    if (!dgn_.buyAtkTimsCnt) {
        dgn_.buyAtkTimsCnt = dgn_.myDgnInfo ? dgn_.myDgnInfo->buyatkcount : 0;
    }
    return *dgn_.buyAtkTimsCnt;
}

std::int64_t LegionActor::getAtkTimes() const {
    return dgn_.myDgnInfo ? dgn_.myDgnInfo->hadatk : 0;
}

// The first fight of the day may come before the record has an entry for the player, so one is
// made here; without it the used attempt would not be counted. The record's own player list is
// unchanged.
void LegionActor::addHadAtktimes() {
    if (!dgn_.myDgnInfo) {
        dgn_.myDgnInfo.emplace();
        dgn_.myDgnInfo->playerid = dgnMyGuid();
    }
    dgn_.myDgnInfo->hadatk += 1;
}

// Grants the attempt of an even hour without a new record. nexttime has to move along, or the
// countdown in getAddTimesStr would stay at its end.
void LegionActor::autoAddTims() {
    dgn_.dgnAtkTimes += 1;
    dgn_.nexttime = dgnNextEvenHour(GlobalFun::getServerTime());
    EventManager::sendEvent(EVT::updateAtkTimes);
}

// Raises the purchase count and the total together: the count sets where calcBuyPrice continues,
// the total is what getCanAtkTimes works from.
void LegionActor::addAtkTims(std::int64_t count) {
    const std::int64_t bought = getBuyCnt();
    dgn_.buyAtkTimsCnt = bought + count;
    dgn_.dgnAtkTimes += count;
}

// The number may go below 0 once the hour has passed, which shows that the attempt is due; the
// text stops at zero.
std::pair<std::int64_t, std::string> LegionActor::getAddTimesStr() const {
    const std::int64_t left = dgn_.nexttime - GlobalFun::getServerTime();
    return {left, dgnWordsSpan(left)};
}

// Recomputes the total from clock and purchases. At 13:00 with 2 bought it is 4 + 2 = 6, and the
// next attempt is due at 14:00.
void LegionActor::setAtktims() {
    const std::int64_t now = GlobalFun::getServerTime();
    dgn_.basetimes = LegionDungeonRules::baseTimesAt(GlobalFun::getTimeData(now).Hour);
    dgn_.dgnAtkTimes = getBuyCnt() + dgn_.basetimes;
    dgn_.nexttime = dgnNextEvenHour(now);
}

// Granted and bought attempts less those used: with a total of 6 and 1 fight done, 5 remain.
std::int64_t LegionActor::getCanAtkTimes() const {
    return dgn_.dgnAtkTimes - getAtkTimes();
}

namespace {

// The pointer leads into dgnlist and is valid only until setDungeonBaseInfo clears it, so it must
// not be kept. Null means the chapter is not part of the day.
const LegionDgnChapter* dgnChapterOf(const LegionDungeonState& dgn, std::int64_t chapter) {
    const auto found = dgn.dgnlist.find(chapter);
    return found != dgn.dgnlist.end() ? &found->second : nullptr;
}

LegionDgnChapter* dgnChapterOf(LegionDungeonState& dgn, std::int64_t chapter) {
    const auto found = dgn.dgnlist.find(chapter);
    return found != dgn.dgnlist.end() ? &found->second : nullptr;
}

// Looks in the chapter now open. Null covers both an egg nobody has opened and a group without a
// list, and the egg getters treat the two alike.
const pkt::OneOpenBoxInfo* dgnOpenedEgg(const LegionDungeonState& dgn, int group, std::uint32_t egg) {
    const LegionDgnChapter* chapter = dgnChapterOf(dgn, dgn.openDgnID);
    if (chapter == nullptr || group < 1 ||
        static_cast<std::size_t>(group) > chapter->info.openboxlist.size()) {
        return nullptr;
    }
    for (const pkt::OneOpenBoxInfo& opened :
         chapter->info.openboxlist[static_cast<std::size_t>(group - 1)].list) {
        if (opened.boxid == egg) {
            return &opened;
        }
    }
    return nullptr;
}

const pkt::OneDupStruct* dgnGroupOf(const LegionDgnChapter* chapter, int group) {
    if (chapter == nullptr || group < 1 || static_cast<std::size_t>(group) > chapter->info.duplist.size()) {
        return nullptr;
    }
    return &chapter->info.duplist[static_cast<std::size_t>(group - 1)];
}

// Lines the separate position fields up in arrays so they can be read by number; positions run
// from 1 to 6 and others give 0.
std::int64_t dgnPositionHp(const pkt::OneDupStruct& g, int position, bool max) {
    const std::array<std::uint32_t, 6> cur{g.pos1hp, g.pos2hp, g.pos3hp, g.pos4hp, g.pos5hp, g.pos6hp};
    const std::array<std::uint32_t, 6> top{g.pos1maxhp, g.pos2maxhp, g.pos3maxhp,
                                           g.pos4maxhp, g.pos5maxhp, g.pos6maxhp};
    if (position < 1 || position > 6) {
        return 0;
    }
    return (max ? top : cur)[static_cast<std::size_t>(position - 1)];
}

}  // namespace

// How many of a treasure are left in the open chapter; index counts from 1 as in
// getOneTreasureCfg, and anything out of range reads as none left.
std::int64_t LegionActor::getRwdLeftNum(int group, std::size_t index) const {
    const LegionDgnChapter* chapter = dgnChapterOf(dgn_, dgn_.openDgnID);
    if (chapter == nullptr || group < 1 || static_cast<std::size_t>(group) > chapter->info.boxlist.size()) {
        return 0;
    }
    const auto& left = chapter->info.boxlist[static_cast<std::size_t>(group - 1)].left;
    return index >= 1 && index <= left.size() ? left[index - 1] : 0;
}

void LegionActor::setOpenBoxList(int group, const std::vector<pkt::OneOpenBoxInfo>& list) {
    LegionDgnChapter* chapter = dgnChapterOf(dgn_, dgn_.openDgnID);
    if (chapter != nullptr && group >= 1 && group <= 4) {
        auto& lists = chapter->info.openboxlist;
        // The record may hold fewer than four lists. Growing the vector keeps the lists of the
        // other groups and adds empty ones up to this group.
        if (lists.size() < static_cast<std::size_t>(group)) {
            lists.resize(static_cast<std::size_t>(group));
        }
        lists[static_cast<std::size_t>(group - 1)].list = list;
    } else {
        engine::log::error("guild dungeon: an opened-egg list for group {} of chapter {} not in the day",
                           group, dgn_.openDgnID);
    }
    // Sent even if the list could not be stored, so listeners must cope with unchanged data.
    EventManager::sendEvent(EVT::UPDATE_LEGION_HIT_EGG);
}

bool LegionActor::getBoxIsOpen(int group, std::uint32_t egg) const {
    return dgnOpenedEgg(dgn_, group, egg) != nullptr;
}

// nullopt means the egg is still closed, so a reward id of 0 remains distinguishable from that.
std::optional<std::uint32_t> LegionActor::getBoxRwdID(int group, std::uint32_t egg) const {
    const pkt::OneOpenBoxInfo* opened = dgnOpenedEgg(dgn_, group, egg);
    return opened != nullptr ? std::optional<std::uint32_t>(opened->boxgetid) : std::nullopt;
}

std::string LegionActor::getOpenedPlayerName(int group, std::uint32_t egg) const {
    const pkt::OneOpenBoxInfo* opened = dgnOpenedEgg(dgn_, group, egg);
    return opened != nullptr ? opened->playername : std::string();
}

// Whether the player has already opened an egg in this group, matched by guid.
// checkIsCanOpenBoxByDgnid treats one egg per group as the limit.
bool LegionActor::isOpenDgnBox(int group, std::optional<std::int64_t> chapter) const {
    const LegionDgnChapter* held = dgnChapterOf(dgn_, chapter.value_or(dgn_.openDgnID));
    if (held == nullptr || group < 1 || static_cast<std::size_t>(group) > held->info.openboxlist.size()) {
        return false;
    }
    const auto& list = held->info.openboxlist[static_cast<std::size_t>(group - 1)].list;
    return std::any_of(list.begin(), list.end(),
                       [](const pkt::OneOpenBoxInfo& opened) { return opened.playerId == dgnMyGuid(); });
}

// Records the player's own egg without waiting for a new list. Each call appends an entry and
// takes one treasure off the count, so it must run once per opened egg.
void LegionActor::setIsOpenDgnBox(int group, std::uint32_t egg, std::uint32_t index) {
    LegionDgnChapter* chapter = dgnChapterOf(dgn_, dgn_.openDgnID);
    if (chapter == nullptr || group < 1 || group > 4) {
        return;
    }
    auto& lists = chapter->info.openboxlist;
    if (lists.size() < static_cast<std::size_t>(group)) {
        lists.resize(static_cast<std::size_t>(group));
    }
    lists[static_cast<std::size_t>(group - 1)].list.push_back(
        pkt::OneOpenBoxInfo{PlayerData::get().getName(), egg, index, dgnMyGuid()});
    if (static_cast<std::size_t>(group) <= chapter->info.boxlist.size()) {
        auto& left = chapter->info.boxlist[static_cast<std::size_t>(group - 1)].left;
        // The reward index counts from 1, as the treasure list does.
        if (index >= 1 && index <= left.size() && left[index - 1] > 0) {
            // The check above stops at 0, so a count that is already used up does not go below it.
            left[index - 1] -= 1;
        }
    }
    // Comes last because the red point depends on isOpenDgnBox, which sees the entry only after it
    // has been added.
    showRedPoint();
}

// The reward id of the player's own egg in this group, found by player name; 0 if there is none.
std::uint32_t LegionActor::getOpenBoxID(int group) const {
    const LegionDgnChapter* chapter = dgnChapterOf(dgn_, dgn_.openDgnID);
    if (chapter == nullptr || group < 1 ||
        static_cast<std::size_t>(group) > chapter->info.openboxlist.size()) {
        return 0;
    }
    for (const pkt::OneOpenBoxInfo& opened :
         chapter->info.openboxlist[static_cast<std::size_t>(group - 1)].list) {
        if (opened.playername == PlayerData::get().getName()) {
            return opened.boxgetid;
        }
    }
    return 0;
}

// A fight is settled when both the battle has ended on screen and its hit points have arrived. The
// two come in either order; each sets its flag and calls this, and the second call does the work.
void LegionActor::battle_sync_exec() {
    if (!dgn_.battle_over || !dgn_.sync_hp) {
        return;
    }
    // Both flags are cleared before acting, so the next redraw again needs a fresh pair.
    dgn_.battle_over = false;
    dgn_.sync_hp = false;
    // A finished chapter changes the current target, which only a new day record can supply;
    // otherwise the hit points already held are enough for a redraw.
    if (getCurDngIsFinish()) {
        getDungeonBaseInfo();
    } else {
        EventManager::sendEvent(EVT::UPDATE_LEGION_DGN_INFO);
    }
}

void LegionActor::battle_over_sync() {
    dgn_.battle_over = true;
    battle_sync_exec();
}

// Stores the hit points of one group after a fight. A sync for an unknown chapter or group, or
// with unreadable numbers, changes nothing and does not set sync_hp.
void LegionActor::syncHp(const pkt::SC_FactionDupSync& sync) {
    LegionDgnChapter* chapter = dgnChapterOf(dgn_, sync.dupid);
    if (chapter == nullptr || sync.duppos < 1 || sync.duppos > 4 ||
        chapter->info.duplist.size() < sync.duppos) {
        engine::log::info("guild dungeon: a sync for group {} of chapter {}, not in the day, ignored",
                          sync.duppos, sync.dupid);
        return;
    }
    const auto parse = [](const std::string& text) -> std::optional<std::int64_t> {
        char* end = nullptr;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        // The whole text must be a number and not negative: 120 passes, while 12a, -5 and an empty
        // text are refused.
        if (text.empty() || end == nullptr || *end != '\0' || value < 0) {
            return std::nullopt;
        }
        return value;
    };
    const auto cur = parse(sync.curhp);
    const auto max = parse(sync.maxhp);
    if (!cur || !max) {
        engine::log::error(
            "guild dungeon: a sync with hit points \"{}\" of \"{}\" that are not numbers; ignored",
            sync.curhp, sync.maxhp);
        return;
    }
    const auto slot = static_cast<std::size_t>(sync.duppos - 1);
    // Only the group totals change. The values per position in duplist, which getOneEmyHp reads,
    // stay as the day record gave them.
    chapter->curhp[slot] = *cur;
    chapter->maxhp[slot] = *max;
    // This name also decides whether the group counts as beaten, see oneLevelIsFinish.
    chapter->info.duplist[slot].lastatk = sync.lastatk;
    dgn_.sync_hp = true;
    battle_sync_exec();
}

std::string LegionActor::getLstFighter(int group) const {
    const pkt::OneDupStruct* g = dgnGroupOf(dgnChapterOf(dgn_, dgn_.openDgnID), group);
    return g != nullptr ? g->lastatk : std::string();
}

std::int64_t LegionActor::getOneEmyMaxHp(int group, int position, std::optional<std::int64_t> chapter) const {
    const pkt::OneDupStruct* g = dgnGroupOf(dgnChapterOf(dgn_, chapter.value_or(dgn_.openDgnID)), group);
    return g != nullptr ? dgnPositionHp(*g, position, true) : 0;
}

std::int64_t LegionActor::getOneEmyHp(int group, int position, std::optional<std::int64_t> chapter) const {
    const pkt::OneDupStruct* g = dgnGroupOf(dgnChapterOf(dgn_, chapter.value_or(dgn_.openDgnID)), group);
    return g != nullptr ? dgnPositionHp(*g, position, false) : 0;
}

// Adds the six positions of each group into its totals, overwriting what syncHp had stored. A
// group missing from the record gets 0 for both.
void LegionActor::calcDgnLevelHpInfo() {
    for (auto& [id, chapter] : dgn_.dgnlist) {
        for (std::size_t slot = 0; slot < 4; ++slot) {
            chapter.curhp[slot] = 0;
            chapter.maxhp[slot] = 0;
            if (slot < chapter.info.duplist.size()) {
                for (int position = 1; position <= 6; ++position) {
                    chapter.curhp[slot] += dgnPositionHp(chapter.info.duplist[slot], position, false);
                    chapter.maxhp[slot] += dgnPositionHp(chapter.info.duplist[slot], position, true);
                }
            }
        }
    }
}

// Remaining hit points of the whole chapter over its four groups, rounded down: 299 of 300 gives
// 99. An unknown chapter or one without hit points gives 0, so getCurDngFinishPer reports 100 for
// it.
std::int64_t LegionActor::calcCurDngPercent(std::optional<std::int64_t> chapter) const {
    const LegionDgnChapter* held = dgnChapterOf(dgn_, chapter.value_or(dgn_.openDgnID));
    if (held == nullptr) {
        return 0;
    }
    std::int64_t cur = 0;
    std::int64_t max = 0;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        cur += held->curhp[slot];
        max += held->maxhp[slot];
    }
    return max > 0 ? static_cast<std::int64_t>(
                         std::floor(static_cast<double>(cur) * 100.0 / static_cast<double>(max)))
                   : 0;
}

std::int64_t LegionActor::getCurDngFinishPer(std::optional<std::int64_t> chapter) const {
    return 100 - calcCurDngPercent(chapter);
}

// Remaining hit points of one group, rounded up, unlike the chapter's value: 1 of 300 still shows
// 1, so a group with hit points left does not appear as 0.
std::int64_t LegionActor::calcOneLevelPercent(int group, std::optional<std::int64_t> chapter) const {
    const LegionDgnChapter* held = dgnChapterOf(dgn_, chapter.value_or(dgn_.openDgnID));
    if (held == nullptr || group < 1 || group > 4) {
        return 0;
    }
    const auto slot = static_cast<std::size_t>(group - 1);
    if (held->maxhp[slot] <= 0) {
        return 0;
    }
    return static_cast<std::int64_t>(
        std::ceil(static_cast<double>(held->curhp[slot]) * 100.0 / static_cast<double>(held->maxhp[slot])));
}

// A group counts as beaten once it has a last attacker; the hit points are not looked at.
bool LegionActor::oneLevelIsFinish(int group, std::optional<std::int64_t> chapter) const {
    const pkt::OneDupStruct* g = dgnGroupOf(dgnChapterOf(dgn_, chapter.value_or(dgn_.openDgnID)), group);
    return g != nullptr && !g->lastatk.empty();
}

void LegionActor::setCurAtkCompleteData(std::int64_t hurt, std::int64_t gx, int islastatk) {
    dgn_.completeData = LegionDgnAttack{hurt, gx, islastatk};
}

// An egg is waiting if some group is beaten and the player has not opened one there.
bool LegionActor::checkIsCanOpenBoxByDgnid(std::int64_t chapter) const {
    for (int group = 1; group <= 4; ++group) {
        if (oneLevelIsFinish(group, chapter) && !isOpenDgnBox(group, chapter)) {
            return true;
        }
    }
    return false;
}

// Goes through all chapters of the day, not just the one open, so an egg left in an earlier
// chapter is found too.
bool LegionActor::checkIsCanOpenBox() const {
    return std::any_of(dgn_.order.begin(), dgn_.order.end(),
                       [this](std::int64_t chapter) { return checkIsCanOpenBoxByDgnid(chapter); });
}

bool LegionActor::checkCanAttack() const {
    if (!dgnIsActivated()) {
        return false;
    }
    // Before the day record has arrived the count from the guild's base data stands in, so the red
    // point can show without opening the dungeon.
    if (!dgn_.dungeonBaseInfo) {
        return baseInfo_ && baseInfo_->facdupcanatktime > 0;
    }
    return getCanAtkTimes() > 0;
}

bool LegionActor::checkDgnRedPoint() const {
    return checkIsCanOpenBox() || checkCanCollectRwd() || checkCanAttack();
}

// Builds the reward list with uncollected chapters first, each part in rising order: with five
// chapters and 1 and 3 collected it reads 2, 4, 5, 1, 3.
void LegionActor::setRewardData(const std::vector<std::int64_t>& collected) {
    dgn_.collectData = collected;
    std::vector<LegionDgnReward> open;
    std::vector<LegionDgnReward> taken;
    for (std::int64_t chapter = 1; chapter <= getDgnLevelMax(); ++chapter) {
        const bool done = std::find(collected.begin(), collected.end(), chapter) != collected.end();
        (done ? taken : open).push_back(LegionDgnReward{chapter, done});
    }
    open.insert(open.end(), taken.begin(), taken.end());
    dgn_.rewardData = std::move(open);
}

// Adds one chapter to a copy and rebuilds the list, which moves that chapter to the collected
// part. A chapter already there is not added twice.
void LegionActor::addCollectedData(std::int64_t chapter) {
    std::vector<std::int64_t> collected = dgn_.collectData;
    if (std::find(collected.begin(), collected.end(), chapter) == collected.end()) {
        collected.push_back(chapter);
    }
    setRewardData(collected);
}

// Takes a place in the list counted from 1, not a chapter number; the two agree only while nothing
// has been collected or the list is not yet built.
std::optional<LegionDgnReward> LegionActor::getDgnRwdCfg(std::size_t position) const {
    if (!dgn_.rewardData) {
        // Before the common data names the collected chapters, every chapter reads as uncollected.
        if (position >= 1 && static_cast<std::int64_t>(position) <= getDgnLevelMax()) {
            return LegionDgnReward{static_cast<std::int64_t>(position), false};
        }
        return std::nullopt;
    }
    return position >= 1 && position <= dgn_.rewardData->size()
               ? std::optional((*dgn_.rewardData)[position - 1])
               : std::nullopt;
}

std::vector<std::vector<std::int64_t>> LegionActor::getDgnRwdCfgByDgnId(std::int64_t chapter) const {
    const auto* row = dgnRow(chapter);
    return row != nullptr ? row->windup : std::vector<std::vector<std::int64_t>>{};
}

// True if a finished chapter has not been collected. The limit to the table's size keeps a
// finished number beyond it from showing a reward that has no row.
bool LegionActor::checkCanCollectRwd() const {
    const std::int64_t finished = getFinishDgnID();
    for (std::int64_t chapter = 1; chapter <= std::min(finished, getDgnLevelMax()); ++chapter) {
        if (std::find(dgn_.collectData.begin(), dgn_.collectData.end(), chapter) == dgn_.collectData.end()) {
            return true;
        }
    }
    return false;
}

void LegionActor::collectReward(std::int64_t chapter) {
    SendGamePacket(pkt::CS_FactionDupGetTGJL{static_cast<std::uint32_t>(chapter)},
                   awaits<pkt::SC_FactionDupGetTGJLRet>);
}
