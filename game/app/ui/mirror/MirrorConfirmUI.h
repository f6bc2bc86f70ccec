#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/mirror/MirrorConfirm.h"

#include <cstdint>
#include <functional>
#include <string>

// The hero conversion confirmation `UI_MIRROR_CONFIRM`: both heroes and the fee. OK offers a held mirror
// talisman first; otherwise, or when the player declines it, the fee is checked against the balances. Either
// way the dialog closes, and the opener's callback gets the usetype (1 talisman, 0 fee) unless a balance is
// short.
class MirrorConfirmUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mirror_confirm";
    static constexpr const char* kAskTalisman = mirrorconfirm::kAskTalisman;
    static constexpr const char* kShortRedEssence = "红色英雄精华不足";

    struct Args {
        std::function<void(std::uint8_t)> onAnswer{};
    };

    void init(const UIArgs& args) override;
    void confirm();
    void cancel() { close(); }

  private:
    void build() override;
    // The first shortfall shows its tip; with none the answer gets 0.
    static void checkFee(const std::string& uuid, std::int64_t target,
                         const std::function<void(std::uint8_t)>& answer);

    Args args_;
};

HG_WINDOW_ARGS(UI_MIRROR_CONFIRM, MirrorConfirmUI::Args);
