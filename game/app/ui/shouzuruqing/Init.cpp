// The world boss and demon invasion module (`app/ui/shouzuruqing/Init`): the message modules of both.

#include "app/ModuleRegistry.h"

namespace {

void shouzuruqingLoad() {
    for (const char* module : {"app/ui/shouzuruqing/MoShenMsg", "app/ui/shouzuruqing/WorldBossMsg"}) {
        ModuleRegistry::require(module);
    }
}

}  // namespace

HG_REGISTER_MODULE("app/ui/shouzuruqing/Init", shouzuruqingLoad);
