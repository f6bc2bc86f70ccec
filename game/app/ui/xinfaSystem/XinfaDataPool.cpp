/*
 * Keeps one shared store of heart-method state: the last main record, levels and breakthroughs by
 * hero uuid, red marks by position, and the clocks of two privileges and a cooldown. Server
 * replies enter through the setters, which turn absolute end times into remaining amounts and send
 * events to the windows. Two timers then count those amounts down and stop themselves when nothing
 * is left to count. Lookups by lineup position first resolve the hero standing there, so stored
 * levels follow the hero and not the slot.
 */
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "app/public/HeartMethodPacket.h"
#include "app/ui/xinfaSystem/XinfaSystem.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/xinfaSystem/XinfaEvents.h"
#include "app/ui/xinfaSystem/XinfaRules.h"
#include "app/ui/xinfaSystem/XinfaTables.h"

namespace {

constexpr int kLevelStep = 1;
constexpr int kBreakStep = 2;
// Positions run from 1 to 12; heroAt answers an empty uuid outside that range.
constexpr int kPositions = 12;
// Wire states of a privilege entry.
constexpr int kWireAwaiting = 0;
constexpr int kWireBought = 1;

}  // namespace

XinfaDataPool& XinfaDataPool::get() {
    static XinfaDataPool pool;
    return pool;
}

namespace xinfa {

bool isHaveReadyJihuo(std::int64_t price) {
    return XinfaDataPool::get().isHaveReadyJihuo(price);
}

// Values stored in the pool win over those passed in from the record, which serve only while the
// pool has none for the hero at this position. Level and breakthrough fall back separately, so one
// may come from each source.
LineupButton lineupButton(int position, std::int64_t recordLevel, std::int64_t recordBreach) {
    XinfaDataPool& pool = XinfaDataPool::get();
    LineupButton button{pool.getXinfaLv(position).value_or(recordLevel),
                        pool.getXinfaBreak(position).value_or(recordBreach), false};
    // The materials of the next level step or of the next breakthrough are held; none past the last one.
    const auto holdsFirst = [](const auto* row) {
        // Only the first reward entry of a cost row is checked; a missing row or an empty reward
        // list counts as not held.
        return row != nullptr && !row->reward.empty() &&
               ownedOf(row->reward.front()) >= row->reward.front().Count;
    };
    auto& tables = gamedata::loader();
    const auto* level = tables.row<LevelCostRow>(button.level < kLevelsPerBreak ? 1 : 2);
    const auto* breach = tables.row<BreakCostRow>(button.breach + 1);
    // With breach 3, row 4 is looked up; if the table has no such row, row 2 stands in for it.
    if (breach == nullptr) {
        breach = tables.row<BreakCostRow>(2);
    }
    // Either set of materials is enough for the mark, but at kMaxBreak it stays off whatever is
    // owned.
    button.red = button.breach != kMaxBreak && (holdsFirst(level) || holdsFirst(breach));
    pool.setXinFaRed(position, button.red);
    return button;
}

}  // namespace xinfa

HG_REGISTER_POOL("XinfaDataPool", [] { XinfaDataPool::get().reset(); });

// The timers must be stopped before the assignment, which overwrites their handles; after that
// they could no longer be killed from here.
void XinfaDataPool::reset() {
    stopPrivilegeTick();
    stopCooldownTick();
    *this = XinfaDataPool();
}

void XinfaDataPool::setInfoData(const pkt::SC_HeartSystemMainRet& record) {
    main_ = record;
    baseline_ = record.threeattr;
    // An empty list clears both privileges. A list naming just one of them leaves the other as it
    // was.
    if (record.buytype.empty()) {
        zz_.state = kNone;
        hg_.state = kNone;
    }
    const std::int64_t now = GlobalFun::getServerTime();
    for (const pkt::HeartsystemOnetype& entry : record.buytype) {
        Privilege& one = privilege(entry.tp);
        if (entry.state == kWireAwaiting) {
            // The reply sets no payment time here; payLeft gets its value in setTequanTime.
            one.state = kAwaitingPayment;
        } else if (entry.state == kWireBought) {
            one.payLeft = 0;
            // An end time of 1000 received at server time 940 is stored as 60.
            one.activeLeft = static_cast<std::int64_t>(entry.endtime) - now;
            one.state = kActive;
        }
    }
    // Set before the events below, so a listener that reads the pool already finds the new
    // cooldown.
    setChangeTime(record.attrendtime);
    if (curPage_ == XinFaPage::KNIGHTUI) {
        EventManager::sendEvent(evt::XinFa_MAIN_KNIGHT{record});
    } else {
        EventManager::sendEvent(evt::XinFa_MAIN_UP{record, curPage_});
    }
}

