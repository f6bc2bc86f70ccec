#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/sevenDay/SevenDayEvents.h"
#include "app/ui/sevenDay/SevenDayShopRows.h"
#include "app/ui/sevenDay/SevenDayWindowIds.h"

#include "engine/ui/TableView.h"

#include <memory>
#include <optional>
#include <vector>

// The opening event's shop `SevenDayShopUI` (`UI_SevenDayShopUI`): the hot-sale rows of days 1 to the first
// week's current day, sorted once when it opens.
class SevenDayShopUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "day7_Shop.csb";

    void onShow(const UIArgs& args) override;
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;
    const std::vector<const gamedata::Day7HotRow*>& rows() const { return rows_; }
    void pressBuy(std::size_t index);

  private:
    void build() override;
    void choiseResult(const evt::SEVEN_CHOISERESULT& result);
    void updateCell(const evt::SEVEN_SHOPUPDATECELL& update);

    std::vector<const gamedata::Day7HotRow*> rows_;
    sevendayshop::Buyer buyer_{eUI::UI_SevenDayShopUI};
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> rowTemplate;
    };
    std::optional<Widgets> widgets_;
    std::shared_ptr<CellTable<sevendayshop::ShopRow>> cells_;
    engine::ui::TableView::Ptr table_;
};
