#pragma once

// The trial chapter window `TrainChapterUI` (`UI_Train_Chapter`), opened with (dungeon type 7, trial chapter
// id, chapter number): the chapter's stages as figures on a tall stage map, its gate boxes, the current
// target and the chapter's shop button. What a battle changes while the window is covered (the stage's
// stars, the next target) is kept and applied at the next show, stars first.

#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TrainChapterUI : public GameUI {
  public:
    static constexpr const char* kLayout = "train_ChapterLayer.csb";
    static constexpr const char* kTargetEffect = stagemap::kTargetEffect;
    static constexpr double kTapSlop = 25;
    static constexpr int kMusic = 103;
    static constexpr int kTopBarStyle = 6;

    struct Args {
        std::int64_t dupType = 0;
        std::int64_t chapterId = 0;
        // The chapter's place on the trials map.
        int number = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // What the tests read.
    int currentTarget() const { return currentTarget_; }
    std::size_t figureCount() const { return figures_.size(); }
    bool isFigureShown(int place) const;
    // The figure the target effect stands on (from 1), or 0.
    int markerPlace() const { return marker_.place(); }
    // The picture of figure `place`, which takes the taps.
    engine::ui::Widget* figurePicture(int place) const;
    // Stars lit on figure `place`.
    int litStars(int place) const;
    engine::ui::Button* shopButton() const { return widgets_->shop; }
    engine::ui::Button* gateButton(int n) const;
    engine::ui::ScrollView* scroll() const { return widgets_->scroll; }

  private:
    struct Figure : stagemap::FigureParts {
        // The stage's hero, made anew each time the figure is dressed.
        MadeWidget<engine::ui::Widget> picture = nullptr;
    };

    struct Widgets {
        WidgetRef<engine::ui::ScrollView> scroll;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Button> shop;
    };
    // The chapter's stage map, when its file has one: the figures' anchors and the gate boxes' places,
    // each numbered from 1.
    struct MapWidgets {
        WidgetRef<engine::ui::Widget> panel;
        std::vector<WidgetRef<engine::Node>> anchors;
        std::vector<WidgetRef<engine::Node>> boxes;
    };

    void build() override;
    void teardown() override;
    void loadMap();
    void refreshEnemyInfo();
    Figure addEnemyModal(engine::Node& anchor, const engine::Node::Ptr& made, int place);
    void updateEnemyInfo(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                         std::optional<bool> target);
    void bindPicture(Figure& figure);
    void updateCurrentTarget();
    void refreshGateBox(std::int64_t checkpointId);
    void updateShopState();
    void jumpToEnemy(int place);
    void updateMapScale();
    Figure* figureAt(int place);
    const ChapterDataPool::CheckpointInfo* recordAt(int place) const;

    void onCheckpointStar(const evt::FUBEN_UPDATE_CHECKPOINT_STAR& changed);
    void onGateBox(const evt::FUBEN_UPDATE_GAGE_BOX& changed);
    void onCheckpointList(const evt::FUBEN_INIT_CHECKPOINT& arrived);
    void onFullJump(const evt::INVENTORY_FULL_JUMP& jump);

    Args args_;
    const gamedata::DupChapterRow* chapterRow_ = nullptr;
    std::optional<Widgets> widgets_;
    std::optional<MapWidgets> map_;
    engine::Node::Ptr figureTemplate_;
    engine::Size baseSize_;
    std::vector<Figure> figures_;
    std::vector<stagemap::GateBox> gates_;
    int currentTarget_ = 0;
    bool built_ = false;
    std::optional<ChapterDataPool::CheckpointInfo> pendingStar_;
    bool newTarget_ = false;
    stagemap::TargetMarker marker_;
};
