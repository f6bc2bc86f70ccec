/*
 * Keeps the last snatch reply in one static object, read through lastSnatchResult and emptied by
 * the registered pool reset.
 */
#include "app/ui/treasure/FaBaoData.h"
#include "app/ui/treasure/Treasure.h"

#include "app/global/PoolRegistry.h"

FaBaoData& FaBaoData::get() {
    static FaBaoData instance;
    return instance;
}

namespace treasures {

const std::optional<pkt::S2C_FabaoMulctPkResult>& lastSnatchResult() {
    return FaBaoData::get().data;
}

}  // namespace treasures

HG_REGISTER_POOL("FaBaoData", [] { FaBaoData::get().reset(); });
