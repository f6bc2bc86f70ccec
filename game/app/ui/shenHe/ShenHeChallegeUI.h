#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <cstdint>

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
        engine::Node* top = nullptr;
        engine::ui::Text* hunjing = nullptr;
        engine::ui::Text* value = nullptr;
        engine::ui::Text* times = nullptr;
        engine::ui::Text* free = nullptr;
        engine::Node* priceIcon = nullptr;
        engine::Node* price = nullptr;
        engine::ui::Text* bossName = nullptr;
        engine::ui::Widget* boss = nullptr;
        engine::Node* dialog = nullptr;
        engine::ui::Text* dialogText = nullptr;
        engine::Node* rewards = nullptr;
        engine::Node* rewardTemplate = nullptr;
        engine::Node* shopPoint = nullptr;
    };
    Widgets w_;
};
