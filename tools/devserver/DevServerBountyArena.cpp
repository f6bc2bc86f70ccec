// The bounty arena: the devserver's answers.

#include "devserver/DevServerBountyArena.h"

#include "devserver/DevServer.h"

#include <memory>

namespace devserver {

BountyArenaState& DevServer::bountyArenaState() {
    if (!bountyArena_) {
        bountyArena_ = std::make_shared<BountyArenaState>();
    }
    return *bountyArena_;
}

void DevServer::registerBountyArenaBuiltIns() {}

}  // namespace devserver
