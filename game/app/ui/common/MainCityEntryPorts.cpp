#include "app/ui/common/MainCityEntryPorts.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace MainCityEntryPorts {

HG_PORT_SET(Hooks, get, "main city port", "filled");

}  // namespace MainCityEntryPorts

HG_PORT_SET_REPORT("MainCityEntryPorts", MainCityEntryPorts::get);

HG_REGISTER_STATE("MainCityEntryPorts", [] { MainCityEntryPorts::get().reset(); });
