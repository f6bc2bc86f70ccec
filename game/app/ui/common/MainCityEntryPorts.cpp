/*
 * Registers the hook set that `get()` returns, under the name `MainCityEntryPorts`.
 */
#include "app/ui/common/MainCityEntryPorts.h"

#include "app/scene/PortSetRegistration.h"

namespace MainCityEntryPorts {

HG_FEATURE_PORT_SET(Hooks, get, "MainCityEntryPorts", "main city port", "filled");

}  // namespace MainCityEntryPorts
