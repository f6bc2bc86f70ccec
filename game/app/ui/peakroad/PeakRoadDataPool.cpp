/*
 * Stores the bounty arena's replies, runs its three countdowns and announces changes as events for
 * windows to redraw from. Most methods depend on info_, the base-info reply, and do little or
 * nothing until it has come. The running countdowns are copies taken from info_->TimeData by
 * setTimeInfo, so a method that replaces TimeData has to call it next. A challenge takes two
 * steps: receiveAtkEvent stores the reply and delays its events, then fightEnd reads the stored
 * reply to choose what to open or ask for. showRedPoint works out the open flag and the quick
 * entry again when base info arrives or the contest time runs out.
 */
#include "app/ui/peakroad/PeakRoadDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/BountyArenaPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/peakroad/PeakRoadMsg.h"
#include "app/ui/peakroad/PeakroadEvents.h"
#include "app/ui/peakroad/PeakroadWindowIds.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

using peakroad::kTextOver;

using PeakRoadTables::BuyKind;

constexpr std::int64_t kTextExtraBounty = 8074;
constexpr std::int64_t kTextNotYet = 8077;
constexpr const char* kNoPurchasesLeft = "今天购买次数已用完";
constexpr int kQuickEntryStatus = 1;

// Widening to signed 64 bits lets a difference go below zero: an allowance of 3 less 5 bought
// gives -2, where unsigned arithmetic would wrap to a huge count.
std::int64_t whole(std::uint32_t seconds) {
    return static_cast<std::int64_t>(seconds);
}

// The follow-ups of a challenge run on the scene that shows the battle.
void afterChallenge(std::function<void()> fn) {
    GameScene* scene = GameScene::current();
    // Without a scene the delayed work is lost, but what receiveAtkEvent stored before calling
    // this stays in the pool.
    if (scene == nullptr) {
        engine::log::error("peak road: no scene for the challenge's follow-ups; they are dropped");
        return;
    }
    GlobalFun::delayPerform(scene, std::move(fn), PeakRoadDataPool::kAfterChallenge);
}

void hideQuickEntry() {
    EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::DFZL}, kQuickEntryStatus});
}

void showQuickEntry() {
    // The callback captures nothing and looks the pool up when tapped, so openEvent judges the day
    // and hour of the tap, not of the moment the entry was shown.
    EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
        int{FenZhengquickEntry::DFZL}, kQuickEntryStatus,
        FenZhengquickEntry::Callback([](engine::ui::Widget*) { PeakRoadDataPool::get().openEvent(); })});
}

}  // namespace

PeakRoadDataPool& PeakRoadDataPool::get() {
    static PeakRoadDataPool instance;
    return instance;
}

void PeakRoadDataPool::reset() {
    // The timer has to be stopped first: the assignment below sets timer_ back to 0, and after
    // that its id would be lost while it kept ticking. Counting starts again at the next
    // startTimer.
    TimerMgr::KillTimerMgr(timer_);
    *this = PeakRoadDataPool();
}

// --- Base info ---

void PeakRoadDataPool::setInfoData(const pkt::S2C_GetSubmitArenaData& reply) {
    info_ = reply;
    // This must come before showRedPoint, which reads leftTime_ to show or hide the quick entry;
    // with the old value of 0 the entry would stay hidden.
    setTimeInfo();
    // The open flag is showRedPoint's to decide: a reply must not open the contest to a player below the
    // level or on another day.
    showRedPoint();
    // The main window asks for base info as it opens and draws what it holds: the answer is drawn too.
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEBASEINFO);
}

void PeakRoadDataPool::setTimeInfo() {
    if (!info_) {
        return;
    }
    // TimeData keeps the values as received while the copies tick down. Calling this again without
    // a new reply would turn the clocks back: 600 received and 100 ticks later leftTime_ is 500,
    // and it would jump to 600 again.
    const pkt::S2C_SubmitArenaTimeData& time = info_->TimeData;
    leftTime_ = whole(time.LeftTime);
    attackResume_ = whole(time.AttackResumeTime);
    revengeResume_ = whole(time.RevengeResumeTime);
}

