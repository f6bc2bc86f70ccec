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

#include "app/public/DupPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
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

class CheckpointUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_checkpoint.csb";
    static constexpr const char* kNoMoreCheckpoints = "没有更多关卡了";
    static constexpr const char* kPotionsUsed = "成功使用体力药剂，继续自动托管。";
    static constexpr const char* kTargetEffect = stagemap::kTargetEffect;
    static constexpr double kTrustDelay = 1.5;
    static constexpr double kTapSlop = 25;
    // Stamina one potion restores, as trust mode counts it.
    static constexpr std::int64_t kStaminaPerPotion = 25;
    static constexpr int kMusic = 103;
    static constexpr int kMainMusic = 101;
    static constexpr int kTopBarStyle = 6;

    struct Args {
        std::int64_t dupType = 0;
        std::int64_t chapterId = 0;
    };

    // The stamina check of trust mode.
    enum class TrustStart { No, Waiting, Now };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Guide hooks (locator texts of guide rows on window 51).
    engine::Node* getEnemyWidget(std::int64_t checkpointId);
    engine::Node* getBoxWidget(int n);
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
    int currentTarget() const { return currentTarget_; }
    std::size_t figureCount() const { return enemyTable.size(); }
    bool isFigureShown(int place) const;
    bool isBubbleShown(int place) const;
    // The figure the target marker stands on (1-based), or 0.
    int markerPlace() const;
    bool hasPendingMarks() const { return hasNewTarget || needUpdateCheckpoint || firstPassCall.has_value(); }
    bool isWaitingForLevelUp() const { return static_cast<bool>(levelUpWait_); }
    std::int64_t dupType() const { return args_.dupType; }
    std::int64_t chapterId() const { return args_.chapterId; }

  private:
    struct Figure : stagemap::FigureParts {
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::ui::Text> bubbleText;
        WidgetRef<engine::ui::Layout> touch;
        float bubbleSign = 1;
    };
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
    // The loaded stage map, replaced with the chapter.
    struct MapWidgets {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::Node> anims;
        WidgetRef<engine::Node> effects;
        WidgetRef<engine::Node> renWu;
        // Numbered from 1, as many as the map drew: the looping scenery, the gate box spots and the
        // checkpoint spots.
        std::vector<WidgetRef<engine::Node>> sceneAnims{};
        std::vector<WidgetRef<engine::Node>> sceneEffects{};
        std::vector<WidgetRef<engine::Node>> boxSpots{};
        std::vector<WidgetRef<engine::Node>> checkpointSpots{};
    };

    void build() override;
    void teardown() override;
    void registerEvents();
    void drawTitle();
    void showChapter();
    // False (logged) when the asked chapter has no row.
    bool switchChapter(const Args& asked);
    void loadMap();
    void refreshEnemyInfo();
    void updateEnemyInfo(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                         std::optional<bool> target);
    void bindFigureTouch(Figure& figure);
    void onFigureTapped(int place);
    void startBubbleFlip(Figure& figure);
    void refreshStarInfo();
    void refreshGateBox(std::int64_t checkpointId);
    // False when no figure follows the current target.
    bool updateCurrentTarget();
    void onFristPassCheckpoint(std::int64_t type, std::int64_t checkpointId);
    bool afterTalkPending(std::int64_t checkpointId) const;
    void showChapterStory();
    void openEndStory();
    void awaitLevelUp(std::function<void()> then);
    void checkEnemyNotice();
    void jumpToEnemy(int place);
    void updateMapScale();
    Figure placeOnAnchor(engine::Node& anchor, const engine::Node::Ptr& made, int place);
    Figure* figureAt(int place);
    const ChapterDataPool::CheckpointInfo* recordAt(int place) const;
    bool trustRuns() const;
    void endTrust();
    void closeNextFrame();

    void onStarBox(const evt::FUBEN_UPDATE_STAR_BOX& changed);
    void onFirstPass(const evt::FUBEN_FIRST_PASS& passed);
    void onCheckpointStar(const evt::FUBEN_UPDATE_CHECKPOINT_STAR& changed);
    void onGateBox(const evt::FUBEN_UPDATE_GAGE_BOX& changed);
    void onCheckpointList(const evt::FUBEN_INIT_CHECKPOINT& arrived);
    void onStory(const evt::FUBEN_CHAPTER_STORY& story);
    void onStoryClose(const evt::FUBEN_CHAPTER_STORY_CLOSE& closed);
    void onFullJump(const evt::INVENTORY_FULL_JUMP& jump);
    void useTiliItemSucEvent(const EventArgs& args);

    Args args_;
    const gamedata::DupChapterRow* chapterRow_ = nullptr;
    std::optional<Widgets> widgets_;
    std::optional<MapWidgets> map_;
    engine::Node::Ptr figureTemplate_;
    std::vector<Figure> enemyTable;
    std::vector<stagemap::GateBox> gateButtons_;
    // Copper, silver and gold.
    std::vector<StarBox> progressBoxTable;
    int currentTarget_ = 0;
    bool built_ = false;
    bool shownOnce_ = false;

    // Pending marks of a battle that ended while the map was covered.
    bool hasNewTarget = false;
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

    std::string mapRes;
    engine::Size orignalInnerContainnerSize;
    std::optional<engine::Vec2> oldPos;
    stagemap::TargetMarker marker_;
};
