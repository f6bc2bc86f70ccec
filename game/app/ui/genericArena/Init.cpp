// The season arena's module (`app/ui/genericArena/Init`): its message handlers and its new-day request. The
// pool and the windows register themselves from their own files.

#include "app/ModuleRegistry.h"
#include "app/ui/genericArena/GenericArenaMsg.h"

namespace {

void load() {
    GenericArenaMsg::onModuleLoad();
}

}  // namespace

HG_REGISTER_MODULE("app/ui/genericArena/Init", load);
