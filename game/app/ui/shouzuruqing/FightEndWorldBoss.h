#pragma once

// The end of a world-boss battle `FightEndWorldBoss` (`UI_FightEndWorldBoss`): the banner, the reward title,
// the damage of the own hit, the honour and the war merit of the attack with its crit note, then the tap that
// ends the battle.

#include "app/ui/fightend/Fightend.h"

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <utility>

class FightEndWorldBoss : public FightEndBaseUI {
  public:
    static constexpr const char* kLayout = "worldboss_fight_win";
    // The note beside the war merit and its colour; nothing below 60.
    static std::optional<std::pair<std::string, engine::Color4B>> critNote(std::uint32_t merit);
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return kLayout; }
    void initView() override;
};
