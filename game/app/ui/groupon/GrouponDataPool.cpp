#include "app/ui/groupon/GrouponDataPool.h"

#include "app/global/PoolRegistry.h"

GrouponDataPool& GrouponDataPool::get() {
    static GrouponDataPool instance;
    return instance;
}

HG_REGISTER_POOL("GrouponDataPool", [] { GrouponDataPool::get().reset(); });
