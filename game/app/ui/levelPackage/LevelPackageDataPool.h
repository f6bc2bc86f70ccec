#pragma once

// The level gift packs (`LevelPackageDataPool`): the server's open packs by level, the selected one, and one
// countdown per pack lowered by a one-second timer from each entry to the main scene. A pack leaves the list
// when it is finished or its time runs out, but the last pack stays. Kept for the run.

#include "app/public/LevelPackagePacket.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct LevelGiftOffer {
    std::int64_t Count = 0;
    double DisCount = 0;
    std::vector<RewardEntry> Product;
    std::vector<RewardEntry> RealCost;
};

struct LevelGiftRow {
    std::int64_t Level = 0;
    std::vector<RewardEntry> NormalReward;
    std::vector<RewardEntry> ChargeReward;
    std::vector<LevelGiftOffer> Exchange;
};

namespace LevelPackageRules {
inline constexpr double kTimerLife = 43200;
// The `LevelGift` row of a level; nothing (logged) without one.
std::optional<LevelGiftRow> row(std::int64_t level);
bool finished(const pkt::LevelGiftItem& pack);
// The offers' numbers (from 1) in display order: both with purchases left by number, else more left first.
std::vector<int> offerOrder(const LevelGiftRow& row, const pkt::LevelGiftItem& pack);
std::int64_t bought(const pkt::LevelGiftItem& pack, int offer);
// "1天1时1分1秒": each part only when above 0.
std::string timeText(std::int64_t seconds);
}  // namespace LevelPackageRules

class LevelPackageDataPool {
  public:
    static LevelPackageDataPool& get();

    void setInfoData(const pkt::S2C_GetLevelGiftData& msg);
    const std::optional<pkt::S2C_GetLevelGiftData>& getInfoData() const { return info_; }
    // The selected pack; null when the list is empty or shorter than the selection.
    pkt::LevelGiftItem* getCurInfo();
    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    void removeData(int position);
    void startTimer();
    void updateTime();
    void getLevelReward();
    void getChargeReward();
    void receiveGetEvent(const pkt::S2C_GetLevelGift& reply);
    void receiveGetEchange(const pkt::S2C_LevelGiftExchange& reply);
    void checkListInfo();
    std::int64_t getBuyNum(int offer);
    void getExchangeEvent(int offer);
    bool levelIsDel();
    bool isPassTime();
    std::pair<bool, int> checkProCharge();
    bool isClose();
    const std::vector<std::int64_t>& countdowns() const { return countdowns_; }
    int timerHandle() const { return timer_; }

    void reset();

  private:
    std::optional<pkt::S2C_GetLevelGiftData> info_;
    int index_ = 1;
    std::vector<std::int64_t> countdowns_;
    int timer_ = 0;
};

void LevelPackageRegEvent();
