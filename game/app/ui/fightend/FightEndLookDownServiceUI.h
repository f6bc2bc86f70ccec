#pragma once

// The end of every server-boss fight, won or lost: the result banner, the reward title and the damage of the
// fight, then the tap that ends the battle.

#include "app/ui/fightend/Fightend.h"

#include <string>

class FightEndLookDownServiceUI : public FightEndBaseUI {
  public:
    static constexpr const char* kLayout = "fightend_msqf_end.csb";
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return kLayout; }
    void initView() override;
};
