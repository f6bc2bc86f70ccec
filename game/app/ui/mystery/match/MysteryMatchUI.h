#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/mystery/match/MatchWindowParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

// The match draw `MysteryMatchUI` (`UI_MysteryMatch`): the play view with the two kind tabs, the ring of
// eight cells, the pool, the prices and the draw buttons, the single draw's running light; or the end view
// with the places, the claim button and the top three.
class MysteryMatchUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_MatchLayer.csb";
    static constexpr std::int64_t kHelp = 11;

    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    int page() const { return page_; }
    int phase() const { return phase_; }
    int markerCell() const { return cell_; }
    void turnTo(int page);
    void draw(int count);

  private:
    struct RingCell {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
    };
    struct Widgets {
        MatchWindowParts::GameFrame frame;
        WidgetRef<engine::Node> ring;
        WidgetRef<engine::ui::ImageView> ringBackground;
        WidgetRef<engine::ui::Text> pool;
        WidgetRef<engine::Node> marker;
        WidgetRef<engine::Node> cover;
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
        std::array<WidgetRef<engine::ui::Button>, 2> switches;
        std::array<RingCell, 8> cells;
    };

    void build() override;
    void setBaseInfo();
    void drawRing();
    void setCostInfo();
    void setEndInfo();
    void updateTime();
    void startRun();
    void runStep();
    void showResult();

    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;

    int page_ = 1;
    int cell_ = 1;
    int phase_ = 0;
    int laps_ = 0;
    bool stepWanted_ = false;
};
