#pragma once

#include "app/public/WanFaPackets.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/jindixiulian/JinDiData.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The land skills `JinDiSkill` (`UI_JINDI_SKILL`): per land its skill level, effect, the training hours the
// next level needs, its coupon price and the open or upgrade button.
class JinDiSkill : public GameUI {
  public:
    static constexpr const char* kLayout = "city_jdSkill.csb";
    static constexpr std::int64_t kHelp = 20;
    static constexpr int kMaxLevel = 5;

    enum class CellState { NotConquered, OpenReady, OpenWaiting, UpgradeReady, UpgradeWaiting, Max };

    // A land's row as drawn.
    struct Cell {
        int land = 0;
        bool open = false;
        int level = 0;
        std::int64_t hours = 0;
        std::int64_t cost = 0;
        std::string effect;
        CellState state = CellState::NotConquered;
    };
    static Cell cellOf(const pkt::LandInfo& land, std::int64_t totalHours);

    void onShow(const UIArgs& args) override;
    const std::vector<Cell>& cells() const { return cells_; }

  private:
    struct CellWidgets {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::Node> lock;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> effect;
        WidgetRef<engine::ui::Text> threshold;
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> label;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::ImageView> status;
    };

    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ListView> list;
        std::vector<CellWidgets> cells;
    };

    void build() override;
    void rebuildCells();
    void drawCell(std::size_t index);
    void upgrade(std::size_t index);

    std::optional<Widgets> widgets_;
    std::vector<Cell> cells_;
};

// The land detail `JinDiSkillInfo` (`UI_JINDI_SKILL_INFO`): what the land yields, what its training hero has
// gathered, and the way to its training window.
class JinDiSkillInfo : public GameUI {
  public:
    static constexpr const char* kLayout = "city_jdSkillInfo.csb";
    static constexpr std::int64_t kGatheredText = 110818;

    struct Args {
        int landId = 0;
    };

    void init(const UIArgs& args) override;
    const std::vector<gamedata::RewardRecord>& gathered() const { return gathered_; }

  private:
    void build() override;

    Args args_;
    std::vector<gamedata::RewardRecord> gathered_;
};

HG_WINDOW_ARGS(UI_JINDI_SKILL_INFO, JinDiSkillInfo::Args);
