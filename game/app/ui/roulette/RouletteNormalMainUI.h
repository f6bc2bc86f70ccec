#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/roulette/RouletteSpin.h"

#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The weekday wheel `RouletteNormalMainUI` (`UI_RouletteNormalMain`): page 0 spends luxury sign-in draws,
// page 1 wheel tickets; both show the prize band of the player's level. The sign-in page's draw reply starts
// the spin (`ROULETTE_NORMALSTARTRANDOM`); a touch shield holds while it turns.
class RouletteNormalMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "roulette_NormalMainLayer.csb";
    static constexpr std::int64_t kHelpId = 21;

    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    void turnTo(int page);
    int page() const { return page_; }
    void pressDraw();
    // The draw button's picture on the current page.
    const std::string& drawPicture() const { return picture_; }
    bool drawLive() const;
    const RouletteSpin& spin() const { return spin_; }
    float arrowRotation() const;
    bool shielded() const;

  private:
    void build() override;
    void teardown() override;
    void redraw();
    void startSpin(int slot);
    void showPrize(int slot);

    // Filled in page order when the window is built.
    std::vector<RouletteWheel> wheels_;
    struct Widgets {
        std::array<WidgetRef<engine::Node>, 2> pages;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> prev;
        WidgetRef<engine::Node> next;
        WidgetRef<engine::ui::Text> tickets;
    };
    std::optional<Widgets> widgets_;
    engine::ui::Widget::Ptr shield_;
    int page_ = 0;
    std::string picture_;
    RouletteSpin spin_;
};
