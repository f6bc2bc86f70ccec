/*
 * Gives two GameUI windows the same shape: an optional set of widget references that starts empty,
 * a scheduler handle that starts at 0, and a public tick() beside a private stopTick(). The list
 * window keeps the rows it shows apart from its list of open matches, whose entries point at table
 * cells. The pop takes its match through Args and keeps the picked team and its own open and
 * closing flags.
 */
#pragma once

// The match cheering's windows: the list of matches in two tabs, all and backed (`WorldMainUI`,
// `UI_WorldMainUI`), with a live countdown for open matches; and the cheer pop (`WorldPopUI`,
// `UI_WorldPopUI`), where the player picks a team of an open match and backs it for 1000 coupons.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/helper/ClonedRows.h"
#include "app/ui/world/WorldTables.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class WorldMainUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "world_MainLayer.csb";
    static constexpr std::int64_t kHelp = 53;
    static constexpr const char* kBacked = "已助威";
    static constexpr const char* kWin = "world/sheng.png";
    static constexpr const char* kLoss = "world/bai.png";

    // One table row's widget references, with the match held beside them by value: a change in
    // localData_ does not reach row until it is assigned again.
    struct Cell {
        WidgetRef<engine::ui::ImageView> image1;
        WidgetRef<engine::ui::ImageView> bg1;
        WidgetRef<engine::ui::ImageView> icon1;
        WidgetRef<engine::ui::ImageView> icon2;
        WidgetRef<engine::ui::Text> name1;
        WidgetRef<engine::ui::Text> name2;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::ImageView> result1;
        WidgetRef<engine::ui::ImageView> result2;
        WidgetRef<engine::Node> zhu1;
        WidgetRef<engine::Node> zhu2;
        WidgetRef<engine::Node> backedStamp;
        WidgetRef<engine::ui::Text> backedText;
        WidgetRef<engine::Node> countLabel;
        WidgetRef<engine::ui::Text> downTime;
        WidgetRef<engine::ui::Text> startTime;
        WidgetRef<engine::Node> notStarted;
        WidgetRef<engine::Node> endedStamp;
        WidgetRef<engine::ui::Widget> cheer;
        WorldRow row;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;
    void onFuncEvent(int index) override;

    int pageIndex() const { return pageIndex_; }
    const std::vector<WorldRow>& shown() const { return localData_; }
    std::size_t openCount() const { return openList_.size(); }
    void tick();

  private:
    // One entry of openList_, pairing a match id with a text and a cell. The cell pointer owns
    // nothing, so an entry must go before its cell is destroyed or moved.
    struct Open {
        std::int64_t id = 0;
        WidgetRef<engine::ui::Text> t;
        Cell* item = nullptr;
    };

    void build() override;
    void teardown() override;
    void drawCell(Cell& cell, std::size_t index);
    // Static, as endCell() is: both work from the cell and row they are given and have no window
    // to reach openList_ through, so any change to that list is left to the caller.
    static void showResult(Cell& cell, const WorldRow& row);
    static void endCell(Cell& cell, const WorldRow& row);
    void stopTick();

    int pageIndex_ = 1;
    std::vector<WorldRow> localData_;
    std::vector<Open> openList_;
    struct Widgets {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> empty;
    };
    // Empty until assigned; reading through it while empty is undefined, so code that may run
    // before the widgets are bound needs a check first.
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
    ClonedRows<Cell> table_;
    engine::Scheduler::Handle tick_ = 0;
};

class WorldPopUI : public GameUI {
  public:
    static constexpr const char* kLayout = "world_worldPopLayer.csb";
    static constexpr std::int64_t kRulesText = 154039;
    static constexpr std::int64_t kPickText = 154040;

    // Carries a whole row and a separate id; both have defaults, so an Args built with no values
    // holds id 0 and a default row.
    struct Args {
        WorldRow row{};
        std::int64_t id = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    std::int64_t teamid() const { return teamid_; }
    bool isOpen() const { return isOpen_; }
    void tick();

  private:
    void build() override;
    void teardown() override;
    void pick(int side);
    void cheer();
    void backed(std::uint32_t team);
    void closeWithAni();
    void stopTick();

    Args args_;
    std::int64_t teamid_ = 0;
    bool isOpen_ = false;
    bool closing_ = false;
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> select1;
        WidgetRef<engine::Node> select2;
        WidgetRef<engine::ui::Text> timedown;
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::Node> stamp;
        // Per side, the backed label and its text.
        std::array<WidgetRef<engine::Node>, 2> sideLabels;
        std::array<WidgetRef<engine::Node>, 2> sideTexts;
    };
    std::optional<Widgets> widgets_;
    engine::Scheduler::Handle tick_ = 0;
};

// Stands after the class because the nested Args can be named only once WorldPopUI is defined.
HG_WINDOW_ARGS(UI_WorldPopUI, WorldPopUI::Args);
