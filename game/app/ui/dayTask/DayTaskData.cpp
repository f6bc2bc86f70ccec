#include "app/ui/dayTask/DayTaskData.h"

#include "app/global/PoolRegistry.h"

DayTaskData& DayTaskData::get() {
    static DayTaskData instance;
    return instance;
}

HG_REGISTER_POOL("DayTaskData", [] { DayTaskData::get().reset(); });
