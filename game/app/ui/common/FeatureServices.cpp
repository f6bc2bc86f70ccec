#include "app/ui/common/FeatureServices.h"

#include "app/scene/PortSetRegistration.h"

namespace FeatureServices {

// The next client's features install their own.
HG_FEATURE_PORT_SET(Hooks, get, "FeatureServices", "feature service");

}  // namespace FeatureServices
