#include "app/ui/MainModule/MainModule.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace MainCity {

HG_PORT_SET(Ports, ports, "main city port", "filled");

}  // namespace MainCity

HG_PORT_SET_REPORT("MainCityPorts", MainCity::ports);

HG_REGISTER_STATE("MainCityPorts", [] { MainCity::ports().reset(); });
