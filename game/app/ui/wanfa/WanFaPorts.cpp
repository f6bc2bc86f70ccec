/*
 * Defines `wanfa::ports()`, the hook set that owning features fill in.
 */
#include "app/ui/wanfa/Wanfa.h"

#include "app/scene/PortSetRegistration.h"

namespace wanfa {

HG_FEATURE_PORT_SET(Ports, ports, "ModeHubPorts", "mode hub port", "filled");

}  // namespace wanfa
