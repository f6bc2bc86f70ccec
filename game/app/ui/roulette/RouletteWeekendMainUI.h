#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/roulette/RouletteSpin.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

// The weekend wheel `RouletteWeekendMainUI` (`UI_RouletteWeekendMain`): four stages attained by the weekend
// recharge, each drawn once; the cover holds from the draw request until 1.5 s after the prize.
class RouletteWeekendMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "roulette_WeekendMainLayer.csb";
    static constexpr double kRedrawDelay = 1.5;

    // 0, 33, 66 or 99: each attained stage after the first adds 33.
    static int stageProgress();

    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    void selectStage(int stage);
    void pressDraw();
    int stage() const { return stage_; }
    const std::string& drawPicture() const { return picture_; }
    const RouletteSpin& spin() const { return spin_; }
    float arrowRotation() const { return wheel_->arrow->getRotation(); }
    bool covered() const { return widgets_->cover->isVisible(); }

  private:
    void build() override;
    void teardown() override;
    void drawStages();
    void redrawDraw();
    void showPrize(int slot);

    std::optional<RouletteWheel> wheel_;
    struct Widgets {
        WidgetRef<engine::ui::ImageView> face;
        WidgetRef<engine::ui::LoadingBar> progress;
        WidgetRef<engine::Node> cover;
        WidgetRef<engine::Node> topBar;
        std::array<WidgetRef<engine::ui::Widget>, 4> stageButtons;
        std::array<WidgetRef<engine::ui::Text>, 4> stageLabels;
        std::array<WidgetRef<engine::Node>, 4> marks;
    };
    std::optional<Widgets> widgets_;
    int stage_ = 1;
    std::string picture_;
    RouletteSpin spin_;
};
