/*
 * Holds the friend state on the client: three lists of records, the gift counters and the two
 * counts behind the red points. A full list rebuilds everything, after which single changes edit
 * one list, adjust the matching count and send events that tell the windows which tabs to redraw.
 * Gift marks live inside the friend records, so the gift count has to follow changes to the
 * friends list. Counts are stored apart from the lists, and a method that adds or removes a
 * counted entry must keep the two in step or leave that to its caller.
 */
#include "app/ui/friend/FriendDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/FriendListPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/friend/FriendEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/RedPointEvents.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace {

// Tabs of the friends window whose content a change touches.
constexpr int kTabFriends = 1;
constexpr int kTabGifts = 2;
constexpr int kTabBlacklist = 3;
constexpr int kTabApplications = 4;

constexpr std::int64_t kListStaleSeconds = 120;

using List = FriendDataPool::List;

List::iterator findIn(List& list, const std::string& playerid) {
    return std::find_if(list.begin(), list.end(),
                        [&](const pkt::FriendOne& record) { return record.playerid == playerid; });
}

bool holds(const List& list, const std::string& playerid) {
    return std::any_of(list.begin(), list.end(),
                       [&](const pkt::FriendOne& record) { return record.playerid == playerid; });
}

std::int64_t now() {
    return GlobalFun::getServerTime();
}

}  // namespace

FriendDataPool& FriendDataPool::get() {
    static FriendDataPool pool;
    return pool;
}

void FriendDataPool::init() {
    friends_.clear();
    blacklist_.clear();
    applications_.clear();
    giftsLeft_ = 0;
    giftsTotal_ = 0;
    counts_ = {};
    suggistTime_ = 0;
    listTime_ = 0;
}

// Clearing first makes a second full list replace the old one instead of adding to it. It also
// zeroes the suggestion time, which ends a running suggestion wait. The counts are recomputed at
// the end, but no event goes out from here; the red points change when checkNotify runs.
void FriendDataPool::initFromServer(const pkt::SC_FriendList& message) {
    init();
    for (const pkt::FriendOne& record : message.friendlist) {
        switch (record.typeid_) {
            case FriendType::Friend:
                friends_.push_back(record);
                break;
            case FriendType::Black:
                blacklist_.push_back(record);
                break;
            case FriendType::Apply:
                applications_.push_back(record);
                break;
            default:
                engine::log::error("friend list: record of {} has the unknown kind {}; dropped",
                                   record.playerid, record.typeid_);
                break;
        }
    }
    giftsTotal_ = message.total;
    giftsLeft_ = message.left;
    listTime_ = now();
    countoutNotify();
}

// Recomputes both counts from the lists, which discards any drift from single steps. Five friends
// of whom two have recvgift above 0, plus three applications, give 2 and 3. The kinds are 1 and 2
// and index counts_ directly, so slot 0 stays unused.
void FriendDataPool::countoutNotify() {
    counts_[eNotifyType::NT_Tili] =
        static_cast<int>(std::count_if(friends_.begin(), friends_.end(), [](const pkt::FriendOne& record) {
            return record.typeid_ == FriendType::Friend && record.recvgift > 0;
        }));
    counts_[eNotifyType::NT_Apply] = static_cast<int>(applications_.size());
}

// Sends one event per kind for the window's own tips, then a combined red point for the window's
// entry. With no gifts and three applications, kind 1 is unlit, kind 2 is lit and the entry is
// lit.
void FriendDataPool::checkNotify() const {
    for (const int kind : {eNotifyType::NT_Tili, eNotifyType::NT_Apply}) {
        EventManager::sendEvent(evt::UPDATE_RED_POINT{kind, counts_[kind] > 0});
    }
    const bool any = counts_[eNotifyType::NT_Tili] + counts_[eNotifyType::NT_Apply] > 0;
    RedPoint::sendRedPoint(any, eUI::UI_Friend);
}

void FriendDataPool::notifyInc(int kind) {
    // The kind is used as an array index below, so anything but the two known values must be
    // turned away first.
    if (kind != eNotifyType::NT_Tili && kind != eNotifyType::NT_Apply) {
        engine::log::error("friend notify: unknown kind {}", kind);
        return;
    }
    ++counts_[kind];
    checkNotify();
}

void FriendDataPool::notifyDec(int kind) {
    if (kind != eNotifyType::NT_Tili && kind != eNotifyType::NT_Apply) {
        engine::log::error("friend notify: unknown kind {}", kind);
        return;
    }
    // Held at 0 because a negative gift count would cancel applications in the sum checkNotify
    // takes: -1 and 1 would leave the entry dark.
    counts_[kind] = std::max(0, counts_[kind] - 1);
    checkNotify();
}

int FriendDataPool::notifyCount(int kind) const {
    return kind == eNotifyType::NT_Tili || kind == eNotifyType::NT_Apply ? counts_[kind] : 0;
}

