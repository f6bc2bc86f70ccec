// The gold touch's jump.

#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/midas/MidasDataPool.h"

HG_FEATURE_JUMPS(Midas) {
    add(52, "djs", [](const EventArgs&) {
        // Passing true makes a locked function show its tip, not just answer false.
        MidasDataPool::openMidasShortcut(true);
        return TransitionManager::kNoResult;
    });
}
