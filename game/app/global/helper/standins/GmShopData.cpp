/*
 * Keeps one shared GmShopData, built at the first get() call.
 */
#include "app/global/helper/standins/GmShopData.h"

GmShopData& GmShopData::get() {
    static GmShopData instance;
    return instance;
}
