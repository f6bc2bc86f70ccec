/*
 * Server replies fill the store of common activities, and each stored activity whose id lies below
 * the client page kinds is mirrored by one entry in the activity list. Tips travel separately: a
 * change is written to the list entry, announced by an event and then summed up into the red
 * point. A tip reported while the list is empty waits among the pending ids until resetTip runs on
 * entering the main scene. Claim replies edit the stored rows in place, and events tell the
 * listeners what to refresh. Both containers are plain vectors, so pointers handed out by the
 * lookups last only until the next change.
 */
#include "app/ui/activity/ActivityDataPool.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityHelpers.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/common/CommonServices.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

using Row = pkt::ActivityListItem;

using ActivityHelpers::inState;
using ActivityHelpers::isKind;

}  // namespace

// The style picks the branch resultGetEvent takes when a claim succeeds, so a kind added to the
// reward rows also gets their claim handling.
int ActivityDataPool::rowStyleOf(std::int64_t avttype) {
    using T = ActivityType;
    static constexpr std::array kRewardRows{
        T::Login,         T::DanChong,       T::LeiChong,      T::DuoBao,
        T::Arena,         T::MainDup,        T::EliteDup,      T::WeiJiaoPanJun,
        T::JiShaPanJun,   T::XDTMScore,      T::HSDBScore,     T::GroupBuyJF,
        T::ConsumeUnbind, T::ZhaoJiangJiPin, T::GroupBuyTimes, T::FactionRedPacket,
        T::AllTimeCharge, T::OneDayCharge};
    for (const T kind : kRewardRows) {
        if (isKind(avttype, kind)) {
            return 1;
        }
    }
    if (isKind(avttype, T::Exchange)) {
        return 2;
    }
    if (isKind(avttype, T::ContinueChong)) {
        return 3;
    }
    // With style 0 a claim reply leaves the rows as they are, apart from the first-charge kind,
    // which resultGetEvent handles before it asks for the style.
    return 0;
}

