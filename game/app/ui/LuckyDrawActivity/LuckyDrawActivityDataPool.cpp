/*
 * Holds the lucky-draw events from the server and keeps their rows, red points and top button in
 * step with later replies. A full list replaces everything and picks the event to show; claim
 * replies and single-activity updates then change rows in place and sort them again. The shown
 * event and page are positions counted from 1, and the getters answer null when these fit nothing.
 * Each of these changes ends in `showRedPoint()`, which works out the marks anew and tells the
 * rest of the UI.
 */
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawEvents.h"
#include "app/ui/common/ActivityRequests.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/TopButtonEvents.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <limits>

namespace {

bool luckyRowShows(const festival::Row& row, EncTabShowType state) {
    return row.item.avtlistitem.show == toInt(state);
}

bool luckyRowIs(const festival::Row& row, ActivityType kind) {
    return static_cast<std::int64_t>(row.item.avttype) == toInt(kind);
}

// 0 claimable, 1 leads to the feature, 2 the rest (exchange offers included).
int luckyRowGroup(const festival::Row& row) {
    // Rows are compared by this number first, so claimable rows stand at the top of their page.
    if (luckyRowShows(row, EncTabShowType::GetEnc)) {
        return 0;
    }
    return luckyRowShows(row, EncTabShowType::Jump) ? 1 : 2;
}

// A stable sort, so rows that tie on all the keys do not change places when a page is sorted
// again.
void luckySort(festival::RowList& rows) {
    std::stable_sort(rows.begin(), rows.end(), LuckyDrawActivityDataPool::sortEvent);
}

}  // namespace

LuckyDrawActivityDataPool& LuckyDrawActivityDataPool::get() {
    static LuckyDrawActivityDataPool instance;
    return instance;
}

void LuckyDrawActivityDataPool::sendGetLuckyDrawDataListEvent(bool awaitReply) const {
    if (awaitReply) {
        SendGamePacket(pkt::CS_LuckyDrawDataList{}, awaits<pkt::SC_LuckyDrawDataList>);
    } else {
        SendGamePacket(pkt::CS_LuckyDrawDataList{});
    }
}

// Both ends count as open: with a span of 100 to 200, the event runs at 100 and at 200.
bool LuckyDrawActivityDataPool::activityIsOpen(std::int64_t start, std::int64_t end) {
    const std::int64_t now = GlobalFun::getServerTime();
    return start <= now && now <= end;
}

// Group, then order, then number. A claimable row of order 9 stands before a jump row of order 1;
// within one group the lower order wins.
bool LuckyDrawActivityDataPool::sortEvent(const festival::Row& a, const festival::Row& b) {
    const int ga = luckyRowGroup(a);
    const int gb = luckyRowGroup(b);
    if (ga != gb) {
        return ga < gb;
    }
    if (a.order != b.order) {
        return a.order < b.order;
    }
    return a.item.avtlistitem.no < b.item.avtlistitem.no;
}

void LuckyDrawActivityDataPool::resetListInfo(const std::vector<pkt::FestivalOneAvt>& groups,
                                              std::array<festival::RowList, luckydraw::kPages>& pageTable) {
    for (festival::RowList& page : pageTable) {
        page.clear();
    }
    for (const pkt::FestivalOneAvt& group : groups) {
        // Tab numbers start at 1. A 0 must be stopped here, as `tabno - 1U` would wrap round to a
        // huge index.
        if (group.tabno < 1 || group.tabno > luckydraw::kPages) {
            engine::log::info("lucky draw: a row group for tab {} is left out", group.tabno);
            continue;
        }
        for (const pkt::FestivalListItem& item : group.onelistitem) {
            // Several groups may share a tab, so each row carries its group's order for the sort
            // to use.
            pageTable[group.tabno - 1U].push_back({item, group.order});
        }
    }
    for (festival::RowList& page : pageTable) {
        luckySort(page);
    }
}

