#include "app/ui/activity/ActivityDataPool.h"

#include "app/global/PoolRegistry.h"

ActivityDataPool& ActivityDataPool::get() {
    static ActivityDataPool instance;
    return instance;
}

HG_REGISTER_POOL("ActivityDataPool", [] { ActivityDataPool::get().reset(); });