namespace {

// The rank of a row state in an order; states outside it share the last rank.
template <std::size_t N>
int stateRank(const Row& row, const std::array<EncTabShowType, N>& order) {
    // The rank is the position in the order: with {GetEnc, Jump}, a GetEnc row ranks 0, a Jump row
    // 1 and a row in another state 2.
    for (std::size_t i = 0; i < N; ++i) {
        if (inState(row, order[i])) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(N);
}

}  // namespace

int ActivitySortType(std::int64_t kind) {
    using T = ActivityType;
    // Client pages first, in the order the centre has always shown them; the common kinds after them.
    static constexpr std::array kOrder{T::ZRKFirstCharge,   T::Daily,         T::AdvancedSign,
                                       T::MonthCard,        T::VipGift,       T::Welfare,
                                       T::NewbiesWelfare,   T::KaiFuJJ,       T::TimeGift,
                                       T::Mammon,           T::TeQuanTouZi,   T::Promotion,
                                       T::MaLaSong,         T::QFChargeRank,  T::ContinueChong,
                                       T::LeiChong,         T::DanChong,      T::OneDayCharge,
                                       T::AllTimeCharge,    T::Login,         T::ConsumeUnbind,
                                       T::Exchange,         T::DuoBao,        T::ZhaoJiangJiPin,
                                       T::ShenJiangZhaoMu,  T::GroupBuyJF,    T::GroupBuyTimes,
                                       T::FactionRedPacket, T::Arena,         T::MainDup,
                                       T::EliteDup,         T::WeiJiaoPanJun, T::JiShaPanJun,
                                       T::XDTMScore,        T::HSDBScore,     T::MonsterTreasure,
                                       T::OpenServerLv,     T::StoreZheKou,   T::ShenJiang,
                                       T::TianQi,           T::SJZD,          T::SJZDFanBei,
                                       T::DupFanBei,        T::ArenaFanBei,   T::ExpAdd};
    // Ranks start at 1, so ZRKFirstCharge gives 1 and Daily 2. Kinds missing from the table share
    // the largest int, and sortEvent then leaves them in their existing order.
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        if (toInt(kOrder[i]) == kind) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::numeric_limits<int>::max();
}

ActivityDataPool& ActivityDataPool::get() {
    static ActivityDataPool instance;
    return instance;
}

// Ids stay unique in the list because a repeated id is ignored: the first entry keeps its kind,
// tip and new mark. To change the kind or mark of a listed activity, delete the entry first. A new
// entry starts without a tip.
void ActivityDataPool::addActivityToList(std::int64_t id, std::int64_t kind, int newMark) {
    if (findEntry(id) != nullptr) {
        return;
    }
    list_.push_back(ActivityListEntry{id, kind, false, newMark});
}

void ActivityDataPool::delActivityToList(std::int64_t id) {
    std::erase_if(list_, [id](const ActivityListEntry& entry) { return entry.id == id; });
}

void ActivityDataPool::clearActivityList() {
    list_.clear();
}

bool ActivityDataPool::checkActByType(std::int64_t kind) const {
    return std::any_of(list_.begin(), list_.end(),
                       [kind](const ActivityListEntry& entry) { return entry.actType == kind; });
}

void ActivityDataPool::sortEvent() {
    if (list_.size() <= 1) {
        return;
    }
    // Tipped entries come first, then higher new marks, then the kind's rank. An untipped Daily
    // entry (rank 2) thus stands behind a tipped Login entry despite its better rank. The stable
    // sort keeps full ties in insertion order.
    std::stable_sort(list_.begin(), list_.end(), [](const ActivityListEntry& a, const ActivityListEntry& b) {
        if (a.tip != b.tip) {
            return a.tip;
        }
        if (a.newMark != b.newMark) {
            return a.newMark > b.newMark;
        }
        return ActivitySortType(a.actType) < ActivitySortType(b.actType);
    });
}

void ActivityDataPool::touchNew(std::int64_t id) {
    for (ActivityListEntry& entry : list_) {
        if (entry.id == id) {
            entry.newMark = 0;
        }
    }
}

// Only a mark of exactly 1 counts as new, while sortEvent compares the raw values: a mark of 2
// would sort ahead of 1 and still give false here.
bool ActivityDataPool::getNew(std::int64_t id) const {
    const ActivityListEntry* entry = findEntry(id);
    return entry != nullptr && entry->newMark == 1;
}

// The pointer leads into list_, so adding, deleting or sorting entries can invalidate it or leave
// it on another entry. Use it at once.
const ActivityListEntry* ActivityDataPool::findEntry(std::int64_t id) const {
    for (const ActivityListEntry& entry : list_) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// An id that is not listed changes no entry and sends no ACTIVITY_SHOWTIP; the tip is not
// remembered here, which is what updateTipList is for. The red point is worked out again in either
// case.
void ActivityDataPool::updateTipInfo(std::int64_t id, bool on) {
    for (ActivityListEntry& entry : list_) {
        if (entry.id == id) {
            entry.tip = on;
            EventManager::sendEvent(evt::ACTIVITY_SHOWTIP{id, on});
            // Ids are unique in the list, so the first match is the only one.
            break;
        }
    }
    showRedPoint();
}

void ActivityDataPool::updateTipList(std::int64_t id) {
    // The id is remembered even when the list is filled, so a list rebuilt later gets the tip back
    // through resetTip.
    pendingTips_.push_back(id);
    if (!list_.empty()) {
        updateTipInfo(id, true);
    }
}

// This only switches tips on, and it announces the result through the red point alone, without
// ACTIVITY_SHOWTIP for the entries. The pending ids stay until clearActivationList or reset
// empties them.
void ActivityDataPool::resetTip() {
    for (ActivityListEntry& entry : list_) {
        if (std::find(pendingTips_.begin(), pendingTips_.end(), entry.id) != pendingTips_.end()) {
            entry.tip = true;
        }
    }
    showRedPoint();
}

void ActivityDataPool::clearActivationList() {
    pendingTips_.clear();
}

void ActivityDataPool::checkCommonActTip(std::int64_t id) {
    const pkt::ActivityOneItem* activity = getCommonAct(id);
    if (activity == nullptr) {
        return;
    }
    const bool login = isKind(activity->avttype, ActivityType::Login);
    // A claimable row tips every kind; a row in the Exchange state tips only the sign-in kind, so
    // a shop-like activity does not glow merely because something can be bought.
    const bool tip =
        std::any_of(activity->listitem.begin(), activity->listitem.end(), [login](const Row& row) {
            return inState(row, EncTabShowType::GetEnc) || (login && inState(row, EncTabShowType::Exchange));
        });
    updateTipInfo(id, tip);
}

void ActivityDataPool::checkCommenActTip() {
    // Ids first: updateTipInfo walks the list.
    std::vector<std::int64_t> ids;
    for (const ActivityListEntry& entry : list_) {
        // Client pages are listed too but have no stored activity, so their tips are left as they
        // were reported.
        if (getCommonAct(entry.id) != nullptr) {
            ids.push_back(entry.id);
        }
    }
    for (const std::int64_t id : ids) {
        checkCommonActTip(id);
    }
}

// Adding or deleting entries sends nothing by itself. The activity button and top button 16 follow
// such a change only when this runs next, which every tip update brings about.
void ActivityDataPool::showRedPoint() const {
    const bool tipped =
        std::any_of(list_.begin(), list_.end(), [](const ActivityListEntry& e) { return e.tip; });
    if (tipped) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_ActivityMain});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_ActivityMain});
    }
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{16, checkActByType(toInt(ActivityType::ZRKFirstCharge))});
}

