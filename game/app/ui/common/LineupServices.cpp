#include "app/ui/common/LineupServices.h"

#include "app/scene/PortSetRegistration.h"

namespace LineupServices {

// The next client's lineup installs its own.
HG_FEATURE_PORT_SET(Hooks, get, "LineupServices", "lineup service");

}  // namespace LineupServices
