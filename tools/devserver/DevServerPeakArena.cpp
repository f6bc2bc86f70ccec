// The peak arena: the devserver's answers.

#include "devserver/DevServerPeakArena.h"

#include "devserver/DevServer.h"

#include <memory>

namespace devserver {

PeakArenaState& DevServer::peakArenaState() {
    if (!peakArena_) {
        peakArena_ = std::make_shared<PeakArenaState>();
    }
    return *peakArena_;
}

void DevServer::registerPeakArenaBuiltIns() {}

}  // namespace devserver
