#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace shouzuruqing {

HG_PORT_SET(Ports, ports, "demon invasion port", "filled");

}  // namespace shouzuruqing

HG_PORT_SET_REPORT("ShouzuruqingPorts", shouzuruqing::ports);

HG_REGISTER_STATE("ShouzuruqingPorts", [] { shouzuruqing::ports().reset(); });
