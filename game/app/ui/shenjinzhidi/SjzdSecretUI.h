#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/helper/SjzdSecretArgs.h"

#include "engine/ui/Text.h"

#include <functional>
#include <optional>

// The secret offer `sjzdsecretUI` (`UI_SJZDSecret`) of both forbidden-land towers: the one discounted item of
// the tower record's `secret`, bought for coupons through the single-item confirm dialog.
class sjzdsecretUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "wush_battleencenc.csb";
    static constexpr const char* kEffect = "effect_arround_icon";
    static constexpr std::int64_t kTextCount = 110229;
    static constexpr const char* kDescription =
        "恭喜你获得了挑战奖励，这是特意为你准备的优惠，请在下次挑战之前领取.";

    using Args = SjzdSecretArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    // Sends the purchase when the coupons cover `priceoff` (the not-enough window otherwise).
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;
    void buy();

  private:
    void build() override;
    void teardown() override;
    void draw();

    std::function<void()> callbackpay_;
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
};
