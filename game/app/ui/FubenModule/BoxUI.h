#pragma once

// The box window `BoxUI` (`UI_BOX`): the rewards of one box of a chapter and its claim. A star-progress box
// (copper, silver, gold: its place in the chapter's ascending star list) opens once the chapter's stars
// reach its limit; a checkpoint's gate box once the checkpoint is passed. The pool is read once, when the
// window is built; the claim's reply updates the pool and shows the rewards.

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BoxUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_box.csb";
    static constexpr std::size_t kSlots = 4;

    using Args = BoxArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The new-player guide points at the claim button.
    engine::ui::Button* getOkBtn() const { return widgets_->claim; }

    bool isClaimed() const { return claimed_; }
    bool isClaimable() const { return claimable_; }

  private:
    struct Reward {
        std::int64_t RewardType = 0;
        std::int64_t DefineID = 0;
        std::int64_t Count = 0;
    };
    struct Slot {
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
    };
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::Button> claim;
        WidgetRef<engine::ui::ImageView> light;
        WidgetRef<engine::Node> claimedMark;
        std::array<Slot, kSlots> slots;
    };

    void build() override;
    // False (logged) when the box names no record the pool holds or no rewards the tables hold.
    bool readBox();
    void drawSlots();
    void onClaim();

    Args args_;
    std::vector<Reward> rewards_;
    std::string desc_;
    std::int64_t starLimit_ = 0;
    bool claimed_ = false;
    bool claimable_ = false;
    bool popped_ = false;
    std::optional<Widgets> widgets_;
};
