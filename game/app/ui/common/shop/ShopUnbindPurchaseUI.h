#pragma once

// The single-item confirm dialog `ShopUnbindPurchaseUI` (`UI_ShopUnbindPurchase`): one bundle of one item at
// a fixed price of one or two cost lines, the record from `makeData`. OK closes the dialog and then calls the
// host's `purchase` with count 1.

#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct UnbindPurchaseRecord {
    std::int64_t rewardType = 0;
    std::int64_t defineid = 0;
    // Entry i is cost line i (at most two show); each with its own currency and amount.
    std::vector<PurchaseCost> costValue;
    std::int64_t costType = RewardType::unbind;
    // Empty: the item's own name.
    std::optional<std::string> name;
    // Units received (bundle size).
    std::int64_t num = 1;
};

// A host whose OK goes back to the window that opened the dialog, passed as the dialog's extra (a weak
// window pointer): `Window::purchaseRemembered` buys what the window remembered when it opened the dialog.
template <class Window>
class RememberedPurchaseHost final : public PurchaseHost {
  public:
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras&) override {
        PurchaseQuote quote;
        quote.count = count;
        return quote;
    }
    void purchase(std::int64_t, const PurchaseExtras& extras) override {
        const auto opener = extras.as<std::weak_ptr<GameUI>>().lock();
        if (auto* window = dynamic_cast<Window*>(opener.get())) {
            window->purchaseRemembered();
        }
    }
};

class ShopUnbindPurchaseUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_unbindPurchaseLayer.csb";
    static constexpr std::size_t kCostLines = 2;

    // A missing reward type, definition id or cost list is the caller's error (ScriptError
    // "物品的奖励类型不能为nil", "物品的definedid不能为nil", "物品价格不能为nil").
    static UnbindPurchaseRecord makeData(std::optional<std::int64_t> rewardType,
                                         std::optional<std::int64_t> defineid,
                                         std::optional<std::vector<PurchaseCost>> costValue,
                                         std::optional<std::int64_t> costType = std::nullopt,
                                         std::optional<std::string> name = std::nullopt,
                                         std::optional<std::int64_t> num = std::nullopt);

    struct Args {
        PurchaseHost::Ptr host{};
        std::optional<UnbindPurchaseRecord> record{};
        // What the host needs back with each price and purchase.
        PurchaseExtras extras{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct CostLine {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> value;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        DialogParts::ItemHead head{};
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> bundle;
        std::array<CostLine, kCostLines> costs;
    };

    void build() override;
    void ok();
    void closeAnimated();

    PurchaseHost::Ptr host_;
    UnbindPurchaseRecord record_;
    PurchaseExtras extras_;
    bool filled_ = false;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_ShopUnbindPurchase, ShopUnbindPurchaseUI::Args);
