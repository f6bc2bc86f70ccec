/*
 * Keeps one shared GM shop state and registers its reset.
 */
#include "app/ui/activity/Activity.h"

#include "app/global/PoolRegistry.h"

GmShopData& GmShopData::get() {
    static GmShopData instance;
    return instance;
}

HG_REGISTER_POOL("GmShopData", [] { GmShopData::get().reset(); });