void PeakRoadDataPool::setPlayerInfo(const pkt::S2C_GetSubmitArenaPlayer& reply) {
    players_ = reply;
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEPLAYER);
}

bool PeakRoadDataPool::getScoreRewardState(std::int64_t threshold) const {
    if (!info_) {
        return false;
    }
    // An unclaimed threshold and an unlisted one both give false, so a caller must also check that
    // the bounty was reached, as isClaimable does.
    for (const pkt::SubmitArenaAchievementItem& item : info_->AchievementData.List) {
        if (static_cast<std::int64_t>(item.Bounty) == threshold) {
            return item.Receive;
        }
    }
    return false;
}

// --- Countdowns ---

void PeakRoadDataPool::startTimer() {
    // This runs at every entry to the main scene. If the earlier timer were left alive, two would
    // call updateTime and the countdowns would fall twice as fast.
    TimerMgr::KillTimerMgr(timer_);
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { PeakRoadDataPool::get().updateTime(); };
    timer_ = TimerMgr::SetTimer(timer);
}

void PeakRoadDataPool::updateTime() {
    // One call takes one off each running countdown, so it has to be called once a second. The
    // test for a value above zero makes the ending below run once, on the step from 1 to 0, and
    // not on later ticks.
    if (leftTime_ > 0) {
        --leftTime_;
        EventManager::sendEvent(EVT::PEAKROAD_UPDATECD);
        if (leftTime_ == 0) {
            if (GameScene* scene = GameScene::current()) {
                scene->closeUI(eUI::UI_PeakRoadMain);
            }
            // With leftTime_ now 0 this takes the quick entry away.
            showRedPoint();
        }
    }
    if (attackResume_ > 0) {
        --attackResume_;
        EventManager::sendEvent(EVT::PEAKROAD_UPDATEATKCD);
        // The attack count is not raised here. The request goes out once, and the number changes
        // when a reply with new TimeData is stored.
        if (attackResume_ == 0) {
            sendPeakRoadUpdateTimesEvent();
        }
    }
    if (revengeResume_ > 0) {
        --revengeResume_;
        if (revengeResume_ == 0) {
            sendPeakRoadUpdateTimesEvent();
        }
    }
    // Sent on every tick, even with all three countdowns at 0; the revenge countdown has no tick
    // event of its own.
    EventManager::sendEvent(EVT::PEAKROAD_UPDATESCORECD);
}

// --- Challenges ---

void PeakRoadDataPool::receiveAtkEvent(const pkt::S2C_SubmitArenaChallenge& reply) {
    // Kept for a lost fight too, because fightEnd reads it whatever the result.
    atkInfo_ = reply;
    if (info_) {
        // The counts and countdowns are taken from the reply whether the fight was won or lost;
        // the bounty and rank in BaseData are replaced after a win only.
        info_->TimeData = reply.TimeData;
        setTimeInfo();
    } else {
        engine::log::info("peak road: a challenge reply before any base info; only the reply is kept");
    }
    if (reply.Sucess) {
        if (info_) {
            info_->BaseData = reply.BaseData;
        }
        // A reply without a record id is an attack on a listed opponent; one with an id is a
        // revenge. Both values are copied for the lambda, which runs after the delay, when the
        // reply reference may no longer be valid.
        const bool attack = reply.RecordUUID.empty();
        const std::string targetId = reply.TargetID;
        afterChallenge([attack, targetId] {
            if (attack) {
                EventManager::sendEvent(EVT::PEAKROAD_ATKWIN);
            } else {
                // The record is marked before the red point event goes out, so its listeners
                // already see the revenge as done.
                PeakRoadDataPool::get().revengeEnemy(targetId);
            }
            EventManager::sendEvent(EVT::PEAKROAD_UPDATEATKREDPOINT);
        });
    }
    // Scheduled after a defeat as well, since the time data changed either way.
    afterChallenge([] {
        EventManager::sendEvent(EVT::PEAKROAD_UPDATEBASEINFO);
        EventManager::sendEvent(EVT::PEAKROAD_UPDATEREVENGETIMES);
    });
}

