#include "app/ui/NightMarket/NightFairDataPool.h"

#include "app/global/PoolRegistry.h"

NightFairDataPool& NightFairDataPool::get() {
    static NightFairDataPool pool;
    return pool;
}

HG_REGISTER_POOL("NightFairDataPool", [] { NightFairDataPool::get().reset(); });
