#pragma once

// The guild pray draw's windows: the draw itself, a point box, the ranking and the rules.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/legion/LegionDrawDataPool.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// `UI_LegionDrawCard`.
class LegionDrawCard : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_DrawCardLayer.csb";
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void initInfo();
    void updateRewardBox(bool showPopup, std::int64_t defineid);
    void updateNum();
    void updateCost();
    void playEvent();
    void drawEnd();
    void showReward();
    void resetCard();
    void changeCard();
    void touchBox(std::size_t box);
    // What the reward strip shows: the lucky count of the held hand.
    int shownPool() const { return shownPool_; }
    // The card movements (seconds): to the lowered deal place, the wait between cards, home, one turn, and
    // back to the stack when the hand is collected.
    static constexpr double kGatherSeconds = 0.5;
    static constexpr double kDealGapSeconds = 0.1;
    static constexpr double kDealSeconds = 0.2;
    static constexpr double kTurnSeconds = 0.3;
    static constexpr double kCollectSeconds = 0.2;

  private:
    struct Card {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::Node> back;
        WidgetRef<engine::Node> lucky;
        WidgetRef<engine::Node> unlucky;
        engine::Vec2 home;
    };
    struct Widgets {
        WidgetRef<engine::ui::Widget> deal;
        WidgetRef<engine::ui::Widget> collect;
        WidgetRef<engine::ui::Widget> change;
        WidgetRef<engine::ui::Text> left;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::LoadingBar> progress;
        WidgetRef<engine::ui::ListView> strip;
        WidgetRef<engine::Node> topBarNode;
        std::array<WidgetRef<engine::ui::ImageView>, 5> boxImages;
        std::array<Card, 6> cards;
    };

    struct BoxTag {
        std::int64_t defineid = 0;
        std::int64_t integral = 0;
        int state = 0;
    };
    void build() override;
    void showDealState();
    void showFace(std::size_t card, std::optional<bool> lucky);
    bool luckyCard(std::size_t card) const;
    engine::Armature::Ptr createBoxEffect(std::size_t box, const std::string& image);
    // Where card n lies in the stack: the deal position, shifted sideways by (n - 3) x 5.
    engine::Vec2 stackPlace(std::size_t card, float lowered = 0) const;
    void drawEvent(std::size_t card);
    // Turns the card to its face (lucky or not by the held hand), then onDone.
    void drawCard(std::size_t card, std::function<void()> onDone);

    std::array<std::optional<BoxTag>, 5> boxTags_{};
    std::array<MadeWidget<engine::Armature>, 5> boxGlows_{};
    std::optional<Widgets> widgets_;
    engine::Vec2 dealPlace_;
    int shownPool_ = -1;
    std::size_t arrived_ = 0;
    std::size_t turning_ = 0;
};

// `UI_LegionDrawRewardUI`: one point box.
class LegionDrawCardRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Legion_DrawCardRewardLayer.csb";
    struct Args {
        std::int64_t defineid = 1;
        int state = 0;
        std::int64_t need = 0;
    };
    void init(const UIArgs& args) override;
    void open();
    void confirmOpen();

  private:
    void build() override;
    Args args_;
    std::optional<LegionDrawDataPool::Box> box_;
};

// `UI_LegionDrawRank`.
class LegionDrawRank : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_DrawRankLayer.csb";
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };

    void build() override;
    std::optional<Widgets> widgets_;
};

// `UI_LegionDrawRule`.
class LegionDrawRule : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_DrawRuleLayer.csb";
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };

    void build() override;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_LegionDrawRewardUI, LegionDrawCardRewardUI::Args);