void PeakRoadDataPool::revengeEnemy(const std::string& targetId) {
    for (pkt::SubmitArenaRecordItem& record : enemies_.List) {
        // The match is on the attacker, not on one record: if the same player has two records, a
        // single win marks both.
        if (record.TargetID == targetId) {
            record.Revenge = true;
        }
    }
}

void PeakRoadDataPool::fightEnd() {
    if (!atkInfo_) {
        engine::log::error("peak road: a fight ended without its reply");
        return;
    }
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        engine::log::error("peak road: a fight ended without a scene");
        return;
    }
    if (atkInfo_->ExtraFixBounty > 0) {
        openWindow(eUI::UI_CommonNewMessage,
                   CommonNewMessageBox::Args{
                       .text = GlobalFun::getConsStr(kTextExtraBounty, atkInfo_->ExtraFixBounty)});
    }
    if (!atkInfo_->RecordUUID.empty()) {
        // The bounty window builds its targets when it opens: the avenged attacker goes.
        scene->closeUI(eUI::UI_PeakRoadMyScore);
        openWindow(eUI::UI_PeakRoadMyScore);
    } else if (atkInfo_->Sucess) {
        // A won attack asks for a new opponent list; a lost one leaves the present opponents in
        // place.
        sendGetPeakRoadPlayerInfoEvent();
    }
}

void PeakRoadDataPool::receiveGetRewardEvent(const pkt::S2C_GetSubmitArenaReward& reply) {
    if (info_) {
        std::vector<pkt::SubmitArenaAchievementItem>& items = info_->AchievementData.List;
        bool listed = false;
        for (pkt::SubmitArenaAchievementItem& item : items) {
            if (item.Bounty == reply.Bounty) {
                item.Receive = true;
                listed = true;
            }
        }
        // A threshold the list did not name yet is claimed now all the same.
        if (!listed) {
            // Without this entry getScoreRewardState would go on returning false, and isClaimable
            // would offer the same reward again.
            items.push_back({reply.Bounty, true});
        }
    }
    // The rewards shown come from the local table, not from the reply. A missing row costs the
    // player the award window only: the claim is already recorded and the events below are still
    // sent.
    const SubmitArenaAchievementRow* row = PeakRoadTables::achievementRow(reply.Bounty);
    if (row == nullptr) {
        engine::log::error("peak road: {} has no row {}; the claim shows no rewards",
                           SubmitArenaAchievementRow::kTable, reply.Bounty);
    } else {
        std::vector<RewardEntry> rewards;
        for (const gamedata::RewardEntry& entry : row->Reward) {
            rewards.push_back(CommonAwardTips::make(static_cast<int>(entry.RewardType),
                                                    static_cast<int>(entry.DefineID), entry.Count));
        }
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    }
    EventManager::sendEvent(EVT::PEAKROAD_UPDATECELLINFO);
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEATKREDPOINT);
}

// --- Ranking ---

const pkt::SortData* PeakRoadDataPool::getRankData(std::size_t i) const {
    const std::vector<pkt::SortData>& list = rankInfo_.sortlist;
    // Entry 1 is list[0]. Testing i >= 1 first keeps i - 1 from wrapping when i is 0. The pointer
    // leads into rankInfo_, so do not keep it past the next setRankinfo.
    return i >= 1 && i <= list.size() ? &list[i - 1] : nullptr;
}

void PeakRoadDataPool::initRankReward() {
    // The bands are loaded at each main scene entry; without the clear they would be listed twice
    // after the second one.
    rankRewards_.clear();
    for (const SubmitArenaRankRow* row : PeakRoadTables::rankRows()) {
        rankRewards_.push_back(*row);
    }
}

