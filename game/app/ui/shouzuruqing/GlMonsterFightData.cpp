#include "app/ui/shouzuruqing/GlMonsterFightData.h"

GlMonsterFightDataRecord& GlMonsterFightData() {
    static GlMonsterFightDataRecord record;
    return record;
}
