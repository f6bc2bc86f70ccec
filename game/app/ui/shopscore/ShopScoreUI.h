#pragma once

// The currency shop window `ShopScoreUI` (`UI_SHOPSCORE`): one currency shop at a time, on the tab the last
// open request asked for, with the currency line, the tab strip and the goods cells; a buy goes through the
// shared purchase dialogs with this window as their host.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"
#include "app/ui/shopscore/ShopScoreRules.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <vector>

class ShopScoreUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "shop_ShopScoreLayer.csb";

    struct Args {
        int shopType = 1;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    ShopType shopType() const { return ShopType_; }
    std::int64_t subType() const { return subType_; }
    // The goods shown, in display order.
    std::vector<std::int64_t> shownGoods() const;
    // The buy-count line of a shown goods; empty when hidden or not shown.
    std::string buyLineOf(std::int64_t goodsId) const;
    bool canPress(std::int64_t goodsId) const;
    bool buyShown(std::int64_t goodsId) const;
    // The guild timed tab's refresh line.
    std::string refreshLine() const;

    // Guide locators.
    engine::Node* getBuyBtn(int index) const;
    engine::Node* getCanBuyBtn(int index) const;
    engine::Node* getTopBtn(int tab) const;

    void onClickBtn(std::int64_t tab);
    // `ActionCallback`: the buy press of a goods.
    void ActionCallback(std::int64_t goodsId);
    void recvS2CBuyData(const evt::BUYOK_MARKET_SHOP& reply);

  private:
    struct PriceParts {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> value;
    };
    struct Cell {
        std::int64_t goodsId = 0;
        engine::Node::Ptr node;
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::ui::Text> buyLine;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::ImageView> rebate;
        WidgetRef<engine::Node> mark;
        WidgetRef<engine::Node> need;
        WidgetRef<engine::ui::Text> name;
        // Only the timed goods' model has the stock line.
        std::optional<WidgetRef<engine::ui::Text>> stock;
        std::array<PriceParts, 3> prices;
        bool enabled = false;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> welcome;
        WidgetRef<engine::ui::Text> currency;
        WidgetRef<engine::ui::ImageView> currencyIcon;
        WidgetRef<engine::ui::Text> amount;
        WidgetRef<engine::Node> hint;
        WidgetRef<engine::ui::ListView> mainList;
        WidgetRef<engine::ui::ListView> secondList;
        std::array<WidgetRef<engine::ui::Button>, 4> tabs;
        WidgetRef<engine::Node> tips;
        // The guild shop's new timed goods and new outfits.
        WidgetRef<engine::Node> newGoods;
        WidgetRef<engine::Node> newOutfits;
        WidgetRef<engine::Node> refreshPanel;
        WidgetRef<engine::ui::Text> refreshText;
        WidgetRef<engine::Node> extraPanel;
        WidgetRef<engine::ui::Text> extra1;
        WidgetRef<engine::ui::Text> extra2;
    };

    void build() override;
    void teardown() override;
    void openShopType(std::int64_t tab);
    void procesShopDataByType(std::int64_t tab);
    void rebuildTimedTab();
    void drawCell(Cell& cell);
    void updateCommonCtrl(Cell& cell, const ShopScore::Row& row);
    void setBuyState(Cell& cell, bool enabled);
    void updatePro();
    void updateRedPoint();
    void startRefreshCountdown();
    bool onTimedTab() const;
    std::optional<std::int64_t> leftOf(const ShopScore::Row& row) const;
    engine::ui::ListView* listOfTab() const;
    Cell makeCell(bool timed);
    const Cell* cellOf(std::int64_t goodsId) const;

    ShopType ShopType_ = ShopType::Arena;
    std::int64_t subType_ = 1;
    std::int64_t curMoneyType_ = 0;
    bool isNowShow_ = false;
    int countimer1_ = 0;
    std::vector<ShopScore::Row*> datalist_;
    std::vector<Cell> cellArrays_;
    std::vector<std::int64_t> BuyBtn_;
    std::optional<std::int64_t> curSelData_;
    engine::Node::Ptr itemTemplate_;
    engine::Node::Ptr timedTemplate_;
    std::optional<Widgets> w_;
};

HG_WINDOW_ARGS(UI_SHOPSCORE, ShopScoreUI::Args);
