#pragma once

#include "app/public/CommonPacketActivity.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/festivalActivity/FestivalActivity.h"
#include "app/ui/festivalActivity/FestivalActivityWindowIds.h"
#include "app/ui/sevenDay/SevenDay.h"

#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The festival exchange window `FestivalActivityExchangeUI` (`UI_FestivalActivityExchange`): the current
// festival's exchange list, the end of its exchange time and how much the player holds of the first four
// things the exchanges cost. Rows are enabled by their costs alone: the festival's own time is not checked.
class FestivalActivityExchangeUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "festivalactivity_Exchange.csb";
    static constexpr std::size_t kOwnedLabels = 4;

    // (definition id, reward type) of each cost, first occurrence kept, in list order.
    static std::vector<std::pair<std::uint32_t, std::uint32_t>> costKinds(const festival::RowList& rows);
    // The held amount shown for a cost kind: the coupon or soul-coin balance, else the held count.
    static double ownedOf(std::uint32_t defineid, std::uint32_t rewardType);

    void onShow(const UIArgs& args) override;
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    void setBaseInfo();
    void pressRow(std::size_t index);
    const festival::Claimer& claimer() const { return claimer_; }
    // The owned-count labels shown, in order.
    std::vector<std::string> ownedLabels() const;
    std::optional<festival::ShownExchange> shownRow(std::size_t index) const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> wind;
        WidgetRef<engine::Node> rowModel;
        WidgetRef<engine::Node> iconModel;
        WidgetRef<engine::ui::Text> time;
        std::array<WidgetRef<engine::ui::Text>, kOwnedLabels> owned;
    };
    struct Cell {
        festival::ExchangeCell parts;
    };

    void build() override;
    void drawCell(festival::ExchangeCell& cell);
    void updateCell(const pkt::SC_ActivityGetEncRet& reply);
    void choiseResult(const evt::SEVEN_CHOISERESULT& result);

    std::optional<Widgets> widgets_;
    festival::Claimer claimer_{eUI::UI_FestivalActivityExchange};
    std::shared_ptr<CellTable<std::shared_ptr<Cell>>> cells_;
    engine::ui::TableView::Ptr table_;
};
