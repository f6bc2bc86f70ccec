#pragma once

// The bag-full window `BagFullUI` (`UI_BagFull`): a full hero, equipment or treasure bag, with exactly two
// ways to make room. The opener gives the title (or none) and the two jumps {button image, action}; the
// client inventory's bag checks are the openers. There is no close button and no backdrop close: the player
// leaves through one of the buttons, whose action runs before the window closes.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Button.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A button of the bag-full dialog `UI_BagFull`: its image in the folder "Equip/" and what it does.
struct BagFullButton {
    std::string btnimage;
    std::function<void()> callback;
};

class BagFullUI : public GameUI {
  public:
    static constexpr const char* kLayout = "bag_BagFullDialog.csb";
    // Button images live in this folder of the interface resources.
    static constexpr const char* kImageFolder = "Equip/";

    struct Args {
        // "" for none.
        std::string title{};
        // Two entries.
        std::vector<BagFullButton> jumps{};
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void press(std::size_t index);

    std::optional<std::string> title_;
    std::vector<BagFullButton> jumps_;
};

HG_WINDOW_ARGS(UI_BagFull, BagFullUI::Args);
