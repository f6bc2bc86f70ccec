#pragma once

// The auto-sweep plan window `TeQuanDupMainUI` (`UI_TEQQUANDUP_MAIN_UI`, no arguments): the chapters of the
// main line or the elite dungeon, whose three-star checkpoints the player ticks (of at most ten chapters),
// four automation options, a sweep count of 1 to 30, the saved plan of the dungeon type, the start of the
// privileged sweep, and a fight for a checkpoint with fewer than three stars. It shows whether an auto-sweep
// privilege runs and for how long. The selection lives in the window; plans and the run are the pool's.

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TeQuanDupMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "TeQuan_MainLayer.csb";
    static constexpr int kTopBarStyle = 1;
    static constexpr std::int64_t kHelpEntry = 66;
    static constexpr std::int64_t kSweepFunction = 12;
    static constexpr std::int64_t kEliteFunction = 37;
    static constexpr std::size_t kMaxChapters = 10;
    static constexpr int kCountdownTicks = 43200;
    static constexpr int kChapterPictures = 128;
    static constexpr const char* kTickPicture = "common/gougou.png";
    static constexpr const char* kPartialPicture = "tequanguizhu/ui_guizu_lv.png";
    static constexpr const char* kTooManyChapters = "最多可勾选十个不同章节";
    static constexpr const char* kNoPlan = "没有方案!";
    static constexpr const char* kNothingTicked = "请勾选扫荡的关卡";
    static constexpr const char* kPrivilegeOver = "特权时间结束";
    static constexpr const char* kRemainingPrefix = "特权剩余时间：";

    // Which plan button shows.
    enum class PlanButton { SaveDisabled, Save, Use, Remove };
    // Why a checkpoint list was asked for.
    enum class Purpose { OpenBlock = 0, TickChapter = 1, LoadPlan = 2 };

    void onShow(const UIArgs& args) override;

    // What the controls do; public for the tests.
    void selectTab(int tab);
    void pressChapterTick(std::uint32_t chapterId);
    void pressCheckpointTick(std::uint32_t checkpointId);
    void expand(std::uint32_t chapterId);
    void collapse(std::uint32_t chapterId);
    void addCount(int delta);
    // 1 autoAddTili, 2 autoSell, 3 autoKill, 4 autoBuyTime.
    void toggleOption(int option);
    void save();
    void usePlan();
    void clearSelection();
    void startSweep();
    void fight(std::uint32_t checkpointId);
    void openInfo(std::uint32_t checkpointId);

    // What the window holds.
    std::optional<std::int64_t> dupType() const { return dupType_; }
    std::int64_t count() const { return count_; }
    const std::vector<std::uint32_t>& selection() const { return selected_; }
    TeQuanFlags options() const;
    PlanButton planButton() const;
    bool isBlockOpen(std::uint32_t chapterId) const;
    // The chapter's box as the chapter tick picture rule draws it: ticked while any of it is selected, the
    // plain picture for none or all of its three-star checkpoints, else the partial one.
    bool chapterTicked(std::uint32_t chapterId) const;
    std::string chapterTickPicture(std::uint32_t chapterId) const;
    // The chapter ids in list order, blocks left out.
    std::vector<std::uint32_t> chapterOrder() const;

    // The picture of chapter number n: n mod 128, 128 for 0.
    static int chapterPicture(int number);
    // How many of a chapter's checkpoints its block shows: the cleared ones and the next one to fight.
    static std::size_t shownCheckpoints(const std::vector<ChapterDataPool::CheckpointInfo>& list);
    // A checkpoint or chapter tick of chapter C may be added when C has a selected checkpoint already, or
    // fewer than ten other chapters have.
    static bool mayAddChapter(const std::map<std::uint32_t, std::vector<std::uint32_t>>& byChapter,
                              std::uint32_t chapterId);

  private:
    struct ChapterRow {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::Text> title;
        std::array<WidgetRef<engine::Node>, 2> expandControls;
        std::array<WidgetRef<engine::Node>, 2> collapseControls;
        WidgetRef<engine::ui::CheckBox> tick;
        WidgetRef<engine::ui::ImageView> picture;
    };
    struct RewardIcon {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
    };
    struct CheckpointRow {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> mark;
        WidgetRef<engine::ui::Text> starless;
        WidgetRef<engine::Node> rewards;
        WidgetRef<engine::ui::CheckBox> tick;
        WidgetRef<engine::ui::Button> fight;
        std::vector<RewardIcon> icons;
        std::uint32_t checkpointId = 0;
    };
    // The parts of one table cell: a chapter row and a block, one of them shown.
    struct Cell {
        ChapterRow chapter;
        WidgetRef<engine::Node> block;
        std::vector<CheckpointRow> rows;
        std::size_t entry = 0;
    };
    struct Entry {
        bool block = false;
        std::uint32_t chapterId = 0;
    };
    struct Chapter {
        std::uint32_t id = 0;
        int number = 0;
    };
    struct Widgets {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::Node> topBar;
        std::array<WidgetRef<engine::ui::Widget>, 2> tabs;
        std::array<WidgetRef<engine::Node>, 2> tabChecks;
        std::array<WidgetRef<engine::Node>, 2> tabUnchecks;
        std::array<WidgetRef<engine::ui::CheckBox>, 4> options;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> selectedCount;
        WidgetRef<engine::ui::Text> stamina;
        WidgetRef<engine::Node> privilegeOff;
        WidgetRef<engine::Node> privilegeOn;
        WidgetRef<engine::ui::Text> remaining;
        WidgetRef<engine::ui::Button> save;
        WidgetRef<engine::ui::Button> use;
        WidgetRef<engine::ui::Button> remove;
    };
    struct Templates {
        engine::Node::Ptr chapter;
        engine::Node::Ptr block;
        engine::Node::Ptr checkpoint;
        engine::Node::Ptr icon;
    };

    void build() override;
    void teardown() override;
    void bindControls(WidgetBinder& binder);
    void startCountdown();
    void tick();
    void onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived);
    void rebuildList();
    void reload();
    void redrawChapter(std::uint32_t chapterId);
    void openBlock(std::uint32_t chapterId);
    void countThreeStars(std::uint32_t chapterId);
    void tickChapter(std::uint32_t chapterId, bool ticked);
    void selectCheckpoint(std::uint32_t chapterId, std::uint32_t checkpointId);
    void unselectCheckpoint(std::uint32_t chapterId, std::uint32_t checkpointId);
    bool isSelected(std::uint32_t chapterId, std::uint32_t checkpointId) const;
    void updateCounters();
    void updatePlanButtons();
    void drawTabs();
    void buyAttempt(const ChapterDataPool::CheckpointInfo& record);

    // A new cell: a chapter row and a block of checkpoints, bound once.
    std::shared_ptr<Cell> makeCell(engine::Node& made);
    void fillCell(Cell& cell, std::size_t index);
    engine::Size cellSize(std::size_t index) const;
    CheckpointRow makeCheckpointRow(Cell& cell);
    RewardIcon makeIcon(CheckpointRow& row);
    void drawChapterRow(Cell& cell, const Entry& entry);
    void drawBlock(Cell& cell, const Entry& entry);
    void drawCheckpointRow(CheckpointRow& row, const Chapter& chapter, int place,
                           const ChapterDataPool::CheckpointInfo& record);

    const Chapter* chapter(std::uint32_t chapterId) const;
    std::optional<std::size_t> entryOf(std::uint32_t chapterId) const;
    const std::vector<ChapterDataPool::CheckpointInfo>* checkpointsOf(std::uint32_t chapterId) const;
    std::size_t selectedIn(std::uint32_t chapterId) const;

    std::optional<Widgets> widgets_;
    Templates templates_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<std::shared_ptr<Cell>>> cells_;
    engine::Scheduler::Handle countdown_ = 0;
    std::int64_t lastRemaining_ = 0;

    std::optional<std::int64_t> dupType_;
    std::int64_t count_ = 1;
    std::vector<Chapter> chapters_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> selected_;
    std::map<std::uint32_t, std::vector<std::uint32_t>> byChapter_;
    // Chapter rows ticked by their own tick; a press unticks them.
    std::set<std::uint32_t> tickedChapters_;
    std::map<std::uint32_t, std::size_t> threeStars_;
    // Checkpoint lists asked for, by chapter, with why.
    std::map<std::uint32_t, std::set<Purpose>> requested_;
    std::array<bool, 4> options_{true, true, true, false};
};
