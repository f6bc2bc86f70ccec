// The guild war's state queries: the state tests, the war calendar, the sign-up conditions, the war members,
// the attack purchase, the towers, the awards and the board's lookups. The calendar reads weekday and hour
// in the server's zone, the zone in which the war week turns at Monday 00:00.

#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildWarTables.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Monday 5 January 1970 00:00 UTC+8: war weeks are counted from it, the even ones being war weeks.
constexpr std::int64_t kFirstWarWeek = 316800;
constexpr std::int64_t kWeekSeconds = 604800;
constexpr std::int64_t kWarFunction = 99;
constexpr std::uint32_t kSignUpLevel = 4;
constexpr std::size_t kSignUpMembers = 16;
// Indexed by the number of purchases already made: the first four cost 100, 200, 300 and 500, the
// remaining 28 cost 800 each. The length of the table is also the upper limit on purchases in
// canBuyBatTimes.
constexpr std::array<std::int64_t, 32> kAttackPrices = [] {
    std::array<std::int64_t, 32> prices{};
    prices.fill(800);
    prices[0] = 100;
    prices[1] = 200;
    prices[2] = 300;
    prices[3] = 500;
    return prices;
}();

GlobalFun::TimeData now() {
    return GlobalFun::getTimeData(GlobalFun::getServerTime());
}

}  // namespace

// Without base info the guild counts as not signed up.
bool LegionActor::isJoinBattle() const {
    return baseInfo_ && baseInfo_->pvpactivitystate != LEGION_BATTLE_STATE::NONE;
}

// Second 316800 falls in week 0 and 921600 in week 1, so only the first is in a war week. One
// second before the start, shifted is -1 and the floor gives week -1, which is odd; plain division
// would round to 0 and wrongly make it a war week.
bool LegionActor::isWeekStart(std::int64_t serverTime) {
    const std::int64_t shifted = serverTime - kFirstWarWeek;
    // Floor division: times before the first week count backwards.
    const std::int64_t week =
        shifted >= 0 ? shifted / kWeekSeconds : -((-shifted + kWeekSeconds - 1) / kWeekSeconds);
    return week % 2 == 0;
}

bool LegionActor::isWeekStart() const {
    return isWeekStart(GlobalFun::getServerTime());
}

// Sign-up runs from Monday 9:00 to Tuesday 8:59 of a war week. The two refusals have separate
// tips, one for the wrong week and one for the wrong hour.
bool LegionActor::isJoinTime(bool showTips) const {
    if (!isWeekStart()) {
        if (showTips) {
            GlobalFun::showTips(152005);
        }
        return false;
    }
    const GlobalFun::TimeData when = now();
    if ((when.WeekDay == 1 && when.Hour >= 9) || (when.WeekDay == 2 && when.Hour < 9)) {
        return true;
    }
    if (showTips) {
        GlobalFun::showTips(151043);
    }
    return false;
}

// Covers 9:30 to 21:59 from weekday 2 on. This goes by the clock alone and does not look at
// whether the guild takes part.
bool LegionActor::isFightTime() const {
    const GlobalFun::TimeData when = now();
    if (!isWeekStart() || when.WeekDay < 2) {
        return false;
    }
    return (when.Hour == 9 && when.Minute >= 30) || (when.Hour > 9 && when.Hour < 22);
}

// The exact complement of isFightTime on weekdays 2 to 7 of a war week, so a change to the hours
// of one must be mirrored in the other. On Tuesday before 9:00 it overlaps with isJoinTime.
bool LegionActor::isResetTime() const {
    const GlobalFun::TimeData when = now();
    if (!isWeekStart() || when.WeekDay < 2) {
        return false;
    }
    return (when.Hour == 9 && when.Minute < 30) || when.Hour < 9 || when.Hour >= 22;
}

bool LegionActor::isMatchLegionTime() const {
    const GlobalFun::TimeData when = now();
    return when.WeekDay != 1 && when.Hour == 9;
}

// A guild that did not sign up has no state to go by, so the clock decides: the war is over from
// 22:00 on weekday 7. For one that signed up, only the state from the base info counts.
bool LegionActor::isLastBatFinish() const {
    const GlobalFun::TimeData when = now();
    if (isWeekStart() && !isJoinBattle() && when.WeekDay == 7 && when.Hour >= 22) {
        return true;
    }
    return baseInfo_ && baseInfo_->pvpactivitystate == LEGION_BATTLE_STATE::BattleEndReward;
}

