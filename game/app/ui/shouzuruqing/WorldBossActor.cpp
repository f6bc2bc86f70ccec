/*
 * Keeps the client's world boss state in one lazily built object and derives from it what the
 * windows show: attempts, countdowns, rankings, milestone rewards and red points. Requests go out
 * through WorldBossMsg, while the setters store boss, player, ranking and claim data for the
 * getters to read. openUI resets the state before it asks for fresh info; the attempt allowance
 * then grows from its base through setMyInfo, purchases and the hourly grant in update. While
 * scheduled, update compares the state with server time and announces changes as events. Getters
 * that take a list position count from 1.
 */
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/global/EVT.h"
#include "app/public/WorldBossPacket.h"
#include "app/ui/shouzuruqing/WorldBossEvents.h"
#include "app/ui/shouzuruqing/WorldBossMsg.h"
#include "app/ui/shouzuruqing/WorldBossPrices.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/DecimalText.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/crossserver/Crossserver.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unordered_set>

namespace {

// The slot is a function-local static, so it exists before its first use whatever the order in
// which static objects are built.
std::unique_ptr<WorldBossActor>& actorSlot() {
    static std::unique_ptr<WorldBossActor> actor;
    return actor;
}

// The values are narrowed to int to match the %d conversions of the formats. A format with only
// two conversions ignores c, so both the hour and the minute texts can use this helper.
std::string twoDigits(const char* format, std::int64_t a, std::int64_t b, std::int64_t c = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, static_cast<int>(a), static_cast<int>(b),
                  static_cast<int>(c));
    return buffer;
}

}  // namespace

// Hit points arrive as text and are turned into numbers here once, so damage can later be
// subtracted and the percentage computed directly. The second argument only labels the value.
WorldBossActor::BossInfo WorldBossActor::bossOf(const pkt::The_MBossInfo& info) {
    return BossInfo{info.formation,
                    decimalTextValue(info.curhp, "world boss curhp"),
                    decimalTextValue(info.maxhp, "world boss maxhp"),
                    info.level,
                    info.canatktime,
                    info.lastatk};
}

WorldBossActor::WorldBossActor() {
    init();
    // Nothing claimed until the player's common table says otherwise.
    setCollectedData({}, {});
}

// Both the scheduled callback and the event handler hold this object's address, so they must be
// removed before it goes away.
WorldBossActor::~WorldBossActor() {
    stopUpdate();
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, this);
}

// Runs at construction and again at each openUI. The allowance must return to its base here
// because setMyInfo adds to it instead of assigning it. The claimed milestone lists are left alone
// and so survive reopening the window.
void WorldBossActor::init() {
    resetAll();
    // Read once here, so a missing table shows at the first use rather than in the middle of a redraw.
    if (WorldBossTables::rankRewardRows().empty() || WorldBossTables::milestoneRows().empty()) {
        engine::log::error("world boss: the tables MBossReward and MBossRewardEx have no rows");
    }
    maxatktimes = baseatktimes;
    buytimes = 0;
    isActivated = false;
    isCanAttack = false;
    iscountdown = false;
    battle_over = false;
    battle_sync = false;
    EventManager::registEvent(EVT::BATTLE_OVER, EventHandler::member<&WorldBossActor::onBattleOver>(), this);
}

void WorldBossActor::resetAll() {
    bossinfo.clear();
    myinfo.clear();
    reports.clear();
    rankinfo.clear();
    myrankinfo.reset();
}

bool WorldBossActor::funIsOpen() const {
    return GlobalFun::funcIsOpen(kWorldBossFunction);
}

// The closing hour is exclusive: the last open second is the one before kCloseHour:00:00. The
// result depends only on the time passed in, so update can test the same moment it uses for its
// countdowns.
bool WorldBossActor::isOpenAt(std::int64_t time) {
    const GlobalFun::TimeData day = GlobalFun::getTimeData(time);
    return (day.WeekDay == 3 || day.WeekDay == 5) && day.Hour >= kOpenHour && day.Hour < kCloseHour;
}

