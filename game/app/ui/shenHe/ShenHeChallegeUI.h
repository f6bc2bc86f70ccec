#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

// The master challenge `ShenHeChallegeUI` (sic, `UI_SHENHE_CHALLENGEUI`): the current stage's boss and
// rewards, the challenges left, the stage change (free while the server grants it, else 100 coupons) and the
// fight.
class ShenHeChallegeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_HSChallengeUI.csb";
    static constexpr std::int64_t kChangePrice = 100;

    // The VIP allowance less the challenges made, not below 0.
    static std::int64_t challengesLeft();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void changeStage();
    void fight();
    bool drawn() const { return drawn_; }

  private:
    void build() override;
    void redraw();
    void drawShopPoint();

    bool drawn_ = false;
    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::ui::Text> hunjing;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> times;
        WidgetRef<engine::ui::Text> free;
        WidgetRef<engine::Node> priceIcon;
        WidgetRef<engine::Node> price;
        WidgetRef<engine::ui::Text> bossName;
        WidgetRef<engine::ui::Widget> boss;
        WidgetRef<engine::Node> dialog;
        WidgetRef<engine::ui::Text> dialogText;
        WidgetRef<engine::Node> rewards;
        WidgetRef<engine::Node> rewardTemplate;
        WidgetRef<engine::Node> shopPoint;
    };
    std::optional<Widgets> w_;
};
