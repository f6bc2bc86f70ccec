#pragma once

// The recharge-gated shop `WuXiangShopUI` (`UI_WUXIANGSHOP_MIANUI`): the goods of `infiniteshop`, one tab per
// cumulative-recharge threshold, bought one at a time through the purchase dialog. Opening it asks the server
// for the player's cumulative recharge (`CS_InfiniteShopMain`); it takes only this shop's purchase replies.

#include "app/public/config/ShopTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/ui/ListView.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace WuXiangShopRules {
// Purchases left: none without a limit; the server's count once it names the good; else the row's limit.
std::optional<double> remaining(const gamedata::ShopGoodsRow& row,
                                const std::map<std::int64_t, double>& left);
// The limit label of a cell: "" when hidden.
std::string limitText(const gamedata::ShopGoodsRow& row, std::optional<double> left, bool ok, int reason);
// The refusal tip of the buy button by reason.
std::string refusal(int reason, std::int64_t threshold, std::int64_t chargecount);
}  // namespace WuXiangShopRules

class WuXiangShopUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "gmStore_MainLayer";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void showTab(std::int64_t tab);
    void buy(std::int64_t goodsId);
    void onBuyOk(const evt::BUYOK_MARKET_SHOP& reply);

    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    std::int64_t tab() const { return subType_; }
    engine::ui::ListView* goodsList() const { return widgets_->list; }
    std::int64_t threshold(std::int64_t tab) const;

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ListView> list;
    };

    void drawCell(engine::Node& cell, const gamedata::ShopGoodsRow& row);

    std::optional<Widgets> widgets_;
    engine::Node::Ptr cell_;
    std::int64_t subType_ = 0;
    std::map<std::int64_t, std::int64_t> thresholds_;
    std::map<std::int64_t, double> left_;
    const gamedata::ShopGoodsRow* current_ = nullptr;
    std::int64_t buyNum_ = 0;
};