bool WorldBossActor::funIsActivated() const {
    return isOpenAt(GlobalFun::getServerTime());
}

// init must come first, since it clears the old data and the open flag. infoPending is set before
// the request is sent and keeps update from sending another one while the answer is awaited.
void WorldBossActor::openUI(bool showRewardLayer) {
    init();
    isShowRewardLayer = showRewardLayer;
    infoPending = true;
    WorldBossMsg::sendGetInfo();
}

// Reading consumes the request: after openUI(true) the first call returns true and the next one
// false, so a later redraw does not bring the reward layer up again.
bool WorldBossActor::getIsShowRwdLayer() {
    const bool shown = isShowRewardLayer.value_or(false);
    isShowRewardLayer.reset();
    return shown;
}

void WorldBossActor::onCloseUI() {
    WorldBossMsg::sendLeave();
    stopUpdate();
}

// Takes today's date from the server time and replaces its clock part with the closing hour. After
// closing, the difference is negative and is held at 0. With 3725 seconds left the text is
// 01:02:05.
std::pair<std::int64_t, std::string> WorldBossActor::getOverTimeStr() const {
    const std::int64_t now = GlobalFun::getServerTime();
    GlobalFun::TimeData close = GlobalFun::getTimeData(now);
    close.Hour = kCloseHour;
    close.Minute = 0;
    close.Second = 0;
    const std::int64_t left = std::max<std::int64_t>(0, GlobalFun::getTimeVal(close) - now);
    return {left, twoDigits("%02d:%02d:%02d", (left % 86400) / 3600, (left % 3600) / 60, left % 60)};
}

// The number returned may be zero or negative, which is how update notices that an attempt is due,
// while the text is built from a value held at 0. With 754 seconds left it shows 12 minutes and 34
// seconds.
std::pair<std::int64_t, std::string> WorldBossActor::getAddTimesStr() const {
    const std::int64_t left = nexttime - GlobalFun::getServerTime();
    const std::int64_t shown = std::max<std::int64_t>(0, left);
    return {left, twoDigits("%02d分%02d秒后恢复一次", (shown % 3600) / 60, shown % 60)};
}

// Moves to the next hour and drops minutes and seconds, so 14:25:10 gives 15:00:00. Exactly
// 14:00:00 also gives 15:00:00, so the result lies after the given time and a grant cannot repeat
// at once.
std::int64_t WorldBossActor::nextFullHour(std::int64_t now) const {
    GlobalFun::TimeData next = GlobalFun::getTimeData(now);
    next.Hour += 1;
    next.Minute = 0;
    next.Second = 0;
    return GlobalFun::getTimeVal(next);
}

// Any earlier schedule is removed first, so repeated calls leave a single update running and
// schedulerEntry keeps the handle needed to stop it.
void WorldBossActor::startUpdate() {
    stopUpdate();
    schedulerEntry = engine::Director::get().scheduler().scheduleUpdate([this](double dt) { update(dt); });
}

void WorldBossActor::stopUpdate() {
    if (schedulerEntry) {
        engine::Director::get().scheduler().unschedule(*schedulerEntry);
        schedulerEntry.reset();
    }
}

