// The result dispatch's row of the tower's extreme challenge and the result windows' hooks that this feature
// owns, added once as the program starts.

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/wanfa/Wanfa.h"

#include <optional>
#include <vector>

namespace {

[[maybe_unused]] const bool kTowerResultRowsAdded = [] {
    // The challenge's reward is held as a dungeon result; a lost challenge shows none.
    FightEndDispatch::addRow({.fightType = eFightType::FT_JXTZ,
                              .win = eUI::UI_FightEndJXTZWin,
                              .lose = eUI::UI_FightEndJXTZLose,
                              .guard = [] { return ChapterDataPool::get().getDupResult() != nullptr; },
                              .guardOnWinOnly = true});
    FightEndServices::Hooks& hooks = FightEndServices::get();
    hooks.extremeChallengeRewards = []() -> std::optional<std::vector<pkt::DupResultItems>> {
        if (const ChapterDataPool::DupResult* result = ChapterDataPool::get().getDupResult()) {
            return result->Items;
        }
        return std::nullopt;
    };
    hooks.oldTowerFloor = []() -> std::optional<OldTowerFloor> {
        const SjzdState& tower = SjzdState::get();
        if (!tower.floorBattle) {
            return std::nullopt;
        }
        return OldTowerFloor{.win = tower.floorWin, .currentFloor = tower.sjzd ? tower.sjzd->currlevel : 1};
    };
    return true;
}();

}  // namespace