const SubmitArenaRankRow* PeakRoadDataPool::getRankReward(std::size_t i) const {
    // Counted from 1 like getRankData. The pointer is good until initRankReward fills the vector
    // again.
    return i >= 1 && i <= rankRewards_.size() ? &rankRewards_[i - 1] : nullptr;
}

void PeakRoadDataPool::receiveAddFixBounty(const pkt::S2C_AddAllPlayerFixBounty& push) {
    if (!info_) {
        engine::log::info("peak road: a fixed-bounty push before any base info, dropped");
        return;
    }
    // The push carries an increase, not a new total: 100 held and 30 pushed give 130.
    info_->BaseData.FixBounty += push.FixBounty;
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEBASEINFO);
}

// --- Purchases ---

std::int64_t PeakRoadDataPool::purchasesLeft(BuyKind kind) const {
    if (!info_) {
        return 0;
    }
    const std::uint32_t bought =
        kind == BuyKind::Attack ? info_->TimeData.BuyAttackTime : info_->TimeData.BuyRevengeTime;
    // The result can be negative, for instance -1 with an allowance of 3 and 4 bought, so callers
    // should test for <= 0 as buyTimes does.
    return PeakRoadTables::dailyAllowance(kind, PlayerData::get().getVipLevel()) - whole(bought);
}

std::int64_t PeakRoadDataPool::priceFor(BuyKind kind, std::int64_t count) const {
    // Missing base info counts as nothing bought here, so a price still comes out, while
    // purchasesLeft answers 0 in that case.
    const std::uint32_t bought = !info_                    ? 0
                                 : kind == BuyKind::Attack ? info_->TimeData.BuyAttackTime
                                                           : info_->TimeData.BuyRevengeTime;
    return PeakRoadTables::priceOf(PeakRoadTables::priceList(kind), whole(bought), count);
}

void PeakRoadDataPool::buyNormalTimes() {
    buyTimes(BuyKind::Attack);
}

void PeakRoadDataPool::buyRevengeTimes() {
    buyTimes(BuyKind::Revenge);
}

void PeakRoadDataPool::buyTimes(BuyKind kind) {
    if (!info_) {
        engine::log::error("peak road: a count purchase before any base info; nothing to buy");
        return;
    }
    // The dialog gets this number as its limit when it opens and it is not refreshed, whereas the
    // price function below reads the pool at each call.
    const std::int64_t left = purchasesLeft(kind);
    if (left <= 0) {
        GlobalFun::showErroTips(kNoPurchasesLeft);
        return;
    }
    const bool attack = kind == BuyKind::Attack;
    const std::uint32_t current = attack ? info_->TimeData.AttackTime : info_->TimeData.RevengeTime;
    openWindow(eUI::UI_CommonBuyTimesUI,
               CommonBuyTimesUI::Args{
                   .callback =
                       [attack](double totalPrice, std::int64_t count) {
                           // The balance is read when the purchase is confirmed, so coupons spent
                           // or gained while the dialog was open are taken into account.
                           if (PlayerData::get().getUnbind() < totalPrice) {
                               openWindow(eUI::UI_ShopGoldNotEnough);
                               return;
                           }
                           // Type 0 is attack and 1 is revenge; receiveBuyTimes reads reply.Type
                           // the same way, so the two must change together.
                           sendPeakRoadBuyTimesEvent(attack ? 0 : 1, static_cast<std::uint32_t>(count));
                       },
                   .curtimes = whole(current),
                   .canbuy = left,
                   .calcfun =
                       [kind](std::int64_t count) {
                           return static_cast<double>(PeakRoadDataPool::get().priceFor(kind, count));
                       },
                   .desc = attack ? "攻打次数" : "复仇次数",
               });
}

