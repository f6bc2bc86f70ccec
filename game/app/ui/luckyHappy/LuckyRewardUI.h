#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The lucky-prize window `LuckyRewardUI` (`UI_LUCKYHAPPY_REWARDUI`): a reward popup of up to four prizes,
// the lucky ones lit; it stays until tapped, then runs the close function.
class LuckyRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_SystemGoodsPopWindowsLayer.csb";
    static constexpr int kSlots = 4;
    static constexpr std::size_t kKept = 5;
    static constexpr const char* kLuckyTitle = "恭喜Vashtor，获得幸运大奖！";
    static constexpr const char* kPlainTitle = "恭喜Vashtor，获得以下奖励！";
    static constexpr const char* kLight = "luckyhappy/guang.png";

    struct Args {
        std::vector<RewardEntry> rewards{};
        // Positions (from 1) of the lucky prizes among `rewards`; absent for a single lucky prize.
        std::optional<std::vector<int>> luckyPositions{};
        std::function<void()> onClose{};
    };

    static RewardEntry make(int type, int defineid, std::int64_t count) {
        return CommonAwardTips::make(type, defineid, count);
    }

    void init(const UIArgs& args) override;
    void refreshDisplayInfo();
    void playAction();

    std::string title() const;
    // Slots 1-4 that show a prize, and those lit.
    std::vector<int> shownSlots() const;
    std::vector<int> litSlots() const;

  private:
    struct Slot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> plate;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
    };

    void build() override;

    Args args_;
    std::vector<int> used_;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> beganPos;
        WidgetRef<engine::ui::Text> title;
        std::vector<Slot> slots;
    };
    // The light made behind each slot, shown on the lucky ones.
    std::array<engine::Node::Ptr, kSlots> lights_{};
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_LUCKYHAPPY_REWARDUI, LuckyRewardUI::Args);
