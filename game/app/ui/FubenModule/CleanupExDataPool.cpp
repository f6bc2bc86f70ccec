#include "app/ui/FubenModule/CleanupExDataPool.h"

#include "app/global/PoolRegistry.h"
#include "engine/base/Log.h"

CleanupExDataPool& CleanupExDataPool::get() {
    static CleanupExDataPool instance;
    return instance;
}

void CleanupExDataPool::openCheckUI(const CleanupExItem& item, const TransitionManager::GetWayList& ways) {
    engine::log::info("extended sweep of item {} over {} sources is not built yet", item.definid,
                      ways.size());
    lastStarted = Started{item, ways};
}

HG_REGISTER_POOL("CleanupExDataPool", [] { CleanupExDataPool::get().reset(); });