void ActivityDataPool::updateCommonActList(const pkt::SC_ActivityDataList& reply) {
    // The old entries must go while store_ still holds their ids, and before the new ones are
    // registered: addActivityToList skips a listed id, so a surviving entry would keep its old
    // kind and mark. The recreated entries carry no tip until one is applied again.
    for (const pkt::ActivityOneItem& held : store_) {
        delActivityToList(held.id);
    }
    store_ = reply.activitylist;
    for (pkt::ActivityOneItem& activity : store_) {
        sortRows(activity.avttype, activity.listitem);
    }
    registCommonActList();
}

// It can run again over a list that already holds some of the activities, since addActivityToList
// ignores those.
void ActivityDataPool::registCommonActList() {
    for (const pkt::ActivityOneItem& activity : store_) {
        if (activity.id >= kFirstActivityKind) {
            // Its id would meet a client page's kind in the list.
            engine::log::error(
                "activity {} ({}): the id is in the range of the client's page kinds; not listed",
                activity.id, activity.name);
            continue;
        }
        addActivityToList(activity.id, activity.avttype, activity.newicon);
    }
}

// Returns true when the activity was already held. In that case only its rows are replaced; the
// kind, name and other fields keep their stored values, and its list entry is not touched.
bool ActivityDataPool::updateCommonAct(const pkt::SC_ActivityDataOne& reply) {
    if (pkt::ActivityOneItem* held = findCommonAct(reply.activity.id)) {
        held->listitem = reply.activity.listitem;
        sortRows(held->avttype, held->listitem);
        return true;
    }
    // Growing the store may move its elements, so pointers taken earlier from getCommonAct or its
    // siblings are void after this.
    store_.push_back(reply.activity);
    pkt::ActivityOneItem& added = store_.back();
    sortRows(added.avttype, added.listitem);
    if (added.id >= kFirstActivityKind) {
        engine::log::error("activity {} ({}): the id is in the range of the client's page kinds; not listed",
                           added.id, added.name);
    } else {
        addActivityToList(added.id, added.avttype);
    }
    return false;
}

void ActivityDataPool::updateOneComActData(const pkt::SC_ActivityOneItem& reply) {
    pkt::ActivityOneItem* activity = findCommonAct(reply.id);
    if (activity == nullptr) {
        return;
    }
    for (Row& row : activity->listitem) {
        if (row.no == reply.item.no) {
            // The new state is stored before the test below, so it is the incoming state, not the
            // previous one, that decides whether param and discount are taken over.
            row.show = reply.item.show;
            if (inState(row, EncTabShowType::Exchange)) {
                row.param = reply.item.param;
                row.discount = reply.item.discount;
            }
        }
    }
    // The changed state can move the row to another rank, so the order is restored before
    // listeners are told to redraw.
    sortRows(activity->avttype, activity->listitem);
    EventManager::sendEvent(evt::ACTIVITY_UPDATEONEINFO{reply.id});
}

