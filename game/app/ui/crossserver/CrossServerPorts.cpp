#include "app/ui/crossserver/Crossserver.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace crossserver {

HG_PORT_SET(Ports, ports, "cross-server port", "filled");

}  // namespace crossserver

HG_PORT_SET_REPORT("CrossServerPorts", crossserver::ports);

HG_REGISTER_STATE("CrossServerPorts", [] { crossserver::ports().reset(); });
