#pragma once

// What the GM shop and the recharge-gated shop draw and buy alike: both sell the `ShopGoodsRow`s of one
// ShopScoreDataMgr shop, a tab per group of goods, one good at a time through the purchase dialog.

#include "app/public/config/ShopTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/base/Node.h"
#include "engine/ui/ListView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace goodsshop {

using TabLabel =
    std::function<std::string(std::int64_t tab, const std::vector<gamedata::ShopGoodsRow*>& rows)>;

// The row's prices up to the first without a type or amount.
std::vector<gamedata::Price> prices(const gamedata::ShopGoodsRow& row);

// How many of `count` the player can pay for, and what they cost.
PurchaseQuote quote(const gamedata::ShopGoodsRow* row, std::int64_t count);

// A tab button per group of `shop`, cloned from `model`; `label` names a group from its rows.
void addTabs(GameUI& window, engine::ui::ListView& tabs, engine::Node& model, ShopType shop,
             const std::string& layout, const TabLabel& label,
             const std::function<void(std::int64_t tab)>& show);

// The cell's item, name, discount mark, count and `price`.
void paintGoods(WidgetBinder& cell, const gamedata::ShopGoodsRow& row, const std::string& price);

// The purchase dialog for `row`, `left` more allowed (none: no limit).
void openPurchase(const PurchaseHost::Ptr& host, const gamedata::ShopGoodsRow& row,
                  std::optional<double> left);

// The award tip of a bought `count` of `row`; the count is spent.
void tellBought(const gamedata::ShopGoodsRow* row, std::int64_t& count);

}  // namespace goodsshop

// A window of one such shop: its top bar, the cells of the tab shown, the purchase of the good chosen, and
// the cells drawn again once the server counts a purchase in this shop (every shop's reply is the same
// event).
class GoodsShopWindow : public GameUI, public PurchaseHost {
  public:
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    virtual void showTab(std::int64_t tab) = 0;
    void onBuyOk(const evt::BUYOK_MARKET_SHOP& reply);

    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    std::int64_t tab() const { return subType_; }
    engine::ui::ListView* goodsList() const { return widgets_->list; }

  protected:
    GoodsShopWindow(ShopType shop, const char* layout) : shop_(shop), layout_(layout) {}

    // The top bar, the goods list, the cell model, the back button and a tab per group named by `label`.
    void bindShop(WidgetBinder& binder, const goodsshop::TabLabel& label);
    // A cell per row, each tagged with its good.
    void fillList(const std::vector<const gamedata::ShopGoodsRow*>& rows);
    // The good of the tab shown.
    const gamedata::ShopGoodsRow* goodsRow(std::int64_t goodsId) const;
    virtual void drawCell(engine::Node& cell, const gamedata::ShopGoodsRow& row) = 0;

    std::int64_t subType_ = 0;
    std::map<std::int64_t, double> left_;
    const gamedata::ShopGoodsRow* current_ = nullptr;
    std::int64_t buyNum_ = 0;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ListView> list;
    };

    ShopType shop_;
    const char* layout_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr cell_;
};
