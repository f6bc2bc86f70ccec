#include "app/ui/firstRecharge/FirstRechargeDataPool.h"

#include "app/global/PoolRegistry.h"

FirstRechargeDataPool& FirstRechargeDataPool::get() {
    static FirstRechargeDataPool pool;
    return pool;
}

HG_REGISTER_POOL("FirstRechargeDataPool", [] { FirstRechargeDataPool::get().reset(); });