// Takes the current time apart, overwrites the fields of the wanted moment and converts back, so
// the result is in seconds and turns negative once that moment has passed. On Monday at 20:00 of a
// war week, outside a fight, the target is Tuesday 9:30 and the result 48600.
std::int64_t LegionActor::getDiffTime() const {
    const std::int64_t current = GlobalFun::getServerTime();
    GlobalFun::TimeData target = GlobalFun::getTimeData(current);
    if (isFight()) {
        target.Hour = 22;
        target.Minute = 0;
        target.Second = 0;
    } else if (isJoinTime() || isResetTime()) {
        // On Monday, and after 22:00 on later days, the next 9:30 is tomorrow's; on Tuesday at
        // 8:00 it is still today's, 5400 seconds away. Day can pass the end of the month here, so
        // getTimeVal has to carry it over.
        if (target.WeekDay == 1 || target.Hour >= 22) {
            target.Day += 1;
        }
        target.Hour = 9;
        target.Minute = 30;
        target.Second = 0;
    } else {
        // With no deadline to count to, the target is the start of the current minute. The result
        // lies between 0 and -59, which getTimeStr shows as zero.
        target.Second = 0;
    }
    return GlobalFun::getTimeVal(target) - current;
}

// The text gets hours, minutes and seconds, so 3725 becomes 1, 2 and 5. Only the text is held at
// zero; the second value stays as computed and lets the caller see that the deadline has passed.
std::pair<std::string, std::int64_t> LegionActor::getTimeStr(std::int64_t textId) const {
    const std::int64_t left = getDiffTime();
    const std::int64_t shown = std::max<std::int64_t>(left, 0);
    return {gamedata::getConsStr(textId, {shown / 3600, shown % 3600 / 60, shown % 60}), left};
}

// A missing row gives 0, and warMembers then lets members of every level through.
std::int64_t LegionActor::warMemberLevel() {
    const auto* row = gamedata::loader().requireRow<gamedata::LevelLimitRow>(kWarFunction, "guild war level");
    return row != nullptr ? row->OpenLevel : 0;
}

// Filters by war level, leaves out exceptId and sorts by zdl, highest first. The sort is stable,
// so members with equal zdl keep their order from the member list.
std::vector<LegionWarMember> LegionActor::warMembers(const std::string& exceptId) const {
    const std::int64_t level = warMemberLevel();
    std::vector<LegionWarMember> members;
    for (std::size_t i = 0; i < memberList_.size(); ++i) {
        const pkt::OneFactionMember& member = *memberList_[i];
        if (static_cast<std::int64_t>(member.memlevel) >= level && member.memid != exceptId) {
            // The position in memberList_, counted from 1, is noted before sorting because the
            // order is lost afterwards.
            members.push_back({member, i + 1});
        }
    }
    std::stable_sort(members.begin(), members.end(), [](const LegionWarMember& a, const LegionWarMember& b) {
        return a.record.zdl > b.record.zdl;
    });
    return members;
}

// Replaces the list that getBattleMebInfo reads by position. Pointers obtained from that method
// must not be kept past the next call.
const std::vector<LegionWarMember>& LegionActor::getBatMember(const std::string& exceptId) {
    battle_.members = warMembers(exceptId);
    return battle_.members;
}

const LegionWarMember* LegionActor::getBattleMebInfo(std::size_t index) const {
    return index >= 1 && index <= battle_.members.size() ? &battle_.members[index - 1] : nullptr;
}

// The first condition that fails decides the tip, so a guild with several shortfalls sees one at a
// time. A guild already signed up is refused without a tip.
bool LegionActor::canJoinBattle(bool showTips) const {
    if (isJoinBattle()) {
        return false;
    }
    if (!GlobalFun::funcIsOpen(kWarFunction, showTips)) {
        return false;
    }
    if (getLv() < kSignUpLevel) {
        if (showTips) {
            GlobalFun::showTips(151014, {static_cast<std::int64_t>(kSignUpLevel)});
        }
        return false;
    }
    if (getMemberCnt() < kSignUpMembers) {
        if (showTips) {
            GlobalFun::showTips(151015, {static_cast<std::int64_t>(kSignUpMembers)});
        }
        return false;
    }
    // A guild of 20 can pass the head count above and still fail here, when only 15 of them reach
    // the war level.
    if (warMembers("-1").size() < kSignUpMembers) {
        if (showTips) {
            GlobalFun::showTips(151039, {warMemberLevel(), static_cast<std::int64_t>(kSignUpMembers)});
        }
        return false;
    }
    return true;
}

// Finds the tower by position and does not compare bulidingtype: type 1 is entry 0, so the entries
// must come in type order. The pointer leads into the stored city info and ends with it.
const pkt::FactionPvpCityDefenseInfo* LegionActor::getTowerInfo(int towerType) const {
    if (!battle_.cityInfo || towerType < 1 ||
        static_cast<std::size_t>(towerType) > battle_.cityInfo->info.size()) {
        return nullptr;
    }
    return &battle_.cityInfo->info[static_cast<std::size_t>(towerType - 1)];
}

// One tower in state 1 is enough, provided its type is not 4.
bool LegionActor::canAtkMidTower() const {
    if (!battle_.cityInfo) {
        return false;
    }
    const auto& towers = battle_.cityInfo->info;
    return std::any_of(towers.begin(), towers.end(), [](const pkt::FactionPvpCityDefenseInfo& tower) {
        return tower.state == 1 && tower.bulidingtype != 4;
    });
}

