// The mystery realm's module (`app/ui/mystery/MysteryInit`): the hub's messages and every game's pool and
// messages, loaded in the hub's order.

#include "app/ModuleRegistry.h"

namespace {

void mysteryLoad() {
    for (const char* module :
         {"app/ui/mystery/MysteryMsg", "app/ui/mystery/ExploreMsg", "app/ui/mystery/pub/PubMsg",
          "app/ui/mystery/MatchMsg", "app/ui/mystery/well/MysteryWellMsg"}) {
        ModuleRegistry::require(module);
    }
}

}  // namespace

HG_REGISTER_MODULE("app/ui/mystery/MysteryInit", mysteryLoad);
