#pragma once

#include "app/public/ShenHePacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

// The altar `ShenHeAltarUI` (`UI_SHENHE_ALTAR_UI`): single and five-fold summons for diamonds, the single
// one free while the server's flag is set. The pressed button stays untouchable until the summon effect ends
// or the server refuses.
class ShenHeAltarUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_Altar.csb";
    static constexpr const char* kEffect = "effect_shenhe_zhaojiang";
    static constexpr std::int64_t kSinglePrice = 1888;
    static constexpr std::int64_t kFivePrice = 6888;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void summonOne();
    void summonFive();
    bool buttonsTouchable() const;
    void giveButtonsBack();

  private:
    void build() override;
    void updateShow();
    void drawChartPoint();
    void playSummon(const pkt::SC_ShenHe_ZhaoJiangRet& reply);

    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::Node> anim;
        WidgetRef<engine::Node> topPanel;
        WidgetRef<engine::Node> bottomPanel;
        WidgetRef<engine::Node> free;
        WidgetRef<engine::Node> singlePrice;
        WidgetRef<engine::ui::Text> douhun;
        WidgetRef<engine::ui::Text> times;
        WidgetRef<engine::Node> hint1;
        WidgetRef<engine::Node> hint2;
        WidgetRef<engine::Node> chartPoint;
        WidgetRef<engine::ui::Button> one;
        WidgetRef<engine::ui::Button> five;
    };
    std::optional<Widgets> w_;
};