// Works in two parts: while the boss is active it sends the clock texts and grants hourly
// attempts, then it compares the timetable with isActivated to catch opening and closing. One
// reading of the server time serves the whole pass.
void WorldBossActor::update(double /*dt*/) {
    const std::int64_t now = GlobalFun::getServerTime();
    if (isActivated) {
        // The countdown has three states: an empty text when no wait is running, the remaining
        // seconds during a wait, and no value in the pass where the wait ends. With canatktime
        // 1000 and now 990 it reads 10.
        std::optional<std::string> countdown = std::string();
        if (iscountdown && !bossinfo.empty()) {
            const std::int64_t canAt = bossinfo.front().canatktime;
            // iscountdown is cleared together with the switch to attackable, so the redraw event
            // for the end of a wait is sent once and not on every pass.
            if (canAt <= now) {
                isCanAttack = true;
                iscountdown = false;
                countdown.reset();
                EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
            } else {
                isCanAttack = false;
                countdown = std::to_string(canAt - now);
            }
        }
        const auto [left, addTimes] = getAddTimesStr();
        EventManager::sendEvent(evt::world_boss_clock{addTimes, getOverTimeStr().second, countdown});
        // The granted attempt is the allowance's own rule, whichever window shows the wait.
        if (left <= 0) {
            // The next grant is set from the current time, not from the old nexttime. If nexttime
            // was 14:00:00 and the pass runs at 14:00:01, one attempt is added and the next is due
            // at 15:00:00.
            maxatktimes += 1;
            nexttime = nextFullHour(now);
            EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
        }
    }
    const bool open = isOpenAt(now);
    if (open && !isActivated) {
        // Just opened: a fresh info request (whose reset leaves the flag clear) counts the allowance again
        // and redraws the window; its reply sets the flag. One request at a time, so the frames until the
        // reply do not send it again.
        if (!infoPending) {
            openUI();
        }
    } else if (!open && isActivated) {
        // Only the flag changes at closing; the stored boss, rank and report data stay until the
        // next reset. Clearing it also stops the clock events and hourly grants above.
        isActivated = false;
        EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
    }
}

// Only the first entry drives the attack state. canatktime is the moment from which attacks are
// allowed, so isCanAttack and iscountdown come out as opposites; an empty list counts as time 0
// and gives no wait. The open flag is taken from the timetable, not from the list.
void WorldBossActor::setBossInfo(const std::vector<BossInfo>& list) {
    bossinfo = list;
    const std::int64_t now = GlobalFun::getServerTime();
    const std::int64_t canAt = bossinfo.empty() ? 0 : bossinfo.front().canatktime;
    isCanAttack = canAt <= now;
    iscountdown = canAt > now;
    isActivated = funIsActivated();
}

// The argument is the damage to take off, not the new hit points: 1000 with a damage of 250
// becomes 750. Without a boss entry nothing happens.
void WorldBossActor::setBossCurHp(double damage) {
    if (!bossinfo.empty()) {
        bossinfo.front().curhp -= damage;
    }
}

// Creates an entry when none is held, so that the level, on which the kill progress depends, is
// not lost.
void WorldBossActor::setBossLevel(std::uint32_t level) {
    if (bossinfo.empty()) {
        bossinfo.emplace_back();
    }
    bossinfo.front().level = level;
}

// Returns 0 to 100 scale values, for example 25 for 250 of 1000 hit points. The check on maxhp
// avoids a division by zero for an entry whose maximum is not filled in.
double WorldBossActor::getBossPercent() const {
    if (bossinfo.empty() || bossinfo.front().maxhp <= 0) {
        return 0;
    }
    return bossinfo.front().curhp / bossinfo.front().maxhp * 100;
}

std::string WorldBossActor::getBossIconPath() const {
    return std::string(config::dirRes::hero) + std::to_string(kBossIcon) + ".png";
}

// Builds the allowance on top of the base that init set, so it must run once after each init; a
// second run would add the same amounts again. With 2 attempts bought and the hour 3 past
// kOpenHour, it adds 5.
void WorldBossActor::setMyInfo(const std::vector<pkt::The_MBossMyInfo>& list) {
    myinfo = list;
    buytimes = myinfo.empty() ? 0 : myinfo.front().buytimes;
    const std::int64_t now = GlobalFun::getServerTime();
    maxatktimes += buytimes + (GlobalFun::getTimeData(now).Hour - kOpenHour);
    nexttime = nextFullHour(now);
}

