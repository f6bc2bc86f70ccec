#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/mirror/MirrorConfirm.h"

#include <cstdint>
#include <functional>

// The wing conversion confirmation `UI_MIRROR_CONFIRM_WING`: both wings and the fee, with the same talisman
// offer and fee check as the hero confirmation.
class MirrorConfirmWingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mirror_confirm_wing";
    static constexpr const char* kAskTalisman = mirrorconfirm::kAskTalisman;
    static constexpr const char* kShortRedEquipmentEssence = "红色装备精华不足";

    struct Args {
        std::function<void(std::uint8_t)> onAnswer{};
    };

    void init(const UIArgs& args) override;
    void confirm();
    void cancel() { close(); }
    // The first shortfall shows its tip; with none the answer gets 0.
    static void checkFee(const std::function<void(std::uint8_t)>& answer);

  private:
    void build() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_MIRROR_CONFIRM_WING, MirrorConfirmWingUI::Args);