void ActivityDataPool::resultGetEvent(const pkt::SC_ActivityGetEncRet& reply) {
    pkt::ActivityOneItem* activity = findCommonAct(reply.avtid);
    if (activity == nullptr) {
        return;
    }
    // The first-charge kind has no row style, so its claim is settled here: only its first row can
    // be marked, and no event is sent.
    if (isKind(activity->avttype, ActivityType::ZRKFirstCharge)) {
        if (!activity->listitem.empty() && activity->listitem.front().no == reply.no) {
            activity->listitem.front().show = toInt(EncTabShowType::Already);
        }
        return;
    }
    const int style = rowStyleOf(activity->avttype);
    bool fetchAgain = false;
    for (Row& row : activity->listitem) {
        if (row.no != reply.no) {
            continue;
        }
        switch (style) {
            case 1:
                // A made-up sign-in day counts as signed: its progress is full, as the claimed mark says.
                if (isKind(activity->avttype, ActivityType::Login) && reply.encno != -1 &&
                    row.show == toInt(EncTabShowType::Exchange)) {
                    row.left = row.total;
                }
                // This has to follow the test above, which still needs the state the row had
                // before the claim.
                row.show = toInt(EncTabShowType::Already);
                fetchAgain = fetchAgain || isKind(activity->avttype, ActivityType::DanChong) ||
                             isKind(activity->avttype, ActivityType::FactionRedPacket);
                break;
            case 2: {
                // A count the row no longer holds ends it rather than wrapping round.
                const std::int64_t left = reply.encno == -1 ? 0 : std::int64_t{row.left} - reply.num;
                row.left = static_cast<std::uint32_t>(std::max<std::int64_t>(left, 0));
                // A row with limit 1 closes after one purchase even if a count remains.
                if (row.limit == 1 || row.left == 0) {
                    row.show = toInt(EncTabShowType::Already);
                }
                break;
            }
            case 3:
                row.show = toInt(EncTabShowType::Already);
                fetchAgain = true;
                break;
            default:
                break;
        }
    }
    // The id is copied before the events go out, so nothing after them reads through activity,
    // which a handler that alters the store would leave dangling.
    const std::uint32_t id = activity->id;
    if (isKind(activity->avttype, ActivityType::Login)) {
        // The claimed row has dropped from the front rank to that of Already, so the sign-in rows
        // are put in order again before the update is announced.
        std::stable_sort(activity->listitem.begin(), activity->listitem.end(), commonActSort);
        if (fetchAgain) {
            EventManager::sendEvent(evt::ACTIVITY_SETUPDATE{id});
        }
        EventManager::sendEvent(evt::ACTIVITY_UPDATEONEINFO{id});
        return;
    }
    if (fetchAgain) {
        EventManager::sendEvent(evt::ACTIVITY_SETUPDATE{id});
    }
}

// The result points into the store: replacing, extending or clearing it ends the pointer's life,
// and null means the activity is not held.
const pkt::ActivityOneItem* ActivityDataPool::getCommonAct(std::int64_t id) const {
    for (const pkt::ActivityOneItem& activity : store_) {
        if (activity.id == id) {
            return &activity;
        }
    }
    return nullptr;
}

pkt::ActivityOneItem* ActivityDataPool::findCommonAct(std::int64_t id) {
    // Casting const away is sound because this method is non-const, so the element it reaches is
    // not a const object.
    return const_cast<pkt::ActivityOneItem*>(std::as_const(*this).getCommonAct(id));
}

std::optional<std::uint32_t> ActivityDataPool::getCommonActType(std::int64_t id) const {
    const pkt::ActivityOneItem* activity = getCommonAct(id);
    return activity != nullptr ? std::optional(activity->avttype) : std::nullopt;
}

const std::vector<pkt::ActivityListItem>* ActivityDataPool::getCommonActItemList(std::int64_t id) const {
    const pkt::ActivityOneItem* activity = getCommonAct(id);
    return activity != nullptr ? &activity->listitem : nullptr;
}

std::string ActivityDataPool::getCommonActStr(std::int64_t id) const {
    const pkt::ActivityOneItem* activity = getCommonAct(id);
    return activity != nullptr ? gamedata::getText(activity->liststrid) : std::string();
}

std::optional<std::uint32_t> ActivityDataPool::getCommonActJump(std::int64_t id) const {
    const pkt::ActivityOneItem* activity = getCommonAct(id);
    return activity != nullptr ? std::optional(activity->jump) : std::nullopt;
}

// The row is found by its number, not its position, since sorting moves rows. For the same reason
// a kept pointer may show a different row after the next sort.
const pkt::ActivityListItem* ActivityDataPool::getCommonActItem(std::int64_t id, std::uint32_t no) const {
    const pkt::ActivityOneItem* activity = getCommonAct(id);
    if (activity == nullptr) {
        return nullptr;
    }
    for (const Row& row : activity->listitem) {
        if (row.no == no) {
            return &row;
        }
    }
    return nullptr;
}

