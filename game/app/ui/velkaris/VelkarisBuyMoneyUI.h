#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The senior badge purchase `VelkarisBuyMoneyUI` (`UI_VELKARIS_BUYMONEYUI`): two badges for real money, each
// with the rewards it shows; the purchase goes through the server's confirmation and the recharge road.
class VelkarisBuyMoneyUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Velkaris_BuyMoneyUI.csb";
    static constexpr const char* kActive = "该功能已激活";
    static constexpr const char* kChange = "确定更换";
    static constexpr const char* kSamePrice =
        "存在其他同价格的充值激活功能，请先进行前一功能激活，或等待时间结束。";

    struct Shown {
        std::int64_t rewardType = 0;
        std::int64_t defineId = 0;
        std::int64_t count = 0;
    };

    void onShow(const UIArgs& args) override;

  private:
    struct Badge {
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::ui::Text> money;
        WidgetRef<engine::Node> bought;
    };

    void build() override;
    void drawOffers();
    void buy(int badge);
    // The choice after the checks: refused while another recharge of its price waits, else sent.
    static void choose(int badge);

    std::vector<Badge> badges_;
    struct Widgets {
        WidgetRef<engine::Node> topBar;
    };
    std::optional<Widgets> widgets_;
};
