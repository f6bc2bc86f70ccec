#pragma once

// The extended sweep's settings window `CleanupExSet1UI` (`UI_CleanupSet1UI`), opened when the left-count
// reply holds sweeps: the item to gather, the sweeps left, automatic stamina, automatic demon attack and the
// auto-sell mark. Confirm saves the switches, sends the auto-sell flag and runs the first step; the progress
// window opens only when that step went on. The window closes either way.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <optional>

class CleanupExSet1UI : public GameUI {
  public:
    static constexpr const char* kLayout = "cleanupex_set1Layer.csb";

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::CheckBox> autoEat;
        WidgetRef<engine::ui::CheckBox> autoAttack;
        WidgetRef<engine::Node> sellMark;
    };

    void build() override;
    void recvFlag();
    void flipAttack();
    void flipSell();
    void confirm();

    std::optional<Widgets> widgets_;
};
