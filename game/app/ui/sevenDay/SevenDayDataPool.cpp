/*
 * Holds the opening event's data for its windows: the days with their task pages and offer, the
 * shop rows and purchases, and the countdowns. initLocalInfo builds the days from the
 * configuration with no progress, and updateDataInfo then writes progress and state into the
 * matching rows, so the configuration has to come first. The lookups return pointers into this
 * storage, or null where nothing matches. A timer lowers the countdowns and announces it, and
 * showRedPoint works out the main scene's buttons and red points from the same states and times.
 */
#include "app/ui/sevenDay/SevenDayDataPool.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/TopButtonEvents.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/sevenDay/SevenDayEvents.h"
#include "config/Config.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

constexpr int kFirstWeekButton = 4;
constexpr int kSecondWeekButton = 12;
// The countdown runs half a day from each entry to the main scene.
constexpr double kCountdownSeconds = 43200;

// The offer has the day's last tab and the tasks have the ones before it: an offer on tab 4 leaves
// task tabs 1 to 3.
int taskTabs(int day) {
    return sevenday::offerTab(day) - 1;
}

bool anyClaimable(const sevenday::TaskPage& page) {
    return std::any_of(page.list.begin(), page.list.end(),
                       [](const sevenday::TaskRow& row) { return row.state == EncTabShowType::GetEnc; });
}

}  // namespace

SevenDayDataPool& SevenDayDataPool::get() {
    static SevenDayDataPool instance;
    return instance;
}

// Rebuilds all days, so progress applied earlier is lost and pointers from getDay and the lookups
// built on it become invalid. Days beyond kDays are dropped; index 0 holds day 1.
void SevenDayDataPool::initLocalInfo(const std::vector<pkt::Day7_OneDay>& days) {
    days_.clear();
    const std::size_t count = std::min<std::size_t>(days.size(), sevenday::kDays);
    days_.resize(count);
    for (std::size_t d = 0; d < count; ++d) {
        setDayInfo(days_[d], days[d], static_cast<int>(d) + 1);
    }
    shopByDay_.clear();
    for (const auto& [key, row] : gamedata::loader().table<gamedata::Day7HotRow>().rows()) {
        // These are plain pointers to rows the loader's table owns, so they may be used only while
        // that table keeps its rows.
        shopByDay_[row->day].push_back(row.get());
    }
}

void SevenDayDataPool::setDayInfo(sevenday::Day& day, const pkt::Day7_OneDay& config, int dayNumber) const {
    day = {};
    const int offer = sevenday::offerTab(dayNumber);
    // Stops at the offer's tab or at the end of the configured list, whichever comes first. With
    // the offer on tab 4 and three acts there are three task pages and no offer.
    for (int tab = 1; tab <= offer && tab <= static_cast<int>(config.actlist.size()); ++tab) {
        const pkt::Day7_OneAct& act = config.actlist[static_cast<std::size_t>(tab) - 1];
        const std::string name = gamedata::getConsStr(act.tabstrid);
        if (tab < offer) {
            sevenday::TaskPage& page = day.tasks[tab];
            page.name = name;
            setListInfo(page, act.listitemtb);
            continue;
        }
        // Where the tab lists several items, the last one makes the offer.
        for (const pkt::Day7_OneItemTb& entry : act.listitemtb) {
            const pkt::Day7_OneItem& item = entry.listitem;
            sevenday::OfferPage page;
            page.name = name;
            page.defineId = item.defineid;
            page.pirce = item.param1;
            // The offer sells at half of param1: a price of 100 gives 50.
            page.curPirce = item.param1 / 2;
            page.limitNum = item.param2;
            // The limit is written in now, but %d stays in the text as the place for the number
            // left: a limit of 200 gives "仅前200人可购买（剩余%d件）".
            page.explain = "仅前" + std::to_string(item.param2) + "人可购买（剩余%d件）";
            page.condtype = item.condtype;
            // An offer carries one reward, the first of the item's list; with an empty list the
            // reward fields keep their defaults.
            if (!item.enclist.empty()) {
                page.id = item.enclist.front().id;
                page.num = item.enclist.front().num;
                page.itemType = item.enclist.front().enctype;
            }
            day.offer = page;
        }
    }
}

