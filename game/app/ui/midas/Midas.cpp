/*
 * Passes the shortcut call on to MidasDataPool, which checks the lock.
 */
#include "app/ui/midas/Midas.h"

#include "app/ui/midas/MidasDataPool.h"

namespace midas {

bool openMidasShortcut(bool showLockTip) {
    return MidasDataPool::openMidasShortcut(showLockTip);
}

}  // namespace midas
