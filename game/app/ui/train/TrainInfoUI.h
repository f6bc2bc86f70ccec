#pragma once

// The trial stage window `TrainInfoUI` (`UI_Train_Info`), opened from the chapter window with the stage
// record: the stage's hero, its three star conditions with their rewards and which are passed, the two pass
// records, the stamina cost and the experience to expect, and the attack with its checks.

#include "app/public/DupPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/train/TrainEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

class TrainInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "train_InfoLayer.csb";
    static constexpr const char* kStarOn = "common/xingxing.png";
    static constexpr const char* kStarOff = "common/xingxing1_hui.png";
    static constexpr std::int64_t kTextComplete = 8195;

    using Args = pkt::S2C_GetCheckPointInfo;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The attack button's checks, in order; public for the tests' taps.
    void onAttack();

  private:
    struct Condition {
        WidgetRef<engine::ui::ImageView> sign;
        WidgetRef<engine::Node> finished;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> text;
    };

    void build() override;
    void updateHeroInfo(const evt::TRAIN_INFOUPDATE& update);

    Args record_;
    const gamedata::DupCheckPointRow* row_ = nullptr;
    struct Widgets {
        WidgetRef<engine::Node> wind;
        std::array<WidgetRef<engine::ui::ImageView>, 3> topStars;
        std::array<WidgetRef<engine::ui::Text>, 4> records;
    };
    std::optional<Widgets> widgets_;
    std::optional<std::array<Condition, 3>> conditions_;
    bool popped_ = false;
};

HG_WINDOW_ARGS(UI_Train_Info, TrainInfoUI::Args);
