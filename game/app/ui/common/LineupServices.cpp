#include "app/ui/common/LineupServices.h"

#include "app/scene/PortSetRegistration.h"
#include "engine/base/StateReset.h"

namespace LineupServices {

HG_PORT_SET(Hooks, get, "lineup service");

}  // namespace LineupServices

HG_PORT_SET_REPORT("LineupServices", LineupServices::get);

// The next client's lineup installs its own.
HG_REGISTER_STATE("LineupServices", [] { LineupServices::get().reset(); });
