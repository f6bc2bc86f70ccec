#pragma once

// The VIP-level shop window `GmShopMainUI` (`UI_GMSHOP_MIANUI`): the goods of `GMshop`, one tab per GM level,
// bought one at a time through the purchase dialog or all at once. It takes only the GM shop's purchase
// replies: every currency shop's reply travels as the same event.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "app/public/config/ShopTables.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <map>
#include <optional>
#include <vector>

namespace GmShopRules {
// The `viptimes` multiplier of the row at the VIP level; 1 when there is none.
double multiplier(const gamedata::ShopGoodsRow& row, std::int64_t vipLevel);
// Purchases left: none without a limit; the server's count once it names the good; else the row's limit
// times the multiplier.
std::optional<double> remaining(const gamedata::ShopGoodsRow& row, const std::map<std::int64_t, double>& left,
                                std::int64_t vipLevel);
}  // namespace GmShopRules

class GmShopMainUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "gmStore_MainLayer";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void showTab(std::int64_t tab);
    void buy(std::int64_t goodsId);
    void buyAll();
    void onBuyOk(const evt::BUYOK_MARKET_SHOP& reply);
    void onBuyAllDone();

    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    std::int64_t tab() const { return subType_; }
    const std::vector<const gamedata::ShopGoodsRow*>& shownGoods() const { return shown_; }
    const std::map<std::int64_t, double>& remainingMap() const { return left_; }
    std::int64_t countLastSent() const { return buyNum_; }
    engine::ui::ListView* goodsList() const { return widgets_->list; }

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> tip;
    };

    void drawCell(engine::Node& cell, const gamedata::ShopGoodsRow& row);
    void fillRemaining();

    std::optional<Widgets> widgets_;
    engine::Node::Ptr cell_;
    std::int64_t subType_ = 1;
    std::vector<const gamedata::ShopGoodsRow*> shown_;
    std::map<std::int64_t, double> left_;
    const gamedata::ShopGoodsRow* current_ = nullptr;
    std::int64_t buyNum_ = 0;
    std::vector<std::pair<const gamedata::ShopGoodsRow*, std::int64_t>> selection_;
};
