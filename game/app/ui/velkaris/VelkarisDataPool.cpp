/*
 * Keeps the client's state of the pass: the open record, the main data, the tasks, the badge
 * offers and the shop. Server replies enter through the setters, which replace or patch a record
 * and then send an event, on which the windows read the pool again. The getters join these records
 * with the config tables and the server time, so phases, progress and claimable rewards are worked
 * out on demand. Each record can be absent until its reply arrives, and most getters then return
 * an empty or zero result.
 */
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/public/VelkarPacket.h"
#include "app/ui/velkaris/Velkaris.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/LoginMgr.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/TopButtonEvents.h"
#include "app/ui/velkaris/VelkarisEvents.h"
#include "app/ui/velkaris/VelkarisMsg.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

constexpr std::int64_t kDaySeconds = 86400;

void closeVelkarisWindow(WindowId id) {
    if (GameScene* scene = GameScene::current()) {
        scene->closeUI(id);
    }
}

std::string velkarisDate(std::int64_t time) {
    const GlobalFun::TimeData date = GlobalFun::getTimeData(time);
    return std::to_string(date.Year) + "." + std::to_string(date.Month) + "." + std::to_string(date.Day);
}

// The experience that reaches level `lv`; 0 at level 0 or for a level the table lacks.
std::int64_t velkarisLevelExp(int lv) {
    const VlkLvRow* row = lv > 0 ? VelkarisTables::level(lv) : nullptr;
    return row != nullptr ? row->exp : 0;
}

// Only the first entry of a claim list is used, as the last claimed level. An empty list gives 0,
// so claiming starts at level 1.
int velkarisFirstOf(const std::vector<std::uint16_t>& marks) {
    return marks.empty() ? 0 : marks.front();
}

}  // namespace

int vlk_maxLevel() {
    // Counted on the first call and kept while the program runs; a later change of the table would
    // not be noticed.
    static const int levels = VelkarisTables::countLevels();
    return levels;
}

void VelkarisDataPool::tip(const std::string& text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

VelkarisDataPool& VelkarisDataPool::get() {
    static VelkarisDataPool pool;
    return pool;
}

// --- Season and open record ---

void VelkarisDataPool::setActivityIsOpen(const pkt::SC_VelkarOpen& record) {
    open_ = record;
    startTimer();
    // A closed pass loses its badge offers, but the record stays, because the notice check and the
    // date span still need its open time and season.
    if (record.isopen == 0) {
        offers_.clear();
    }
}

void VelkarisDataPool::changeActivityIsOpen(std::uint8_t value) {
    if (open_) {
        open_->isopen = value;
    }
}

bool VelkarisDataPool::getNoticeIsOpen() const {
    // Tests the opening time alone: the exact second counts as open, and neither isopen nor the
    // end of the season plays a part.
    return open_ && static_cast<std::int64_t>(open_->opentime) <= GlobalFun::getServerTime();
}

std::string VelkarisDataPool::getActivityNoticeOpenTimeStr() const {
    if (!open_) {
        return {};
    }
    const VlkRow* season = VelkarisTables::season(open_->collegeindex);
    if (season == nullptr) {
        engine::log::error("academy pass: vlk has no season {}; the notice span stays empty",
                           open_->collegeindex);
        return {};
    }
    const auto from = static_cast<std::int64_t>(open_->opentime);
    // Both lengths are in days. A season of 28 days with 7 more ends 35 * 86400 = 3024000 seconds
    // after the opening.
    const std::int64_t to = from + (season->time + season->enctime) * kDaySeconds;
    return velkarisDate(from) + " - " + velkarisDate(to);
}

void VelkarisDataPool::startTimer() {
    if (!open_) {
        return;
    }
    // The earlier watch is stopped first, so repeated calls leave one timer, the one whose id is
    // in watch_.
    TimerMgr::KillTimerMgr(watch_);
    auto timer = TimerData::create();
    timer->elapse = kOpenWatchLife;
    timer->TimerMgrFrameFunc = [](int, double) { VelkarisDataPool::get().updateTime(); };
    watch_ = TimerMgr::SetTimer(timer);
}

void VelkarisDataPool::updateTime() {
    // Called by the watch timer until the opening time is reached. The watch is stopped before the
    // button is refreshed, so the opening is announced once and not on each later tick.
    if (getNoticeIsOpen()) {
        TimerMgr::KillTimerMgr(watch_);
        watch_ = 0;
        checkMainUIVelkarisBtnState();
    }
}

void VelkarisDataPool::checkMainUIVelkarisBtnState() {
    if (getNoticeIsOpen()) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
        return;
    }
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
    // Before the opening the button is hidden and the watch starts again, so the button can appear
    // without another server message. When updateTime calls this method the pass is open, and it
    // returns above.
    startTimer();
}

