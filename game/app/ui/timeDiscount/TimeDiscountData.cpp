#include "app/ui/timeDiscount/TimeDiscountData.h"

#include "app/global/PoolRegistry.h"

TimeDiscountData& TimeDiscountData::get() {
    static TimeDiscountData instance;
    return instance;
}

HG_REGISTER_POOL("TimeDiscountData", [] { TimeDiscountData::get().reset(); });
