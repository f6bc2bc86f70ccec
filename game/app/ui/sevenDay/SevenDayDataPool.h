#pragma once

// The opening event's state (`SevenDayDataPool`): fourteen days built from `SC_Day7Cfg`, the player's
// progress and purchases from `SC_Day7Data`, six countdowns lowered by one per timer tick, top buttons 4 and
// 12 with their red points, and the reward lists of the preview window. It lives for the run; the message
// module (SevenDayMsg) joins the two messages.

#include "app/public/SevenDayPacket.h"
#include "app/ui/sevenDay/SevenDayTypes.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class SevenDayDataPool {
  public:
    static SevenDayDataPool& get();

    void initLocalInfo(const std::vector<pkt::Day7_OneDay>& days);
    void setDayInfo(sevenday::Day& day, const pkt::Day7_OneDay& config, int dayNumber) const;
    void setListInfo(sevenday::TaskPage& page, const std::vector<pkt::Day7_OneItemTb>& items) const;
    static bool sortlist(const sevenday::TaskRow& first, const sevenday::TaskRow& second);
    void updateDataInfo(const pkt::Day7DataItem& item);

    // Days 1 to 14; null for a day not built.
    const sevenday::Day* getDay(int day) const;
    const sevenday::TaskPage* getPageInfo(int day, int tab) const;
    const sevenday::OfferPage* getOfferInfo(int day) const;
    const sevenday::TaskRow* getItemInfo(int day, int tab, std::int64_t defineid) const;
    std::size_t dayCount() const { return days_.size(); }

    std::vector<const gamedata::Day7HotRow*> getShopList(int day) const;
    std::vector<const gamedata::Day7HotRow*> getCurShopList() const;
    void setBuyList(const std::vector<pkt::Day7OneBuy>& list);
    std::int64_t getBuyNum(std::int64_t buyid) const;
    void receiveBuyEvent(const pkt::SC_Day7BuyOneRet& reply);

    void setEndTime(std::int64_t endtime, std::int64_t encendtime, std::int64_t endtime2,
                    std::int64_t encendtime2);
    void setDayThreeEndTime(std::int64_t rankEnd, std::int64_t rankRewardEnd);
    std::pair<std::int64_t, std::int64_t> getEndTime() const { return {endtime_, encendtime_}; }
    std::pair<std::int64_t, std::int64_t> getEndTime2() const { return {endtime2_, encendtime2_}; }
    std::pair<std::int64_t, std::int64_t> getDayThreeTime() const { return {rankEnd_, rankRewardEnd_}; }
    void setActivityEnd(std::int64_t value) { activityend_ = value; }
    std::int64_t getActivityEnd() const { return activityend_; }

    // The first week's current day: 7 once its time is up, else 7 minus the whole days left.
    static int currentDay(std::int64_t secondsLeft, int lastDay = sevenday::kFirstWeekDays);
    int firstWeekDay() const { return currentDay(endtime_); }
    int secondWeekDay() const { return currentDay(endtime2_, sevenday::kDays); }

    void startTimer();
    void updateEndTime();
    bool isNextEnd() const;
    void showRedPoint() const;
    // 1, 0, or 2 for "take param1".
    static int getMaxCount(std::uint32_t condtype);
    std::pair<std::vector<sevenday::Reward>, std::vector<sevenday::Reward>> getRewardInfo(int day) const;
    static void insertList(std::vector<sevenday::Reward>& list, const sevenday::Reward& reward);
    // Any task row of the day in state GetEnc.
    bool dayClaimable(int day) const;

    void resetInfo();
    void reset();

  private:
    SevenDayDataPool() = default;
    static void sortRewards(std::vector<sevenday::Reward>& list);

    std::vector<sevenday::Day> days_;
    std::map<std::int64_t, std::vector<const gamedata::Day7HotRow*>> shopByDay_;
    std::vector<pkt::Day7OneBuy> buyList_;
    std::int64_t endtime_ = 0;
    std::int64_t encendtime_ = 0;
    std::int64_t endtime2_ = 0;
    std::int64_t encendtime2_ = 0;
    std::int64_t rankEnd_ = 0;
    std::int64_t rankRewardEnd_ = 0;
    std::int64_t activityend_ = 0;
    int timer_ = 0;
};