// This asks the store, whereas checkActByType asks the list, so an activity held but not listed
// counts here and not there.
bool ActivityDataPool::inActivity(ActivityType kind) const {
    return std::any_of(store_.begin(), store_.end(), [kind](const pkt::ActivityOneItem& activity) {
        return isKind(activity.avttype, kind);
    });
}

// Only the store is emptied; list entries and pending tips stay.
void ActivityDataPool::clearCommonActList() {
    store_.clear();
}

bool ActivityDataPool::commonActSort(const Row& a, const Row& b) {
    using S = EncTabShowType;
    static constexpr std::array kOrder{S::GetEnc, S::Exchange, S::Jump, S::Already};
    const int ra = stateRank(a, kOrder);
    const int rb = stateRank(b, kOrder);
    if (ra != rb) {
        return ra < rb;
    }
    // Row numbers break ties within a rank: claimable row 9 precedes claimable row 2 never, but
    // precedes claimed row 2.
    return a.no < b.no;
}

bool ActivityDataPool::commonSort(const Row& a, const Row& b) {
    using S = EncTabShowType;
    static constexpr std::array kOrder{S::GetEnc, S::Jump};
    const int ra = stateRank(a, kOrder);
    const int rb = stateRank(b, kOrder);
    if (ra != rb) {
        return ra < rb;
    }
    // Among the rest, used-up exchange rows go last: a live exchange row comes before a used-up one whatever
    // their numbers, and one key keeps the order consistent where the numbers of other rows interleave.
    if (ra == static_cast<int>(kOrder.size())) {
        // With exchange rows 3 (none left) and 7 (4 left), row 7 comes first despite its number.
        // Rows of other states count as not used up, so they also precede row 3.
        const bool usedUpA = inState(a, S::Exchange) && a.left == 0;
        const bool usedUpB = inState(b, S::Exchange) && b.left == 0;
        if (usedUpA != usedUpB) {
            return usedUpB;
        }
    }
    return a.no < b.no;
}

void ActivityDataPool::sortRows(std::uint32_t kind, std::vector<pkt::ActivityListItem>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     isKind(kind, ActivityType::Login) ? commonActSort : commonSort);
}

void ActivityDataPool::setExchangeInfo(std::int64_t activityId, std::uint32_t no, std::uint32_t rewardIndex,
                                       std::int64_t unitPrice) {
    exchange_ = Exchange{activityId, no, rewardIndex, unitPrice};
}

ActivityExchangeQuote ActivityDataPool::getPrice(std::int64_t count) const {
    // Three units at a unit price of 20 give one total of 60. Before setExchangeInfo has run the
    // price is 0, and so is the total.
    return ActivityExchangeQuote{count, {count * exchange_.unitPrice}};
}

// Sends the purchase last stored by setExchangeInfo, so that call must come first. The count is
// narrowed to 32 bits and has to fit them.
void ActivityDataPool::exchangeEvent(std::int64_t count) const {
    ActivityMsg::sendGetRewardEvent(static_cast<std::uint32_t>(exchange_.activityId), exchange_.no,
                                    exchange_.rewardIndex, static_cast<std::int32_t>(count));
}

// Clears the data silently: no event is sent, so the red point shows its last state until
// showRedPoint runs again.
void ActivityDataPool::reset() {
    list_.clear();
    pendingTips_.clear();
    store_.clear();
    exchange_ = Exchange{};
}

HG_REGISTER_POOL("ActivityDataPool", [] { ActivityDataPool::get().reset(); });

namespace {

void loadPool() {
    // Main city receives a fresh copy of ids and kinds in the list's current order; tips and new
    // marks are not part of it, and later list changes do not reach a copy already taken.
    MainCity::ports().activityList = [] {
        std::vector<MainCity::ActivityItem> items;
        for (const ActivityListEntry& entry : ActivityDataPool::get().getActivityList()) {
            items.push_back({entry.id, entry.actType});
        }
        return items;
    };
    CommonServices::features().inActivity = [](ActivityType kind) {
        return ActivityDataPool::get().inActivity(kind);
    };
    // One handler each for the run, so a second load does not listen twice.
    static const EventHandler resetTip([](const EventArgs&) { ActivityDataPool::get().resetTip(); });
    static const EventHandler clearStore(
        [](const EventArgs&) { ActivityDataPool::get().clearCommonActList(); });
    EventManager::registEvent(EVT::ENTER_MAIN, resetTip);
    EventManager::registEvent(EVT::GOTO_LOGIN, clearStore);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityDataPool", loadPool);
