#pragma once

// The guild war's city-attack awards (`LegionBattleAward`, `UI_LegionBattleAward`): the guild's attack goals
// as the guild state holds them (claimable first), each with its condition, progress, awards and claim.
// Every opening asks for the goals again; the list is redrawn on LEGION_REFRESH_AWARD.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamedata {
struct FactionAttackCityAwardRow;
}

class LegionBattleAward : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_LegionBattleAward.csb";
    static constexpr std::size_t kAwardSlots = 4;

    // The condition text of a goal and its "done/needed" progress over the guild's destroyed buildings.
    static std::string conditionText(const gamedata::FactionAttackCityAwardRow& goal);
    static std::string progressText(const gamedata::FactionAttackCityAwardRow& goal);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ListView> list;
    };

    void build() override;
    void redraw();

    std::optional<Widgets> widgets_;
};