FriendDataPool::List* FriendDataPool::getFriendList(std::uint8_t kind) {
    switch (kind) {
        case FriendType::Friend:
            return &friends_;
        case FriendType::Black:
            return &blacklist_;
        case FriendType::Apply:
            return &applications_;
        default:
            engine::log::error("getFriendList: {} is not a friend list kind", kind);
            return nullptr;
    }
}

void FriendDataPool::refreshSuggist() {
    suggistTime_ = now();
}

bool FriendDataPool::suggistCdTimeOut() const {
    // Strictly more than the wait: a request noted at second 100 still blocks at 110 and frees at
    // 111.
    return now() - suggistTime_ > getSuggistRefreshTime();
}

bool FriendDataPool::isDirty() const {
    return now() - listTime_ > kListStaleSeconds;
}

bool FriendDataPool::isFriend(const std::string& playerid) const {
    return holds(friends_, playerid);
}

bool FriendDataPool::isInBlacklist(const std::string& playerid) const {
    return holds(blacklist_, playerid);
}

bool FriendDataPool::isFriendByName(const std::string& name) const {
    return std::any_of(friends_.begin(), friends_.end(),
                       [&](const pkt::FriendOne& record) { return record.name == name; });
}

bool FriendDataPool::FriendFull() const {
    // The limit itself counts as full: 69 friends pass without a tip, 70 do not.
    if (friends_.size() < getFriendNumMax()) {
        return false;
    }
    GlobalFun::showErroTips("好友人数已达上限");
    return true;
}

std::string FriendDataPool::getOfflineTime(std::int64_t offlinetime) {
    return getOfflineTime(offlinetime, now());
}

// Walks the units from largest to smallest and takes the first one the elapsed time exceeds,
// rounding the count down. 7200 seconds skip month, week and day and give "离线2小时"; 1300000 seconds
// give "离线2周以上". The current time is a parameter, so the result depends on the arguments alone.
std::string FriendDataPool::getOfflineTime(std::int64_t offlinetime, std::int64_t current) {
    if (offlinetime == -1) {
        return "在线";
    }
    struct Unit {
        std::int64_t seconds;
        const char* text;
        bool atLeast;
    };
    // The "month" is 30 weeks long; it always counts as one.
    static constexpr std::array<Unit, 5> kUnits{{{18144000, "月", true},
                                                 {604800, "周", true},
                                                 {86400, "天", false},
                                                 {3600, "小时", false},
                                                 {60, "分钟", false}}};
    const std::int64_t elapsed = current - offlinetime;
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        const Unit& unit = kUnits[i];
        // A time equal to the unit falls through to the next smaller one: exactly 3600 seconds
        // read as 60 minutes, not as 1 hour.
        if (unit.seconds >= elapsed) {
            continue;
        }
        const std::int64_t count = i == 0 ? 1 : elapsed / unit.seconds;
        return "离线" + std::to_string(count) + unit.text + (unit.atLeast ? "以上" : "");
    }
    // Reached when 60 seconds or less have passed, and also when the offline time lies ahead of
    // the current one.
    return "在线";
}

void FriendDataPool::add(const pkt::FriendOne& record) {
    switch (record.typeid_) {
        case FriendType::Friend:
            addFriend(record);
            break;
        case FriendType::Black:
            addStrangerToBlacklist(record);
            break;
        case FriendType::Apply:
            addApplyOne(record);
            break;
        default:
            engine::log::error("friend add: record of {} has the unknown kind {}; dropped", record.playerid,
                               record.typeid_);
            break;
    }
}

// An accepted application becomes a friend, so the id leaves the applications as the record joins
// the friends. Both lists are final before the first event, so a handler that reads the pool finds
// the finished state. The application count drops only if there was an application to remove.
void FriendDataPool::addFriend(const pkt::FriendOne& record) {
    const auto application = findIn(applications_, record.playerid);
    const bool wasApplication = application != applications_.end();
    if (wasApplication) {
        applications_.erase(application);
    }
    friends_.push_back(record);
    EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabFriends, kTabApplications});
    if (wasApplication) {
        notifyDec(eNotifyType::NT_Apply);
    }
}

void FriendDataPool::addStrangerToBlacklist(const pkt::FriendOne& record) {
    // A friend reaches the blacklist only after the server has removed him from the friends.
    if (isFriend(record.playerid)) {
        return;
    }
    blacklist_.push_back(record);
    EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabBlacklist});
}

// Changes the list only. The count and red point are raised separately through setNewApplyFlag,
// and a repeated application keeps the record already held.
void FriendDataPool::addApplyOne(const pkt::FriendOne& record) {
    if (!holds(applications_, record.playerid)) {
        applications_.push_back(record);
    }
}

