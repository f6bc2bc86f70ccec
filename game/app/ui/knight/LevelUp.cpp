/*
 * Keeps the one pending flag behind the getter and setter; the pool registration supplies the
 * function that clears it.
 */
#include "app/ui/knight/LevelUp.h"

#include "app/global/PoolRegistry.h"

namespace {

bool& pendingFlag() {
    static bool pending = false;
    return pending;
}

}  // namespace

bool g_getNeedShowLevelUp() {
    return pendingFlag();
}

void g_setNeedShowLevelUp(bool pending) {
    pendingFlag() = pending;
}

HG_REGISTER_POOL("LevelUp", [] { pendingFlag() = false; });
