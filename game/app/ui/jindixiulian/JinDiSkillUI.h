#pragma once

#include "app/public/WanFaPackets.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/jindixiulian/JinDiData.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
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
        engine::Node* node = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::Node* lock = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Text* effect = nullptr;
        engine::ui::Text* threshold = nullptr;
        engine::Node* panel = nullptr;
        engine::ui::ImageView* label = nullptr;
        engine::ui::Text* cost = nullptr;
        engine::ui::ImageView* status = nullptr;
    };

    void build() override;
    void rebuildCells();
    void drawCell(std::size_t index);
    void upgrade(std::size_t index);

    engine::Node* topBar_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    std::vector<Cell> cells_;
    std::vector<CellWidgets> widgets_;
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
