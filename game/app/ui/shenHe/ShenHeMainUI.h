#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <optional>

// The soul-master card hub `ShenHeMainUI` (`UI_SHENHE_MAINUI`): soul crystals, chart value, activated charts,
// the four activities' red points and the ways into the feature's windows.
class ShenHeMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_MainUI.csb";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The four points as drawn: challenge, shop, altar, charts.
    struct Points {
        bool challenge = false;
        bool shop = false;
        bool altar = false;
        bool charts = false;
    };
    static Points pointsNow();

  private:
    void build() override;
    void drawValues();
    void drawPoints();

    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::ui::Text> hunjing;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> activated;
        WidgetRef<engine::Node> challengePoint;
        WidgetRef<engine::Node> shopPoint;
        WidgetRef<engine::Node> altarPoint;
        WidgetRef<engine::Node> chartPoint;
    };
    std::optional<Widgets> w_;
};
