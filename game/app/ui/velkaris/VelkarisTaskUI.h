/*
 * Declares the task window's state and the callbacks through which the tab control drives it. The
 * widgets, the copied task list and the built cells are kept apart, joined only by the task id, so
 * the list can be replaced without rebuilding the window.
 */
#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/helper/ClonedRows.h"
#include "app/ui/velkaris/VelkarisDataPool.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The pass task window `VelkarisTaskUI` (`UI_VELKARIS_TASKUI`): the pass header and, in three tabs, the
// daily, trial and semester tasks with their progress and a go, claim or claimed button.
class VelkarisTaskUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "Velkaris_Task.csb";
    static constexpr engine::Color3B kCellText{80, 62, 50};

    void onShow(const UIArgs& args) override;

    int tab() const { return tab_; }
    const std::vector<VelkarisTask>& shownTasks() const { return tasks_; }
    // The note of a tab, as the window writes it.
    static std::string note(int tab);

    // What the built cell of a task shows; nothing for a task without a built cell.
    struct CellView {
        std::string bar;
        std::string name;
        std::string info;
        bool barShown = false;
        bool goShown = false;
        bool claimShown = false;
        bool claimedShown = false;
        bool overShown = false;
        // The buttons themselves, so that a caller can reach them as well as read their
        // visibility.
        WidgetRef<engine::ui::Widget> go;
        WidgetRef<engine::ui::Widget> claim;
    };
    std::optional<CellView> cellView(std::uint32_t taskid) const;

    void onFuncEvent(int index) override;
    // All three tabs stay selectable, even the trial tab without the badge; that case is handled
    // when a reward is claimed.
    std::optional<std::vector<bool>> onStatusEvent() override { return std::vector<bool>{true, true, true}; }

  private:
    struct Cell {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> info;
        WidgetRef<engine::ui::Text> bar;
        WidgetRef<engine::ui::Button> go;
        WidgetRef<engine::ui::Button> claim;
        WidgetRef<engine::ui::Button> claimed;
        WidgetRef<engine::ui::Button> over;
        // 0 until the cell is first painted, then the id of the task it shows now.
        std::uint32_t taskid = 0;
    };
    struct Widgets {
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> seasonDigits;
        // A detached copy, owned here and cloned for each digit of the season number.
        engine::Node::Ptr digitTemplate;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Text> stageLevel;
        WidgetRef<engine::ui::ScrollView> stageStrip;
        engine::Node::Ptr rewardTemplate;
        std::array<WidgetRef<engine::Node>, 3> redPoints;
        WidgetRef<engine::ui::Text> note;
        WidgetRef<engine::Node> list;
        engine::Node::Ptr cellTemplate;
    };

    void build() override;
    void drawHeader();
    void drawRedPoints();
    void takeList();
    void drawCell(Cell& cell, const VelkarisTask& task);
    void go(const VelkarisTask& task);
    void claim(const VelkarisTask& task);

    // Empty until `build` has run. The draw methods use it without a check, so they must not be
    // called earlier.
    std::optional<Widgets> w_;
    // The strip's width as laid out, used as the upper limit each time the strip is refilled.
    float stageWidth_ = 0;
    // Not reset by `onShow`, so a window shown again returns to the tab last open.
    int tab_ = vlk_taskType::daily;
    // False from `onShow` until the first page callback, which lets that callback load the list
    // even when the tab is unchanged.
    bool shown_ = false;
    // A copy of the pool's list for `tab_`, replaced as a whole; pointers into it end with the
    // next `takeList`.
    std::vector<VelkarisTask> tasks_;
    // In the order of building, which need not be the order of the rows, so search by `taskid` and
    // not by position.
    std::vector<std::shared_ptr<Cell>> cells_;
    std::shared_ptr<CheckPageUI> tabs_;
    ClonedRows<Cell> rows_;
};
