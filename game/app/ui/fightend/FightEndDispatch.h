#pragma once

#include "app/ui/GameUI/eUI.h"

#include <cstdint>
#include <functional>
#include <optional>

class GameUI;

// The result dispatch: from the fight type and outcome to the result window, opened through the battle
// window (which stays beneath it). Called by the battle window on `BATTLE_SHOW_RESULT`.
namespace FightEndDispatch {

// What a fight type's row does when its result data is missing.
enum class OnMissing { Stop, Box };

struct Row {
    std::int64_t fightType = 0;
    eUI win{};
    eUI lose{};
    // The result data the window reads is present; none: no guard.
    std::function<bool()> guard;
    OnMissing onMissing = OnMissing::Box;
    bool guardOnWinOnly = false;
    // The outcome, when it is not the battle reply's win flag.
    std::function<bool()> outcome;
};

// The row of a fight type; nothing for a type no feature starts.
const Row* rowFor(std::int64_t fightType);

void showResult(GameUI& battleWindow);

}  // namespace FightEndDispatch
