/*
 * Sets up the port set through which features built above receive data.
 */
#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "app/scene/PortSetRegistration.h"

namespace shouzuruqing {

HG_FEATURE_PORT_SET(Ports, ports, "ShouzuruqingPorts", "demon invasion port", "filled");

}  // namespace shouzuruqing
