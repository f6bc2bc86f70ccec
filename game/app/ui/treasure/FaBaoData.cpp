#include "app/ui/treasure/FaBaoData.h"

#include "app/global/PoolRegistry.h"

FaBaoData& FaBaoData::get() {
    static FaBaoData instance;
    return instance;
}

HG_REGISTER_POOL("FaBaoData", [] { FaBaoData::get().reset(); });
