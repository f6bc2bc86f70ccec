#include "app/ui/wanfa/Wanfa.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace wanfa {

HG_PORT_SET(Ports, ports, "mode hub port", "filled");

}  // namespace wanfa

HG_PORT_SET_REPORT("ModeHubPorts", wanfa::ports);

HG_REGISTER_STATE("ModeHubPorts", [] { wanfa::ports().reset(); });
