// The arena ladder and the server boss: the devserver's answers.

#include "devserver/DevServerArena.h"

#include "devserver/DevServer.h"

#include <memory>

namespace devserver {

ArenaState& DevServer::arenaState() {
    if (!arena_) {
        arena_ = std::make_shared<ArenaState>();
    }
    return *arena_;
}

void DevServer::registerArenaBuiltIns() {}

}  // namespace devserver
