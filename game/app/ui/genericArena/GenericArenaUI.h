#pragma once

// The season arena's main window `GenericArenaUI` (`UI_GenericArenaUI`, no arguments): the player's grade,
// points and season counters, the season's dates, the matches left and the two combatants. A match runs a
// match animation over the opponent's picture until the match reply and the battle have both come (or a
// match error), then reveals the opponent and opens the battle's curtain; the window resets on
// `BATTLE_OVER`, after a match error and after 60 s without an answer. It also buys matches and opens the
// two rankings, the daily benefits and the arena shop. Only the main-info reply opens it.

#include "app/public/KFArenaPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class GenericArenaUI : public GameUI {
  public:
    static constexpr const char* kLayout = "genericArena_MainUI.csb";
    static constexpr int kTopBarStyle = 5;
    static constexpr std::int64_t kHelpEntry = 64;
    static constexpr std::int64_t kPlaceholderModel = 23001;
    static constexpr float kPictureScale = 0.7f;
    static constexpr float kWideScale = 0.8f;
    static constexpr int kFinalStep = 4;
    static constexpr double kMatchTimeout = 60;
    static constexpr double kTimeoutReset = 1;
    static constexpr float kSlideDistance = 400;
    static constexpr const char* kWingNode = "wingnode";
    static constexpr const char* kSettling = "赛季奖励结算中";
    static constexpr const char* kMatching = "匹配中";
    static constexpr const char* kMatchingTip = "匹配对手中...";
    static constexpr const char* kEnded = "该轮活动已结束";
    static constexpr const char* kBuyFirst = "Vashtor，匹配次数已用完，请先购买匹配次数";
    static constexpr const char* kRechargeForMatches =
        "Vashtor，匹配次数已用完，提升VIP等级可增加购买匹配次数，是否前往充值？";
    static constexpr const char* kNoMatchesToday = "Vashtor，今日匹配次数已用完，请明日再来！";
    static constexpr const char* kBuyEnded = "活动已结束,不能购买匹配次数";
    static constexpr const char* kRechargeForPurchases =
        "Vashtor，提升VIP等级可提升购买匹配次数，是否前往充值？";
    static constexpr const char* kNoPurchasesToday = "今日购买次数已用完";
    static constexpr const char* kBuyTitle = "神王之路匹配次数";
    static constexpr const char* kNoOpponent = "Vashtor，暂未匹配到对手";

    // The tip of a match error shown at the final step; nothing for 0.
    static const char* matchErrorTip(std::int64_t code);
    // The season time text at `now`: empty without both times, "赛季奖励结算中" outside the fight phase,
    // else the dates of opentime and closetime − 1.
    static std::string getSaiJiTime(std::uint32_t opentime, std::uint32_t closetime);
    // Matches that may still be bought today.
    static std::int64_t purchasesLeft();

    // The button actions; public for the tests.
    void matchOpponent();
    void buyMatches();

    bool isMatching() const { return matching_; }
    int stepCount() const { return steps_; }
    bool benefitWiggles() const { return wiggling_; }

  private:
    struct PlayerPanel {
        WidgetRef<engine::ui::Layout> root;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::Node> namePanel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> server;
        WidgetRef<engine::ui::Text> grade;
        WidgetRef<engine::ui::ImageView> gradeIcon;
        // The wings drawn behind the picture, while the player wears some.
        engine::Node::Ptr wing;
    };
    struct Widgets {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> gradeName;
        WidgetRef<engine::ui::Text> played;
        WidgetRef<engine::ui::Text> won;
        WidgetRef<engine::ui::Text> matchesLeft;
        WidgetRef<engine::ui::Text> seasonTime;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> barText;
        WidgetRef<engine::ui::ImageView> barIcon;
        WidgetRef<engine::ui::Text> barGrade;
        PlayerPanel player;
        PlayerPanel opponent;
        WidgetRef<engine::ui::Layout> clip;
        WidgetRef<engine::ui::Text> matchingText;
        WidgetRef<engine::ui::Button> match;
        WidgetRef<engine::ui::Button> benefits;
    };

    void build() override;
    void teardown() override;
    void onShow(const UIArgs& args) override;
    void onHide() override;
    PlayerPanel bindPanel(WidgetBinder& binder, const std::string& name);

    void updateBaseUI();
    void updateFightEndTime();
    void setProgressInfo();
    void updateModelPanel();
    void setHeroModelPanel(const std::optional<pkt::SC_KFArenaMatch>& record, PlayerPanel& panel);
    static std::int64_t calShowHeroModelId();
    std::int64_t calShowLastHeroList() const;
    void startMatchOpponent();
    void startShowMatchOpponentAni();
    void showBattleResult();
    void stopStepTimer();
    void stopMatchingText();
    void drawBenefitButton();

    std::optional<Widgets> widgets_;
    engine::Vec2 pictureSpot_;
    bool matching_ = false;
    int steps_ = 0;
    engine::Scheduler::Handle stepTimer_ = 0;
    engine::Scheduler::Handle dotsTimer_ = 0;
    double dotsElapsed_ = 0;
    int dots_ = 0;
    bool wiggling_ = false;
};
