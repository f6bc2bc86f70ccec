#pragma once

// The stamina and energy purchase dialog `ShopPurchasePowerUI` (`UI_ShopPurchasePower`, opened with an item
// definition id): how many the player owns, a use button (the inventory's item use, which may open a
// quick-use window) and a buy button (one at a time from the item store at the tiered price). It serves the
// energy item, the stamina item, campaign orders and the two truce tokens; it stays open across purchases
// and uses and refreshes on the store's and the inventory's events.

#include "app/global/EventArgs.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class ShopPurchasePowerUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_PurchasePowerDialog.csb";

    // The two texts of an item (`Label_itemValue`, `Label_tips`); nothing for an item the dialog does not
    // serve.
    struct ItemTexts {
        std::int64_t itemValue = 0;
        std::int64_t tips = 0;
    };
    static std::optional<ItemTexts> textsOf(std::int64_t defineid);

    // `calPrice`: the price of purchase number k of a store item. A `storeitemprice` row gives the price of
    // each purchase (beyond its length the last entry); without one the flat price. Then times the store's
    // discount (1 when absent), rounded down.
    static std::int64_t calPrice(std::int64_t defineid, std::int64_t flatPrice, std::int64_t purchaseNumber,
                                 double priceoff);

    struct Args {
        // The stamina, energy or war-token item offered.
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t defineid() const { return defineid_; }
    std::int64_t currentPrice() const { return price_; }
    std::int64_t owned() const { return owned_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> buyPanel;
        WidgetRef<engine::ui::Text> buyNum;
        WidgetRef<engine::ui::Text> ownNum;
        WidgetRef<engine::ui::Text> price;
        DialogParts::ItemHead head{};
        WidgetRef<engine::ui::Text> tips;
        WidgetRef<engine::ui::Text> itemValue;
        WidgetRef<engine::Node> discount;
    };

    void build() override;
    void readStore();
    void readOwned();
    void redraw();
    void buy();
    void use();
    void closeAnimated();
    void onStoreBought(const EventArgs& args);
    void onItemUsed(const EventArgs& args);
    void onQuickUsed(const evt::QUICKUSE_CLOSE_BUYPOWER& used);

    std::int64_t defineid_ = 0;
    std::optional<ItemTexts> texts_;
    std::optional<std::int64_t> showType_;
    std::int64_t rewardType_ = 0;
    std::string name_;
    std::int64_t owned_ = 0;
    std::optional<CommonServices::StoreOffer> record_;
    std::int64_t price_ = 0;
    bool filled_ = false;

    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_ShopPurchasePower, ShopPurchasePowerUI::Args);
