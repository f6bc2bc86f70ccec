// The transition folder's module: it only brings in the jump table, built here once for the run, and hands
// the item model's jump hooks to it.

#include "app/ModuleRegistry.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/ui/common/transition/TransitionManager.h"

namespace {

void loadTransition() {
    TransitionManager::jumpIndexes();
    BagServices::Hooks& hooks = BagServices::get();
    hooks.featureJump = [](int index) { TransitionManager::jump_(std::int64_t{index}); };
    hooks.jumpToUI = [](std::int64_t getWayId, const EventArgs& extra) {
        TransitionManager::jumpToUI(getWayId, extra);
    };
}

}  // namespace

HG_REGISTER_MODULE("app/ui/common/transition/TransitionManager", loadTransition);