// Turns the configured items into task rows. Count and state aren't set here; they keep their
// defaults until updateDataInfo brings them.
void SevenDayDataPool::setListInfo(sevenday::TaskPage& page,
                                   const std::vector<pkt::Day7_OneItemTb>& items) const {
    for (const pkt::Day7_OneItemTb& entry : items) {
        const pkt::Day7_OneItem& item = entry.listitem;
        sevenday::TaskRow row;
        row.defineId = item.defineid;
        row.string = gamedata::getConsStr(item.listitemstrid);
        // getMaxCount returns a kind, not the final count: 1 and 0 are taken as they stand, and
        // anything else means that param1 is the goal, so param1 = 5 gives 5.
        switch (getMaxCount(item.condtype)) {
            case 1:
                row.maxCount = 1;
                break;
            case 0:
                row.maxCount = 0;
                break;
            default:
                row.maxCount = item.param1;
        }
        row.jump = item.jump;
        row.param = item.param3;
        for (const pkt::Day7_OneReward& reward : item.enclist) {
            row.rewards.push_back({reward.id, reward.num, reward.enctype});
        }
        row.condtype = item.condtype;
        row.seaoect = item.seaoect;
        page.list.push_back(std::move(row));
    }
    // The rows still share one default state, so this first sort is by defineId.
    std::stable_sort(page.list.begin(), page.list.end(), sortlist);
}

// Orders claimable rows first, then those with a jump, then the rest, with the lower defineId
// first inside each group. A claimable row 30 thus stands before a jump row 10. Equal rows compare
// false both ways, as the sort requires.
bool SevenDayDataPool::sortlist(const sevenday::TaskRow& first, const sevenday::TaskRow& second) {
    const auto rank = [](EncTabShowType state) {
        return state == EncTabShowType::GetEnc ? 0 : state == EncTabShowType::Jump ? 1 : 2;
    };
    if (rank(first.state) != rank(second.state)) {
        return rank(first.state) < rank(second.state);
    }
    return first.defineId < second.defineId;
}

// Sorts conditions into three kinds for setListInfo: 1 for a goal of a single step, 0 for no
// count, and 2 for a goal taken from the item's own parameter.
int SevenDayDataPool::getMaxCount(std::uint32_t condtype) {
    switch (static_cast<Day7CondType>(condtype)) {
        case Day7CondType::MainDup:
        case Day7CondType::Charge2:
        case Day7CondType::SJZDDown:
            return 1;
        case Day7CondType::Arena:
        case Day7CondType::SJZDSort:
        case Day7CondType::Dup:
            return 0;
        default:
            return 2;
    }
}

// Applies one progress record to the row or offer it names. A day, tab or defineid that isn't held
// changes nothing, so records that arrive before initLocalInfo has run are lost.
void SevenDayDataPool::updateDataInfo(const pkt::Day7DataItem& item) {
    // Day 0 must be turned away before the subtraction below, which would otherwise index outside
    // the list.
    if (item.day < 1 || item.day > days_.size()) {
        return;
    }
    sevenday::Day& day = days_[item.day - 1];
    // A process of -1 is stored as 0, so windows don't have to handle a negative count.
    const std::int64_t count = item.process == -1 ? 0 : item.process;
    const auto state = static_cast<EncTabShowType>(item.show);
    // The offer isn't kept among the task pages, so its tab is handled here and returns before the
    // page lookup.
    if (item.tabno == sevenday::offerTab(item.day)) {
        if (day.offer && day.offer->defineId == item.defineid) {
            day.offer->curNum = count;
            day.offer->state = state;
        }
        return;
    }
    const auto page = day.tasks.find(item.tabno);
    if (page == day.tasks.end()) {
        return;
    }
    for (sevenday::TaskRow& row : page->second.list) {
        if (row.defineId == item.defineid) {
            row.curCount = count;
            row.state = state;
        }
    }
    // The new state may change the row's rank, so the page is sorted again. Rows move in place,
    // and a TaskRow pointer taken earlier may now show another task.
    std::stable_sort(page->second.list.begin(), page->second.list.end(), sortlist);
}

