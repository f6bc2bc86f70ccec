#pragma once

// The crystal well's state (`MysteryWellDataPool`): the last `SC_YHZJ_OpenDlg` patched by the later replies,
// the play, claim and watering countdowns, each planted crystal's growth, both rankings, the water list and
// the red point of hub entry 4. It lives for the run; only another account empties it.

#include "app/public/MysteryWellPacket.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/mystery/MysteryGamePool.h"
#include "app/ui/mystery/MysteryWindowIds.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class MysteryWellDataPool final : public MysteryRecordPool<pkt::SC_YHZJ_OpenDlg> {
  public:
    static constexpr std::int64_t kHighScore = 2500;
    static constexpr int kSlots = 6;
    static constexpr std::int32_t kCrystalItem = 40514;  // ITEM_ID_YHZJ
    static constexpr std::int32_t kMaxPurchase = 99;

    // Growth stage of a planted crystal with `oktime` left against the growth time T.
    enum class Stage { Growing1, Growing2, Ripe };
    static Stage stageOf(std::int64_t oktime, std::int64_t matureTime);
    // The ripe crystal's image by kind 1 to 3.
    static std::string ripeImage(int kind);

    static MysteryWellDataPool& get();

    void setInfoData(const Info& info);
    const pkt::OneCrystal* crystal(int id) const;
    void updateOneCrystal(std::uint8_t state, int id, std::int32_t oktime,
                          std::optional<std::uint8_t> kind = {});
    void updateCrystalCount(std::int32_t number, bool absolute);
    void updateWaterCount(std::int32_t delta);
    void updateWaterTimeCd(std::int64_t seconds) { waterCd_ = seconds; }
    std::int32_t getWaterCount() const { return info_ ? info_->watercount : 0; }
    std::int64_t getWaterTime() const { return waterCd_; }
    std::int32_t getScorePeiYu() const { return info_ ? info_->plantscore : 0; }
    void updatePlantScore(std::int32_t value);
    void updateYhzjScore(std::int32_t value);
    void setWaterListData(std::vector<pkt::OneWaterPlayer> list);
    const std::vector<pkt::OneWaterPlayer>& getWaterListData() const { return water_; }

    void showRedPoint();

    static std::int64_t getMaturetime();
    static std::vector<gamedata::RewardEntry> getJieJIingCost();  // (sic)
    // Coupons and cultivation score that unlock the platform.
    static std::pair<std::int64_t, std::int64_t> getUnLockCost(int slot);

    // MysteryGame
    int entry() const override { return Mystery::kEntryWell; }
    g_qzmztype gameType() const override { return g_qzmztype::YHZJ; }
    SortType normalSortType() const override { return SortType::YHZJScore; }
    WindowId window() const override { return eUI::UI_MysteryWell; }
    std::string rankTitle() const override { return "mystery/yonghengbang.png"; }
    std::int64_t highThreshold() const override { return kHighScore; }
    void requestInfo() override;
    void sendHubRequests() override;

    void reset();

  private:
    MysteryWellDataPool() = default;

    void onPlayEnded() override { showRedPoint(); }
    void onClaimEnded() override { showRedPoint(); }
    std::vector<WindowId> closedAtPlayEnd() const override {
        return {eUI::UI_MysteryWell, eUI::UI_MysteryWellOther};
    }
    // The watering cool-down and each planted crystal's growth.
    bool tickMore() override;

    std::int64_t waterCd_ = 0;
    std::int64_t matureTime_ = 0;
    std::vector<pkt::OneWaterPlayer> water_;
};