bool VelkarisDataPool::clickMainUIBtn() {
    if (!getNoticeIsOpen()) {
        tip(kNotOpenTip);
        return false;
    }
    // open_ surely holds a value here, since getNoticeIsOpen is false without one. Unless isopen
    // is 1 the announcement opens, and its activate button sends the same three requests.
    if (open_->isopen == 1) {
        sendVelkarMain(true);
        sendVelkarTask();
        sendCS_VelkarShop();
    } else {
        openWindow(eUI::UI_VELKARIS_ACTIVITYUI);
    }
    return true;
}

// --- Main data, levels and rewards ---

void VelkarisDataPool::setMainBaseData(const std::optional<pkt::SC_VelkarMain>& record) {
    // An empty record clears the main data. The event goes out in that case too, and
    // VelkarisBuyLevelUI closes on it.
    main_ = record;
    EventManager::sendEvent(EVT::VELKARIS_MAINUI_UPDATE);
}

// Gives the phase of the season and the seconds left in its first part. With encendtime 1000 and
// endtime 1500, time 900 gives Start with 100 left, 1000 to 1500 give End, and 1501 gives None.
std::pair<XueQiState, std::int64_t> VelkarisDataPool::getXueQiState() const {
    if (!main_) {
        return {XueQiState::None, 0};
    }
    const std::int64_t now = GlobalFun::getServerTime();
    if (now > static_cast<std::int64_t>(main_->endtime)) {
        return {XueQiState::None, 0};
    }
    if (now < static_cast<std::int64_t>(main_->encendtime)) {
        return {XueQiState::Start, static_cast<std::int64_t>(main_->encendtime) - now};
    }
    return {XueQiState::End, 0};
}

bool VelkarisDataPool::checkActivityIsClose(bool showTip) const {
    // Without main data the answer is "not closed", so a caller that needs the data has to test
    // for it separately, as showMainRedPoint does.
    if (!main_) {
        return false;
    }
    // Start is the one phase that counts as running; End and None are both closed.
    if (getXueQiState().first == XueQiState::Start) {
        return false;
    }
    if (showTip) {
        tip(kClosedTip);
    }
    return true;
}

void VelkarisDataPool::updateExpAndLv(std::uint32_t exp, std::uint8_t lv) {
    if (!main_) {
        engine::log::info("academy pass: experience {} and level {} before any main data; dropped", exp, lv);
        return;
    }
    // Experience and level are stored together before the event, because the progress getters
    // subtract the level's base from the experience and would give a wrong share from a mixed
    // pair.
    main_->exp = exp;
    main_->lv = lv;
    EventManager::sendEvent(EVT::VELKARIS_MAINUI_UPDATE);
}

std::int64_t VelkarisDataPool::getMaxExp() const {
    // The next level is held at the highest one, so at the top this returns that level's own
    // experience. Without main data it uses level 1.
    const int next = main_ ? std::min(main_->lv + 1, vlk_maxLevel()) : 1;
    return velkarisLevelExp(next);
}

std::string VelkarisDataPool::getProgressShowTip() const {
    if (!main_) {
        return "0/0";
    }
    if (main_->lv >= vlk_maxLevel()) {
        return "max";
    }
    // The table and main_->exp both count from the start of the season. With level 3 at 300, level
    // 4 at 450 and 360 gained, the text is "60/150".
    const std::int64_t base = velkarisLevelExp(main_->lv);
    const std::int64_t next = velkarisLevelExp(main_->lv + 1);
    return std::to_string(static_cast<std::int64_t>(main_->exp) - base) + "/" + std::to_string(next - base);
}

