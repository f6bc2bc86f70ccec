#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/festivalActivity/FestivalActivity.h"
#include "app/ui/sevenDay/SevenDay.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

// The festival window `FestivalActivityMainUI` (`UI_FestivalActivityMain`): one festival at a time, its
// name, pictures and running time, up to four page tabs with red marks and the rows of the selected page.
// Task rows are claimed or lead to their feature; exchange rows on a page trade costs for gains. The arrows
// step between festivals; the exchange and explanation windows open over it.
class FestivalActivityMainUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "festivalactivity_MainLayer.csb";
    static constexpr int kTopBarStyle = 4;

    void onShow(const UIArgs& args) override;
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    void setBaseInfo();
    void checkBoxEvent(int page);
    // The row at `index` of the current page as its button would press it.
    void pressRow(std::size_t index) { rows_.pressRow(index); }
    void pressGo(std::size_t index) { rows_.pressGo(index); }
    int shownTabs() const { return tabs_.used(); }
    const festival::Claimer& claimer() const { return claimer_; }
    // The cells of the list, spacer included.
    std::size_t listCells() const { return rows_.cells(); }
    // How the cell of row `index` in view reads; nothing when it is not drawn or is of the other kind.
    using ShownTask = festival::ShownTask;
    std::optional<ShownTask> shownTask(std::size_t index) const { return rows_.shownTask(index); }
    std::optional<festival::ShownExchange> shownExchange(std::size_t index) const {
        return rows_.shownExchange(index);
    }
    bool tabShown(int page) const { return tabs_.shown(page); }
    bool tabMarked(int page) const { return tabs_.marked(page); }
    bool exchangeShown() const { return w_->exchange->isVisible(); }
    bool exchangeMarked() const { return w_->exchangeRed->isVisible(); }
    bool explainShown() const { return w_->explain->isVisible(); }
    bool leftMarked() const { return w_->leftRed->isVisible(); }
    std::string timeText() const { return w_->time->getString(); }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Widget> exchange;
        WidgetRef<engine::Node> exchangeRed;
        WidgetRef<engine::ui::Widget> explain;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::Node> leftRed;
        WidgetRef<engine::ui::ImageView> sign;
        WidgetRef<engine::ui::ImageView> girl;
    };

    void build() override;
    void choiseResult(const evt::SEVEN_CHOISERESULT& result);
    PurchaseHost::Ptr host();

    std::optional<Widgets> w_;
    festival::PageTabs tabs_;
    festival::Claimer claimer_{eUI::UI_FestivalActivityMain};
    festival::RowListView rows_;
};
