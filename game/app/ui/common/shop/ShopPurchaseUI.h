#pragma once

// The quantity purchase dialog `ShopPurchaseUI` (`UI_ShopPurchaseUI`): the player picks how many of one item
// to buy; the purchase host prices each count and sends the request. The record comes from `makeData`; the
// extra arguments go back unchanged on every host call.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/PurchaseHost.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A cost entry: the reward type paid and, for an item, its definition id; `num` is the amount where a
// dialog shows a fixed price (the confirm dialog).
struct PurchaseCost {
    std::int64_t rewardtype = 0;
    std::int64_t id = 0;
    double num = 0;
};

struct PurchaseRecord {
    std::int64_t rewardType = 0;
    std::int64_t defineid = 0;
    // One to three entries; entry i is cost line i.
    std::vector<PurchaseCost> costType;
    // How many more may be bought; -1 for no limit.
    std::int64_t buyTimes = -1;
    // Empty: the item's own name.
    std::optional<std::string> name;
    // Units received per purchase.
    std::int64_t num = 1;
    bool showRefreshTips = false;
    bool showZheKou = false;
    // The count the dialog starts from.
    std::int64_t buyCount = 1;
    // Text id of the remaining-purchases line, filled with buyTimes.
    std::int64_t showTips = 110108;
};

class ShopPurchaseUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_PurchaseDialog.csb";
    // The count's ceiling when the purchases are not limited.
    static constexpr std::int64_t kUnlimitedCap = 999;
    static constexpr std::size_t kCostLines = 3;
    // The item whose owned line is the soul-coin balance.
    static constexpr std::int64_t kSoulCoinItem = 40064;

    // The record with its defaults. A missing reward type, definition id or cost list is the caller's
    // error (ScriptError "物品的奖励类型不能为nil", "物品的definedid不能为nil", "消耗类型不能为nil").
    static PurchaseRecord makeData(
        std::optional<std::int64_t> rewardType, std::optional<std::int64_t> defineid,
        std::optional<std::vector<PurchaseCost>> costType,
        std::optional<std::int64_t> buyTimes = std::nullopt, std::optional<std::string> name = std::nullopt,
        std::optional<std::int64_t> num = std::nullopt, bool showRefreshTips = false,
        std::optional<double> discount = std::nullopt, std::optional<std::int64_t> buyCount = std::nullopt,
        std::optional<std::int64_t> showTips = std::nullopt);

    struct Args {
        PurchaseHost::Ptr host{};
        std::optional<PurchaseRecord> record{};
        // What the host needs back with each price and purchase.
        PurchaseExtras extras{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // `addUseCount`: one count step (the five buttons and the first show).
    void addUseCount(std::int64_t delta);
    std::int64_t count() const { return count_; }
    // The OK button, for the guide's finger hint.
    engine::ui::Widget* getBtn() const { return widgets_->ok; }

  private:
    struct CostLine {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> value;
    };
    using CostPanel = std::array<CostLine, kCostLines>;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Widget> ok;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
        DialogParts::ItemHead head{};
        WidgetRef<engine::Node> refreshPrice;
        WidgetRef<engine::Node> discount;
        WidgetRef<engine::ui::Text> owned;
        WidgetRef<engine::ui::Text> bundle;
        WidgetRef<engine::ui::Text> remaining;
        WidgetRef<engine::Node> rightPanel;
        WidgetRef<engine::Node> centerPanel;
        CostPanel rightLines;
        CostPanel centerLines;
    };

    void build() override;
    void fill();
    void ok();
    void closeAnimated();

    PurchaseHost::Ptr host_;
    PurchaseRecord record_;
    PurchaseExtras extras_;
    std::optional<std::int64_t> showType_;
    std::int64_t shownId_ = 0;
    std::int64_t count_ = 0;
    bool filled_ = false;
    bool rightPanelActive_ = false;

    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_ShopPurchaseUI, ShopPurchaseUI::Args);