void PeakRoadDataPool::receiveBuyTimes(const pkt::S2C_BuySubmitArenaTime& reply) {
    if (!reply.Sucess) {
        engine::log::info("peak road: count purchase refused (type {}, count {})", reply.Type, reply.Count);
        return;
    }
    if (!info_) {
        engine::log::error("peak road: a purchase reply before any base info, dropped");
        return;
    }
    info_->TimeData = reply.TimeData;
    setTimeInfo();
    // Sent for either kind, because the reply replaces the attack countdown too, and a higher
    // attack count can make the recovery line disappear.
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEATKCD);
    EventManager::sendEvent(reply.Type == 0 ? EVT::PEAKROAD_UPDATEATTACKTIMES
                                            : EVT::PEAKROAD_UPDATEREVENGETIMES);
}

void PeakRoadDataPool::receiveTimeData(const pkt::S2C_SubmitArenaTimeData& reply) {
    if (!info_) {
        engine::log::error("peak road: a time-data reply before any base info, dropped");
        return;
    }
    info_->TimeData = reply;
    setTimeInfo();
    // The reply replaces both counts and the countdowns, so the views of each are told.
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEBASEINFO);
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEATTACKTIMES);
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEATKCD);
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEREVENGETIMES);
}

// --- Open state and entry ---

bool PeakRoadDataPool::isClaimable(std::int64_t threshold) const {
    // info_ is tested first because the last term dereferences it. The highest bounty counts, not
    // the present one: with a threshold of 500, a player who once reached 620 and has since
    // dropped to 400 can still claim.
    return info_ && !getScoreRewardState(threshold) &&
           static_cast<std::int64_t>(info_->BaseData.HighestBounty) >= threshold;
}

bool PeakRoadDataPool::getRedState() const {
    if (!info_) {
        return false;
    }
    const auto rows = PeakRoadTables::achievementRows();
    return std::any_of(rows.begin(), rows.end(),
                       [this](const SubmitArenaAchievementRow* row) { return isClaimable(row->defineid); });
}

void PeakRoadDataPool::showRedPoint() {
    const GlobalFun::TimeData now = GlobalFun::getTimeData(GlobalFun::getServerTime());
    // Tested before info_, because base info stays in the pool after the contest: on a Wednesday,
    // Tuesday's data must not bring the entry back.
    if (PlayerData::get().getLevel() < kOpenLevel || !isContestDay(now.WeekDay)) {
        hideQuickEntry();
        isOpen_ = false;
        return;
    }
    // True for the whole contest day, whatever the hour; the quick entry is decided separately
    // below.
    isOpen_ = true;
    if (info_) {
        // Once base info is held, the server's remaining time decides and the clock hours no
        // longer matter.
        if (leftTime_ > 0) {
            showQuickEntry();
        } else {
            hideQuickEntry();
        }
        return;
    }
    // Hours 12 to 19 pass and 20 does not. The entry stays hidden for now; the reply reaches
    // setInfoData, which calls this again with info_ set, so no second request follows from it.
    if (now.Hour >= kOpenHour && now.Hour < kCloseHour) {
        sendGetPeakRoadBaseInfoEvent();
    }
    hideQuickEntry();
}

void PeakRoadDataPool::openEvent() {
    const GlobalFun::TimeData now = GlobalFun::getTimeData(GlobalFun::getServerTime());
    if (!isContestDay(now.WeekDay)) {
        return;
    }
    // Base info is enough to open the window, even when the time has run out; the window itself
    // then refuses most of its actions.
    if (info_) {
        openWindow(eUI::UI_PeakRoadMain);
    } else if (now.Hour < kOpenHour) {
        GlobalFun::showTips(kTextNotYet);
    } else if (now.Hour >= kCloseHour) {
        GlobalFun::showTips(kTextOver);
    } else {
        // During contest hours this means the data has not arrived yet. It is requested here, so a
        // later tap can open the window.
        GlobalFun::showTips(kTextNotYet);
        sendGetPeakRoadBaseInfoEvent();
    }
}

HG_REGISTER_POOL("PeakRoadDataPool", [] { PeakRoadDataPool::get().reset(); });