double VelkarisDataPool::getProgressPrecent() const {
    if (!main_) {
        return 0;
    }
    if (main_->lv >= vlk_maxLevel()) {
        return 100;
    }
    const std::int64_t base = velkarisLevelExp(main_->lv);
    const std::int64_t span = velkarisLevelExp(main_->lv + 1) - base;
    // Stops a division by zero and a negative share. A missing row for the next level ends here
    // too, because its experience reads as 0. With the numbers 300, 450 and 360 the method returns
    // 40.
    if (span <= 0) {
        engine::log::error("academy pass: level {} spans no experience in vlklv", main_->lv + 1);
        return 0;
    }
    return static_cast<double>(static_cast<std::int64_t>(main_->exp) - base) / static_cast<double>(span) *
           100;
}

const VlkJiangLiRow* VelkarisDataPool::getRewardData() const {
    // Season 1 stands in while there is no main data or its index is 0, so the reward tables can
    // be shown before the server has answered.
    const int season = main_ && main_->collegeindex != 0 ? main_->collegeindex : 1;
    const VlkRow* row = VelkarisTables::season(season);
    if (row == nullptr) {
        engine::log::error("academy pass: vlk has no season {}", season);
        return nullptr;
    }
    // The season row names a reward group, and the group holds the tracks. The result is null when
    // either lookup fails, and callers have to expect that.
    const VlkJiangLiRow* rewards = VelkarisTables::rewards(row->groupid);
    if (rewards == nullptr) {
        engine::log::error("academy pass: vlkjiangli has no group {}", row->groupid);
    }
    return rewards;
}

namespace {

// The first level of `vlklv` whose `show` matches above the shown level, else the highest matching one; 0
// when none matches.
int velkarisMarkedLevel(int shown, bool big) {
    int found = 0;
    for (int lv = 1; lv <= vlk_maxLevel(); ++lv) {
        const VlkLvRow* row = VelkarisTables::level(lv);
        // The big search takes show 2 alone; the other takes any value above 0 and so also stops
        // at the big levels.
        const bool matches = row != nullptr && (big ? row->show == 2 : row->show > 0);
        if (!matches) {
            continue;
        }
        // Remembers the latest match, so the last one remains when none lies above the shown
        // level. With marks at 10, 20 and 30, a shown level of 12 gives 20, 20 gives 30, and 35
        // gives 30.
        found = lv;
        if (lv > shown) {
            break;
        }
    }
    return found;
}

}  // namespace

std::pair<std::optional<VlkReward>, int> VelkarisDataPool::getBigRewardData() const {
    if (!main_) {
        return {std::nullopt, 0};
    }
    const int lv = velkarisMarkedLevel(getShowLevel(), true);
    if (lv == 0) {
        return {std::nullopt, 0};
    }
    // Track 1 holds the badge rewards and track 0 the free ones. The level is returned even when
    // it has no reward there.
    const std::vector<VlkReward>& rewards = VelkarisTables::trackLevel(getRewardData(), 1, lv);
    return {rewards.empty() ? std::nullopt : std::optional<VlkReward>(rewards.front()), lv};
}

std::pair<std::vector<VlkReward>, int> VelkarisDataPool::getJieDuanRewardData() const {
    if (!main_) {
        return {{}, 0};
    }
    const int lv = velkarisMarkedLevel(getShowLevel(), false);
    if (lv == 0) {
        return {{}, 0};
    }
    return {VelkarisTables::trackLevel(getRewardData(), 1, lv), lv};
}