// One call changes one half of the hero's entry. The other half keeps its value, or stays unset
// for a new hero, and the getters then return nothing for it.
void XinfaDataPool::setLvUpdate(int leveltype, std::int64_t level, const std::string& heroUuid) {
    if (heroUuid.empty()) {
        return;
    }
    if (leveltype == kLevelStep) {
        levels_[heroUuid].level = level;
    } else if (leveltype == kBreakStep) {
        levels_[heroUuid].breach = level;
    }
}

std::string XinfaDataPool::heroAt(int position) const {
    if (position < 1 || position > kPositions) {
        return "";
    }
    return BagServices::lineup().lineupUuid(position, FormationPosType::partner);
}

std::optional<std::int64_t> XinfaDataPool::levelOfHero(const std::string& heroUuid) const {
    const auto found = levels_.find(heroUuid);
    return found == levels_.end() ? std::nullopt : found->second.level;
}

std::optional<std::int64_t> XinfaDataPool::breakOfHero(const std::string& heroUuid) const {
    const auto found = levels_.find(heroUuid);
    return found == levels_.end() ? std::nullopt : found->second.breach;
}

std::optional<std::int64_t> XinfaDataPool::getXinfaLv(int position) const {
    const std::string hero = heroAt(position);
    return hero.empty() ? std::nullopt : levelOfHero(hero);
}

std::optional<std::int64_t> XinfaDataPool::getXinfaBreak(int position) const {
    const std::string hero = heroAt(position);
    return hero.empty() ? std::nullopt : breakOfHero(hero);
}

// A hero without a stored level is treated as not found, even if a breakthrough is stored or the
// hero stands in the lineup.
std::optional<int> XinfaDataPool::getXinfaULvPos(const std::string& heroUuid) const {
    if (heroUuid.empty() || !levelOfHero(heroUuid)) {
        return std::nullopt;
    }
    for (int position = 1; position <= kPositions; ++position) {
        if (heroAt(position) == heroUuid) {
            return position;
        }
    }
    return std::nullopt;
}

bool XinfaDataPool::getXinFaRed(int position) const {
    const auto found = red_.find(position);
    return found != red_.end() && found->second;
}

// An end time already reached starts no timer and leaves changeRunning_ alone; if a cooldown timer
// is still running, its next call clears the flag.
void XinfaDataPool::setChangeTime(std::int64_t endTime) {
    changeSeconds_ = endTime - GlobalFun::getServerTime();
    if (changeSeconds_ > 0) {
        changeRunning_ = true;
        startCooldownTick();
    }
}

void XinfaDataPool::setTequanTime(int type, std::int64_t deadline) {
    if (type == tequanType::ZZType || type == tequanType::HGType) {
        Privilege& one = privilege(type);
        one.state = kAwaitingPayment;
        one.payLeft = deadline - GlobalFun::getServerTime();
    }
    // Starting replaces the running timer, so two entries in one reply still leave a single tick
    // and payLeft isn't taken down twice per step.
    startPrivilegeTick();
}

void XinfaDataPool::setTequanData(const pkt::SC_HeartSystemActOpenRet& record) {
    for (const pkt::OneHeartSystemType& entry : record.Allusetype) {
        if (entry.onetype == tequanType::ZZType || entry.onetype == tequanType::HGType) {
            setTequanTime(entry.onetype, entry.acttime);
        }
    }
    if (enterTequan_) {
        // The flag makes the event answer one request: it is lowered first, and later replies
        // update the times silently.
        enterTequan_ = false;
        EventManager::sendEvent(EVT::XINFA_TEQUAN);
    }
}

