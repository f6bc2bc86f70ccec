// The sea trials' package (`app/ui/train/TrainInit`): the pool and its message module; the windows register
// themselves.

#include "app/ModuleRegistry.h"
#include "app/ui/train/TrainMsg.h"

namespace {

HG_REGISTER_MODULE("app/ui/train/TrainInit", [] { ModuleRegistry::require(TrainMsg::kModule); });

}  // namespace