std::pair<std::vector<VelkarisRewardSum>, std::vector<VelkarisRewardSum>>
VelkarisDataPool::getGuanGaoRewardData(int season) const {
    std::pair<std::vector<VelkarisRewardSum>, std::vector<VelkarisRewardSum>> result;
    const VlkRow* seasonRow = VelkarisTables::season(season);
    const VlkJiangLiRow* row = seasonRow != nullptr ? VelkarisTables::rewards(seasonRow->groupid) : nullptr;
    if (row == nullptr) {
        engine::log::error("academy pass: no reward rows for season {}", season);
        return result;
    }
    for (std::size_t track = 0; track < row->tracks.size() && track < 2; ++track) {
        // Adds up a whole track by the id under which a reward is displayed, so counts of 2 and 3
        // for one id on different levels become a single 5. Each track starts with an empty map,
        // which keeps free and badge totals apart.
        std::map<std::int64_t, VelkarisRewardSum> sums;
        for (const std::vector<VlkReward>& level : row->tracks[track].levels) {
            for (const VlkReward& reward : level) {
                const auto [shown, showType] =
                    GlobalFun::rewardType2ItemShowType(reward.defineid, reward.rewardtype);
                VelkarisRewardSum& sum = sums[shown];
                sum.defineid = shown;
                sum.showType = showType.value_or(0);
                sum.num += reward.num;
            }
        }
        std::vector<VelkarisRewardSum>& list = track == 0 ? result.first : result.second;
        // groupicon decides which totals appear and in what order. An id without rewards still
        // gets a blank entry, so positions in the list keep matching groupicon.
        for (const std::int64_t icon : row->tracks[track].groupicon) {
            const auto found = sums.find(icon);
            list.push_back(found != sums.end() ? found->second : VelkarisRewardSum{});
        }
    }
    return result;
}

int VelkarisDataPool::freeMark() const {
    return main_ ? velkarisFirstOf(main_->ptreward) : 0;
}

int VelkarisDataPool::badgeMark() const {
    return main_ ? velkarisFirstOf(main_->seniorreward) : 0;
}

std::vector<VlkReward> VelkarisDataPool::getCanLingQuRewardList() const {
    std::vector<VlkReward> list;
    if (!main_) {
        return list;
    }
    const VlkJiangLiRow* row = getRewardData();
    const int tracks = main_->senior > 0 ? 2 : 1;
    for (int track = 0; track < tracks; ++track) {
        const int mark = track == 0 ? freeMark() : badgeMark();
        // Each track starts after its own mark. At level 8 with a free mark of 5 and a badge mark
        // of 0, the list holds free levels 6 to 8 and, with a badge, badge levels 1 to 8.
        for (int lv = mark + 1; lv <= main_->lv; ++lv) {
            const std::vector<VlkReward>& rewards = VelkarisTables::trackLevel(row, track, lv);
            list.insert(list.end(), rewards.begin(), rewards.end());
        }
    }
    return list;
}

void VelkarisDataPool::recvGetRewardSucc() {
    if (!main_) {
        return;
    }
    // A successful claim takes everything up to the current level, so the marks are moved here
    // without waiting for new main data, and getCanLingQuRewardList is empty afterwards.
    main_->ptreward = {main_->lv};
    // Without a badge the mark stays 0, so a badge bought later still offers its rewards from
    // level 1.
    main_->seniorreward = {static_cast<std::uint16_t>(main_->senior > 0 ? main_->lv : 0)};
    EventManager::sendEvent(EVT::VELKARIS_MAINUI_UPDATE);
    EventManager::sendEvent(EVT::VELKARIS_GETREWARD_SUCC);
}

// --- Tasks ---

void VelkarisDataPool::setTaskBaseData(const pkt::SC_VelkarTask& reply) {
    // Starts from an empty set, so tasks missing from the new reply disappear. The group comes
    // from the task's config row, not from the list in which the reply carried it.
    tasks_.emplace();
    for (const std::vector<pkt::VelkarTask>* source : {&reply.daytask, &reply.weektask, &reply.montask}) {
        for (const pkt::VelkarTask& task : *source) {
            const VlkMissionRow* cfg = VelkarisTables::mission(task.taskid);
            if (cfg == nullptr) {
                engine::log::error("academy pass: vlkmission has no task {}; it is left out", task.taskid);
                continue;
            }
            (*tasks_)[static_cast<int>(cfg->group)].push_back(
                {task.taskid, task.taskindex, task.taskstate, cfg});
        }
    }
    sortDailyTaskData();
    EventManager::sendEvent(EVT::VELKARIS_MAINUI_UPDATE);
}

