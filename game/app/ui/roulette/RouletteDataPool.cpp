#include "app/ui/roulette/RouletteDataPool.h"

#include "engine/base/Log.h"

namespace RouletteDataPool {
void openEvent() {
    engine::log::error("the sign-in roulette is not built yet");
}
}  // namespace RouletteDataPool
