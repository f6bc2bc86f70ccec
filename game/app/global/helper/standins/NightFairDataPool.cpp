/*
 * Keeps one shared NightFairDataPool, built at the first get() call.
 */
#include "app/global/helper/standins/NightFairDataPool.h"

NightFairDataPool& NightFairDataPool::get() {
    static NightFairDataPool pool;
    return pool;
}
