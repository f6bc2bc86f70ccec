#pragma once

// The story checkpoint list `StoryCheckpointUI` (`UI_STORY_CHECKPOINT`): one story chapter as a scrolling
// stage map, a figure per checkpoint in checkpoint order, the next one to fight marked as the target, and a
// chest for each checkpoint with a gate box. The target only grows: on building, and by one at the first
// show after a new checkpoint opened. A first win opens the first-win window when the battle playback ends.

#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/battle/Battle.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class StoryCheckpointUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_story_checkpoint.csb";
    static constexpr const char* kFigureAnchorMissing =
        " 配置关卡数和地图中的关卡数不匹配 dupType: {}  chapterId: {} ";
    static constexpr const char* kBoxAnchorMissing =
        " 配置关卡中的宝箱数与关卡地图中不匹配 dupType: {}  chapterId: {}";
    static constexpr const char* kNoMoreCheckpoints = "没有更多关卡了";
    static constexpr const char* kTargetEffect = "effect_battle_target";

    struct Args {
        std::int64_t dupType = gamedata::eDupType::DT_General;
        std::int64_t chapterId = 0;
    };

    // The perspective factor at a height of the map: 1 at the bottom, growing by (k - 1) per 960 units.
    static float perspective(float height);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    int currentTarget() const { return target_; }
    bool isDescShown() const { return descShown_; }
    // The figure of a checkpoint place and the chest of the n-th boxed checkpoint; null when absent.
    engine::Node* figureNode(int place) const;
    engine::ui::Button* chestButton(std::size_t n) const {
        return n >= 1 && n <= chests_.size() ? chests_[n - 1].button.get() : nullptr;
    }

  private:
    struct Figure {
        engine::Node::Ptr node;
        // The checkpoint spot it stands on.
        WidgetRef<engine::Node> anchor;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Widget> picture;
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::ui::Text> bubbleText;
        int place = 0;
    };
    struct Chest {
        engine::ui::Button::Ptr button;
        std::int64_t checkpointId = 0;
        bool glowing = false;
        // While the chest waits to be opened.
        engine::Node::Ptr glow;
    };
    // The chapter's stage map, when it loaded.
    struct MapWidgets {
        WidgetRef<engine::Node> scene;
        WidgetRef<engine::Node> anims;
        WidgetRef<engine::Node> effects;
        WidgetRef<engine::Node> anchors;
        // Numbered from 1, as many as the map drew: the looping scenery, the chest spots and the checkpoint
        // spots.
        std::vector<WidgetRef<engine::Node>> scenery{};
        std::vector<WidgetRef<engine::Node>> boxSpots{};
        std::vector<WidgetRef<engine::Node>> checkpointSpots{};
    };
    struct Widgets {
        WidgetRef<engine::ui::ScrollView> scroll;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> attempts;
        WidgetRef<engine::ui::Text> chapterName;
        WidgetRef<engine::Node> desc;
        WidgetRef<engine::Node> knight;
        WidgetRef<engine::Node> up;
        WidgetRef<engine::ui::Text> intro;
        WidgetRef<engine::ui::Text> descText;
    };

    void build() override;
    void teardown() override;

    void loadMap();
    void playSceneAnim();
    void refreshEnemyInfo();
    void updateEnemyInfo(Figure& figure, const ChapterDataPool::CheckpointInfo& record, bool isTarget,
                         bool locked);
    void addEnemyModal(Figure& figure, engine::Node& anchor);
    void updateGateBox(const ChapterDataPool::CheckpointInfo& record, Chest& chest);
    void refreshGateBox(std::int64_t checkpointId);
    void updateCurrentTarget();
    void jumpToNewestTarget(const engine::Node& anchor);
    void jumpToEnemy(int place);
    void updateMapScale();
    void showChapterDesc();
    void hideChapterDesc();
    void updateChallengeTime();
    void onFigureTap(int place);

    void onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived);
    void onCheckpointStar(const evt::FUBEN_UPDATE_CHECKPOINT_STAR& changed);
    void onAttackTime(const evt::FUBEN_UPDATE_ATTACK_TIME& changed);
    void onFirstPass(const evt::FUBEN_FIRST_PASS& passed);
    void onBattleOver(const evt::BATTLE_OVER& over);
    void onGateBox(const evt::FUBEN_UPDATE_GAGE_BOX& changed);
    void onNewCheckpoint(const EventArgs& args);

    Args args_;
    const gamedata::DupChapterRow* chapter_ = nullptr;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr figureTemplate_;
    std::optional<MapWidgets> map_;
    engine::Size innerSize_{};
    std::map<int, Figure> figures_;
    std::vector<Chest> chests_;
    engine::Armature::Ptr targetEffect_;
    int target_ = 0;
    bool built_ = false;
    bool newTargetDue_ = false;
    std::optional<std::int64_t> firstWin_;
    bool descShown_ = false;
};

HG_WINDOW_ARGS(UI_STORY_CHECKPOINT, StoryCheckpointUI::Args);