std::int64_t LegionActor::getTowerBlood(int towerType) {
    const auto* row = gamedata::loader().requireRow<gamedata::FactionPvpRow>(towerType, "guild war tower");
    return row != nullptr ? row->totaldef : 0;
}

// Sums the prices of the next count purchases, which must not be negative. With 2 already made, 3
// more cost 300 + 500 + 800 = 1600. A request past the table is logged and priced at 0.
std::int64_t LegionActor::calcBuyBatPrice(std::int64_t count) const {
    const std::int64_t first = battle_.buyCount;
    const std::int64_t last = first + count;
    if (last > static_cast<std::int64_t>(kAttackPrices.size())) {
        engine::log::error("guild war: buying {} attacks after {} runs past the price list", count, first);
        return 0;
    }
    return std::accumulate(kAttackPrices.begin() + first, kAttackPrices.begin() + last, std::int64_t{0});
}

// A missing row, a missing column or a value that is no integer leaves the allowance at 0. An
// allowance of 40 with 5 purchases made gives 32 - 5 = 27. The result can be negative, so callers
// test for zero or less.
std::int64_t LegionActor::canBuyBatTimes() const {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", PlayerData::get().getVipLevel());
    std::int64_t allowance = 0;
    if (row != nullptr && row->is_object()) {
        const auto found = row->find("legionBattleAtk");
        if (found != row->end() && found->is_number_integer()) {
            allowance = found->get<std::int64_t>();
        }
    }
    // Never past the price list: a purchase there would cost nothing.
    const std::int64_t most =
        std::min<std::int64_t>(allowance, static_cast<std::int64_t>(kAttackPrices.size()));
    return most - battle_.buyCount;
}

void LegionActor::buyBattleTimes() const {
    const std::int64_t canBuy = canBuyBatTimes();
    if (canBuy <= 0) {
        GlobalFun::showTips(110906);
        return;
    }
    // Both callbacks fetch the actor when they run and capture nothing, so the window holds no
    // pointer to this object. The price is computed afresh for each count the window asks about.
    openWindow(eUI::UI_CommonBuyTimesUI,
               CommonBuyTimesUI::Args{
                   .callback =
                       [](double total, std::int64_t count) {
                           g_getLegionActor().buyBatAtkTimes(static_cast<std::int64_t>(total), count);
                       },
                   .curtimes = battle_.atkTimes,
                   .canbuy = canBuy,
                   .calcfun =
                       [](std::int64_t count) {
                           return static_cast<double>(g_getLegionActor().calcBuyBatPrice(count));
                       },
                   .desc = gamedata::getConsStr(151041),
               });
}

// The price serves only the balance check; the message carries just the count.
void LegionActor::buyBatAtkTimes(std::int64_t price, std::int64_t count) const {
    if (PlayerData::get().getUnbind() < static_cast<double>(price)) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    LegionBattleMsg::buyTimes(static_cast<std::uint8_t>(count));
}

// Positions count from 1. A position out of range and awards that have not been stored both give
// an empty record.
pkt::FactionAttackInfo LegionActor::getAwardByIndex(std::size_t index) const {
    if (!battle_.awards || index < 1 || index > battle_.awards->info.size()) {
        return {};
    }
    return battle_.awards->info[index - 1];
}

std::uint32_t LegionActor::getDestroyInfo(std::size_t index) const {
    if (!battle_.awards || index < 1 || index > battle_.awards->detail.size()) {
        return 0;
    }
    return battle_.awards->detail[index - 1].num;
}

std::string LegionActor::getMsgId(std::size_t index) const {
    return index >= 1 && index <= battle_.messageData.size() ? battle_.messageData[index - 1].msgid
                                                             : std::string();
}

// Shows only the largest unit that is not zero, rounded down: 90000 seconds read as 1 day, 7500 as
// 2 hours. Less than a minute gets a text of its own, and so does a time ahead of the server
// clock, which is held at zero. A time of 0 means there is none and gives an empty text.
std::string LegionActor::getMsgTimeStr(std::uint32_t time) {
    if (time == 0) {
        return "";
    }
    const std::int64_t elapsed = std::max<std::int64_t>(GlobalFun::getServerTime() - time, 0);
    if (const std::int64_t days = elapsed / 86400; days != 0) {
        return gamedata::getConsStr(110083, {days});
    }
    if (const std::int64_t hours = elapsed % 86400 / 3600; hours != 0) {
        return gamedata::getConsStr(110082, {hours});
    }
    if (const std::int64_t minutes = elapsed % 3600 / 60; minutes != 0) {
        return gamedata::getConsStr(110081, {minutes});
    }
    return gamedata::getConsStr(151056);
}

// Drops the war members, city info, awards and messages together, so pointers from getTowerInfo
// and getBattleMebInfo end here.
void LegionActor::clearData() {
    battle_ = LegionBattleState();
}