void LuckyDrawActivityDataPool::setInfoData(const pkt::SC_LuckyDrawDataList& list) {
    events_.clear();
    watch_.clear();
    if (!list.listicon.empty()) {
        std::optional<int> running;
        for (const pkt::LuckyDrawIcon& info : list.listicon) {
            luckydraw::Event one{info, {}};
            resetListInfo(info.listitem, one.pageTable);
            for (const pkt::LuckyDrawPage& page : info.listpage) {
                // Only pages that name a draw item are watched; `OnItemChange` ignores changes of
                // other items.
                if (page.luckyitem > 0) {
                    watch_.insert(page.luckyitem);
                }
            }
            events_.push_back(std::move(one));
            // The size is read after the push, so it is the event's position counted from 1. If
            // the first event is over and the second and third are running, 2 is kept.
            if (!running && activityIsOpen(info.starttime, info.endtime)) {
                running = static_cast<int>(events_.size());
            }
        }
        // With no event running, the first one is shown. Position and page are set before the
        // window is opened, so they already fit the new list.
        index_ = running.value_or(1);
        page_ = 1;
        // The wish to open holds for one list only; clearing it keeps a later background refresh
        // from opening the window again.
        if (isOpen) {
            isOpen = false;
            openWindow(eUI::UI_LuckyDrawActivityMain);
        }
    }
    // Also runs for an empty list, which hides the top button and asks the main window to close.
    showRedPoint();
}

// The pointer leads into `events_` and is good only until the next full list clears it.
luckydraw::Event* LuckyDrawActivityDataPool::current() {
    return index_ >= 1 && index_ <= static_cast<int>(events_.size())
               ? &events_[static_cast<std::size_t>(index_) - 1]
               : nullptr;
}

const luckydraw::Event* LuckyDrawActivityDataPool::getCurInfo() const {
    return const_cast<LuckyDrawActivityDataPool*>(this)->current();
}

const festival::RowList* LuckyDrawActivityDataPool::getCurPage() const {
    const luckydraw::Event* shown = getCurInfo();
    return shown != nullptr && page_ >= 1 && page_ <= luckydraw::kPages
               ? &shown->pageTable[static_cast<std::size_t>(page_) - 1]
               : nullptr;
}

const pkt::LuckyDrawPage* LuckyDrawActivityDataPool::getCurDrawPage() const {
    const luckydraw::Event* shown = getCurInfo();
    // Tested against the list's own length, because the server may send fewer draw pages than the
    // fixed number of row pages.
    return shown != nullptr && page_ >= 1 && page_ <= static_cast<int>(shown->info.listpage.size())
               ? &shown->info.listpage[static_cast<std::size_t>(page_) - 1]
               : nullptr;
}

void LuckyDrawActivityDataPool::setPage(int page) {
    page_ = std::clamp(page, 1, luckydraw::kPages);
    // Called for the tab events it sends; the returned answer is not needed here.
    updateRedState();
}

void LuckyDrawActivityDataPool::resultGetEvent(const pkt::SC_ActivityGetEncRet& reply) {
    luckydraw::Event* shown = current();
    if (shown != nullptr && page_ >= 1 && page_ <= luckydraw::kPages) {
        festival::RowList& page = shown->pageTable[static_cast<std::size_t>(page_) - 1];
        for (festival::Row& row : page) {
            // Activity id and row number must both match, since one activity can have several
            // rows.
            if (row.item.id != reply.avtid || row.item.avtlistitem.no != reply.no) {
                continue;
            }
            pkt::ActivityListItem& state = row.item.avtlistitem;
            if (!festival::isExchangeRow(row)) {
                // A `DanChong` row is not marked as claimed; its activity is asked for again
                // instead.
                if (luckyRowIs(row, ActivityType::DanChong)) {
                    ActivityRequests::sendGetActivityEvent(reply.avtid, luckydraw::kClaimFlag);
                } else {
                    state.show = toInt(EncTabShowType::Already);
                }
                continue;
            }
            // A claim may take the count below 0; every display holds it at 0 then, so 0 is kept.
            const std::int64_t left =
                reply.encno == -1 ? 0 : static_cast<std::int64_t>(state.left) - reply.num;
            // The count is worked out in 64 signed bits, so 3 left minus 5 claimed is -2 and is
            // kept as 0 instead of wrapping. An `encno` of -1 gives 0 whatever was left.
            state.left = static_cast<std::uint32_t>(
                std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::uint32_t>::max()));
            // A limit of 1 closes the offer after this claim even if the count is still above 0.
            if (state.limit == 1 || left <= 0) {
                state.show = toInt(EncTabShowType::Already);
            }
        }
        // Sorted after the loop, as moving rows during it could skip some; a row just claimed
        // drops to the last group.
        luckySort(page);
    } else {
        engine::log::info("lucky draw: a claim reply for activity {} with no event shown", reply.avtid);
    }
    EventManager::sendEvent(evt::LUCKYDRAWACTIVITY_UPDATECELL{reply});
    showRedPoint();
}

