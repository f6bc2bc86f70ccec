// The rebel hunt's and the world boss's jumps.

#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shouzuruqing/MoShenMsg.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"

HG_FEATURE_JUMPS(MoShen) {
    using TransitionManager::kNoResult;
    add(11, "moshen", [](const EventArgs&) {
        // The window is not opened here: past the gate the list is requested, and `onRequestList`
        // opens `UI_MOSHEN` when the reply comes.
        if (TransitionManager::gate(21)) {
            CSMonsterUpRequestList();
        }
        return kNoResult;
    });
    add(97, "sjboss", [](const EventArgs&) {
        WorldBossActor& boss = g_getWorldBossActor();
        if (boss.funIsOpen()) {
            boss.openUI();
        } else {
            // While the boss is not open, the player gets a tip in place of the window.
            GlobalFun::showErroTips(
                TransitionManager::levelTip(42, "级开放世界BOSS，请努力提升等级再来吧！"));
        }
        return kNoResult;
    });
}
