/*
 * Keeps the festivals the server lists and tells the windows what changed. A full list rebuilds
 * everything in setInfoData; later a single activity's state or a claim reply changes rows in
 * place, sorts them again and sends an event. The festival and page on show are the shared state
 * index_ and page_, both counted from 1, and current() and getCurPage turn them into pointers. The
 * red marks are worked out anew from the rows after each such change, and showRedPoint also
 * decides whether the top button shows.
 */
#include "app/ui/festivalActivity/FestivalActivityDataPool.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/FestivalPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/ActivityRequests.h"
#include "app/ui/festivalActivity/FestivalEvents.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/TopButtonEvents.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace festival {

// Goes by the activity's type and not by the list the row lies in, so a row on an ordinary page
// can be an exchange row too.
bool isExchangeRow(const Row& row) {
    return static_cast<std::int64_t>(row.item.avttype) == toInt(ActivityType::Exchange);
}

}  // namespace festival

namespace {

constexpr std::int64_t kTextNotStarted = 301;
constexpr std::uint8_t kFestivalFlag = 2;

bool festivalShows(const festival::Row& row, EncTabShowType state) {
    return row.item.avtlistitem.show == toInt(state);
}

// 0 claimable (or exchangeable for an exchange row), 1 not yet done, 2 the rest.
int festivalStateGroup(const festival::Row& row) {
    // An exchange row is judged by the Exchange state alone: in the GetEnc state it still falls
    // into group 2, where a task row would be in group 0.
    if (festival::isExchangeRow(row)) {
        return festivalShows(row, EncTabShowType::Exchange) ? 0 : 2;
    }
    if (festivalShows(row, EncTabShowType::GetEnc)) {
        return 0;
    }
    return festivalShows(row, EncTabShowType::Jump) ? 1 : 2;
}

bool anyClaimable(const festival::RowList& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const festival::Row& row) { return festivalShows(row, EncTabShowType::GetEnc); });
}

}  // namespace

FestivalActivityDataPool& FestivalActivityDataPool::get() {
    static FestivalActivityDataPool instance;
    return instance;
}

void FestivalActivityDataPool::sendGetFestivalDataListEvent() const {
    SendGamePacket(pkt::CS_FestivalDataList{}, awaits<pkt::SC_FestivalDataList>);
}

std::string FestivalActivityDataPool::dateText(std::int64_t time) {
    // Month, day and hour only, for example "3月5日14时"; minutes are dropped.
    const GlobalFun::TimeData when = GlobalFun::getTimeData(time);
    return std::to_string(when.Month) + "月" + std::to_string(when.Day) + "日" + std::to_string(when.Hour) +
           "时";
}

bool FestivalActivityDataPool::activityIsOpen(std::int64_t start, std::int64_t end) {
    const std::int64_t now = GlobalFun::getServerTime();
    // Both ends count as open, so a festival still runs in the very second of its end time.
    return start <= now && now <= end;
}

// Compares by state group, then the order of the server's group, then the row number, then the
// activity id. A claimable row with order 9 thus comes before an undone one with order 1. Equal
// rows must give false both ways, as std::stable_sort requires.
bool FestivalActivityDataPool::sortEvent(const festival::Row& a, const festival::Row& b) {
    const int ga = festivalStateGroup(a);
    const int gb = festivalStateGroup(b);
    if (ga != gb) {
        return ga < gb;
    }
    if (a.order != b.order) {
        return a.order < b.order;
    }
    if (a.item.avtlistitem.no != b.item.avtlistitem.no) {
        return a.item.avtlistitem.no < b.item.avtlistitem.no;
    }
    return a.item.id < b.item.id;
}

void FestivalActivityDataPool::sortRows(festival::RowList& rows) {
    // Rows equal in all four keys stay in the order the server sent them.
    std::stable_sort(rows.begin(), rows.end(), sortEvent);
}

