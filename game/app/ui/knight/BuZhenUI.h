#pragma once

// The battle-order window `BuZhenUI` (`UI_BuZhen`): the six battle slots with the heroes standing in them
// (slot i shows the hero of lineup position `buzhen`[i]); dragging one icon onto another asks the server to
// exchange the two slots. The icons move at once; a refused exchange puts them back. The touch lock closes
// with the request and opens with the reply. Below, the hidden weapon carried into battle and its picker.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/knight/KnightEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <vector>

class BuZhenUI : public GameUI {
  public:
    static constexpr const char* kLayout = "knight_BuZhen.csb";
    static constexpr int kSlots = 6;
    // The hidden-weapon panel shows from this function on.
    static constexpr std::int64_t kHiddenWeaponFunction = 76;
    static constexpr float kHiddenWeaponRise = 130;
    static constexpr double kSwapSeconds = 0.2;

    // `canTouch`: opens the touch lock.
    void canTouch() { touchOpen_ = true; }
    bool touchOpen() const { return touchOpen_; }
    // The battle slot (1 to 6) whose place the icon of the slot now stands in: the slot itself until a swap.
    engine::Node* iconAt(int slot) const;

    // The drag steps, as the touch listener drives them (world points).
    bool dragBegin(engine::Vec2 point);
    void dragMove(engine::Vec2 point);
    void dragEnd();

  private:
    struct Slot {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::Node> holder;  // the icon's parent, which moves on a swap
        engine::Vec2 iconRest;
        engine::Vec2 place;  // where the holder of this slot stands
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::Node> back;
        WidgetRef<engine::Node> hiddenWeapon;
        WidgetRef<engine::ui::ImageView> weaponIcon;
        WidgetRef<engine::ui::ImageView> weaponBorder;
        WidgetRef<engine::ui::ImageView> weaponBackground;
        WidgetRef<engine::ui::Button> change;
        WidgetRef<engine::ui::ImageView> changeLabel;
        WidgetRef<engine::ui::ImageView> putOnLabel;
    };

    void build() override;
    void drawSlots();
    void drawHiddenWeapon();
    void exchange(int a, int b);
    void onAnswered(const evt::BUZHEN_SWAP_ANSWERED& answer);

    std::optional<Widgets> w_;
    // Battle slot i (0-based) -> the slot entry whose icon stands there now.
    std::vector<Slot> slots_;
    std::array<int, kSlots> standing_{0, 1, 2, 3, 4, 5};
    std::optional<int> dragged_;  // the battle slot (0-based) being dragged
    // The exchange awaiting its reply (0-based slots), to undo when refused.
    std::optional<std::pair<int, int>> pending_;
    bool touchOpen_ = true;
};
