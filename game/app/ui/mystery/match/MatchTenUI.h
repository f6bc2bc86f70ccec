#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>

// The ten-draw `MatchTenUI` (`UI_MatchTen`): a ring of its own on which a marker runs one lap speeding up,
// nine laps each revealing a result and a lap slowing down onto the tenth; a tap then leads to the summary.
class MatchTenUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_MatchTen.csb";

    void heartbeat(double seconds) override;

    int revealed() const { return next_ - 1; }
    bool ended() const { return ended_; }

  private:
    struct Cell {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        engine::Vec2 rest;
    };
    // Only the result cells have the glow.
    struct ResultCell : Cell {
        WidgetRef<engine::Node> glow;
    };

    struct Widgets {
        WidgetRef<engine::Node> marker;
        WidgetRef<engine::Node> back;
        WidgetRef<engine::Node> prompt;
        std::array<Cell, 8> ring;
        std::array<ResultCell, 10> results;
    };

    void build() override;
    void runStep();
    void reveal();
    void finish();

    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;
    int cell_ = 1;
    int phase_ = 1;
    bool stepWanted_ = false;
    int next_ = 1;
    bool ended_ = false;
};
