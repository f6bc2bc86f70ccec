#pragma once

// The shared recharge's state (`shareChargeDataPool`): the day's server total and own recharge, the claimed
// tiers of the free and privilege lists and the day's ranking. It opens the window for the reply that top
// button 50 asked for; a reply nobody asked for (the day change) only refreshes an open window. The state
// lives for the run and is cleared only when the account changes.

#include "app/public/ShareChargePacket.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include <cstdint>
#include <optional>
#include <vector>

// A row of `sharepay_num` (a tier) or of `sharepay_rank` (a rank band).
struct ShareChargeTier {
    std::int64_t tpye = 0;  // (sic) 1 for the free list
    std::int64_t Money = 0;
    std::vector<RewardEntry> Reward;
};
struct ShareChargeBand {
    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    std::vector<RewardEntry> Reward;
};

namespace ShareChargeRules {
inline constexpr int refreshData = 1;
inline constexpr int ActivingBack = 2;
inline constexpr std::int64_t kPrivilegeMark = 38;
std::vector<ShareChargeTier> tiers();
std::vector<ShareChargeBand> bands();
// The free tiers' count N: rows with `tpye` 1.
int freeCount(const std::vector<ShareChargeTier>& tiers);
// The progress text of a tier: the server total capped at `Money`, "/", `Money`.
std::string progress(std::int64_t total, std::int64_t money);
// The rank band's label: "第3名" or "4~10名".
std::string bandLabel(std::int64_t start, std::int64_t end);
}  // namespace ShareChargeRules

class shareChargeDataPool {
  public:
    static shareChargeDataPool& get();

    void getShareData(const pkt::SC_ShareCharge& msg);
    void getRankData(const pkt::SC_ShareChargeRank& msg);
    std::uint32_t getMyMoney() const { return myMoney_; }
    std::uint32_t getSeverMoney() const { return serverMoney_; }
    // The claim flag of a `sharepay_num` row, counted from 1.
    int getShareTotalList(std::size_t row) const;
    void setShareTotalList(std::size_t row);
    bool getVipState() const { return vip_; }
    void setVipState(bool on) { vip_ = on; }
    bool getActiving() const { return activing_; }
    void setActiving(bool on) { activing_ = on; }
    // The day-end flag: 1 when today's activity has ended.
    std::uint8_t getActiveIsEnd() const { return state_ ? state_->errorcode : 0; }
    const std::vector<pkt::ShareChargeRankOne>& getRankInfo() const { return top_; }
    const std::optional<pkt::SC_ShareChargeRank>& getrankPool() const { return rank_; }
    const std::vector<pkt::ShareChargeItem>& getShareList() const { return shareList_; }
    const std::vector<pkt::ShareChargeItem>& getVipList() const { return vipList_; }
    void setLayerState(bool open) { layerOpen_ = open; }
    bool layerState() const { return layerOpen_; }
    // Top button 50 asked for the state: its reply may open the window.
    void wantWindow() { openWanted_ = true; }
    bool windowWanted() const { return openWanted_; }

    void reset();

  private:
    std::optional<pkt::SC_ShareCharge> state_;
    bool vip_ = false;
    std::uint32_t myMoney_ = 0;
    std::uint32_t serverMoney_ = 0;
    std::vector<pkt::ShareChargeItem> shareList_;
    std::vector<pkt::ShareChargeItem> vipList_;
    std::vector<int> claimed_;
    std::optional<pkt::SC_ShareChargeRank> rank_;
    std::vector<pkt::ShareChargeRankOne> top_;
    bool activing_ = false;
    bool layerOpen_ = false;
    bool openWanted_ = false;
};