std::int64_t WorldBossActor::getAttackTimes() const {
    return myinfo.empty() ? 0 : myinfo.front().atktimes;
}

void WorldBossActor::addAttackTimes() {
    if (!myinfo.empty()) {
        myinfo.front().atktimes = static_cast<std::uint8_t>(myinfo.front().atktimes + 1);
    }
}

// A missing row, a missing field or a value that is not an integer counts as an allowance of 0.
// With an allowance of 5 and 2 already bought, 3 remain.
std::int64_t WorldBossActor::getCanBuyTimes() const {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", PlayerData::get().getVipLevel());
    std::int64_t allowance = 0;
    if (row != nullptr && row->is_object()) {
        const auto found = row->find("mboss");
        if (found != row->end() && found->is_number_integer()) {
            allowance = found->get<std::int64_t>();
        }
    }
    return allowance - buytimes;
}

// Takes the number just bought, not a new total. Both counters must move together: buytimes sets
// the price and the remaining purchases, maxatktimes the attempts.
void WorldBossActor::setBuyTimes(std::int64_t count) {
    buytimes += count;
    maxatktimes += count;
}

std::int64_t WorldBossActor::getTimesPrice(std::int64_t n) {
    return WorldBossPrices::attemptPrice(n);
}

// Passes the purchases already made as the starting point, so the price depends on them as well as
// on count.
std::int64_t WorldBossActor::calcBuyPrice(std::int64_t count) const {
    return WorldBossPrices::totalPrice(buytimes, count);
}

// When the balance is below the price, the shortage window opens and no request is sent. The local
// counters are not touched here; setBuyTimes changes them.
void WorldBossActor::buyTimes(double totalPrice, std::int64_t count) {
    if (PlayerData::get().getUnbind() < totalPrice) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    WorldBossMsg::sendBuyTimes(static_cast<std::uint32_t>(totalPrice), static_cast<std::uint32_t>(count));
}

// Creates a player entry when none is held, so the camp can be stored before any info has arrived.
// Camp 0 means that none has been picked.
void WorldBossActor::setFormation(int camp) {
    if (myinfo.empty()) {
        myinfo.emplace_back();
    }
    myinfo.front().selectzy = static_cast<std::uint8_t>(camp);
}

int WorldBossActor::getFormation() const {
    return myinfo.empty() ? 0 : myinfo.front().selectzy;
}

// Only sends the choice; getFormation keeps returning the old camp until setFormation stores the
// new one.
void WorldBossActor::selectFormation(int camp) {
    WorldBossMsg::sendSelectZy(static_cast<std::uint8_t>(camp));
}

// A camp is required before attacking. Without one the selection window opens and the touch ends
// there, without starting a fight.
void WorldBossActor::onTouchBoss() {
    if (getFormation() == 0) {
        openWindow(eUI::UI_SELECT_CAMP, SelectCampArgs{.bonus = kCampBonus});
        return;
    }
    AttackBoss();
}

void WorldBossActor::AttackBoss() {
    if (getCanAttackTimes() <= 0) {
        LoginWindows::showTip("今日攻打次数已用尽");
        return;
    }
    // The display settings and the battle type are stored before the request goes out, so they are
    // in place whenever its answer arrives.
    BattleUiCfg display;
    display.showDrop = false;
    display.showJump = true;
    BattleData::setBattleUiCfg(display);
    BattleData::setBattleType(eFightType::FT_WORLDBOSS);
    WorldBossMsg::sendQuestPk();
}

void WorldBossActor::onBattleOver(const EventArgs& /*args*/) {
    battle_over_sync();
}

// Marks the battle as over and then tries the shared step, which acts only if battle_sync is set
// as well.
void WorldBossActor::battle_over_sync() {
    battle_over = true;
    battle_sync_exec();
}

