#pragma once

// The VIP-level shop window `GmShopMainUI` (`UI_GMSHOP_MIANUI`): the goods of `GMshop`, one tab per GM level,
// bought one at a time through the purchase dialog or all at once. It takes only the GM shop's purchase
// replies: every currency shop's reply travels as the same event.

#include "app/ui/activity/GoodsShopParts.h"

#include "app/public/config/ShopTables.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <map>
#include <optional>
#include <vector>

namespace GmShopRules {
// Purchases left: none without a limit; the server's count once it names the good; else the row's limit
// times the VIP factor.
std::optional<double> remaining(const gamedata::ShopGoodsRow& row, const std::map<std::int64_t, double>& left,
                                std::int64_t vipLevel);
}  // namespace GmShopRules

class GmShopMainUI : public GoodsShopWindow {
  public:
    static constexpr const char* kLayout = "gmStore_MainLayer";

    GmShopMainUI() : GoodsShopWindow(ShopType::GMSHOP, kLayout) { subType_ = 1; }

    void init(const UIArgs& args) override;
    void showTab(std::int64_t tab) override;
    void buy(std::int64_t goodsId);
    void buyAll();
    void onBuyAllDone();

    const std::vector<const gamedata::ShopGoodsRow*>& shownGoods() const { return shown_; }
    const std::map<std::int64_t, double>& remainingMap() const { return left_; }
    std::int64_t countLastSent() const { return buyNum_; }

  protected:
    void build() override;
    void drawCell(engine::Node& cell, const gamedata::ShopGoodsRow& row) override;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> tip;
    };

    void fillRemaining();

    std::optional<Widgets> widgets_;
    std::vector<const gamedata::ShopGoodsRow*> shown_;
    std::vector<std::pair<const gamedata::ShopGoodsRow*, std::int64_t>> selection_;
};
