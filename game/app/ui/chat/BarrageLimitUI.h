#pragma once

// The barrage limit window `BarrageLimitUI` (`UI_BARRAGE_LIMIT`, no arguments), shown in battle to a player
// who may not send barrage texts yet: the block switch and the way to the recharge window.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"

class BarrageLimitUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ui_Barrage_tips.csb";

    void pressSwitch();
    bool switchTicked() const { return widgets_->tick->isVisible(); }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ImageView> tick;
    };
    void build() override;

    std::optional<Widgets> widgets_;
};
