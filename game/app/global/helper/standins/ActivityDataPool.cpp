/*
 * Provides the one shared ActivityDataPool, created on first use.
 */
#include "app/global/helper/standins/ActivityDataPool.h"

ActivityDataPool& ActivityDataPool::get() {
    static ActivityDataPool instance;
    return instance;
}
