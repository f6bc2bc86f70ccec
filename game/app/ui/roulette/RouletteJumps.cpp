// The high sign-in's jump.

#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/roulette/RouletteDataPool.h"

// Which wheel opens depends on the server's weekday at the moment of the jump.
HG_FEATURE_JUMPS(Roulette) {
    add(88, "signTypeHigh", [](const EventArgs&) {
        RouletteDataPool::openEvent();
        return TransitionManager::kNoResult;
    });
}
