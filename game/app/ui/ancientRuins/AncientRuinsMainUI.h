#pragma once

#include "app/public/CommonPacketRuins.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The ruins map `AncientRuinsMainUI` (`UI_AncientRuinsMainUI`, no arguments): twelve target places on a
// vertically scrolling map, the counters, the reward box, and the help, shop, ranking and reset buttons.
// It reads everything from AncientRuinsDataPool and changes there only the paid resets on a VIP rise.
class AncientRuinsMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ancientRuins_MainLayer.csb";
    static constexpr const char* kNoBattlesTip = "挑战次数不足，无法挑战";
    static constexpr std::int64_t kHelpId = 36;
    static constexpr int kFirstFoggedTarget = 4;

    // The ceiling of the HP share, in per cent, of the six hero slots (the hidden weapon left out).
    static std::int64_t hpPercent(const pkt::VoidBattleFieldTarget& target);
    // The box picture: all five opened wins over claimable, which wins over closed.
    static std::string boxImage(bool canGetReward, std::int64_t boxesOpened);
    // The vertical scroll, in per cent, that brings a panel at height `panelY` of a map `innerHeight` tall
    // into a view `viewHeight` tall, the first panel standing at `firstY`.
    static float scrollPercent(float innerHeight, float viewHeight, float panelY, float firstY);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // The full redraw: targets, counters, box, then the scroll to the focus target.
    void redraw();
    void onTargetTouch(int index);
    void playFogLift();
    void onUpdatePro();

    float scrolledPercent() const { return scrolled_; }

  private:
    // A target's place on the map and the cover over it; targets from the fogged ones on also have a fog.
    struct Target {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::Node> cover;
        WidgetRef<engine::Node> skull;
        std::optional<WidgetRef<engine::Node>> fog;
    };
    struct Widgets {
        WidgetRef<engine::ui::ScrollView> map;
        WidgetRef<engine::Node> topBar;
        std::vector<Target> targets;
    };
    void build() override;
    void drawTargets();
    void drawTarget(int index, const pkt::VoidBattleFieldTarget& target);
    void drawCounters();
    void drawBox();
    void scrollToFocus();

    std::int64_t vipAtCreation_ = 0;
    std::int64_t resetsAtCreation_ = 0;
    std::optional<Widgets> widgets_;
    // The pictures made in the targets' model places, on their first drawing.
    std::array<engine::ui::ImageView::Ptr, 12> models_{};
    float scrolled_ = 0;
};
