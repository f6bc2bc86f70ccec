#pragma once

// The seven-day spending return's window `SevenDayRetReward` (`UI_QiRiFanZhuan`): what the player spent,
// the return, the spending period's countdown and the claim. It draws from the record of
// SevenDayRetDataPool and redraws on its events; the countdown ticks come from the pool's timer.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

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
        engine::ui::Text* cost = nullptr;
        engine::ui::Text* back = nullptr;
        engine::ui::Text* time = nullptr;
        engine::Node* timeTitle = nullptr;
        engine::Node* info2 = nullptr;
        engine::ui::Button* get = nullptr;
        engine::Node* got = nullptr;
    };
    Widgets widgets_;
};
