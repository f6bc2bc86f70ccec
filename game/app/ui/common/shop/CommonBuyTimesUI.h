#pragma once

// The buy-times dialog `CommonBuyTimesUI` (`UI_CommonBuyTimesUI`): how many extra attempts of a feature to
// buy. Opened with (Callback, current count, purchasable count (negative: no limit), PriceFunction, title
// text, optional reward type of the price). The opener prices and buys; OK closes the dialog and then calls
// callback(total price, count).

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CommonBuyTimesUI : public GameUI {
  public:
    using Callback = std::function<void(double totalPrice, std::int64_t count)>;
    // The total price of buying that many.
    using PriceFunction = std::function<double(std::int64_t count)>;

    static constexpr const char* kLayout = "commonshop.csb";
    static constexpr const char* kDiamondIcon = "common/icon_mini_yuanbao3.png";
    static constexpr const char* kCurrencyIcon = "common/icon_mini_yuanbao2.png";
    static constexpr const char* kUnlimited = "不限";

    struct Args {
        // Runs after the close with the total and the count chosen.
        Callback callback{};
        std::int64_t curtimes = 0;
        // How many may still be bought; below 0 without a limit.
        std::int64_t canbuy = 0;
        PriceFunction calcfun{};
        std::string desc{};
        // Diamonds show the diamond icon, anything else the currency one.
        std::optional<std::int64_t> rewardType{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // `addBuyCount`: one count step; the price function is asked on every step.
    void addBuyCount(std::int64_t delta);
    std::int64_t buyCount() const { return buyCount_; }
    double totalPrice() const { return totalprice_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::Text> bought;
        WidgetRef<engine::ui::Text> purchasable;
    };

    void build() override;
    void ok();
    void closeAnimated();

    Callback callback_;
    std::int64_t curtimes_ = 0;
    std::int64_t canbuy_ = 0;
    PriceFunction calcfun_;
    std::string desc_;
    std::optional<std::int64_t> rewardType_;
    std::int64_t buyCount_ = 0;
    double totalprice_ = 0;
    bool filled_ = false;

    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_CommonBuyTimesUI, CommonBuyTimesUI::Args);