// The privilege timer isn't stopped here, since the other privilege may still await payment;
// privilegeTick ends it once neither does.
void XinfaDataPool::setBuySuccess(const pkt::HeartsystemOnetype& entry) {
    Privilege& one = privilege(entry.tp);
    one.payLeft = 0;
    one.activeLeft = static_cast<std::int64_t>(entry.endtime) - GlobalFun::getServerTime();
    one.state = kActive;
    EventManager::sendEvent(EVT::XINFA_TEQUAN_CHANGESTATE);
}

bool XinfaDataPool::isHaveSameMoney(int type) const {
    return GlobalFun::isHaveSameMoney(priceOf(type));
}

// The price tells which privilege is meant, and it matches only while that one awaits payment.
bool XinfaDataPool::isHaveReadyJihuo(std::int64_t price) const {
    return (price == kZZPrice && zz_.state == kAwaitingPayment) ||
           (price == kHGPrice && hg_.state == kAwaitingPayment);
}

// Event codes: 1 and 2 for a count that moved, 3 and 4 for one at zero, 5 when neither privilege
// awaits payment. With zz_.payLeft at 2, two calls send 1, and the third sets kNone and sends 3.
// While the other still waits, 3 is repeated on every call.
void XinfaDataPool::privilegeTick() {
    if (zz_.state != kAwaitingPayment && hg_.state != kAwaitingPayment) {
        EventManager::sendEvent(evt::XINFA_UPDATE_TIME{5});
        stopPrivilegeTick();
        return;
    }
    const auto step = [](Privilege& one, int moved, int lapsed) {
        if (one.payLeft > 0) {
            --one.payLeft;
            EventManager::sendEvent(evt::XINFA_UPDATE_TIME{moved});
            return;
        }
        // A bought privilege also has payLeft 0, so without this test the tick would wipe its
        // kActive state.
        if (one.state == kAwaitingPayment) {
            one.state = kNone;
        }
        EventManager::sendEvent(evt::XINFA_UPDATE_TIME{lapsed});
    };
    step(zz_, 1, 3);
    step(hg_, 2, 4);
}

// From 2, two calls send the event; the third sends none, clears changeRunning_ and stops the
// timer.
void XinfaDataPool::cooldownTick() {
    if (changeSeconds_ > 0) {
        --changeSeconds_;
        EventManager::sendEvent(EVT::XINFA_CHANGE_TIME);
        return;
    }
    changeRunning_ = false;
    stopCooldownTick();
}

// The timer manager drops every timer when it stops, so a kept handle alone proves nothing.
bool XinfaDataPool::privilegeTicking() const {
    return privilegeTimer_ != 0 && TimerMgr::GetTimerByHand(privilegeTimer_) != nullptr;
}

bool XinfaDataPool::cooldownTicking() const {
    return cooldownTimer_ != 0 && TimerMgr::GetTimerByHand(cooldownTimer_) != nullptr;
}

void XinfaDataPool::startPrivilegeTick() {
    stopPrivilegeTick();
    auto timer = TimerData::create();
    timer->elapse = kTickLife;
    timer->TimerMgrFrameFunc = [](int, double) { get().privilegeTick(); };
    timer->TimerMgrFunc = [](int handle) {
        // Comparing handles keeps an ended timer from erasing the handle of a newer one that has
        // taken its place.
        if (get().privilegeTimer_ == handle) {
            get().privilegeTimer_ = 0;
        }
    };
    privilegeTimer_ = TimerMgr::SetTimer(timer);
}

void XinfaDataPool::stopPrivilegeTick() {
    if (privilegeTimer_ != 0) {
        TimerMgr::KillTimerMgr(privilegeTimer_);
        privilegeTimer_ = 0;
    }
}

void XinfaDataPool::startCooldownTick() {
    stopCooldownTick();
    auto timer = TimerData::create();
    timer->elapse = kTickLife;
    timer->TimerMgrFrameFunc = [](int, double) { get().cooldownTick(); };
    timer->TimerMgrFunc = [](int handle) {
        if (get().cooldownTimer_ == handle) {
            get().cooldownTimer_ = 0;
        }
    };
    cooldownTimer_ = TimerMgr::SetTimer(timer);
}

void XinfaDataPool::stopCooldownTick() {
    if (cooldownTimer_ != 0) {
        TimerMgr::KillTimerMgr(cooldownTimer_);
        cooldownTimer_ = 0;
    }
}