void LuckyDrawActivityDataPool::updateOneInfo(const pkt::SC_ActivityDataOne& reply) {
    if (events_.empty()) {
        return;
    }
    for (const pkt::ActivityListItem& state : reply.activity.listitem) {
        setOneInfo(reply.activity.id, state);
    }
    EventManager::sendEvent(EVT::LUCKYDRAWACTIVITY_UPDATEPAGE);
    showRedPoint();
}

// Every event and page is searched, not just the shown one. The row's state is replaced while its
// group order stays, so the sort still places it properly.
void LuckyDrawActivityDataPool::setOneInfo(std::uint32_t activityId, const pkt::ActivityListItem& state) {
    for (luckydraw::Event& event : events_) {
        for (festival::RowList& page : event.pageTable) {
            for (festival::Row& row : page) {
                if (row.item.id == activityId && row.item.avtlistitem.no == state.no) {
                    row.item.avtlistitem = state;
                }
            }
            luckySort(page);
        }
    }
}

void LuckyDrawActivityDataPool::OnItemChange(std::int64_t defineid) {
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    if (defineid >= 0 && watch_.contains(static_cast<std::uint32_t>(defineid))) {
        showRedPoint();
    }
}

// Goes through every tab without stopping at the first red one, because each tab of the shown
// event needs its own message. The answer covers all the events.
bool LuckyDrawActivityDataPool::updateRedState() {
    bool any = false;
    const luckydraw::Event* shown = getCurInfo();
    for (const luckydraw::Event& event : events_) {
        for (int tab = 1; tab <= luckydraw::kPages; ++tab) {
            const festival::RowList& rows = event.pageTable[static_cast<std::size_t>(tab) - 1];
            bool red = std::any_of(rows.begin(), rows.end(), [](const festival::Row& row) {
                return luckyRowShows(row, EncTabShowType::GetEnc);
            });
            // A tab without a claimable row is still red when the bag holds the item its draw page
            // uses.
            if (!red && tab <= static_cast<int>(event.info.listpage.size())) {
                const std::uint32_t item = event.info.listpage[static_cast<std::size_t>(tab) - 1].luckyitem;
                red = item > 0 && InventoryData::get().GetItemCount(ItemShowType::nomalcom, item) > 0;
            }
            any = any || red;
            // Comparing addresses works because `shown` points into the same list the loop walks.
            if (&event == shown) {
                EventManager::sendEvent(evt::LUCKYDRAWACTIVITY_UPDATERED{tab, red});
            }
        }
    }
    return any;
}

void LuckyDrawActivityDataPool::showRedPoint() {
    // The button depends on there being events at all, not on one of them running.
    const bool visible = !events_.empty();
    if (visible) {
        if (updateRedState()) {
            EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_LuckyDrawActivityMain});
        } else {
            EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_LuckyDrawActivityMain});
        }
    }
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{luckydraw::kTopButton, visible});
    if (!visible) {
        EventManager::sendEvent(EVT::LUCKYDRAWACTIVITY_CLOSEMAINUI);
    }
}

// Assigning a fresh pool also clears the watched items, the shown position and a pending wish to
// open.
void LuckyDrawActivityDataPool::reset() {
    *this = LuckyDrawActivityDataPool();
}

HG_REGISTER_POOL("LuckyDrawActivityDataPool", [] { LuckyDrawActivityDataPool::get().reset(); });

namespace luckydraw {

void requestList(bool awaitReply, bool open) {
    LuckyDrawActivityDataPool& pool = LuckyDrawActivityDataPool::get();
    pool.sendGetLuckyDrawDataListEvent(awaitReply);
    // A request without `open` leaves an earlier wish in place, so a background refresh does not
    // cancel a window still waiting for its list.
    if (open) {
        pool.setOpen(true);
    }
}

void applyOne(const pkt::SC_ActivityDataOne& reply) {
    LuckyDrawActivityDataPool::get().updateOneInfo(reply);
}

void applyClaim(const pkt::SC_ActivityGetEncRet& reply) {
    LuckyDrawActivityDataPool::get().resultGetEvent(reply);
}

}  // namespace luckydraw
