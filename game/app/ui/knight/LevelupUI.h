#pragma once

// The player level-up popup `LevelupUI` (`UI_LevelupUI`): the old and new level, stamina and energy and the
// three `levelup` rows about functions that open around the new level. Nothing answers touches during the
// first second. A touch outside the rows closes it, lets the guide start its level step and sends
// "levelupclose"; a row closes it and, unless the guide takes over, jumps to the row's feature.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/knight/Knight.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

class LevelupUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fightend_LevelupLayer.csb";
    static constexpr const char* kEffect = "effect_jueseshengji";
    // Touches before this are ignored.
    static constexpr double kTouchDelay = 1.0;
    static constexpr const char* kCloseEvent = knight::kLevelUpCloseEvent;

    struct Args {
        // The player's level when none is given.
        std::optional<std::int64_t> level{};
    };

    void init(const UIArgs& args) override;
    // The full-screen touch panel, for guide steps.
    engine::ui::Widget* getBtn() const { return w_->panel; }
    std::int64_t level() const { return level_; }
    bool acceptsTouches() const { return ready_; }
    bool isEntering() const override { return !entered_; }

  private:
    struct Row {
        WidgetRef<engine::ui::Layout> panel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::Text> tip;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Button> button;
        std::int64_t jump = 0;
    };
    struct Widgets {
        WidgetRef<engine::ui::Layout> panel;
        WidgetRef<engine::ui::ImageView> back;
        WidgetRef<engine::ui::Layout> content;
        WidgetRef<engine::Node> effect;
        WidgetRef<engine::ui::ImageView> tapToContinue;
        std::array<WidgetRef<engine::ui::Layout>, 3> values;
        std::array<Row, 3> rows;
    };

    void build() override;
    void teardown() override;
    void fill();
    void playEntrance();
    void closeFromPanel();
    void pressRow(std::size_t index);

    std::optional<Widgets> w_;
    std::int64_t level_ = 1;
    bool ready_ = false;
    bool entered_ = false;
};

HG_WINDOW_ARGS(UI_LevelupUI, LevelupUI::Args);
