#pragma once

// The activity centre's data pool: the activity list (one entry per icon and page of the activity window)
// with its tips and new marks, the pending tips, the activity button's red point and top button 16, the
// store of the server's common activities with their row orders and claim results, and the exchange the
// purchase dialog is buying. The list is rebuilt at every entry to the main scene; the store empties on
// the return to the login screen.

#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/activity/Activity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The quote of an exchange purchase: the count and one total in coupons.
struct ActivityExchangeQuote {
    std::int64_t count = 0;
    std::vector<std::int64_t> totals;
};

// Sort ranks of the kinds that stand in the activity list (lower first); a kind without one goes last.
int ActivitySortType(std::int64_t kind);

class ActivityDataPool {
  public:
    static ActivityDataPool& get();

    // Activity list.
    void addActivityToList(std::int64_t id, std::int64_t kind, int newMark = 0);
    void delActivityToList(std::int64_t id);
    const std::vector<ActivityListEntry>& getActivityList() const { return list_; }
    void clearActivityList();
    bool checkActByType(std::int64_t kind) const;
    void sortEvent();
    void touchNew(std::int64_t id);
    bool getNew(std::int64_t id) const;
    const ActivityListEntry* findEntry(std::int64_t id) const;

    // Tips and red point.
    void updateTipInfo(std::int64_t id, bool on);
    void updateTipList(std::int64_t id);
    void resetTip();
    void clearActivationList();
    const std::vector<std::int64_t>& pendingTips() const { return pendingTips_; }
    void checkCommenActTip();
    // The tip of one held common activity, applied through updateTipInfo.
    void checkCommonActTip(std::int64_t id);
    void showRedPoint() const;

    // Common activities.
    void updateCommonActList(const pkt::SC_ActivityDataList& reply);
    void registCommonActList();
    bool updateCommonAct(const pkt::SC_ActivityDataOne& reply);
    void updateOneComActData(const pkt::SC_ActivityOneItem& reply);
    void resultGetEvent(const pkt::SC_ActivityGetEncRet& reply);
    const pkt::ActivityOneItem* getCommonAct(std::int64_t id) const;
    std::optional<std::uint32_t> getCommonActType(std::int64_t id) const;
    const std::vector<pkt::ActivityListItem>* getCommonActItemList(std::int64_t id) const;
    // The text of the activity's row condition (`liststrid`, a format with one number); "" when not held.
    std::string getCommonActStr(std::int64_t id) const;
    std::optional<std::uint32_t> getCommonActJump(std::int64_t id) const;
    const pkt::ActivityListItem* getCommonActItem(std::int64_t id, std::uint32_t no) const;
    const std::vector<pkt::ActivityOneItem>& getCommonActList() const { return store_; }
    bool inActivity(ActivityType kind) const;
    void clearCommonActList();

    // The row orders: `commonActSort` for the sign-in kind, `commonSort` for every other.
    static bool commonActSort(const pkt::ActivityListItem& a, const pkt::ActivityListItem& b);
    static bool commonSort(const pkt::ActivityListItem& a, const pkt::ActivityListItem& b);
    // The row style of a kind: 1 reward rows, 2 exchange rows, 3 tier cards, 0 none.
    static int rowStyleOf(std::int64_t kind);
    // Sorts the rows of an activity of that kind by its order.
    static void sortRows(std::uint32_t kind, std::vector<pkt::ActivityListItem>& rows);

    // Exchange purchase, hosted by the activity window.
    void setExchangeInfo(std::int64_t activityId, std::uint32_t no, std::uint32_t rewardIndex,
                         std::int64_t unitPrice);
    ActivityExchangeQuote getPrice(std::int64_t count) const;
    void exchangeEvent(std::int64_t count) const;

    void reset();

  private:
    ActivityDataPool() = default;
    pkt::ActivityOneItem* findCommonAct(std::int64_t id);

    struct Exchange {
        std::int64_t activityId = 0;
        std::uint32_t no = 0;
        std::uint32_t rewardIndex = 0;
        std::int64_t unitPrice = 0;
    };

    std::vector<ActivityListEntry> list_;
    std::vector<std::int64_t> pendingTips_;
    std::vector<pkt::ActivityOneItem> store_;
    Exchange exchange_;
};
