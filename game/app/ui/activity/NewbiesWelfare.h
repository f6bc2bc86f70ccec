#pragma once

#include "app/public/WelfarePacket.h"
#include "app/ui/GameUI/WidgetRef.h"

// The beginner welfare page (`NewbiesWelfare`, "新手福利"): a new character buys the day's set of items for
// coupons, each up to its limit; the set and the day's bonus figures come from the table `BeginnerBonus` by
// the character's day since creation, which the server sends. Purchases go through the quantity purchase
// dialog, with the page as its host.

#include "app/ui/common/shop/PurchaseHost.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct BeginnerProduct {
    // The position in the day's row, also the id on the wire.
    std::uint32_t id = 0;
    std::int64_t cost = 0;
    std::int64_t limit = 0;
    std::int64_t rewardType = 0;
    std::int64_t defineId = 0;
    std::int64_t count = 0;
};

struct BeginnerDay {
    std::int64_t createDay = 0;
    std::int64_t expRate = 0;
    std::int64_t level = 0;
    std::vector<BeginnerProduct> products;
};

struct NewbiesWelfareData {
    static NewbiesWelfareData& get();

    std::optional<pkt::S2C_BeginnerBonusData> data;
    // By creation day; read at every entry to the main scene.
    std::optional<std::map<std::int64_t, BeginnerDay>> table;
    bool registered = false;
    bool firstTip = false;

    const BeginnerDay* today() const;
    // The limit minus every record bought of that position.
    std::int64_t remaining(const BeginnerProduct& product) const;
    void loadTable();
    void reset() { *this = NewbiesWelfareData{}; }
};

namespace NewbiesWelfareRules {
// Products still on offer first, in position order; sold-out ones after them.
void sortItemList(std::vector<BeginnerProduct>& products);
}  // namespace NewbiesWelfareRules

bool checkNewbiesWelfareShowRedPoint();
void sendBuyNewbiesWelfareEvent(std::uint32_t product, std::uint32_t count);
void S2C_BeginnerBonusData_func(const pkt::S2C_BeginnerBonusData& msg);
void S2C_BeginnerBonusBuy_func(const pkt::S2C_BeginnerBonusBuy& msg);

class NewbiesWelfare : public engine::ui::Layout, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "activity_ActivityNewbiesWelfareLayer";

    void build();
    void sortItemList();
    void reloadData();
    // The buy button of a product: opens the purchase dialog.
    void openPurchase(std::uint32_t product);

    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    const std::vector<BeginnerProduct>& products() const { return products_; }
    engine::ui::ListView* listView() const { return widgets_ ? widgets_->list.get() : nullptr; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
    };
    std::optional<Widgets> widgets_;
    void fillCell(engine::Node& cell, const BeginnerProduct& product);

    std::vector<BeginnerProduct> products_;
    engine::Node::Ptr cell_;
    std::int64_t price_ = 0;
    std::uint32_t position_ = 0;
};

namespace NewbiesWelfarePage {
NewbiesWelfare* instance();
}  // namespace NewbiesWelfarePage
