#pragma once

#include "app/ui/fightend/Fightend.h"

#include <cstdint>

class GameUI;

// The result dispatch: from the fight type and outcome to the result window, opened through the battle
// window (which stays beneath it). Called by the battle window on `BATTLE_SHOW_RESULT`. The rows of the
// fights that features above the result windows start are theirs (`FightEndDispatch::addRow`).
namespace FightEndDispatch {

// The row of a fight type; nothing for a type no feature starts.
const Row* rowFor(std::int64_t fightType);

void showResult(GameUI& battleWindow);

}  // namespace FightEndDispatch
