#pragma once

// The end of every demon-invasion fight, won or lost, `FightEndMoShenUI` (`UI_MoShen_Win`): the banner, the
// reward title, the damage, the merit and the war merit of the attack, then the tap that ends the battle.

#include "app/ui/fightend/Fightend.h"

#include <string>

class FightEndMoShenUI : public FightEndBaseUI {
  public:
    static constexpr const char* kTitle = "title_zhandoujiangli.png";
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return "fightend_Moshen_win.csb"; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
};
