#pragma once

// The sign-up confirmation `PeakArenaConfirmSignUpUI` (`UI_PEAKARENA_CONFIRM_SIGNUPUI`, no arguments): the
// player's six battle heroes in battle order and the battle hidden weapon, with confirm (the sign-up request,
// then close) and cancel. No tournament window opens it: the server reports the sign-up in the state.

#include "app/ui/GameUI/GameUI.h"

#include <array>
#include <optional>
#include <vector>

class PeakArenaConfirmSignUpUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakarena_confirmSignUpLayer.csb";
    static constexpr int kBattleWeaponSlot = 7;

    void onShow(const UIArgs& args) override;

    int heroesShown() const;

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> panel;
        // One per formation place, six.
        std::vector<WidgetRef<engine::Node>> icons{};
    };
    std::optional<Widgets> widgets_;
};
