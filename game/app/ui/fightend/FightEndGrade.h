#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/ui/battle/Battle.h"

#include <cstdint>

// The rules by which result windows pick a grade (`eFightResult`) from a battle's end results.

namespace FightEndGrade {

// Grades below FR_Shibai play the win banner.
inline bool isWinGrade(int grade) {
    return grade < eFightResult::FR_Shibai;
}

// 0, 1, or 2 and more own dead.
int winByOwnLosses(const pkt::FightEndRet& own);
// Stars 3, 2, 1; any other count is not a valid won elite fight and is logged.
int winByStars(int star);
// The arena's win flag: 2 a win, 1 a narrow win, anything else a perfect win.
int winByFlag(int flag);
// One enemy left is narrow; exactly one own dead without a wipe-out is a plain defeat; else crushing.
int loss(const pkt::FightEndRet& own, const pkt::FightEndRet& enemy);

}  // namespace FightEndGrade
