/*
 * Defines the main city's port set and registers it as MainCityPorts.
 */
#include "app/ui/MainModule/MainModule.h"

#include "app/scene/PortSetRegistration.h"

namespace MainCity {

HG_FEATURE_PORT_SET(Ports, ports, "MainCityPorts", "main city port", "filled");

}  // namespace MainCity
