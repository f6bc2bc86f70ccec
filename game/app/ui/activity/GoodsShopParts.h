#pragma once

// What the GM shop and the recharge-gated shop draw and buy alike: both sell the `ShopGoodsRow`s of one
// ShopScoreDataMgr shop, a tab per group of goods, one good at a time through the purchase dialog.

#include "app/public/config/ShopTables.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/shop/PurchaseHost.h"

#include "engine/base/Node.h"
#include "engine/ui/ListView.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameUI;

namespace goodsshop {

// The row's prices up to the first without a type or amount.
std::vector<gamedata::Price> prices(const gamedata::ShopGoodsRow& row);

// How many of `count` the player can pay for, and what they cost.
PurchaseQuote quote(const gamedata::ShopGoodsRow* row, std::int64_t count);

// A tab button per group of `shop`, cloned from `model`; `label` names a group from its rows.
void addTabs(GameUI& window, engine::ui::ListView& tabs, engine::Node& model, ShopType shop,
             const std::string& layout,
             const std::function<std::string(std::int64_t tab,
                                             const std::vector<gamedata::ShopGoodsRow*>& rows)>& label,
             const std::function<void(std::int64_t tab)>& show);

// The cell's item, name, discount mark, count and `price`.
void paintGoods(WidgetBinder& cell, const gamedata::ShopGoodsRow& row, const std::string& price);

// The purchase dialog for `row`, `left` more allowed (none: no limit).
void openPurchase(const PurchaseHost::Ptr& host, const gamedata::ShopGoodsRow& row,
                  std::optional<double> left);

// The award tip of a bought `count` of `row`; the count is spent.
void tellBought(const gamedata::ShopGoodsRow* row, std::int64_t& count);

}  // namespace goodsshop
