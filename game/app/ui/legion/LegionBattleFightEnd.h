#pragma once

// The result of one attack on an enemy tower (`UI_LegionBattleFightEnd`): the result banner, then the damage,
// contribution, personal score, guild experience and the tower defence the attack removed. Its close hands
// back to the war screens: in the fights it asks again for the city and the tower.

#include "app/ui/GameUI/WindowId.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/legion/Legion.h"

class LegionBattleFightEnd : public FightEndBaseUI {
  public:
    using Args = LegionFightEndArgs;
    static constexpr const char* kLayout = "legion_LegionBattlefight_win";
    static constexpr std::int64_t kHurtKind = 11;
    static constexpr std::int64_t kExpKind = 13;
    static constexpr std::int64_t kDefenceKind = 14;

    // The defence an attack on the tower removes: `windef` on a win, `losedef` on a loss; 0 without a row.
    static std::int64_t defenceRemoved(int towerType, bool win);

    void init(const UIArgs& args) override;
    int getFightResult() const override;
    bool win() const { return args_.win; }

  protected:
    std::string layoutFile() const override { return kLayout; }
    std::string panelBgName() const override { return "Panel_bg"; }
    void initView() override;
    void onCloseTap() override;

  private:
    Args args_;
};

HG_WINDOW_ARGS(UI_LegionBattleFightEnd, LegionBattleFightEnd::Args);
