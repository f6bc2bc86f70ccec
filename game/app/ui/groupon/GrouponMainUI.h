#pragma once

// The group buy's windows: the main window with the product list, the current product's tiers, limit and
// price, and the player's score and vouchers (`GrouponMainUI`, `UI_GrouponMain`); the purchase confirmation
// (`GrouponTipsUI`, `UI_GrouponTips`); the score rewards (`GrouponRewardUI`, `UI_GrouponReward`).

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/groupon/GrouponTables.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GrouponLook {
// The discount as the texts show it: DisCount x 10 to two decimals.
double discountTenths(double disCount);
// The colour of a discount by its tenths: green above 7 and below 10, blue above 3 to 7, yellow 1 to 3,
// white otherwise.
engine::Color3B discountColor(double tenths);
// Text 110785 with the tenths ("4", "3.5").
std::string discountText(double tenths);
// Month, day and hour of a server time ("6月14日20时"), or text 110317 once it has passed.
std::string endText(std::uint32_t time);
}  // namespace GrouponLook

class GrouponMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "groupon_MainLayer.csb";
    static constexpr std::int64_t kHelp = 16;
    static constexpr std::int64_t kExplainText = 8188;
    static constexpr std::int64_t kSoldOutText = 8189;
    static constexpr std::int64_t kLeftText = 8190;
    static constexpr std::int64_t kBoughtText = 8191;
    static constexpr std::int64_t kDiscountText = 110785;
    static constexpr std::int64_t kCountText = 110229;
    static constexpr int kTiers = 5;

    void onShow(const UIArgs& args) override;
    void selectProduct(std::size_t index);

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> tips;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> itemModel;
        WidgetRef<engine::ui::Text> curCount;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> des;
        WidgetRef<engine::Node> end;
        WidgetRef<engine::ui::Text> buyLimit;
        WidgetRef<engine::Node> geted;
        WidgetRef<engine::ui::Text> buyNum;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::Text> card;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> endTime;
        WidgetRef<engine::ui::Text> encTime;
        WidgetRef<engine::ui::Text> myScore;
        WidgetRef<engine::ui::Text> myCard;
        WidgetRef<engine::Node> buy;
        std::array<WidgetRef<engine::ui::Text>, kTiers> sells;
        std::array<WidgetRef<engine::ui::Text>, kTiers> limits;
    };
    struct Item {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::Node> sel;
        WidgetRef<engine::ui::Text> sell;
    };

    void build() override;
    void baseInfo();
    void showNumbers(double score, double vouchers);
    void showCurItem();
    void showLimit();
    void showPrice();
    void buildList();
    void drawListDiscounts();

    std::optional<Widgets> widgets_;
    std::vector<Item> items_;
    DialogParts::ItemHead curHead_{};
};

class GrouponTipsUI : public GameUI {
  public:
    static constexpr const char* kLayout = "groupon_tips.csb";
    static constexpr std::int64_t kPayText = 110779;

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> wind;
    };
    void build() override;

    std::optional<Widgets> widgets_;
};

class GrouponRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "groupon_Reward.csb";
    static constexpr std::int64_t kConditionText = 8192;

    // Unclaimed rows first, each group by ascending threshold.
    static std::vector<GroupBuyAchievementRow> sortedRows();
    const std::vector<GroupBuyAchievementRow>& rows() const { return list_; }

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> wind;
        WidgetRef<engine::Node> rewardModel;
    };
    struct Cell {
        WidgetRef<engine::ui::ListView> rewards;
        WidgetRef<engine::ui::Text> condition;
        WidgetRef<engine::ui::Widget> get;
        WidgetRef<engine::Node> geted;
        std::size_t index = 0;
    };

    void build() override;
    void drawCell(Cell& cell, std::size_t index);
    void claimed();

    std::optional<Widgets> widgets_;
    std::vector<GroupBuyAchievementRow> list_;
    std::size_t curIndex_ = 0;
    ClonedRows<Cell> table_;
};
