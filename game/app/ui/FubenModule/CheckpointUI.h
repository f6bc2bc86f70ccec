#pragma once

// The checkpoint map `CheckpointUI` (`UI_CHECKPOINT`), opened with `Args`
// (dungeon type, chapter id) for a main-line or elite chapter: the chapter's
// checkpoints as figures on a tall stage map, the star progress with its three
// boxes, the gate boxes, and the current target. What a battle changes while
// the map is covered is kept as pending marks and applied at the next show in a
// fixed order: the star change, the new target, the first pass (its
// after-battle talk). The chapter-end story of a main-line chapter and the
// after-battle talk wait for a held-back level-up popup. The map also carries
// the auto-battle steps of a checkpoint: choose the newest checkpoint, drink
// stamina potions when allowed, open the info panel.

#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A checkpoint's figure: the stage's parts, its speech bubble and the touch panel over it.
struct CheckpointFigure : stagemap::FigureParts {
    WidgetRef<engine::Node> bubble;
    WidgetRef<engine::ui::Text> bubbleText;
    WidgetRef<engine::ui::Layout> touch;
    float bubbleSign = 1;
};

class CheckpointUI : public ChapterMapUI<CheckpointFigure> {
  public:
    static constexpr const char* kLayout = "fuben_checkpoint.csb";
    static constexpr const char* kNoMoreCheckpoints = "没有更多关卡了";
    static constexpr const char* kPotionsUsed = "成功使用体力药剂，继续自动托管。";
    static constexpr double kTrustDelay = 1.5;
    // Stamina one potion restores, as trust mode counts it.
    static constexpr std::int64_t kStaminaPerPotion = 25;
    static constexpr int kMainMusic = 101;

    struct Args {
        std::int64_t dupType = 0;
        std::int64_t chapterId = 0;
    };

    // The stamina check of trust mode.
    enum class TrustStart { No, Waiting, Now };

    CheckpointUI();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Guide hooks (locator texts of guide rows on window 51).
    engine::Node* getEnemyWidget(std::int64_t checkpointId);
    engine::Node* getBoxWidget(int n) { return gateButton(n); }
    engine::Node* getBottomBox(int n);
    engine::Node* getEnemy(int n);
    engine::Node* getBackBtn() { return widgets_->back; }
    void jumpToTop();

    void setWidgetsState(bool visible);
    void showBgOnly(bool only);

    // Trust steps.
    void showChapterTrusting();
    void openChapterTrust();
    TrustStart canStarTrust(const gamedata::DupCheckPointRow& row);
    void startCheckpointTrust(std::int64_t checkpointId);

    // State the tests read.
    bool isBubbleShown(int place) const;
    bool hasPendingMarks() const { return newTarget_ || needUpdateCheckpoint || firstPassCall.has_value(); }
    bool isWaitingForLevelUp() const { return static_cast<bool>(levelUpWait_); }
    std::int64_t dupType() const override { return args_.dupType; }
    std::int64_t chapterId() const override { return args_.chapterId; }

  private:
    using Figure = CheckpointFigure;
    struct StarBox {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> label;
        engine::Armature::Ptr glow;
    };
    struct Widgets {
        WidgetRef<engine::ui::ScrollView> scroll;
        WidgetRef<engine::Node> panelUi;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Button> back;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> totalStar;
    };

    void build() override;
    void teardown() override;
    void registerEvents();
    void drawTitle();
    void showChapter();
    // False (logged) when the asked chapter has no row.
    bool switchChapter(const Args& asked);
    Figure makeFigure(engine::Node& anchor, const engine::Node::Ptr& made, int place) override;
    void dressStage(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                    const gamedata::DupCheckPointRow& row, std::optional<bool> target) override;
    void logMissingAnchor(int place) const override;
    void logMissingBox(std::size_t box) const override;
    void onGateOpened() override;
    void onStagesArrived() override;
    void bindFigureTouch(Figure& figure);
    void onFigureTapped(int place);
    void startBubbleFlip(Figure& figure);
    void refreshStarInfo();
    // False when no figure follows the current target.
    bool updateCurrentTarget();
    void onFristPassCheckpoint(std::int64_t type, std::int64_t checkpointId);
    bool afterTalkPending(std::int64_t checkpointId) const;
    void showChapterStory();
    void openEndStory();
    void awaitLevelUp(std::function<void()> then);
    void checkEnemyNotice();
    bool trustRuns() const;
    void endTrust();
    // Trust mode ends with its tip when every checkpoint of the map is passed.
    void endTrustWithNothingToFight();
    void closeNextFrame();

    void onStarBox(const evt::FUBEN_UPDATE_STAR_BOX& changed);
    void onFirstPass(const evt::FUBEN_FIRST_PASS& passed);
    void onCheckpointStar(const evt::FUBEN_UPDATE_CHECKPOINT_STAR& changed);
    void onStory(const evt::FUBEN_CHAPTER_STORY& story);
    void onStoryClose(const evt::FUBEN_CHAPTER_STORY_CLOSE& closed);
    void useTiliItemSucEvent(const EventArgs& args);

    Args args_;
    std::optional<Widgets> widgets_;
    // Copper, silver and gold.
    std::vector<StarBox> progressBoxTable;
    bool built_ = false;
    bool shownOnce_ = false;

    // Pending marks of a battle that ended while the map was covered.
    bool needUpdateCheckpoint = false;
    std::optional<ChapterDataPool::CheckpointInfo> needUpdateCheckpointInfo;
    std::optional<std::pair<std::int64_t, std::int64_t>> firstPassCall;
    bool isFirstPassCheckpoint = false;
    std::int64_t lastCheckpointId = 0;
    // The chapter-end story waits for the after-battle talk.
    bool storyAfterTalk_ = false;
    std::function<void()> levelUpWait_;
    bool hasMoshen = false;
    bool waitingPotions_ = false;

    std::optional<engine::Vec2> oldPos;
};

HG_WINDOW_ARGS(UI_CHECKPOINT, CheckpointUI::Args);
