#pragma once

// The shared recharge window (`shareChargeMainLayer`, `UI_SHARECHARGE`): tab 1 the free tiers, tab 2 the
// privilege tiers with the privilege's purchase, tab 3 the day's ranking and the rank rewards. A claim waits
// for its reply behind the claim lock, which any reply opens again.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/shareCharge/shareChargeEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <vector>

class shareChargeMainLayer : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "shareCharge";
    static constexpr std::int64_t kHelpId = 84;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onFuncEvent(int index) override;

    void respondEvent(int tab);
    void pageStatus();
    void refreshData();
    void showReward();
    void showRank();
    void updatePage(const evt::SHARECHARE_NEWDATA& refresh);
    // A tier cell's claim tap, r counted from 1 on the shown tab.
    void claim(int r);
    void activate(int claimTab);

    int tab() const { return tab_; }
    int claimTab() const { return claimTab_; }
    bool claimLocked() const { return locked_; }
    int freeCount() const { return free_; }
    engine::ui::TableView* tierTable() const { return tiers_.get(); }
    engine::ui::TableView* rankTable() const { return ranks_.get(); }
    engine::ui::TableView* rewardTable() const { return rewards_.get(); }
    engine::ui::Text* tipsLine() const { return w_->tips; }
    engine::ui::Text* ownPlace() const { return w_->myRank; }
    engine::Node* gapPanel() const { return w_->gap; }
    engine::ui::Text* gapNumber() const { return w_->gapNum; }
    engine::ui::Button* activateButton() const { return w_->activate; }

  protected:
    void build() override;
    void teardown() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ImageView> title;
        WidgetRef<engine::Node> tipsBg;
        WidgetRef<engine::ui::Text> tips;
        WidgetRef<engine::Node> gap;
        WidgetRef<engine::ui::Text> gapNum;
        WidgetRef<engine::Node> personal;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::ui::Text> myMoney;
        WidgetRef<engine::ui::Button> activate;
        WidgetRef<engine::Node> subTabs;
        WidgetRef<engine::Node> tierArea;
        WidgetRef<engine::Node> rankArea;
        WidgetRef<engine::Node> rewardArea;
        std::vector<WidgetRef<engine::ui::Button>> tabs;
    };
    engine::ui::TableView::Ptr makeTable(engine::Node* area, engine::Node* model, int kind);
    // A row of one of the three tables, bound once: the parts of its kind are set.
    struct Cell {
        WidgetRef<engine::Node> root;
        std::optional<WidgetRef<engine::ui::ScrollView>> strip{};
        // The strip's inner size in the template, which each draw starts from.
        engine::Size stripInner{};
        std::optional<WidgetRef<engine::ui::Text>> progress{};
        std::optional<WidgetRef<engine::ui::Button>> button{};
        std::optional<WidgetRef<engine::Node>> claimed{};
        std::optional<WidgetRef<engine::ui::ImageView>> crown{};
        std::optional<WidgetRef<engine::ui::Text>> name{};
        std::optional<WidgetRef<engine::ui::Text>> money{};
        std::optional<WidgetRef<engine::ui::Text>> level{};
        std::optional<WidgetRef<engine::ui::Text>> guild{};
        std::optional<WidgetRef<engine::ui::ImageView>> headBg{};
        std::optional<WidgetRef<engine::ui::ImageView>> head{};
        std::optional<WidgetRef<engine::ui::ImageView>> frame{};
        std::optional<WidgetRef<engine::ui::Text>> rankLabel{};
    };
    static Cell bindCell(WidgetBinder& parts, int kind);
    void drawTier(Cell& cell, int r);
    void drawRank(Cell& cell, std::size_t index);
    void drawBand(Cell& cell, std::size_t index);
    void copyState();
    int rowOf(int r) const { return tab_ == 2 ? free_ + r : r; }

    std::optional<Widgets> w_;
    int tab_ = 1;
    int claimTab_ = 1;
    int claimedRow_ = 1;
    int free_ = 0;
    std::uint32_t myMoney_ = 0;
    std::uint32_t serverMoney_ = 0;
    bool vip_ = false;
    bool locked_ = false;
    std::vector<engine::Node::Ptr> models_;
    engine::ui::TableView::Ptr tiers_;
    engine::ui::TableView::Ptr ranks_;
    engine::ui::TableView::Ptr rewards_;
    std::shared_ptr<CheckPageUI> subTabGroup_;
};
