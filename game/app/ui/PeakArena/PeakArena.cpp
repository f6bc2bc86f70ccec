/*
 * Passes the red dot query on to PeakArenaDataPool.
 */
#include "app/ui/PeakArena/PeakArena.h"

#include "app/ui/PeakArena/PeakArenaDataPool.h"

namespace peakArena {

bool checkRedpoint() {
    return PeakArenaDataPool::get().checkRedpoint();
}

}  // namespace peakArena
