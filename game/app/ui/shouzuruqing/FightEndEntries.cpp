// The result dispatch's rows of the demon invasion and the world boss and the demon result window's hook,
// added once as the program starts.

#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"

#include <optional>

namespace {

[[maybe_unused]] const bool kDemonResultRowsAdded = [] {
    // One window for every outcome; each needs the fight's reply that it shows.
    FightEndDispatch::addRow({.fightType = eFightType::FT_MoShen,
                              .win = eUI::UI_MoShen_Win,
                              .lose = eUI::UI_MoShen_Win,
                              .guard = [] { return GlMonsterFightData().data.has_value(); }});
    FightEndDispatch::addRow({.fightType = eFightType::FT_WORLDBOSS,
                              .win = eUI::UI_FightEndWorldBoss,
                              .lose = eUI::UI_FightEndWorldBoss,
                              .guard = shouzuruqing::hasWorldBossFightEnd});
    FightEndServices::get().demonFight = []() -> std::optional<DemonFightResult> {
        const std::optional<GlMonsterFightResult>& stored = GlMonsterFightData().data;
        if (!stored) {
            return std::nullopt;
        }
        return DemonFightResult{.hurthp = stored->hurthp, .getgx = stored->getgx, .getzg = stored->getzg};
    };
    return true;
}();

}  // namespace
