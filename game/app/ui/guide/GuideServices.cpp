#include "app/scene/PortSetRegistration.h"
#include "app/ui/guide/Guide.h"

namespace GuideServices {

HG_PORT_SET(Hooks, get, "guide service");

}  // namespace GuideServices

HG_PORT_SET_REPORT("GuideServices", GuideServices::get);
