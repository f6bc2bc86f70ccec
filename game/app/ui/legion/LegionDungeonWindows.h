#pragma once

// The guild dungeon's windows: the hub with its reset choice, the chapter map with its group dialog, the
// treasure eggs, the fight result, the damage ranking and the clear rewards. All read the dungeon state of
// the guild singleton.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The hub and the chapter map: the attempts with their refill countdown, the reward dot, the top bar and the
// buttons both carry, and the heartbeat while shown.
class DungeonScreen : public GameUI {
  public:
    void onShow(const UIArgs& args) override;
    void onHide() override;

  protected:
    struct Bar {
        WidgetRef<engine::Node> timesArea;
        WidgetRef<engine::ui::Text> times;
        WidgetRef<engine::ui::Text> nextTime;
        WidgetRef<engine::ui::Text> reset;
        WidgetRef<engine::Node> rewardDot;
        WidgetRef<engine::Node> topBarNode;
    };

    // Redraws the attempts and the reward dot on their events; the guild's close closes the screen.
    void listenBar();
    void bindBar(WidgetBinder& binder);
    const Bar& bar() const { return *bar_; }
    void drawTimes();
    void drawRewardDot();
    // While the dungeon is open, the refill countdown, which adds an attempt when it runs out; the attempts
    // show only then.
    void tickTimes(bool open);

  private:
    std::optional<Bar> bar_;
};

// `UI_DungeonMain`: the chapter tiles, the chapter under attack, the attempts and the reset countdown.
class DungeonMain : public DungeonScreen {
  public:
    static constexpr const char* kLayout = "legion_DungeonLayerCopy.csb";
    static constexpr double kRedrawDelay = 0.6;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    // The tile rule of chapter i.
    void touchChapter(std::int64_t chapter);
    const std::vector<std::int64_t>& shownChapters() const { return shown_; }
    int redraws() const { return redraws_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ScrollView> scroll;
        WidgetRef<engine::ui::Text> openTip;
        WidgetRef<engine::Node> top;
        WidgetRef<engine::ui::Text> topName;
        WidgetRef<engine::ui::LoadingBar> topBar;
        WidgetRef<engine::ui::Text> topPer;
    };

    struct Tile {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::ImageView> city;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> box;
        WidgetRef<engine::Node> cleared;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> percent;
        WidgetRef<engine::Node> hint;
        WidgetRef<engine::ui::Text> need;
    };
    void build() override;
    void teardown() override;
    void buildShownTiles();
    void redraw();
    void drawTop();

    engine::Node::Ptr tileModel_;
    std::vector<Tile> tiles_;
    std::vector<std::int64_t> shown_;
    engine::Node::Ptr marker_;
    std::optional<Widgets> widgets_;
    double redrawDelay_ = kRedrawDelay;
    double pendingRedraw_ = -1;
    bool inside_ = false;
    int redraws_ = 0;
};

// `UI_ChooseAim`: the leader's reset choice.
class ChooseAim : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_DungeonChooseAim.csb";
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void choose(int mode);

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        std::array<WidgetRef<engine::ui::CheckBox>, 2> options;
    };

    void build() override;
    std::optional<Widgets> widgets_;
};

// `UI_DungeonMap`: the four groups of the opened chapter.
class DungeonMap : public DungeonScreen {
  public:
    static constexpr const char* kLayout = "legion_DungeonMap.csb";
    void init(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    void touchGroup(int group);
    int redraws() const { return redraws_; }

  private:
    struct Group {
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::Node> hpImage;
        WidgetRef<engine::Node> defeated;
        WidgetRef<engine::ui::ImageView> camp;
        WidgetRef<engine::ui::Text> attacker;
    };
    struct Widgets {
        std::array<Group, 4> groups;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::LoadingBar> doneBar;
        WidgetRef<engine::ui::Text> donePer;
        WidgetRef<engine::ui::Text> resetTip;
        WidgetRef<engine::Node> treasureHint;
    };

    void build() override;
    void teardown() override;
    void redraw();

    std::optional<Widgets> widgets_;
    int redraws_ = 0;
};

// `UI_DungeonLevel`: what an attack on one group earns, and the attack.
class DungeonLevel : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_DungeonLevel.csb";
    using Args = int;
    void init(const UIArgs& args) override;
    void fight();
    int group() const { return group_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> times;
    };

    void build() override;
    void drawTimes();
    int group_ = 1;
    std::optional<Widgets> widgets_;
};

// `UI_HitEgg`: the 48 eggs of one group of the opened chapter.
class HitEgg : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_DungeonHitEgg.csb";
    static constexpr int kRows = 16;
    static constexpr int kEggs = 48;
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;
    // The count-down between its two tips: the time left to collect once the current group is defeated, the
    // attack hours while it stands.
    void heartbeat(double seconds) override;
    void selectGroup(int group);
    void touchEgg(int egg);
    // The own egg just opened.
    void updateEgg(std::uint32_t egg, std::uint32_t index);
    int currentGroup() const { return group_; }
    // Row (1 to 16) and slot (1 to 3) of an egg.
    static std::pair<int, int> eggPlace(int egg);

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::ui::Text> tip1;
        WidgetRef<engine::ui::Text> tip2;
        WidgetRef<engine::Node> topBarNode;
        std::array<WidgetRef<engine::ui::LoadingBar>, 4> bars;
        std::array<WidgetRef<engine::Node>, 4> collectable;
        std::array<WidgetRef<engine::Node>, 4> collected;
    };

    struct Egg {
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::Node> open;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> opener;
    };
    void build() override;
    void refreshTop();
    void drawEggs();
    void showOpenEgg(int egg, std::uint32_t index, const std::string& opener);

    int group_ = 1;
    std::vector<Egg> eggs_;
    std::optional<Widgets> widgets_;
};

// `UI_DungeonTreasure`: what each group's treasure holds and how many of its eggs are still closed.
class DungeonTreasure : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_DungeonTreasure.csb";
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;
    void heartbeat(double seconds) override;
    void select(int group);
    std::size_t rowCount() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> countdown;
        std::array<WidgetRef<engine::ui::CheckBox>, 4> tabs;
    };

    void build() override;
    std::optional<Widgets> widgets_;
};

// `UI_LegionFightEnd`: the end of a guild-dungeon attack.
class LegionFightEnd : public FightEndBaseUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "legion_fight_win.csb"; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
};

// `UI_HurtRanking`: the members by dungeon damage.
class HurtRanking : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_DungeonRankList.csb";
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void updateUI();
    static std::string damageText(std::int64_t damage);

    // The crown of places 1 to 3 in the number's place, else the number.
    void drawRankPlace(engine::Node& row, std::size_t place);

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::ui::Text> myHurt;
        WidgetRef<engine::ui::Text> myTimes;
        WidgetRef<engine::Node> noData;
    };

    void build() override;
    engine::Node::Ptr rowModel_;
    std::optional<Widgets> widgets_;
};

// `UI_LegionReward`: every chapter's clear reward, uncollected first.
class LegionReward : public GameUI {
  public:
    static constexpr const char* kLayout = "LegionRewardList.csb";
    // What row i shows: 1 collect, 2 collected, 3 not finished.
    enum class RowState { Collect = 1, Collected = 2, NotFinished = 3 };
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void reload();
    const std::vector<std::pair<std::int64_t, RowState>>& rows() const { return rows_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> current;
    };

    void build() override;
    engine::Node::Ptr rowModel_;
    std::optional<Widgets> widgets_;
    std::vector<std::pair<std::int64_t, RowState>> rows_;
};

HG_WINDOW_ARGS(UI_DungeonLevel, DungeonLevel::Args);