// Searches friends, then blacklist, then applications, and stops at the first hit, so one call
// removes at most one record. An id found nowhere changes nothing and sends nothing.
void FriendDataPool::removeOne(const std::string& playerid) {
    if (const auto found = findIn(friends_, playerid); found != friends_.end()) {
        // Read before the erase, which invalidates the iterator. A friend who leaves with a gift
        // waiting must also leave the gift count.
        const bool giftWaiting = found->recvgift > 0;
        friends_.erase(found);
        if (giftWaiting) {
            notifyDec(eNotifyType::NT_Tili);
        }
        // The gifts tab is redrawn too, because gift marks are part of the friend records.
        EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabFriends, kTabGifts});
        return;
    }
    if (const auto found = findIn(blacklist_, playerid); found != blacklist_.end()) {
        blacklist_.erase(found);
        EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabBlacklist});
        return;
    }
    if (const auto found = findIn(applications_, playerid); found != applications_.end()) {
        applications_.erase(found);
        notifyDec(eNotifyType::NT_Apply);
        EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabApplications});
    }
}

void FriendDataPool::updateOne(const pkt::FriendOne& record) {
    const std::array<std::pair<List*, int>, 3> lists{
        {{&friends_, kTabFriends}, {&blacklist_, kTabBlacklist}, {&applications_, kTabApplications}}};
    for (const auto& [list, tab] : lists) {
        const auto found = findIn(*list, record.playerid);
        if (found == list->end()) {
            continue;
        }
        // The list decides the kind, not the incoming record, so the stored kind is put back after
        // the overwrite. Otherwise a friend updated with another kind would stay in friends_ but
        // be passed over by countoutNotify.
        const std::uint8_t kind = found->typeid_;
        *found = record;
        found->typeid_ = kind;
        EventManager::sendEvent(evt::REFRESH_TABLEVIEW{tab});
        return;
    }
}

void FriendDataPool::updateApplyList(const List& list) {
    applications_ = list;
    // Set from the new size rather than stepped, since the whole list was replaced; checkNotify
    // then publishes it.
    counts_[eNotifyType::NT_Apply] = static_cast<int>(applications_.size());
    EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabApplications});
    checkNotify();
}

void FriendDataPool::removeApplyFriend(const std::string& playerid) {
    const auto found = findIn(applications_, playerid);
    // Leaving early keeps the count right: counting down for an id that is not in the list would
    // take away someone else's application.
    if (found == applications_.end()) {
        return;
    }
    applications_.erase(found);
    notifyDec(eNotifyType::NT_Apply);
    EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabApplications});
}

void FriendDataPool::giftJingli(const std::string& playerid) {
    const auto found = findIn(friends_, playerid);
    if (found == friends_.end()) {
        return;
    }
    found->sendgift = 1;
    // The friends tab re-sorts: a friend given energy moves behind those not yet given any.
    EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabFriends});
}

void FriendDataPool::receiveGiftFrom(const std::string& playerid) {
    const auto found = findIn(friends_, playerid);
    if (found == friends_.end()) {
        return;
    }
    // Marked before the events, so a redraw that reads the friend records already sees the gift.
    found->recvgift = 1;
    EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabGifts});
    notifyInc(eNotifyType::NT_Tili);
}

// Clears the gift mark of each listed friend and counts it down; the step publishes the red points
// each time. Ids that are no longer friends are skipped there.
void FriendDataPool::getGiftJingli(const std::vector<std::string>& playerids) {
    for (const std::string& playerid : playerids) {
        const auto found = findIn(friends_, playerid);
        if (found == friends_.end()) {
            continue;
        }
        found->recvgift = 0;
        notifyDec(eNotifyType::NT_Tili);
    }
    // Counts the ids passed in, not the friends found: three ids with one of them no longer a
    // friend still take 3 from giftsLeft_ and show 3 in the tip.
    const int collected = static_cast<int>(playerids.size());
    giftsLeft_ -= collected;
    GlobalFun::showErroTips("领取" + std::to_string(collected) + "点精力");
    EventManager::sendEvent(evt::REFRESH_TABLEVIEW{kTabGifts});
}

HG_REGISTER_POOL("FriendDataPool", [] { FriendDataPool::get().clear(); });

FriendQuery::List* FriendQuery::friendList() {
    // Not null, because Friend is one of the kinds getFriendList has a list for.
    return FriendDataPool::get().getFriendList(FriendType::Friend);
}

std::string FriendQuery::offlineTime(std::int64_t offlinetime) {
    return FriendDataPool::getOfflineTime(offlinetime);
}

bool FriendQuery::isInBlacklist(const std::string& playerid) {
    return FriendDataPool::get().isInBlacklist(playerid);
}

bool FriendQuery::suggistCdTimeOut() {
    return FriendDataPool::get().suggistCdTimeOut();
}
