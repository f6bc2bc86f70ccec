/*
 * Maps losses, stars or an arena flag to an eFightResult grade. The functions hold no state and
 * return a grade for any input, including counts outside the expected range.
 */
#include "app/ui/fightend/Fightend.h"

#include "engine/base/Log.h"

namespace FightEndGrade {

int winByOwnLosses(const pkt::FightEndRet& own) {
    if (own.dead == 0) {
        return eFightResult::FR_WanSheng;
    }
    return own.dead == 1 ? eFightResult::FR_ShengLi : eFightResult::FR_XianSheng;
}

int winByStars(int star) {
    switch (star) {
        case 3:
            return eFightResult::FR_WanSheng;
        case 2:
            return eFightResult::FR_ShengLi;
        case 1:
            return eFightResult::FR_XianSheng;
        default:
            engine::log::error("fight end: a won elite fight with {} stars", star);
            // An unexpected count gets the same grade as one star, so the fight is still shown as
            // won.
            return eFightResult::FR_XianSheng;
    }
}

int winByFlag(int flag) {
    if (flag == 2) {
        return eFightResult::FR_ShengLi;
    }
    return flag == 1 ? eFightResult::FR_XianSheng : eFightResult::FR_WanSheng;
}

int loss(const pkt::FightEndRet& own, const pkt::FightEndRet& enemy) {
    // Widened: a broken record with more dead than fighters must not wrap around to "one left".
    const int enemyLeft = int{enemy.total} - int{enemy.dead};
    // Tested before the own losses: 4 of 5 enemies dead gives FR_XiBai even with one own dead.
    if (enemyLeft == 1) {
        return eFightResult::FR_XiBai;
    }
    // A lone fighter who died is a wipe-out: total 1 and dead 1 falls through to FR_CanBai, while
    // 1 dead of 5 gives FR_Shibai.
    if (own.dead != own.total && own.dead == 1) {
        return eFightResult::FR_Shibai;
    }
    return eFightResult::FR_CanBai;
}

}  // namespace FightEndGrade
