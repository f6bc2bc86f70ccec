/*
 * Thin entry points that give other features the world boss and the demon invasion's special
 * period as plain functions; the world boss calls go to one shared actor, created on first use.
 */
#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "app/ui/shouzuruqing/MoShenInfoDialog.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"

namespace shouzuruqing {

bool worldBossActivated() {
    return g_getWorldBossActor().funIsActivated();
}

void openWorldBoss(bool showRewardLayer) {
    g_getWorldBossActor().openUI(showRewardLayer);
}

void selectWorldBossFormation(int camp) {
    g_getWorldBossActor().selectFormation(camp);
}

bool hasWorldBossFightEnd() {
    return g_getWorldBossActor().getFightEndData().has_value();
}

std::optional<int> demonSpecialTime() {
    return MoShenInfoDialog::isSpecialTime();
}

}  // namespace shouzuruqing
