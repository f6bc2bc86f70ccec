// The sea trials' package (`app/ui/train/TrainInit`): the pool and its message module; the windows register
// themselves.

#include "app/ModuleRegistry.h"
#include "app/ui/train/TrainMsg.h"

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    ModuleRegistry::add("app/ui/train/TrainInit", [] { ModuleRegistry::require(TrainMsg::kModule); });
    return true;
}();

}  // namespace
