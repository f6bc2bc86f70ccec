#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ImageView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The beginner gift lottery `TimeGiftLotteryUI` (`UI_TimeGiftLotteryUI`): reveals the three numbers the
// server drew, shows their sum as the multiplier, then closes and shows the gift's charge reward times it.
class TimeGiftLotteryUI : public GameUI {
  public:
    static constexpr const char* kLayout = "timeGift_LotteryLayer.csb";
    static constexpr double kStartDelay = 0.5;
    // The spin's first movement, until the slot settles into its loop.
    static constexpr double kSpinSeconds = 1.0;
    static constexpr float kDrop = 100;

    struct Args {
        std::int64_t gift = 0;
        std::vector<std::uint32_t> numbers{};
    };

    // The images of the sum's row: the sign, the tens digit when above 0, the units digit.
    static std::vector<std::string> sumImages(std::int64_t sum);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // The sum row as shown; empty before the end.
    const std::vector<std::string>& shownSum() const { return shown_; }

  private:
    struct Slot {
        WidgetRef<engine::Node> numPanel;
        WidgetRef<engine::ui::ImageView> digit;
        WidgetRef<engine::Node> anim;
        WidgetRef<engine::Node> frame;
        engine::Vec2 rest{};
    };

    void build() override;
    void showAnim();
    void reveal(std::size_t slot);
    void showFlyNum();
    void showEnd();

    Args args_;
    std::int64_t sum_ = 0;
    struct Widgets {
        WidgetRef<engine::Node> wind;
        WidgetRef<engine::Node> endNum;
        WidgetRef<engine::Node> light;
    };
    std::optional<Widgets> widgets_;
    static constexpr std::size_t kSlots = 3;
    std::vector<Slot> slots_;
    // The digits made here that fly to the result.
    std::vector<std::shared_ptr<engine::ui::ImageView>> flying_;
    double revealDelay_ = 0;
    std::size_t revealed_ = 0;
    std::size_t landed_ = 0;
    std::vector<std::string> shown_;
};

HG_WINDOW_ARGS(UI_TimeGiftLotteryUI, TimeGiftLotteryUI::Args);