// The redraw waits for both flags, in whichever order they are set. Clearing both before the event
// is sent readies the pair for the next fight and keeps one fight from causing two redraws.
void WorldBossActor::battle_sync_exec() {
    if (battle_over && battle_sync) {
        battle_over = false;
        battle_sync = false;
        EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
    }
}

void WorldBossActor::getRankInfo(int kind, int camp) {
    WorldBossMsg::sendGetRank(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(camp));
}

// Replaces the whole list for this pair of kind and camp; the other pairs keep theirs. Pointers
// handed out earlier by getRankInfoByIndex for the same pair must not be used afterwards.
void WorldBossActor::setRankInfo(int kind, int camp, std::vector<pkt::The_MBossRankOne> list) {
    rankinfo[{kind, camp}] = std::move(list);
}

std::size_t WorldBossActor::getRankCount(int kind, int camp) const {
    const auto found = rankinfo.find({kind, camp});
    return found == rankinfo.end() ? 0 : found->second.size();
}

// Position 1 is the first entry. Position 0, a position past the end and a pair with no stored
// list all give null, so callers must check the result.
const pkt::The_MBossRankOne* WorldBossActor::getRankInfoByIndex(int kind, int camp, std::size_t i) const {
    const auto found = rankinfo.find({kind, camp});
    if (found == rankinfo.end() || i == 0 || i > found->second.size()) {
        return nullptr;
    }
    return &found->second[i - 1];
}

void WorldBossActor::setMyRankInfo(const std::vector<pkt::The_MBossMyInfoEx>& list) {
    if (list.empty()) {
        myrankinfo.reset();
    } else {
        myrankinfo = list.front();
    }
}

// Creates the record if there is none, which also makes the honour progress known to
// rewardProgress and checkRedPoint.
void WorldBossActor::setMyRongYuValue(std::uint32_t value) {
    if (!myrankinfo) {
        myrankinfo.emplace();
    }
    myrankinfo->ryvalue = value;
}

// No value means that no record is held or that the key is unknown, which differs from a stored 0.
// Keys must match the field names exactly.
std::optional<std::int64_t> WorldBossActor::getMyRankInfoByName(const std::string& key) const {
    if (!myrankinfo) {
        return std::nullopt;
    }
    const pkt::The_MBossMyInfoEx& mine = *myrankinfo;
    if (key == "ryrank") {
        return mine.ryrank;
    }
    if (key == "ryvalue") {
        return mine.ryvalue;
    }
    if (key == "shrank") {
        return mine.shrank;
    }
    if (key == "shvalue") {
        return mine.shvalue;
    }
    if (key == "facrank") {
        return mine.facrank;
    }
    if (key == "facryvalue") {
        return mine.facryvalue;
    }
    return std::nullopt;
}

// The guild board has a fixed 3 reward places, while the other boards have one place for each
// table row.
std::size_t WorldBossActor::getRankRwdCount(int kind) const {
    return kind == MBOSSRankType::GONGHUI ? 3 : WorldBossTables::rankRewardRows().size();
}

// Places count from 1 and follow the table's row order. A place outside the table gives an empty
// list, and so does one whose reward entries cannot be read.
std::vector<MBossReward> WorldBossActor::getRankRwdInfo(std::size_t place, int kind) const {
    const std::vector<const MBossRewardRow*> rows = WorldBossTables::rankRewardRows();
    std::vector<MBossReward> rewards;
    if (place == 0 || place > rows.size()) {
        return rewards;
    }
    const MBossRewardRow& row = *rows[place - 1];
    // A kind that is neither honour nor damage falls through to the guild column.
    const auto& list = kind == MBOSSRankType::RONGYU     ? row.rygives
                       : kind == MBOSSRankType::SHANGHAI ? row.shgives
                                                         : row.facgives;
    for (const std::vector<std::string>& triple : list) {
        if (const std::optional<MBossReward> reward = WorldBossTables::rewardOf(triple)) {
            rewards.push_back(*reward);
        }
    }
    return rewards;
}

