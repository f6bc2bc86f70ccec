#pragma once

// The mine window `KuangDongMainUI` (`UI_KuangDongMainUI`, no arguments): the layer's map over the mine
// pool, digs and attacks with their refills, the gold grains, help, shop, rankings and the two purchases. It
// opens the glaze-cave window over itself while the player is inside the cave.

#include "app/ui/kuangdong/KuangDongMapUI.h"

class KuangDongMainUI : public KuangDongMapUI {
  public:
    static constexpr std::int64_t kHelp = 41;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    void build() override;
    const KuangDongCounts& pool() const override;
    KuangDongTables::MineMap mapKind() const override { return KuangDongTables::MineMap::Mine; }
    const char* buyTitle(int buyType) const override;
    void sendBuy(int buyType, std::uint32_t count) const override;
    bool glows(std::uint8_t kind) const override;
    double currency() const override;
    void sendDigg(std::uint8_t pos) const override;
    void sendOpenBox(std::uint8_t pos) const override;
    void sendFight(std::uint8_t pos) const override;
    void touchSpecial(int pos, const pkt::SC_Gezi& cell) override;
    bool& busyFlag() const override;
    void redraw();
};
