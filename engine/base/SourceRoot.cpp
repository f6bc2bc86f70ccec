#include "engine/base/SourceRoot.h"

#include <cstdlib>

namespace engine {
const char* sourceRoot() {
    // A checkout that changes only data/ or res/ can run the binaries of another checkout against its own
    // files.
    static const char* const root = [] {
        const char* override = std::getenv("HG_SOURCE_ROOT");
        return override != nullptr && *override != '\0' ? override : HG_SOURCE_ROOT_PATH;
    }();
    return root;
}
}  // namespace engine
