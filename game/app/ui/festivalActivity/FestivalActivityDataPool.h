#pragma once

// The festival events (`FestivalActivityDataPool`): the last festival list with each festival's exchange list
// and four pages of rows, the festival and page shown, claims and refreshes applied in place (through the
// activity centre's messages with flag 2), top button 10 and the festival window's red point. The list is
// kept for the run and replaced whole by the next one.

#include "app/public/CommonPacketActivity.h"
#include "app/public/FestivalPacket.h"
#include "app/ui/festivalActivity/FestivalActivity.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FestivalActivityDataPool {
  public:
    static FestivalActivityDataPool& get();

    // Requests the festival list (`CS_FestivalDataList`), awaiting it.
    void sendGetFestivalDataListEvent() const;
    void setOpen(bool open) { isOpen = open; }

    void setInfoData(const pkt::SC_FestivalDataList& message);
    static void resetListInfo(const std::vector<pkt::FestivalOneAvt>& groups, festival::RowList& exchangeList,
                              std::array<festival::RowList, festival::kPages>& pageTable);
    static bool activityIsOpen(std::int64_t start, std::int64_t end);
    // "3月5日14时", the calendar fields without leading zeros.
    static std::string dateText(std::int64_t time);
    // One total order over rows of both kinds: state group (claimable or exchangeable, then jump, then the
    // rest), then the group's order, then the row number, then the activity id.
    static bool sortEvent(const festival::Row& a, const festival::Row& b);
    static void sortRows(festival::RowList& rows);

    const festival::Festival* getCurInfo() const;
    const festival::RowList* getCurPage() const;
    const std::vector<festival::Festival>& festivals() const { return festivals_; }
    bool hasList() const { return listed_; }
    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    void setPage(int page);
    int getPage() const { return page_; }
    void leftEvent();
    void rightEvent();

    void resultGetEvent(const pkt::SC_ActivityGetEncRet& reply);
    void updateOneInfo(const pkt::SC_ActivityDataOne& message);
    void setOneInfo(std::uint32_t activityId, const pkt::ActivityListItem& state);
    void showRedPoint();
    bool updateRedState();
    bool checkLeftRed() const;
    // Affordable: exchangeable and every cost entry held in its count.
    static bool exchangeAffordable(const festival::Row& row);

    bool isOpen = false;

    void reset();

  private:
    FestivalActivityDataPool() = default;
    festival::Festival* current();

    std::vector<festival::Festival> festivals_;
    bool listed_ = false;
    int index_ = 1;
    int page_ = 1;
};
