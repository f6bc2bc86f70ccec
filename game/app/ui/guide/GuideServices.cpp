/*
 * Defines the startup-bound hook set that guide code reaches through `get`.
 */
#include "app/scene/PortSetRegistration.h"
#include "app/ui/guide/Guide.h"

namespace GuideServices {

HG_STARTUP_PORT_SET(Hooks, get, "GuideServices", "guide service");

}  // namespace GuideServices
