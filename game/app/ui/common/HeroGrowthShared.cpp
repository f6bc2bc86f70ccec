/*
 * Keeps the lock as one process-wide flag, which starts free and is freed again by the registered
 * state reset.
 */
#include "app/ui/common/HeroGrowthShared.h"

#include "engine/base/StateReset.h"

namespace HeroGrowthShared {
namespace {

bool gLock = false;

}  // namespace

void setBreakthroughLock(bool locked) {
    gLock = locked;
}

bool breakthroughLocked() {
    return gLock;
}

}  // namespace HeroGrowthShared

HG_REGISTER_STATE("HeroGrowthShared", [] { HeroGrowthShared::setBreakthroughLock(false); });
