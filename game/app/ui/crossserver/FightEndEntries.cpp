// The result dispatch's rows of the contest's fights and the result windows' hook that this feature owns,
// added once as the program starts.

#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/crossserver/Crossserver.h"
#include "app/ui/fightend/Fightend.h"

namespace {

[[maybe_unused]] const bool kContestResultRowsAdded = [] {
    FightEndDispatch::addRow({.fightType = eFightType::FT_JIFENSAI,
                              .win = eUI::UI_JIFEN_FIGHTEND_WIN,
                              .lose = eUI::UI_JIFEN_FIGHTEND_FAILED,
                              .guard = [] { return crossserver::getBattleResult().has_value(); }});
    // A championship fight uses up a challenge whatever its outcome.
    FightEndDispatch::addRow({.fightType = eFightType::FT_CROSSSERVER_ARENA,
                              .win = eUI::UI_CS_ARENA_FIGHTEND_WIN,
                              .lose = eUI::UI_CS_ARENA_FIGHTEND_FAILED,
                              .beforeOpen = [](bool) { crossserver::decArenaTimes(); }});
    FightEndServices::get().pointsMatchFight = []() -> const std::optional<pkt::SC_KFBattle>& {
        return crossserver::getBattleResult();
    };
    return true;
}();

}  // namespace
