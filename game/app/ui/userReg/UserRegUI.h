#pragma once

// The returning-player gift window (`UserRegUI`, `UI_UserRegUI`, no arguments): the rewards in one row
// centred in its frame, the period as two dates and the claim button or the claimed mark.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ScrollView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine::ui {
class Text;
}

class UserRegUI : public GameUI {
  public:
    static constexpr const char* kLayout = "activity_userReg.csb";
    static constexpr float kMargin = 5;
    static constexpr float kGap = 10;
    static constexpr const char* kGlow = "effect_arround_icon";

    // "2026年3月1日": the date of a time in the server's zone, without leading zeros.
    static std::string dateOf(std::int64_t time);

    void onShow(const UIArgs& args) override;
    void showGetOrGetted();
    void getRewardOk();

  private:
    void build() override;
    void showReward();

    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Widget> get;
        WidgetRef<engine::Node> got;
        WidgetRef<engine::ui::Text> period;
        WidgetRef<engine::ui::Widget> model;
        WidgetRef<engine::ui::ScrollView> row;
    };
    std::optional<Widgets> widgets_;
};
