#pragma once

// The glaze-cave window `KuangDongLiuLiMainUI` (`UI_LiuLiDongMainUI`, no arguments): the mine's map view over
// the cave pool, with the glaze coins, its own purchases, the exit or the give-up, and the won battles'
// rewards once their result window closes.

#include "app/ui/kuangdong/KuangDongMapUI.h"

class KuangDongLiuLiMainUI : public KuangDongMapUI {
  public:
    static constexpr std::int64_t kHelp = 46;
    static constexpr const char* kGiveUpText = "未找到出口,确认退出后无法进入！";
    static constexpr double kRewardDelay = 0.5;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // Leaves by the first exit cell of the map, or asks before giving up when there is none.
    void leave();
    void battleOver();

  private:
    void build() override;
    const KuangDongCounts& pool() const override;
    KuangDongTables::MineMap mapKind() const override { return KuangDongTables::MineMap::Cave; }
    const char* buyTitle(int buyType) const override;
    void sendBuy(int buyType, std::uint32_t count) const override;
    bool glows(std::uint8_t kind) const override { return kind == SMMineType::LiuliExit; }
    double currency() const override;
    void sendDigg(std::uint8_t pos) const override;
    void sendOpenBox(std::uint8_t pos) const override;
    void sendFight(std::uint8_t pos) const override;
    void touchSpecial(int pos, const pkt::SC_Gezi& cell) override;
    bool& busyFlag() const override;
};
