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
    struct Widgets {
        WidgetRef<engine::Node> marker;
        WidgetRef<engine::Node> back;
        WidgetRef<engine::Node> prompt;
    };

    struct Cell {
        engine::ui::Widget* panel = nullptr;
        engine::ui::ImageView* background = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::Text* count = nullptr;
        engine::Node* glow = nullptr;
        engine::Vec2 rest;
    };

    void build() override;
    void runStep();
    void reveal();
    void finish();

    std::optional<WidgetBinder> binder_;
    std::array<Cell, 8> ring_{};
    std::array<Cell, 10> results_{};
    std::optional<Widgets> widgets_;
    int cell_ = 1;
    int phase_ = 1;
    bool stepWanted_ = false;
    int next_ = 1;
    bool ended_ = false;
};
