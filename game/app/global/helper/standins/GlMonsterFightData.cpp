/*
 * Keeps one shared fight record, built at the first call.
 */
#include "app/global/helper/standins/GlMonsterFightData.h"

GlMonsterFightDataRecord& GlMonsterFightData() {
    static GlMonsterFightDataRecord record;
    return record;
}
