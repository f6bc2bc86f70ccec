#pragma once

#include "app/ui/fightend/Fightend.h"

#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

// The result windows of the dungeon fights, which read the dungeon result the chapter dungeons hold.

// A won main-line checkpoint; the elite and story wins differ in their star row and grade rule.
class FightEndNormalDupWinUI : public FightEndBaseUI {
  public:
    // After the silver dropped on top of the fight's.
    static constexpr const char* kDroppedNote = "(掉落)";

    void init(const UIArgs& args) override;
    void teardown() override;
    // The auto-battle goes on: close without the drop-reward window and stop the battle.
    void continueChapterTrust();
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_fuben_normal_win.csb"; }
    void initView() override;
    void onCloseTap() override;
    virtual void addStarCell(int star);
    void listenForTrust();

    FightEndDupResult result_;

  private:
    void onContinueTrust(const EventArgs& args);
    bool listening_ = false;
};

class FightEndEliteDupWinUI : public FightEndNormalDupWinUI {
  public:
    int getFightResult() const override;
    void init(const UIArgs& args) override;
    void build() override;

  protected:
    void addStarCell(int star) override;
};

class FightEndStoryDupWinUI : public FightEndNormalDupWinUI {
  public:
    void init(const UIArgs& args) override;

  protected:
    std::string layoutFile() const override { return "fightend_fuben_story_win.csb"; }
    void addStarCell(int) override {}
};

// A won daily dungeon.
class FightEndDupVipUI : public FightEndBaseUI {
  public:
    int getFightResult() const override;
    void init(const UIArgs& args) override;

  protected:
    std::string layoutFile() const override { return "fightend_fuben_vip_result.csb"; }
    void initView() override;

    FightEndDupResult result_;
};

// The shared defeat window of the main-line, elite, story, sea-trial and foe-invasion fights.
class FightEndNormalDupFailedUI : public FightEndBaseUI {
  public:
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_fuben_normal_lose.csb"; }
    void initView() override;
};

class FightEndVipDupFailedUI : public FightEndNormalDupFailedUI {
  protected:
    std::string layoutFile() const override { return "fightend_fuben_vip_lose.csb"; }
    void initView() override;
};

// A won sea trial: the star conditions met, each with its reward.
class FightEndTrainWinUI : public FightEndBaseUI {
  public:
    struct Conditions {
        std::vector<std::string> texts;
        std::vector<FightEndTrainInfoUI::Reward> rewards;
    };
    // The conditions the result met, in condition order, with their texts and the checkpoint's rewards.
    static Conditions metConditions(const FightEndDupResult& result);

    void init(const UIArgs& args) override;
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_train_win.csb"; }
    std::string panelBgName() const override { return "Panel_di"; }
    void initView() override;

  private:
    FightEndDupResult result_;
};

// A won foe invasion: a line naming the beaten foe, and the dungeon items become the drop list.
class FightEndEnemyWinUI : public FightEndBaseUI {
  public:
    static constexpr const char* kLineName = "RichText_desc2";

    int getFightResult() const override;
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  protected:
    std::string layoutFile() const override { return "fightend_FightEndEnemyInvasionWin.csb"; }
    std::string panelBgName() const override { return "Panel_Root"; }
    void build() override;
    void initView() override;
    void onCloseTap() override;
    bool playOnAdd() const override { return false; }

  private:
    // Bound when the window has its layout.
    struct Widgets {
        WidgetRef<engine::ui::Text> descLabel;
    };
    void initData();
    void refreshDisplayInfo();
    void showDescription();

    FightEndDupResult result_;
    // Copied at creation: the foe list may change while the window is open.
    std::optional<FightEndServices::Hooks::Foe> foe_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr line_;
    bool started_ = false;
};
