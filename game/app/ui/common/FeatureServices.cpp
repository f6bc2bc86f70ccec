#include "app/ui/common/FeatureServices.h"

#include "app/scene/PortSetRegistration.h"
#include "engine/base/StateReset.h"

namespace FeatureServices {

HG_PORT_SET(Hooks, get, "feature service");

}  // namespace FeatureServices

HG_PORT_SET_REPORT("FeatureServices", FeatureServices::get);

// The next client's features install their own.
HG_REGISTER_STATE("FeatureServices", [] { FeatureServices::get().reset(); });
