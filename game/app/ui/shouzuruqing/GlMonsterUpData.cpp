#include "app/ui/shouzuruqing/GlMonsterUpData.h"

#include "app/global/PoolRegistry.h"

std::map<std::string, GlMonsterUpRecord>& GlMonsterUpData() {
    static std::map<std::string, GlMonsterUpRecord> table;
    return table;
}

HG_REGISTER_POOL("GlMonsterUpData", [] { GlMonsterUpData().clear(); });
