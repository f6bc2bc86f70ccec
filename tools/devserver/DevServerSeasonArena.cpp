// The season arena: the devserver's answers.

#include "devserver/DevServerSeasonArena.h"

#include "devserver/DevServer.h"

#include <memory>

namespace devserver {

SeasonArenaState& DevServer::seasonArenaState() {
    if (!seasonArena_) {
        seasonArena_ = std::make_shared<SeasonArenaState>();
    }
    return *seasonArena_;
}

void DevServer::registerSeasonArenaBuiltIns() {}

}  // namespace devserver
