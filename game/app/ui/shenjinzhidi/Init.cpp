// The old tower's package (`app/ui/shenjinzhidi/Init`): its modules in the order the tower's windows rely
// on. The window whose module reads the floor count goes first; the windows without load work register with
// the window factory and are not listed. The replies stay with the mode hub's message module.

#include "app/ModuleRegistry.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDMainUI.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"

HG_REGISTER_MODULE("app/ui/shenjinzhidi/Init", [] {
    ModuleRegistry::require(SJZDMainUI::kModule);
    ModuleRegistry::require(SJZDData::kModule);
    ModuleRegistry::require(SJZDMsg::kModule);
});
