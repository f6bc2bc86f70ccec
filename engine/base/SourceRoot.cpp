#include "engine/base/SourceRoot.h"

namespace engine {
const char* sourceRoot() {
    return HG_SOURCE_ROOT_PATH;
}
}  // namespace engine
