/*
 * Declares the window's state and the split between its public and private parts. CheckPageHost
 * calls in with a tier from 1 to 3, while the arrays are indexed from 0, hence the tier - 1
 * throughout. The widgets exist only after build has filled w_, and the methods that use them
 * dereference it without a test.
 */
#pragma once

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/chargeGroup/ChargeGroupEvents.h"
#include "app/ui/chargeGroup/ChargeGroupMsg.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/SignInViews.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The group recharge `ChargeGroupUI` (`UI_ChargeGroupUI`, top button 29): three tiers of rewards with the
// server's progress and claim state, and the event's countdown. The window closes when the event stops or its
// countdown ends; its return button closes it too.
class ChargeGroupUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "chargeGroup_MainLayer";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onFuncEvent(int tier) override;
    std::optional<bool> onRedPoineEvent(int tier) override;
    // False for a tier outside 1 to 3.
    bool isShowRedPoint(int tier) const;
    void refreshBtnList(int tier);

    int pageIndex() const { return pageIndex_; }
    // One less than the seconds on screen while the countdown runs, since updataTime decrements
    // after reading.
    std::int64_t secondsLeft() const { return endTime_; }
    bool ticking() const { return ticking_; }
    // The tier must be 1 to 3; it is not checked.
    const std::vector<RechargeRewardRow*>& tierRows(int tier) const { return cfg_[tier - 1]; }
    void onShowArticles(const std::vector<gamedata::RewardEntry>& list);
    engine::ui::TableView* table() const { return table_.view().get(); }

  private:
    // The widgets of one table cell, looked up once and then refilled for whichever row the cell
    // shows.
    struct Row {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> process;
        WidgetRef<engine::ui::Text> num;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> diban;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Widget> head;
        WidgetRef<engine::ui::Button> go;
        WidgetRef<engine::ui::Button> get;
        WidgetRef<engine::Node> got;
    };
    struct Widgets {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::Node> rewardPanel;
        WidgetRef<engine::ui::ListView> rewardList;
        // An owned, hidden copy of the reward cell, from which the list's items are cloned.
        engine::Node::Ptr rewardModel;
        WidgetRef<engine::ui::Text> timeCD;
        WidgetRef<engine::Node> topBar;
        std::array<CheckPageBtn, ChargeGroup::kTiers> tabs{};
    };

    void build() override;
    void updateCellData(Row& row, std::size_t index);
    void onRecvData(const pkt::SC_ChargeGroupMain& reply);
    void receiveReward();
    void startTick();
    void stopTick();
    void updataTime();

    std::optional<Widgets> w_;
    // Pointers to configuration rows the window does not own; onRecvData writes the server's state
    // through them.
    std::array<std::vector<RechargeRewardRow*>, ChargeGroup::kTiers> cfg_{};
    std::array<bool, ChargeGroup::kTiers> red_{};
    std::shared_ptr<CheckPageUI> tabs_;
    SignInViews::SpacedTable<Row> table_;
    // Rewards of the last claim pressed, kept for the reward event.
    std::vector<gamedata::RewardEntry> itemList_;
    int pageIndex_ = 1;
    std::int64_t endTime_ = 0;
    // True from startTick to stopTick; guards against a second tick and marks an expired
    // countdown.
    bool ticking_ = false;
};
