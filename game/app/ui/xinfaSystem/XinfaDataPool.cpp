#include "app/ui/xinfaSystem/XinfaDataPool.h"

#include "app/global/PoolRegistry.h"

XinfaDataPool& XinfaDataPool::get() {
    static XinfaDataPool pool;
    return pool;
}

HG_REGISTER_POOL("XinfaDataPool", [] { XinfaDataPool::get().reset(); });
