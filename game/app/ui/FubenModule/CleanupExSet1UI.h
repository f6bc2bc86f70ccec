#pragma once

// The extended sweep's settings window `CleanupExSet1UI` (`UI_CleanupSet1UI`), opened when the left-count
// reply holds sweeps: the item to gather, the sweeps left, automatic stamina, automatic demon attack and the
// auto-sell mark. Confirm saves the switches, sends the auto-sell flag and runs the first step; the progress
// window opens only when that step went on. The window closes either way.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

class CleanupExSet1UI : public GameUI {
  public:
    static constexpr const char* kLayout = "cleanupex_set1Layer.csb";

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        engine::Node* panel = nullptr;
        engine::ui::CheckBox* autoEat = nullptr;
        engine::ui::CheckBox* autoAttack = nullptr;
        engine::Node* sellMark = nullptr;
    };

    void build() override;
    void recvFlag();
    void flipAttack();
    void flipSell();
    void confirm();

    Widgets widgets_;
};