// Takes a day counted from 1 and gives null outside the loaded range. The other lookups go through
// here and so share that check.
const sevenday::Day* SevenDayDataPool::getDay(int day) const {
    return day >= 1 && day <= static_cast<int>(days_.size()) ? &days_[static_cast<std::size_t>(day) - 1]
                                                             : nullptr;
}

// Finds task pages; the offer's tab gives null here, and getOfferInfo is the way to it.
const sevenday::TaskPage* SevenDayDataPool::getPageInfo(int day, int tab) const {
    const sevenday::Day* found = getDay(day);
    if (found == nullptr) {
        return nullptr;
    }
    const auto page = found->tasks.find(tab);
    return page == found->tasks.end() ? nullptr : &page->second;
}

const sevenday::OfferPage* SevenDayDataPool::getOfferInfo(int day) const {
    const sevenday::Day* found = getDay(day);
    return found != nullptr && found->offer ? &*found->offer : nullptr;
}

// Use the result at once rather than keeping it: the next updateDataInfo for this page may reorder
// its rows.
const sevenday::TaskRow* SevenDayDataPool::getItemInfo(int day, int tab, std::int64_t defineid) const {
    const sevenday::TaskPage* page = getPageInfo(day, tab);
    if (page == nullptr) {
        return nullptr;
    }
    const auto row = std::find_if(page->list.begin(), page->list.end(),
                                  [defineid](const sevenday::TaskRow& r) { return r.defineId == defineid; });
    return row == page->list.end() ? nullptr : &*row;
}

std::vector<const gamedata::Day7HotRow*> SevenDayDataPool::getShopList(int day) const {
    const auto found = shopByDay_.find(day);
    return found == shopByDay_.end() ? std::vector<const gamedata::Day7HotRow*>{} : found->second;
}

// Joins the shop rows of day 1 up to and including firstWeekDay(), in day order. Days without rows
// add nothing.
std::vector<const gamedata::Day7HotRow*> SevenDayDataPool::getCurShopList() const {
    std::vector<const gamedata::Day7HotRow*> rows;
    for (int day = 1; day <= firstWeekDay(); ++day) {
        const auto list = getShopList(day);
        rows.insert(rows.end(), list.begin(), list.end());
    }
    return rows;
}

void SevenDayDataPool::setBuyList(const std::vector<pkt::Day7OneBuy>& list) {
    buyList_ = list;
}

// An item with no record counts as not bought yet and gives 0.
std::int64_t SevenDayDataPool::getBuyNum(std::int64_t buyid) const {
    for (const pkt::Day7OneBuy& record : buyList_) {
        if (record.buyid == buyid) {
            return record.hadbuy;
        }
    }
    return 0;
}

// Adds a successful purchase to the stored count: 2 bought before and a buycount of 3 make 5, and
// a first purchase gets a new record. The event goes out after the change, so listeners that call
// getBuyNum read the new total. A refused purchase changes no count but is announced too, with its
// error in the reply.
void SevenDayDataPool::receiveBuyEvent(const pkt::SC_Day7BuyOneRet& reply) {
    if (reply.err == 0) {
        const auto found = std::find_if(buyList_.begin(), buyList_.end(),
                                        [&](const pkt::Day7OneBuy& r) { return r.buyid == reply.buyid; });
        if (found != buyList_.end()) {
            found->hadbuy = static_cast<std::uint8_t>(found->hadbuy + reply.buycount);
        } else {
            buyList_.push_back({reply.buyid, static_cast<std::uint8_t>(reply.buycount)});
        }
    }
    EventManager::sendEvent(evt::SEVEN_SHOPUPDATECELL{reply});
}

// The values are time left, not clock times, since updateEndTime lowers them by one per call. Zero
// means ended, and negative input is stored as zero.
void SevenDayDataPool::setEndTime(std::int64_t endtime, std::int64_t encendtime, std::int64_t endtime2,
                                  std::int64_t encendtime2) {
    endtime_ = std::max<std::int64_t>(endtime, 0);
    encendtime_ = std::max<std::int64_t>(encendtime, 0);
    endtime2_ = std::max<std::int64_t>(endtime2, 0);
    encendtime2_ = std::max<std::int64_t>(encendtime2, 0);
}