void FestivalActivityDataPool::resetListInfo(const std::vector<pkt::FestivalOneAvt>& groups,
                                             festival::RowList& exchangeList,
                                             std::array<festival::RowList, festival::kPages>& pageTable) {
    exchangeList.clear();
    for (auto& page : pageTable) {
        page.clear();
    }
    for (const pkt::FestivalOneAvt& group : groups) {
        // Tab 1 is the exchange list and tabs 2 to 5 are the four pages, so tab 4 goes to
        // pageTable[2]. Other numbers are skipped here, because they would index outside the
        // array.
        if (group.tabno < 1 || group.tabno > festival::kPages + 1) {
            continue;
        }
        festival::RowList& target = group.tabno == 1 ? exchangeList : pageTable[group.tabno - 2U];
        for (const pkt::FestivalListItem& item : group.onelistitem) {
            // The groups are flattened into one list, so each row carries its group's order along
            // for sortEvent.
            target.push_back({item, group.order});
        }
    }
    sortRows(exchangeList);
    for (auto& page : pageTable) {
        sortRows(page);
    }
}

void FestivalActivityDataPool::setInfoData(const pkt::SC_FestivalDataList& message) {
    festivals_.clear();
    listed_ = true;
    std::optional<int> chosen;
    for (const pkt::FestivalItem& info : message.festivallist) {
        festival::Festival one{info, {}, {}};
        resetListInfo(info.listitem, one.exchangeList, one.pageTable);
        festivals_.push_back(std::move(one));
        // The first festival running now is chosen. The size is read after the push, which makes
        // it the festival's number from 1: if the first is over and the second runs, `chosen`
        // becomes 2.
        if (!chosen && activityIsOpen(info.starttime, info.endtime)) {
            chosen = static_cast<int>(festivals_.size());
        }
    }
    // Falls back to 1 when none runs. With an empty list that number points at nothing, and
    // current() answers with a null pointer.
    index_ = chosen.value_or(1);
    page_ = 1;
    // The wish to open serves one reply only. It is cleared even when the list is empty, so a
    // later refresh does not open the window unasked.
    if (isOpen) {
        isOpen = false;
        if (!festivals_.empty()) {
            openWindow(eUI::UI_FestivalActivityMain);
        }
    }
    showRedPoint();
}

// Gives null when index_ is outside the list, as with no festivals. The pointer goes into
// festivals_, so it must not be kept across setInfoData or reset.
festival::Festival* FestivalActivityDataPool::current() {
    return index_ >= 1 && index_ <= static_cast<int>(festivals_.size())
               ? &festivals_[static_cast<std::size_t>(index_) - 1]
               : nullptr;
}

const festival::Festival* FestivalActivityDataPool::getCurInfo() const {
    // The cast only saves a second copy of the range check: current() changes nothing, and the
    // result is handed out as const.
    return const_cast<FestivalActivityDataPool*>(this)->current();
}

const festival::RowList* FestivalActivityDataPool::getCurPage() const {
    const festival::Festival* shown = getCurInfo();
    return shown != nullptr && page_ >= 1 && page_ <= festival::kPages
               ? &shown->pageTable[static_cast<std::size_t>(page_) - 1]
               : nullptr;
}

void FestivalActivityDataPool::setPage(int page) {
    // A page out of range is pulled to the nearest one, 0 to 1 and 9 to 4, so getCurPage can use
    // it as it stands.
    page_ = std::clamp(page, 1, festival::kPages);
    updateRedState();
}

void FestivalActivityDataPool::leftEvent() {
    if (index_ <= 1) {
        return;
    }
    --index_;
    // Another festival starts on its first page. The marks are sent after the base update, because
    // updateRedState sends them for the festival index_ now names.
    page_ = 1;
    EventManager::sendEvent(EVT::FESTIVALACTIVITY_UPDATEBASE);
    updateRedState();
}

void FestivalActivityDataPool::rightEvent() {
    if (index_ >= static_cast<int>(festivals_.size())) {
        return;
    }
    // index_ counts from 1 and the vector from 0, so index_ itself is the position of the next
    // festival: with 1 shown, festivals_[1] is the second. The check above keeps this inside the
    // list.
    const pkt::FestivalItem& next = festivals_[static_cast<std::size_t>(index_)].info;
    // Only the start is checked, so a festival that has ended can still be looked at, while one
    // not yet begun gives a tip with its start date.
    if (GlobalFun::getServerTime() < static_cast<std::int64_t>(next.starttime)) {
        GlobalFun::showTips(kTextNotStarted, {dateText(next.starttime)});
        return;
    }
    ++index_;
    page_ = 1;
    EventManager::sendEvent(EVT::FESTIVALACTIVITY_UPDATEBASE);
    updateRedState();
}

