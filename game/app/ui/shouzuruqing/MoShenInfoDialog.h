#pragma once

// The demon detail window `MoShenInfoDialog` (`UI_MOSHENDETAIL`, opened with an owner id): one demon with
// its blood bar, escape countdown, the two attacks with their token costs, the token count and its purchase,
// the lineup and the two bonus periods. Also the bonus-hour rule of the demon invasion, read by the hub.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class MoShenInfoDialog : public GameUI {
  public:
    static constexpr const char* kLayout = "moshen_MoShenInfoDialog";
    static constexpr int kOrdinary = 1;
    static constexpr int kAllOut = 2;

    struct Args {
        std::string ownerid{};
    };

    // 1 during server hours 12 and 13 (half cost), 2 during hours 18 and 19 (double merit), nothing
    // otherwise.
    static std::optional<int> isSpecialTime();
    static bool isHalfCostTime();
    static bool isDoubleGiveTime();
    // Tokens of the all-out attack now: 1 in the half-cost hours, else 2.
    static std::int64_t allOutCost();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void updateData();
    void attack(int kind);
    const std::string& ownerid() const { return args_.ownerid; }
    std::int64_t shownCost() const { return cost_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::LoadingBar> blood;
        WidgetRef<engine::ui::Text> bloodText;
        WidgetRef<engine::ui::Text> tokens;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Widget> ordinary;
        WidgetRef<engine::ui::Widget> allOut;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> escape;
        WidgetRef<engine::Node> dead;
        WidgetRef<engine::ui::Text> halfTime;
        WidgetRef<engine::ui::Text> halfTips;
        WidgetRef<engine::ui::Text> doubleTime;
        WidgetRef<engine::ui::Text> doubleTips;
    };

    void build() override;
    void teardown() override;
    void refreshLater();
    void onMapAppear(const EventArgs& args);
    void stopCountdown();
    void writeCost();

    Args args_;
    std::optional<Widgets> w_;
    std::int64_t cost_ = 0;
    std::optional<std::uint64_t> countdown_;
};

HG_WINDOW_ARGS(UI_MOSHENDETAIL, MoShenInfoDialog::Args);