void WorldBossActor::getTop4() {
    WorldBossMsg::sendGetTop4();
}

const pkt::The_MBossRankOne* WorldBossActor::getTop4Info(std::size_t i) const {
    return i == 0 || i > top4info.size() ? nullptr : &top4info[i - 1];
}

void WorldBossActor::getReport() {
    WorldBossMsg::sendGetLogs();
}

const pkt::The_MBossLogOne* WorldBossActor::getReportInfoByIndex(std::size_t i) const {
    return i == 0 || i > reports.size() ? nullptr : &reports[i - 1];
}

// Unclaimed milestones come first and claimed ones last, each group in table order: ids 1, 2, 3
// with 1 claimed give 2, 3, 1. A position in this list is therefore not a defineid and can change
// after a claim. The entries point to table rows and do not copy them.
std::vector<WorldBossActor::Milestone> WorldBossActor::buildList(int kind) const {
    const bool honour = kind == MBossRewardType::ry;
    // The claimed list comes from the server and may be of any length.
    const std::vector<std::int64_t>& list = honour ? collectedry : collectedjs;
    const std::unordered_set<std::int64_t> claimed(list.begin(), list.end());
    std::vector<Milestone> open;
    std::vector<Milestone> done;
    for (const MBossRewardExRow* row : WorldBossTables::milestoneRows()) {
        // The first row without a positive need ends the list, so rows in use must stand before
        // unused ones. With needs 10, 20, 0, 30 the last row is not listed.
        if ((honour ? row->ryneed : row->jsneed) <= 0) {
            break;
        }
        const bool collected = claimed.contains(row->defineid);
        (collected ? done : open).push_back(Milestone{row, collected});
    }
    open.insert(open.end(), done.begin(), done.end());
    return open;
}

// Replaces both claimed lists. They must be stored before the rebuild, because buildList reads
// them from the members. No event is sent, unlike in addCollectedData.
void WorldBossActor::setCollectedData(std::vector<std::int64_t> honour, std::vector<std::int64_t> kills) {
    collectedry = std::move(honour);
    collectedjs = std::move(kills);
    ryrewards = buildList(MBossRewardType::ry);
    jsrewards = buildList(MBossRewardType::js);
}

// Appends to the claimed ids of one kind and rebuilds just that list before sending the event, so
// listeners already find the new order. An id added twice does no harm, since buildList turns the
// ids into a set.
void WorldBossActor::addCollectedData(int kind, const std::vector<std::int64_t>& ids) {
    if (kind == MBossRewardType::ry) {
        collectedry.insert(collectedry.end(), ids.begin(), ids.end());
        ryrewards = buildList(MBossRewardType::ry);
    } else {
        collectedjs.insert(collectedjs.end(), ids.begin(), ids.end());
        jsrewards = buildList(MBossRewardType::js);
    }
    EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_RANKUI);
}

std::size_t WorldBossActor::getRewardCount(int kind) const {
    return (kind == MBossRewardType::ry ? ryrewards : jsrewards).size();
}

const WorldBossActor::Milestone* WorldBossActor::getRewardInfo(int kind, std::size_t i) const {
    const std::vector<Milestone>& list = kind == MBossRewardType::ry ? ryrewards : jsrewards;
    return i == 0 || i > list.size() ? nullptr : &list[i - 1];
}

std::int64_t WorldBossActor::getRewardNeed(int kind, std::size_t i) const {
    const Milestone* entry = getRewardInfo(kind, i);
    if (entry == nullptr) {
        return 0;
    }
    return kind == MBossRewardType::ry ? entry->row->ryneed : entry->row->jsneed;
}

std::optional<MBossReward> WorldBossActor::getRewardConfig(int kind, std::size_t i) const {
    const Milestone* entry = getRewardInfo(kind, i);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return WorldBossTables::rewardOf(kind == MBossRewardType::ry ? entry->row->rygive : entry->row->jsgive);
}

