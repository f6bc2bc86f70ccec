#pragma once

// The seven-day spending return's window `SevenDayRetReward` (`UI_QiRiFanZhuan`): what the player spent,
// the return, the spending period's countdown and the claim. It draws from the record of
// SevenDayRetDataPool and redraws on its events; the countdown ticks come from the pool's timer.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>

class SevenDayRetReward : public GameUI {
  public:
    static constexpr const char* kLayout = "QiRiFanZuanUI.csb";

    void updateValues();
    void updateButtonState();
    void updateTime();

  protected:
    void build() override;

  private:
    void claim();

    struct Widgets {
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Text> back;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::Node> timeTitle;
        WidgetRef<engine::Node> info2;
        WidgetRef<engine::ui::Button> get;
        WidgetRef<engine::Node> got;
    };
    std::optional<Widgets> widgets_;
};
