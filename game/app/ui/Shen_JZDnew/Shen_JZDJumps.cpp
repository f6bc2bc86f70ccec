// The forbidden-land tower's jump: its data first, the window opens on the reply.

#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/common/transition/TransitionManager.h"

HG_FEATURE_JUMPS(ShenJZD) {
    add(14, "sjzd", [](const EventArgs&) {
        if (TransitionManager::gate(14)) {
            Msg_getAllInfo();
        }
        return TransitionManager::kNoResult;
    });
}
