#pragma once

// The lucky-draw events (`LuckyDrawActivityDataPool`): the last list with each event's four row pages, the
// event and page shown, the draw items whose count lights a tab, flag-3 claims and refreshes applied in
// place, top button 14 and the main window's red point. Kept for the run; the next list replaces it whole.

#include "app/public/CommonPacketActivity.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivity.h"
#include "app/ui/festivalActivity/FestivalActivity.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace luckydraw {

inline constexpr int kPages = festival::kPages;
inline constexpr int kTopButton = 14;
inline constexpr std::uint8_t kClaimFlag = 3;
// `csb` of a draw page; anything else is a row page.
inline constexpr const char* kDrawPage = "1";

struct Event {
    pkt::LuckyDrawIcon info;
    std::array<festival::RowList, kPages> pageTable;
};

}  // namespace luckydraw

class LuckyDrawActivityDataPool {
  public:
    static LuckyDrawActivityDataPool& get();

    // Requests the list (`CS_LuckyDrawDataList`); the top button's request awaits it, the refresh after every
    // activity list is a background one.
    void sendGetLuckyDrawDataListEvent(bool awaitReply = true) const;
    void setOpen(bool open) { isOpen = open; }

    void setInfoData(const pkt::SC_LuckyDrawDataList& list);
    static void resetListInfo(const std::vector<pkt::FestivalOneAvt>& groups,
                              std::array<festival::RowList, luckydraw::kPages>& pageTable);
    static bool activityIsOpen(std::int64_t start, std::int64_t end);
    // Claimable first, then rows that lead to their feature, then the rest; by order, then row number.
    static bool sortEvent(const festival::Row& a, const festival::Row& b);

    const luckydraw::Event* getCurInfo() const;
    const festival::RowList* getCurPage() const;
    // The `listpage` entry of the current page; nothing past the event's pages.
    const pkt::LuckyDrawPage* getCurDrawPage() const;
    const std::vector<luckydraw::Event>& events() const { return events_; }
    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    void setPage(int page);
    int getPage() const { return page_; }
    const std::set<std::uint32_t>& watchedItems() const { return watch_; }

    void resultGetEvent(const pkt::SC_ActivityGetEncRet& reply);
    void updateOneInfo(const pkt::SC_ActivityDataOne& reply);
    void setOneInfo(std::uint32_t activityId, const pkt::ActivityListItem& state);
    void OnItemChange(std::int64_t defineid);
    void showRedPoint();
    bool updateRedState();

    bool isOpen = false;

    void reset();

  private:
    LuckyDrawActivityDataPool() = default;
    luckydraw::Event* current();

    std::vector<luckydraw::Event> events_;
    std::set<std::uint32_t> watch_;
    int index_ = 1;
    int page_ = 1;
};