void FestivalActivityDataPool::resultGetEvent(const pkt::SC_ActivityGetEncRet& reply) {
    festival::Festival* shown = current();
    if (shown == nullptr) {
        engine::log::info("festival: a claim reply for activity {} with no festival shown", reply.avtid);
        return;
    }
    const auto matches = [&](const festival::Row& row) {
        return row.item.id == reply.avtid && row.item.avtlistitem.no == reply.no;
    };
    // A match in the exchange list decides the target; otherwise the page chosen now is taken. The
    // same answer picks which of the two events is sent at the end.
    const bool inExchange = std::any_of(shown->exchangeList.begin(), shown->exchangeList.end(), matches);
    festival::RowList& target =
        inExchange ? shown->exchangeList
                   : shown->pageTable[static_cast<std::size_t>(std::clamp(page_, 1, festival::kPages)) - 1];
    for (festival::Row& row : target) {
        if (!matches(row)) {
            continue;
        }
        pkt::ActivityListItem& state = row.item.avtlistitem;
        if (!festival::isExchangeRow(row)) {
            // A row of this type is not marked as claimed here. Its new state is requested from
            // the server and comes back through applyOne into updateOneInfo.
            if (static_cast<std::int64_t>(row.item.avttype) == toInt(ActivityType::DanChong)) {
                ActivityRequests::sendGetActivityEvent(reply.avtid, kFestivalFlag);
            } else {
                state.show = toInt(EncTabShowType::Already);
            }
            continue;
        }
        const auto used = static_cast<std::uint32_t>(std::max(0, reply.num));
        // An encno of -1 uses up all that is left. Otherwise the count is taken off and stops at
        // 0: 5 left and 2 taken gives 3, while 2 left and 3 taken gives 0 where a plain unsigned
        // subtraction would wrap round.
        state.left = reply.encno == -1 ? 0 : (state.left > used ? state.left - used : 0);
        // A limit of 1 closes the row after any claim, whatever is left; other rows close when
        // nothing is left. The sort below then moves a closed row into the last group.
        if (state.limit == 1 || state.left == 0) {
            state.show = toInt(EncTabShowType::Already);
        }
    }
    // Sorted before the event goes out, so a listener that reads the list finds it in its new
    // order.
    sortRows(target);
    if (inExchange) {
        EventManager::sendEvent(evt::FESTIVALACTIVITY_UPDATEEXCHANGECELL{reply});
    } else {
        EventManager::sendEvent(evt::FESTIVALACTIVITY_UPDATECELL{reply});
    }
    showRedPoint();
}

// Looks through every festival and not only the one shown. A row is matched by activity id and
// number together, since one activity can have several rows. The state is replaced whole, and the
// group's order stays as it was.
void FestivalActivityDataPool::setOneInfo(std::uint32_t activityId, const pkt::ActivityListItem& state) {
    for (festival::Festival& one : festivals_) {
        const auto apply = [&](festival::RowList& rows) {
            for (festival::Row& row : rows) {
                if (row.item.id == activityId && row.item.avtlistitem.no == state.no) {
                    row.item.avtlistitem = state;
                }
            }
            sortRows(rows);
        };
        apply(one.exchangeList);
        for (auto& page : one.pageTable) {
            apply(page);
        }
    }
}

void FestivalActivityDataPool::updateOneInfo(const pkt::SC_ActivityDataOne& message) {
    if (festivals_.empty()) {
        return;
    }
    for (const pkt::ActivityListItem& state : message.activity.listitem) {
        setOneInfo(message.activity.id, state);
    }
    // One event is sent after all the states are in, so the page is not redrawn for each of them.
    EventManager::sendEvent(EVT::FESTIVALACTIVITY_UPDATEPAGE);
    showRedPoint();
}

bool FestivalActivityDataPool::exchangeAffordable(const festival::Row& row) {
    if (!festivalShows(row, EncTabShowType::Exchange)) {
        return false;
    }
    const auto& reward = row.item.avtlistitem.reward;
    // The first `exchange` entries of the reward list are the costs and the rest are the gains:
    // with exchange 2 and three entries, entries 0 and 1 are paid. The smaller of the two numbers
    // keeps the loop inside the list.
    const std::size_t costs = std::min<std::size_t>(row.item.avtlistitem.exchange, reward.size());
    // Without this check a row with no costs would pass the loop untested and count as affordable.
    if (costs == 0) {
        return false;
    }
    for (std::size_t i = 0; i < costs; ++i) {
        const auto [id, showType] =
            GlobalFun::rewardType2ItemShowType(reward[i].defineid, reward[i].RewardType);
        // A reward type with no matching show type counts as none held, so a cost of 1 or more of
        // it cannot be met.
        const double held = showType ? GlobalFun::getGoodsCount(*showType, id) : 0;
        if (held < static_cast<double>(reward[i].count)) {
            return false;
        }
    }
    return true;
}

