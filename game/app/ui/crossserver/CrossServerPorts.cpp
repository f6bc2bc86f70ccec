/*
 * Registers the cross-server feature's `Ports` set under the name `CrossServerPorts`.
 */
#include "app/ui/crossserver/Crossserver.h"

#include "app/scene/PortSetRegistration.h"

namespace crossserver {

HG_FEATURE_PORT_SET(Ports, ports, "CrossServerPorts", "cross-server port", "filled");

}  // namespace crossserver
