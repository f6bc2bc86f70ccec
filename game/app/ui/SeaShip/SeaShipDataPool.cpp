/*
 * Holds the pool's single instance, built on first use, and registers its reset.
 */
#include "app/ui/SeaShip/SeaShipDataPool.h"

#include "app/global/PoolRegistry.h"

SeaShipDataPool& SeaShipDataPool::get() {
    static SeaShipDataPool instance;
    return instance;
}

HG_REGISTER_POOL("SeaShipDataPool", [] { SeaShipDataPool::get().reset(); });
