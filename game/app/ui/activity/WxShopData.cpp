/*
 * Keeps one instance of each data record, built on first use, and registers a named reset for
 * both.
 */
#include "app/ui/activity/WxShopData.h"

#include "app/global/PoolRegistry.h"

WxShopData& WxShopData::get() {
    static WxShopData instance;
    return instance;
}

WxzyData& WxzyData::get() {
    static WxzyData instance;
    return instance;
}

HG_REGISTER_POOL("WxShopData", [] { WxShopData::get().reset(); });
HG_REGISTER_POOL("WxzyData", [] { WxzyData::get().reset(); });
