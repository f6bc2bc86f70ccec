/*
 * Keeps one shared DayTaskData, built at the first get() call.
 */
#include "app/global/helper/standins/DayTaskData.h"

DayTaskData& DayTaskData::get() {
    static DayTaskData instance;
    return instance;
}
