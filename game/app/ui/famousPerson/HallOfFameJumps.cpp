// The hall of fame's jump: its data first, the window opens on the reply.

#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/famousPerson/HallOfFameMsg.h"

HG_FEATURE_JUMPS(HallOfFame) {
    add(46, "shenmodian", [](const EventArgs&) {
        if (TransitionManager::gate(34)) {
            SendC2S_GetHallOfFameData();
        }
        return TransitionManager::kNoResult;
    });
}
