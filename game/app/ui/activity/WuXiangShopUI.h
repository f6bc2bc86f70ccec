#pragma once

// The recharge-gated shop `WuXiangShopUI` (`UI_WUXIANGSHOP_MIANUI`): the goods of `infiniteshop`, one tab per
// cumulative-recharge threshold, bought one at a time through the purchase dialog. Opening it asks the server
// for the player's cumulative recharge (`CS_InfiniteShopMain`); it takes only this shop's purchase replies.

#include "app/public/config/ShopTables.h"
#include "app/ui/activity/GoodsShopParts.h"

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

class WuXiangShopUI : public GoodsShopWindow {
  public:
    static constexpr const char* kLayout = "gmStore_MainLayer";

    WuXiangShopUI() : GoodsShopWindow(ShopType::InfiniteShop, kLayout) {}

    void init(const UIArgs& args) override;
    void showTab(std::int64_t tab) override;
    void buy(std::int64_t goodsId);

    std::int64_t threshold(std::int64_t tab) const;

  protected:
    void build() override;
    void drawCell(engine::Node& cell, const gamedata::ShopGoodsRow& row) override;

  private:
    std::map<std::int64_t, std::int64_t> thresholds_;
};
