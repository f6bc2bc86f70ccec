#pragma once

// The group buy's state (`GrouponDataPool`): the server's record (own counts, claimed score rewards, the
// end of buying and of claiming, the voucher share), the server-wide counts, the product table, the
// current product, and the claim countdown behind top button 11. It lives for the run; leaving the main
// scene only stops its countdown, which the next entry starts again.

#include "app/public/GrouponPacket.h"
#include "app/ui/groupon/GrouponTables.h"

#include <cstdint>
#include <optional>
#include <vector>

struct GrouponCount {
    std::uint32_t ProductID = 0;
    // The player's own purchases.
    std::uint32_t Count = 0;
    // The purchases of every player of the server.
    std::uint32_t AllCount = 0;
};

struct GrouponInfo {
    // End of buying, server seconds.
    std::uint32_t EndTime = 0;
    // End of the reward time (and of the top button), server seconds.
    std::uint32_t EncEndTime = 0;
    float MaxTGJUseRate = 0;
    std::vector<GrouponCount> CountList;
    // Score thresholds already claimed.
    std::vector<std::uint32_t> AchievementList;
};

class GrouponDataPool {
  public:
    static constexpr int kTopButton = 11;
    static constexpr std::int64_t kFunction = 60;
    static constexpr double kTimerLife = 43200;

    static GrouponDataPool& get();

    void initInfoTab();
    const std::vector<GroupBuyRow>& getTab() const { return tab_; }
    const GroupBuyRow* getInfoByTab(std::uint32_t productId) const;

    void setInfoData(const pkt::S2C_GetGroupBuyData& record);
    // Nothing before the record arrived.
    const std::optional<GrouponInfo>& getInfoData() const { return info_; }

    void setCurIndex(std::size_t index);
    std::size_t getCurIndex() const { return curIndex_; }
    const GroupBuyRow* getCurItemInfo() const;
    std::uint32_t getCountByID(std::uint32_t productId) const;
    std::uint32_t getAllCountByID(std::uint32_t productId) const;
    const GrouponCount* getItemInfo(std::uint32_t productId) const;
    void addInfoToList(std::uint32_t productId, std::uint32_t own, std::uint32_t all);

    // The current product's price at its server-wide count; 0 without a product.
    std::int64_t getCurPrice() const;
    // The most vouchers a purchase at the price may use (0 without a record).
    std::int64_t getVoucherCap(std::int64_t price) const;
    // The vouchers a purchase at the price uses: the cap or the vouchers held, whichever is smaller.
    std::int64_t getUsableVouchers(std::int64_t price) const;
    void buyEvent();

    void resultBuyEvent(const pkt::S2C_GroupBuyProduct& reply);
    void resultBuyNumEvent(const pkt::S2C_GetGroupBuyNum& reply);
    void resultGetEvent(const pkt::S2C_GetGroupBuyAchievement& reply);
    bool getScoreRewardState(std::uint32_t threshold) const;
    bool isRed() const;
    void showRedPoint() const;

    void startTimer();
    void updateTime();
    std::int64_t getCountDown() const { return countDown_; }

    void reset();

  private:
    GrouponDataPool() = default;
    GrouponCount* entry(std::uint32_t productId);

    std::vector<GroupBuyRow> tab_;
    std::optional<GrouponInfo> info_;
    std::size_t curIndex_ = 1;
    std::int64_t countDown_ = 0;
    int timer_ = 0;
};
