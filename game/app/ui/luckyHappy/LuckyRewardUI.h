#pragma once

#include "app/ui/GameUI/GameUI.h"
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
        engine::Node* panel = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* plate = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* count = nullptr;
        engine::Node* light = nullptr;
    };

    void build() override;

    Args args_;
    std::vector<int> used_;
    std::array<Slot, kSlots> slots_{};
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> beganPos;
        WidgetRef<engine::ui::Text> title;
    };
    std::optional<Widgets> widgets_;
};
