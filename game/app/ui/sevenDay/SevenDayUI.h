#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/helper/ClonedRows.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/sevenDay/SevenDayEvents.h"
#include "app/ui/sevenDay/SevenDayShopRows.h"
#include "app/ui/sevenDay/SevenDayTypes.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The opening event window `SevenDayUI` (`UI_SevenDayUI`), opened with the week: true days 1-7, false days
// 8-14. It shows the week's days, four tabs of the chosen day (task pages, the half-price offer and, in the
// second week, the day's shop), the countdowns and the red marks; claims and buys go through SevenDayMsg.
class SevenDayUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "day7_MainLayer.csb";
    static constexpr std::size_t kDayButtons = 7;
    static constexpr std::size_t kTabs = 4;
    // The feature jumps, function-open rows and tips the go buttons use.
    static constexpr std::int64_t kJumpHeroStore = 5;
    static constexpr std::int64_t kJumpEquipmentStore = 6;
    static constexpr std::int64_t kJumpTreasureStore = 7;
    static constexpr std::int64_t kJumpMoShen = 11;
    static constexpr std::int64_t kJumpTrainingLand = 12;
    static constexpr std::int64_t kJumpTower = 14;
    static constexpr std::int64_t kJumpPrivateShop = 17;
    static constexpr std::int64_t kJumpAwakeningShop = 18;
    static constexpr std::int64_t kFunctionArena = 8;
    static constexpr std::int64_t kFunctionTower = 14;
    static constexpr std::int64_t kFunctionDaily = 16;
    static constexpr std::int64_t kFunctionStory = 17;
    static constexpr std::int64_t kFunctionTrainingLand = 20;
    static constexpr std::int64_t kFunctionMoShen = 21;
    static constexpr std::int64_t kFunctionElite = 37;
    static constexpr std::int64_t kTextDungeonLevel = 110148;
    static constexpr std::int64_t kTextArenaLevel = 110167;
    static constexpr std::int64_t kTextEliteLevel = 110199;

    // A count as the rows write it: whole ten-thousands followed by "万" from 10000 on.
    static std::string countText(std::int64_t count);
    // "1天1时1分1秒", each part only above 0; 0 is text 110317.
    static std::string countdownText(std::int64_t seconds);
    // The note with the pieces left in place of its %d.
    static std::string explainText(const sevenday::OfferPage& offer);

    using Args = SevenDayUIArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    // What the day buttons, tabs and row buttons do.
    void touchEvent(int day);
    void checkBoxEvent(int tab);
    void pressGet(std::size_t row);
    void pressGo(std::size_t row);
    // Runs the row's jump by its window id; false when a closed feature stopped it.
    bool goJump(const sevenday::TaskRow& row);
    void pressBuyOffer();
    void pressShopBuy(std::size_t row);

    bool firstWeek() const { return week_; }
    int shownDay() const { return day_; }
    int shownTab() const { return tab_; }
    int currentDay() const;
    bool dayOpen(int day) const;
    const std::vector<sevenday::TaskRow>& shownRows() const { return rows_; }
    // What the row's buttons show: "go", "get", "got", "expired" or "grey".
    std::string rowState(std::size_t row) const;
    bool offerBuyEnabled() const;
    bool dayMarked(int day) const;
    bool tabMarked(int tab) const;
    std::string playTimeText() const;

  private:
    // A task row clone and the row it shows.
    struct TaskCell {
        WidgetRef<engine::Node> row;
        WidgetRef<engine::ui::Text> text;
        WidgetRef<engine::ui::ScrollView> strip;
        WidgetRef<engine::Node> iconTemplate;
        WidgetRef<engine::ui::ImageView> goLabel;
        WidgetRef<engine::ui::Widget> get;
        WidgetRef<engine::ui::Widget> go;
        WidgetRef<engine::Node> got;
        WidgetRef<engine::Node> expired;
        std::size_t index = 0;
    };
    struct Widgets {
        std::array<WidgetRef<engine::ui::Widget>, kDayButtons> days;
        std::array<WidgetRef<engine::Node>, kDayButtons> dayReds;
        std::array<WidgetRef<engine::ui::CheckBox>, kTabs> tabs;
        std::array<WidgetRef<engine::ui::Text>, kTabs> tabLabels;
        std::array<WidgetRef<engine::Node>, kTabs> tabReds;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ImageView> title;
        std::array<WidgetRef<engine::Node>, 2> decorations;
        WidgetRef<engine::Node> shopButton;
        WidgetRef<engine::Node> hero;
        WidgetRef<engine::ui::Text> playTime;
        WidgetRef<engine::ui::Text> rewardTime;
        WidgetRef<engine::Node> listPanel;
        WidgetRef<engine::Node> shopPanel;
        WidgetRef<engine::Node> offerPanel;
        WidgetRef<engine::Node> rowTemplate;
        WidgetRef<engine::Node> shopTemplate;
        // The offer's item head.
        WidgetRef<engine::ui::ImageView> offerBg;
        WidgetRef<engine::ui::ImageView> offerIcon;
        WidgetRef<engine::ui::ImageView> offerFrame;
        WidgetRef<engine::ui::Text> offerCount;
        WidgetRef<engine::ui::Text> offerName;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::Text> fullPrice;
        WidgetRef<engine::ui::Text> explain;
        WidgetRef<engine::ui::Widget> buy;
        WidgetRef<engine::ui::ImageView> buyLabel;
    };

    void build() override;
    int firstDayOfWeek() const { return week_ ? 1 : sevenday::kFirstWeekDays + 1; }
    int offerPageTab() const { return sevenday::offerTab(day_); }
    // The page shown by a tab: tab 4 of the second week is page 3, its tab 3 (the shop) none.
    std::optional<int> pageOfTab(int tab) const;
    void drawRow(TaskCell& cell, std::size_t index);
    void updatePurchase();
    void updateEndTime();
    void checkDayReward();
    void checkPageReward();
    void redrawRows();
    bool shopTabShown() const { return !week_ && tab_ == 3; }
    void updateCellInfo(const evt::SEVEN_UPDATEINFO& update);
    void choiseResult(const evt::SEVEN_CHOISERESULT& result);
    void updateCell(const evt::SEVEN_SHOPUPDATECELL& update);

    std::optional<Widgets> w_;
    bool week_ = true;
    int day_ = 1;
    int tab_ = 1;
    int chosen_ = 0;
    std::optional<std::int64_t> choosingRow_;
    std::vector<sevenday::TaskRow> rows_;
    std::vector<const gamedata::Day7HotRow*> shopRows_;
    sevendayshop::Buyer buyer_{eUI::UI_SevenDayUI};
    std::shared_ptr<CellTable<sevendayshop::ShopRow>> shopCells_;
    ClonedRows<TaskCell> taskRows_;
    engine::ui::TableView::Ptr shopTable_;
};
