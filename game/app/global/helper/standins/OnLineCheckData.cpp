/*
 * Keeps one shared OnLineCheckData and registers its reset with the pool registry.
 */
#include "app/global/helper/standins/OnLineCheckData.h"

#include "app/global/PoolRegistry.h"

OnLineCheckData& OnLineCheckData::get() {
    static OnLineCheckData instance;
    return instance;
}

HG_REGISTER_POOL("OnLineCheckData", [] { OnLineCheckData::get().reset(); });