void SevenDayDataPool::setDayThreeEndTime(std::int64_t rankEnd, std::int64_t rankRewardEnd) {
    rankEnd_ = std::max<std::int64_t>(rankEnd, 0);
    rankRewardEnd_ = std::max<std::int64_t>(rankRewardEnd, 0);
}

// Counts back from the last day by the whole days left. With lastDay 7, two and a half days left
// give 7 - 2 = 5, and less than one day gives 7. When the time is up the last day stays.
int SevenDayDataPool::currentDay(std::int64_t secondsLeft, int lastDay) {
    if (secondsLeft <= 0) {
        return lastDay;
    }
    return lastDay - static_cast<int>(secondsLeft / sevenday::kSecondsPerDay);
}

void SevenDayDataPool::startTimer() {
    // Two running timers would each lower the counters and make time pass twice as fast, so the
    // old one is stopped first.
    if (timer_ != 0) {
        TimerMgr::KillTimerMgr(timer_);
        timer_ = 0;
    }
    auto timer = TimerData::create();
    timer->elapse = kCountdownSeconds;
    timer->TimerMgrFrameFunc = [](int, double) { SevenDayDataPool::get().updateEndTime(); };
    timer->TimerMgrFunc = [](int handle) {
        // A timer clears the stored handle only if it is still its own; otherwise the end of an
        // older timer would erase the handle of a newer one, and startTimer and reset could no
        // longer stop that.
        if (SevenDayDataPool::get().timer_ == handle) {
            SevenDayDataPool::get().timer_ = 0;
        }
    };
    timer_ = TimerMgr::SetTimer(timer);
}

// Lowers each counter above zero by one and sends one event for the whole step. The step from 1 to
// 0 is still announced, so windows see the end; after that, with all at zero, nothing is sent.
void SevenDayDataPool::updateEndTime() {
    bool dropped = false;
    for (std::int64_t* counter :
         {&endtime_, &encendtime_, &endtime2_, &encendtime2_, &rankEnd_, &rankRewardEnd_}) {
        if (*counter > 0) {
            --*counter;
            dropped = true;
        }
    }
    if (dropped) {
        EventManager::sendEvent(EVT::SEVEN_UPDATETIME);
    }
}

// True when the second week has nothing left to take, which lets showRedPoint drop its button
// early. Each day must be loaded, because a missing one can't be known to be finished; a day
// without an offer is judged by its tasks alone.
bool SevenDayDataPool::isNextEnd() const {
    for (int day = sevenday::kFirstWeekDays + 1; day <= sevenday::kDays; ++day) {
        const sevenday::Day* found = getDay(day);
        if (found == nullptr) {
            return false;
        }
        for (const auto& [tab, page] : found->tasks) {
            for (const sevenday::TaskRow& row : page.list) {
                if (row.state != EncTabShowType::Already) {
                    return false;
                }
            }
        }
        if (found->offer && found->offer->state != EncTabShowType::Already) {
            return false;
        }
    }
    return true;
}

// Looks at the task tabs alone: an offer that can be bought doesn't light the red point.
bool SevenDayDataPool::dayClaimable(int day) const {
    const sevenday::Day* found = getDay(day);
    if (found == nullptr) {
        return false;
    }
    for (int tab = 1; tab <= taskTabs(day); ++tab) {
        if (const auto page = found->tasks.find(tab);
            page != found->tasks.end() && anyClaimable(page->second)) {
            return true;
        }
    }
    return false;
}

void SevenDayDataPool::showRedPoint() const {
    if (Config::get().IOSTISHEN) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kFirstWeekButton, false});
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kSecondWeekButton, false});
    } else {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kFirstWeekButton, encendtime_ > 0});
        // This button goes when the second week's reward time ends or when isNextEnd finds
        // everything taken, while the first week's button follows its reward time alone.
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kSecondWeekButton, encendtime2_ > 0 && !isNextEnd()});
    }
    // While activityend_ is 0, as after resetInfo, no first-week red point is sent and the last
    // one sent stands.
    if (activityend_ != 0) {
        bool firstWeek = false;
        for (int day = 1; day <= sevenday::kFirstWeekDays; ++day) {
            firstWeek = firstWeek || dayClaimable(day);
        }
        RedPoint::sendRedPoint(firstWeek, RedPoint::key(eUI::UI_SevenDayUI, RedPoint::kSevenDayFirstWeek));
    }
    bool secondWeek = false;
    // The second week's point is tied to endtime2_, but its button to encendtime2_. With endtime2_
    // at 0 the point is sent as false, which clears one lit before.
    if (endtime2_ > 0) {
        for (int day = sevenday::kFirstWeekDays + 1; day <= sevenday::kDays; ++day) {
            secondWeek = secondWeek || dayClaimable(day);
        }
    }
    RedPoint::sendRedPoint(secondWeek, RedPoint::key(eUI::UI_SevenDayUI, RedPoint::kSevenDaySecondWeek));
}

