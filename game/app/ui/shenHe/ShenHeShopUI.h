#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The master shop `ShenHeShopUI` (`UI_SHENHE_SHOPUI`): six goods from the stored stock, each bought once,
// with the cards the charts still need marked, hand refreshes and the automatic refresh countdown.
class ShenHeShopUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_shopUI.csb";
    static constexpr std::int64_t kTextCountdown = 110723;
    static constexpr std::size_t kSlots = 6;

    // Text 110723 from the hours, minutes and seconds of the seconds left; "" below 0.
    static std::string countdownText(std::int64_t seconds);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void buy(std::size_t slot);
    // The coupon dialog's OK: buys the slot remembered when it opened.
    void purchaseRemembered();
    void refresh();

  private:
    void build() override;
    void drawAll();
    void drawSlot(std::size_t slot);
    void drawCounters();

    struct Slot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> onSale;
        WidgetRef<engine::Node> bought;
        WidgetRef<engine::ui::Widget> buy;
        WidgetRef<engine::Node> urgent;
        WidgetRef<engine::Node> need;
    };
    // Filled in slot order when the window is built.
    std::vector<Slot> slots_;
    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::ui::Text> hunjing;
        WidgetRef<engine::ui::Text> refreshes;
        WidgetRef<engine::ui::Text> countdown;
    };
    std::optional<Widgets> w_;
    std::optional<std::size_t> couponSlot_;
};
