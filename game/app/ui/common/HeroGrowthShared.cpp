#include "app/ui/common/HeroGrowthShared.h"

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