// Looks the row up by its table id, not by its place in the sorted list, so the result does not
// depend on what has been claimed. An unknown id is logged and gives an empty list.
std::vector<MBossReward> WorldBossActor::getRewardConfigByDefineID(int kind, std::int64_t id) const {
    const MBossRewardExRow* row = gamedata::loader().table<MBossRewardExRow>().find(id);
    if (row == nullptr) {
        engine::log::repeatedError("world boss milestone", "world boss: no milestone row {}", id);
        return {};
    }
    const std::optional<MBossReward> reward =
        WorldBossTables::rewardOf(kind == MBossRewardType::ry ? row->rygive : row->jsgive);
    return reward ? std::vector<MBossReward>{*reward} : std::vector<MBossReward>{};
}

// Honour progress has no value until a rank record is held. Kill progress is the boss level minus
// one, so level 5 counts as 4 kills; the signed cast lets level 0 become -1, which is then raised
// to 0.
std::optional<std::int64_t> WorldBossActor::rewardProgress(int kind) const {
    if (kind == MBossRewardType::ry) {
        return getMyRankInfoByName("ryvalue");
    }
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(getBossLevel()) - 1);
}

// Needs an existing, unclaimed entry and known progress. Reaching the need exactly is enough: with
// progress 20, a need of 20 qualifies and one of 21 does not.
bool WorldBossActor::isClaimable(int kind, std::size_t i) const {
    const Milestone* entry = getRewardInfo(kind, i);
    const std::optional<std::int64_t> progress = rewardProgress(kind);
    return entry != nullptr && progress && !entry->iscollect && getRewardNeed(kind, i) <= *progress;
}

// Sends the claim only; the entries stay unclaimed locally until addCollectedData or
// setCollectedData records them.
void WorldBossActor::collectReward(int kind, const std::vector<std::uint32_t>& ids, std::uint8_t onekey) {
    WorldBossMsg::sendGetRewards(static_cast<std::uint8_t>(kind), ids, onekey);
}

// Returns whether anything is claimable, then honour and kills separately. While the honour value
// is unknown all three are false, even if a kill reward could be reached. Each loop stops at its
// first hit.
std::tuple<bool, bool, bool> WorldBossActor::checkRedPoint() const {
    if (!rewardProgress(MBossRewardType::ry)) {
        return {false, false, false};
    }
    bool honour = false;
    for (std::size_t i = 1; i <= ryrewards.size() && !honour; ++i) {
        honour = isClaimable(MBossRewardType::ry, i);
    }
    bool kills = false;
    for (std::size_t i = 1; i <= jsrewards.size() && !kills; ++i) {
        kills = isClaimable(MBossRewardType::js, i);
    }
    return {honour || kills, honour, kills};
}

// Place 1 gives 40151 and place 3 gives 40153; any other place gives 0. The range is tested before
// the array is indexed.
std::int64_t WorldBossActor::getLegionPackCfg(int place) {
    static constexpr std::array<std::int64_t, 3> kChests{40151, 40152, 40153};
    return place >= 1 && place <= 3 ? kChests[static_cast<std::size_t>(place - 1)] : 0;
}

// The slot is still empty while the constructor runs, so the constructor and init must not call
// this function, or it would start building another actor.
WorldBossActor& g_getWorldBossActor() {
    std::unique_ptr<WorldBossActor>& slot = actorSlot();
    if (!slot) {
        slot = std::make_unique<WorldBossActor>();
    }
    return *slot;
}

// References obtained earlier become invalid here. The next g_getWorldBossActor builds a fresh
// actor with empty claimed lists.
void g_clearWorldBossActor() {
    actorSlot().reset();
}

// Checks for the actor without creating it, unlike g_getWorldBossActor.
bool g_hasWorldBossActor() {
    return actorSlot() != nullptr;
}

HG_REGISTER_POOL("WorldBossActor", [] { g_clearWorldBossActor(); });
