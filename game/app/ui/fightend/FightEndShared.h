#pragma once

// What the result windows and their cells share, brought in with using-declarations inside each file's own
// anonymous namespace.

#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"

#include <cstdint>
#include <optional>

namespace fightEndShared {

// The count text "x%s" of a reward.
inline constexpr std::int64_t kTextCount = 110229;

// The result of the battle that just ended.
inline const BattleFightResult& endResults() {
    return BattleData::getFightResult();
}

// A gained-amount cell titled by its money code.
inline FightEndGainMoneyUI::Kind money(std::int64_t code) {
    return FightEndGainMoneyUI::Kind{code, std::nullopt};
}

}  // namespace fightEndShared