// Adds a reward unless the list has it already. Rewards with id 0 are told apart by type, so two
// types with id 0 both stay; for others the id alone decides. The first one found keeps its
// amount, and amounts aren't added up.
void SevenDayDataPool::insertList(std::vector<sevenday::Reward>& list, const sevenday::Reward& reward) {
    const bool listed = std::any_of(list.begin(), list.end(), [&](const sevenday::Reward& held) {
        return reward.id == 0 ? held.id == 0 && held.itemType == reward.itemType : held.id == reward.id;
    });
    if (!listed) {
        list.push_back(reward);
    }
}

void SevenDayDataPool::sortRewards(std::vector<sevenday::Reward>& list) {
    // The colour is looked up once for each reward and kept beside it, instead of at every
    // comparison of the sort.
    std::vector<std::pair<std::int64_t, sevenday::Reward>> keyed;
    for (const sevenday::Reward& reward : list) {
        keyed.emplace_back(GlobalFun::getRewardUiInfo(reward.itemType, reward.id).color, reward);
    }
    // Higher colour comes first, then the lower item type, then the higher id: with equal colour
    // and type, id 20 stands before id 10.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) {
            return a.first > b.first;
        }
        if (a.second.itemType != b.second.itemType) {
            return a.second.itemType < b.second.itemType;
        }
        return a.second.id > b.second.id;
    });
    list.clear();
    for (const auto& entry : keyed) {
        list.push_back(entry.second);
    }
}

// Collects the rewards of a day's tasks in two lists, first those of the login conditions, then
// the rest. Duplicates are removed within each list, so a reward given by both kinds of task
// appears in both. The offer's reward isn't included, and an unknown day gives two empty lists.
std::pair<std::vector<sevenday::Reward>, std::vector<sevenday::Reward>> SevenDayDataPool::getRewardInfo(
    int day) const {
    std::vector<sevenday::Reward> signIn;
    std::vector<sevenday::Reward> other;
    const sevenday::Day* found = getDay(day);
    if (found == nullptr) {
        return {};
    }
    for (int tab = 1; tab <= taskTabs(day); ++tab) {
        const auto page = found->tasks.find(tab);
        if (page == found->tasks.end()) {
            continue;
        }
        for (const sevenday::TaskRow& row : page->second.list) {
            const auto kind = static_cast<Day7CondType>(row.condtype);
            const bool login = kind == Day7CondType::Login || kind == Day7CondType::ChengJiang ||
                               kind == Day7CondType::Login2;
            for (const sevenday::Reward& reward : row.rewards) {
                insertList(login ? signIn : other, reward);
            }
        }
    }
    sortRewards(signIn);
    sortRewards(other);
    return {signIn, other};
}

// Clears the days and the event's own times. Shop rows, purchases, the ranking's times and the
// running timer stay; reset() is the one that drops those too.
void SevenDayDataPool::resetInfo() {
    days_.clear();
    endtime_ = 0;
    encendtime_ = 0;
    endtime2_ = 0;
    encendtime2_ = 0;
    activityend_ = 0;
}

void SevenDayDataPool::reset() {
    // The timer has to be stopped before the assignment below, which overwrites the handle needed
    // to stop it. Assigning over the object keeps its address, so references from get() stay
    // valid.
    if (timer_ != 0) {
        TimerMgr::KillTimerMgr(timer_);
    }
    *this = SevenDayDataPool();
}

HG_REGISTER_POOL("SevenDayDataPool", [] { SevenDayDataPool::get().reset(); });
