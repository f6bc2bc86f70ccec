#pragma once

// The trial chapter window `TrainChapterUI` (`UI_Train_Chapter`), opened with (dungeon type 7, trial chapter
// id, chapter number): the chapter's stages as figures on a tall stage map, its gate boxes, the current
// target and the chapter's shop button. What a battle changes while the window is covered (the stage's
// stars, the next target) is kept and applied at the next show, stars first.

#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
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

// A trial stage's figure: the stage's parts and its hero.
struct TrainChapterFigure : stagemap::FigureParts {
    // The stage's hero, made anew each time the figure is dressed.
    MadeWidget<engine::ui::Widget> picture = nullptr;
};

class TrainChapterUI : public ChapterMapUI<TrainChapterFigure> {
  public:
    static constexpr const char* kLayout = "train_ChapterLayer.csb";

    struct Args {
        std::int64_t dupType = 0;
        std::int64_t chapterId = 0;
        // The chapter's place on the trials map.
        int number = 0;
    };

    TrainChapterUI();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t dupType() const override { return args_.dupType; }
    std::int64_t chapterId() const override { return args_.chapterId; }

    // What the tests read.
    // The picture of figure `place`, which takes the taps.
    engine::ui::Widget* figurePicture(int place) const;
    // Stars lit on figure `place`.
    int litStars(int place) const;
    engine::ui::Button* shopButton() const { return widgets_->shop; }
    engine::ui::ScrollView* scroll() const { return widgets_->scroll; }

  private:
    using Figure = TrainChapterFigure;

    struct Widgets {
        WidgetRef<engine::ui::ScrollView> scroll;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Button> shop;
    };

    void build() override;
    void teardown() override;
    Figure makeFigure(engine::Node& anchor, const engine::Node::Ptr& made, int place) override;
    void dressStage(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                    const gamedata::DupCheckPointRow& row, std::optional<bool> target) override;
    void logMissingAnchor(int place) const override;
    void logMissingBox(std::size_t box) const override;
    void onStagesArrived() override;
    void onChapterCleared() override;
    void bindPicture(Figure& figure);
    void updateCurrentTarget();
    void updateShopState();

    void onCheckpointStar(const evt::FUBEN_UPDATE_CHECKPOINT_STAR& changed);

    Args args_;
    std::optional<Widgets> widgets_;
    bool built_ = false;
    std::optional<ChapterDataPool::CheckpointInfo> pendingStar_;
};

HG_WINDOW_ARGS(UI_Train_Chapter, TrainChapterUI::Args);