// Returns whether anything in any festival deserves a mark, and on the way sends the marks of the
// festival shown. The loops therefore do not stop at the first hit: the remaining pages still need
// their events, including those that switch a mark off.
bool FestivalActivityDataPool::updateRedState() {
    bool red = false;
    for (std::size_t f = 0; f < festivals_.size(); ++f) {
        const festival::Festival& one = festivals_[f];
        const bool shown = static_cast<int>(f) + 1 == index_;
        const bool affordable =
            std::any_of(one.exchangeList.begin(), one.exchangeList.end(), exchangeAffordable);
        if (shown && !one.exchangeList.empty()) {
            EventManager::sendEvent(evt::FESTIVALACTIVITY_UPDATEEXRED{affordable});
        }
        red = red || affordable;
        for (int page = 1; page <= festival::kPages; ++page) {
            const bool pageRed = anyClaimable(one.pageTable[static_cast<std::size_t>(page) - 1]);
            if (shown) {
                EventManager::sendEvent(evt::FESTIVALACTIVITY_UPDATERED{page, pageRed});
            }
            red = red || pageRed;
        }
    }
    return red;
}

bool FestivalActivityDataPool::checkLeftRed() const {
    // Covers only the festivals left of the one shown: with index_ 3 it looks at positions 0 and
    // 1, and with index_ 1 at none.
    for (int f = 0; f + 1 < index_ && f < static_cast<int>(festivals_.size()); ++f) {
        const festival::Festival& one = festivals_[static_cast<std::size_t>(f)];
        if (anyClaimable(one.exchangeList) ||
            std::any_of(one.pageTable.begin(), one.pageTable.end(),
                        [](const auto& rows) { return anyClaimable(rows); })) {
            return true;
        }
    }
    return false;
}

void FestivalActivityDataPool::showRedPoint() {
    // With no festivals the top button is hidden and the main window is told to close; the red
    // mark is worked out only while there is something to show.
    const bool visible = !festivals_.empty();
    if (visible) {
        RedPoint::sendRedPoint(updateRedState(), eUI::UI_FestivalActivityMain);
    }
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{festival::kTopButton, visible});
    if (!visible) {
        EventManager::sendEvent(EVT::FESTIVALACTIVITY_CLOSEMAINUI);
    }
}

// Assigns a fresh object, so every field goes back to its default, a field added later included.
// Pointers handed out by getCurInfo or getCurPage are no longer valid afterwards.
void FestivalActivityDataPool::reset() {
    *this = FestivalActivityDataPool();
}

namespace {

void onFestivalModuleLoad() {
    // Only the full list is registered here. Single updates and claim replies come in through
    // applyOne and applyClaim below.
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_FestivalDataList& message) {
        FestivalActivityDataPool::get().setInfoData(message);
    });
    EnterMainCall::replace("FestivalActivityDataPool.showRedPoint",
                           [] { FestivalActivityDataPool::get().showRedPoint(); });
    MainSceneExit::keepForReconnect("FestivalActivityDataPool",
                                    [] { FestivalActivityDataPool::get().reset(); });
}

HG_REGISTER_MODULE("app/ui/festivalActivity/FestivalActivityDataPool", onFestivalModuleLoad);

}  // namespace

HG_REGISTER_POOL("FestivalActivityDataPool", [] { FestivalActivityDataPool::get().reset(); });

namespace festival {

void requestList(bool open) {
    FestivalActivityDataPool& pool = FestivalActivityDataPool::get();
    pool.sendGetFestivalDataListEvent();
    // The flag is only ever raised here, so a plain refresh does not cancel an opening that still
    // waits for its reply.
    if (open) {
        pool.setOpen(true);
    }
}

void applyOne(const pkt::SC_ActivityDataOne& reply) {
    FestivalActivityDataPool::get().updateOneInfo(reply);
}

void applyClaim(const pkt::SC_ActivityGetEncRet& reply) {
    FestivalActivityDataPool::get().resultGetEvent(reply);
}

}  // namespace festival
