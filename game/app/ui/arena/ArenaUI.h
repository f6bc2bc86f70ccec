#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/battle/Battle.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The ranked arena's main screen `ArenaUI` (`UI_ArenaUI`, no arguments): the challenge list as a zigzag
// ladder of at most 22 opponents, the own rank and its reward, and the doors to the ranking, the prestige
// shop, the peak road and the server boss. A tap on an opponent starts a played challenge; a won challenge
// against a better rank ends in the animation that knocks the opponent off its place.
class ArenaUI : public GameUI {
  public:
    static constexpr const char* kLayout = "arena_ArenaLayer.csb";
    static constexpr std::size_t kRows = 22;
    static constexpr std::uint32_t kDefaultModel = 22161;
    static constexpr std::uint32_t kTopTenRank = 10;
    static constexpr std::uint32_t kTopTenEntryRank = 200;
    static constexpr std::int64_t kSweepFunction = 36;
    static constexpr const char* kSwapEffect = "effect_jjc_tisheng";
    static constexpr const char* kSelfText = "不能攻击自己";
    static constexpr const char* kTooWeakText = "亲，你实力不够，请先进入200名再来挑战吧！";
    static constexpr const char* kBossEndedText = "Vashtor，今日的神界之巅活动已经结束";
    static constexpr const char* kBossLaterText = "活动在每日12点开放";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void updateList();
    void touchObject(const ArenaObject& entry);
    void showBattleResult(const evt::BATTLE_OVER& over);
    void openLookDown();
    void lookStateChange();
    void updatePro();

    // The new-player guide's locators: the hero panel of the row above the own one, and the shop button.
    engine::Node* getObject() const;
    engine::Node* getShopBtn() const { return widgets_->shop; }

    bool isFight() const { return isFight_; }
    bool isAnim() const { return isAnim_; }
    bool isRight() const { return isRight_; }
    // Row i (1 to 22) shows entry i of the list; row 0 is the top row without a hero.
    engine::Node* row(std::size_t index) const { return rows_[index].root.get(); }
    engine::ui::Button* sweepButton(std::size_t index) const { return rows_[index].sweep; }
    engine::ui::ImageView* figure(std::size_t index) const { return rows_[index].figure; }
    engine::ui::Button* flag(std::size_t index) const { return rows_[index].flag; }
    engine::ui::ScrollView* ladder() const { return widgets_->ladder; }

  private:
    struct Row {
        engine::Node::Ptr root;
        WidgetRef<engine::ui::Widget> hero;
        WidgetRef<engine::ui::Button> flag;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Widget> knight;
        WidgetRef<engine::ui::ImageView> figure;
        WidgetRef<engine::Node> power;
        WidgetRef<engine::ui::Text> powerText;
        WidgetRef<engine::ui::Button> sweep;
        WidgetRef<engine::ui::ImageView> plate;
        WidgetRef<engine::Node> wing;
        WidgetRef<engine::Node> stone1;
        WidgetRef<engine::Node> stone2;
        // The entry shown, as an index into the challenge list.
        std::optional<std::size_t> entry{};
    };
    struct Widgets {
        WidgetRef<engine::ui::ScrollView> ladder;
        WidgetRef<engine::ui::Widget> model;
        WidgetRef<engine::ui::Widget> info;
        WidgetRef<engine::ui::Widget> bottom;
        WidgetRef<engine::ui::Button> ranking;
        WidgetRef<engine::ui::Button> shop;
        WidgetRef<engine::Node> shopTips;
        WidgetRef<engine::ui::Button> peakRoad;
        WidgetRef<engine::ui::Button> lookDown;
        WidgetRef<engine::ui::Text> prestige;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Widget> myRank;
        WidgetRef<engine::ui::Text> rewardPrestige;
        WidgetRef<engine::ui::Text> rewardRefine;
        WidgetRef<engine::ui::Text> rewardMoney;
        WidgetRef<engine::ui::Text> challengeTips;
        WidgetRef<engine::Node> doubleNote;
    };

    void build() override;
    void teardown() override;
    void initView();
    void initModelInfo(Row& row);
    void setModelInfo(int step, std::size_t entryIndex, Row& row);
    void updateObjectInfo(const ArenaObject& entry, Row& row);
    void setInfo();
    void showAnim();
    void jumpToSelfPos(const Row& row);
    void scrollToSelfPos(const Row& row);
    float percentFor(const Row& row) const;
    void challengeRow(std::size_t rowIndex);
    void sweepRow(std::size_t rowIndex);
    void endAnimation();

    std::optional<Widgets> widgets_;
    // kRows + 1 of them, made when the window is built.
    std::vector<Row> rows_;
    float rowHeight_ = 0;
    float heroLeftX_ = 0;
    float heroRightX_ = 0;
    // Home positions for the slide-in: the info panel, then ranking, shop, peak road and server boss.
    std::array<engine::Vec2, 5> homes_{};
    // The player's and the target's figures while the win animation runs.
    engine::Node::Ptr animPlayer_;
    engine::Node::Ptr animTarget_;
    bool isFight_ = false;
    bool isAnim_ = false;
    bool isRight_ = true;
};
