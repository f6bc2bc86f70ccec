#pragma once

// The gold week (`UI_ActivityGoldDay`, opened from top button 32): a seven-day recharge event. A day on
// which the player recharges the event's daily amount earns that day's reward, enough recharge days earn
// the cumulative rewards; the server keeps the states, the window shows them and sends claims. Its state
// is shared by every opening and read by the main city screen for the button and its red point.

#include "app/public/GoldWeekPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/SignInTables.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ActivityGoldDay : public GameUI {
  public:
    static constexpr const char* kLayout = "activity_ActivityGoldDay.csb";
    static constexpr int kTopButton = 32;
    static constexpr std::int64_t kDays = 7;

    // The gold-week state, from `SC_GoldDayList`; never cleared while the client runs.
    struct State {
        bool openFlag = false;
        std::int64_t curDay = 1;
        std::int64_t defineid = 0;
        bool showRedPoint = false;
        std::vector<pkt::GoldState> OneGetEncState;
        std::vector<pkt::GoldState> TwoGetEncState;
        std::int64_t chongzhiCount = 0;
        // The rewards of the claim last sent, shown when its reply says it took.
        std::vector<RewardEntry> reqRewardsTable;
        void reset() { *this = State(); }
    };
    static State& get();

    // -1 not yet due, 0 not achieved, 1 claimable, 2 claimed, 3 expired.
    static int rewardState(std::int64_t day, bool daily);
    // "活动开始日期:09月27日00时" from a 14-digit number; "" when the number is 0 or less.
    static std::string dateText(const std::string& label, std::int64_t number);
    // "今天" for the current day, else "第一天" .. "第七天".
    static std::string tabText(std::int64_t day);
    static void onList(const pkt::SC_GoldDayList& list);
    static void onClaimReply(const pkt::SC_GoldDayEncRet& reply);
    static void sendGoldDayClaimReward(bool isDaily, std::int64_t day, std::int64_t choiceIndex);

    void onShow(const UIArgs& args) override;
    void onHide() override;
    void updateUI();
    void showDay(std::int64_t day);
    void selectRewardReady(std::int64_t index);
    // Claims the daily row of the day shown, or the cumulative row of `days`.
    void claim(bool daily, std::int64_t param1);
    std::int64_t shownDay() const { return conditionDay_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> start;
        WidgetRef<engine::ui::Text> end;
        WidgetRef<engine::ui::TextBMFont> amount;
        WidgetRef<engine::ui::ListView> cumulative;
        std::array<WidgetRef<engine::ui::ImageView>, kDays> tabImages;
        std::array<WidgetRef<engine::ui::Text>, kDays> tabLabels;
        std::array<WidgetRef<engine::ui::Widget>, kDays> tabButtons;
    };

    struct StatePanel {
        std::array<WidgetRef<engine::Node>, 4> widgets;
    };
    struct Slot {
        WidgetRef<engine::Node> root;
        DialogParts::ItemHead head;
        WidgetRef<engine::ui::Text> count;
    };

    void build() override;
    void teardown() override;
    StatePanel bindState(WidgetBinder& binder, const std::string& path, bool daily);
    static void showState(const StatePanel& panel, int state);
    static Slot bindSlot(WidgetBinder& binder, const std::string& path);
    static void showRewards(const std::vector<Slot>& slots,
                            const std::vector<gamedata::RewardRecord>& rewards);
    void listen(bool on);

    engine::Node::Ptr rowModel_;
    std::optional<StatePanel> today_;
    std::optional<Widgets> widgets_;
    std::vector<Slot> dailySlots_;
    const gamedata::GoldDayRow* row_ = nullptr;
    std::int64_t conditionDay_ = 0;
    // The choose-one claim waiting for the chooser: the row's param1 and whether it is a daily row.
    std::optional<std::pair<std::int64_t, bool>> cfgForSel_;
    bool listening_ = false;
};