void VelkarisDataPool::sortDailyTaskData() {
    if (!tasks_) {
        return;
    }
    for (auto& [group, list] : *tasks_) {
        // Claimable tasks, in state 1, come first, the rest by rising state: 0, 1 and 2 end up as
        // 1, 0, 2. The task id settles ties, because std::sort does not keep the order of equal
        // elements.
        std::sort(list.begin(), list.end(), [](const VelkarisTask& a, const VelkarisTask& b) {
            const bool claimA = a.taskstate == 1;
            const bool claimB = b.taskstate == 1;
            if (claimA != claimB) {
                return claimA;
            }
            if (a.taskstate != b.taskstate) {
                return a.taskstate < b.taskstate;
            }
            return a.taskid < b.taskid;
        });
    }
}

void VelkarisDataPool::updateTaskData(std::uint32_t taskid, int group, std::uint8_t state) {
    if (!tasks_) {
        return;
    }
    const auto found = tasks_->find(group);
    if (found == tasks_->end()) {
        return;
    }
    for (VelkarisTask& task : found->second) {
        if (task.taskid == taskid) {
            task.taskstate = state;
        }
    }
    // A new state can change the task's place, so the lists are sorted before the event tells the
    // windows to read them.
    sortDailyTaskData();
    EventManager::sendEvent(evt::VELKARIS_GETEP_SUCC{taskid, group});
}

const std::vector<VelkarisTask>& VelkarisDataPool::getTaskData(int group) const {
    // The shared empty list lets the method return a reference even when there is nothing to show.
    // A reference to a real list lasts only until setTaskBaseData or reset replaces the tasks.
    static const std::vector<VelkarisTask> none;
    if (!tasks_) {
        return none;
    }
    const auto found = tasks_->find(group);
    return found != tasks_->end() ? found->second : none;
}

bool VelkarisDataPool::hasClaimableTask() const {
    for (const int group : {vlk_taskType::daily, vlk_taskType::trial, vlk_taskType::semester}) {
        const std::vector<VelkarisTask>& list = getTaskData(group);
        if (std::any_of(list.begin(), list.end(),
                        [](const VelkarisTask& task) { return task.taskstate == 1; })) {
            return true;
        }
    }
    return false;
}

// --- Senior badges ---

bool VelkarisDataPool::updateSeniorData(const std::vector<pkt::seniorlist>& list) {
    offers_.clear();
    for (const pkt::seniorlist& offer : list) {
        offers_.push_back({offer.id, offer.state, offer.endtime, badgePrice(offer.id)});
    }
    bool tipShown = false;
    // Walks a copy, because the calls in the body close windows and send events, and code reached
    // that way may change offers_ during the loop.
    for (const SeniorBadgeOffer& offer : std::vector<SeniorBadgeOffer>(offers_)) {
        if (offer.state != 1) {
            continue;
        }
        // Set even when main data is absent; the badge, the window closing and the tip below need
        // main_.
        playUnlock_ = true;
        if (!main_) {
            continue;
        }
        main_->senior = static_cast<std::uint8_t>(offer.id);
        closeVelkarisWindow(eUI::UI_VELKARIS_BUYMONEYUI);
        closeVelkarisWindow(eUI::UI_CHARGE);
        tip(kBadgeBoughtTip);
        tipShown = true;
        // For badge 2 fresh main data is requested; for the other the windows are told at once,
        // since the badge number stored above is all that changed here.
        if (offer.id == 2) {
            sendVelkarMain();
        } else {
            EventManager::sendEvent(EVT::VELKARIS_MAINUI_UPDATE);
        }
    }
    // Goes out after every update, also for an empty list, so VelkarisBuyMoneyUI can bring back
    // its buy buttons.
    EventManager::sendEvent(evt::VELKARIS_JIHUO{std::nullopt, std::nullopt});
    return tipShown;
}

bool VelkarisDataPool::isHaveSameMoney(int badgeId) const {
    return GlobalFun::isHaveSameMoney(badgePrice(static_cast<std::uint32_t>(badgeId)));
}

std::pair<bool, std::int64_t> VelkarisDataPool::isHaveReadyJihuo(std::int64_t) {
    return {false, 0};
}

// --- Shop ---

void VelkarisDataPool::recvShopData(const pkt::SC_VelkarShop& reply) {
    shop_ = reply;
    EventManager::sendEvent(EVT::VELKARIS_SHOP_UPDAYE);
    EventManager::sendEvent(EVT::VELKARIS_REDPOINT_STATE);
}

void VelkarisDataPool::buyShopItemSucc(std::int64_t defineid) {
    const VlkShopRow* row = VelkarisTables::shop(defineid);
    if (row == nullptr) {
        engine::log::error("academy pass: vlkshop has no goods {}; the purchase is not shown", defineid);
        return;
    }
    if (shop_) {
        for (pkt::velkargoodslist& goods : shop_->velkarshoplist) {
            if (goods.defineid == defineid) {
                // The goods are marked in the stored shop data before the events below, so a
                // window that reads the pool again finds them bought.
                goods.isbuy = 1;
                break;
            }
        }
    }
    openWindow(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{
                   .rewards = {CommonAwardTips::make(static_cast<int>(row->item.enctype),
                                                     static_cast<int>(row->item.id), row->item.num)}});
    EventManager::sendEvent(evt::VELKARIS_SHOP_BUYSUCC{defineid});
    EventManager::sendEvent(EVT::VELKARIS_REDPOINT_STATE);
}

// --- Red points ---

void VelkarisDataPool::showMainRedPoint() const {
    if (!main_) {
        return;
    }
    const bool claimable =
        !checkActivityIsClose(false) && (!getCanLingQuRewardList().empty() || hasClaimableTask());
    RedPoint::sendRedPoint(claimable, RedPoint::key(eUI::UI_VELKARIS_MAINUI));
    EventManager::sendEvent(EVT::VELKARIS_REDPOINT_STATE);
}

std::string VelkarisDataPool::shopKey() {
    const LoginMgr& login = LoginMgr::get();
    // The key includes the user id and the area name, so accounts and areas on one device keep
    // separate marks.
    return std::string(kShopKeyPrefix) + login.getUserId() + "_" + login.curSelectArea.name;
}

std::string VelkarisDataPool::todayMark() {
    const GlobalFun::TimeData today = GlobalFun::getTimeData(GlobalFun::getServerTime());
    return std::to_string(today.Month) + "-" + std::to_string(today.Day);
}

bool VelkarisDataPool::setVelkarisShopRedPoint() const {
    // Lit while no shop data has arrived or the stored mark is not today's. A mark of "3-1" puts
    // the dot out on March 1, and on March 2 it lights again.
    const bool lit = !shop_ || GlobalFun::GetKey(shopKey()) != todayMark();
    RedPoint::sendRedPoint(lit, RedPoint::key(eUI::UI_VELKARIS_SHOPUI));
    return lit;
}

bool VelkarisDataPool::setVelkarisTaskRedPoint() const {
    return tasks_ && main_ && !checkActivityIsClose(false) && hasClaimableTask();
}

void VelkarisDataPool::onNewDay() const {
    // The new day's data is requested only for a pass that is both open and past its opening time.
    if (getActivityIsOpen() && getNoticeIsOpen()) {
        sendVelkarMain();
        sendVelkarTask();
        sendCS_VelkarShop();
    }
}

void VelkarisDataPool::reset() {
    // The timer has to be stopped before the assignment, which overwrites watch_; after that the
    // running watch could no longer be reached through its id.
    TimerMgr::KillTimerMgr(watch_);
    *this = VelkarisDataPool();
}

HG_REGISTER_POOL("VelkarisDataPool", [] { VelkarisDataPool::get().reset(); });

namespace Velkaris {

bool getNoticeIsOpen() {
    return VelkarisDataPool::get().getNoticeIsOpen();
}

std::string getActivityNoticeOpenTimeStr() {
    return VelkarisDataPool::get().getActivityNoticeOpenTimeStr();
}

bool clickMainUIBtn() {
    return VelkarisDataPool::get().clickMainUIBtn();
}

std::pair<bool, std::int64_t> isHaveReadyJihuo(std::int64_t price) {
    return VelkarisDataPool::isHaveReadyJihuo(price);
}

}  // namespace Velkaris
