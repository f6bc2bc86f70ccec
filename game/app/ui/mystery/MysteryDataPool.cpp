#include "app/ui/mystery/MysteryDataPool.h"

#include "app/global/PoolRegistry.h"

MysteryDataPool& MysteryDataPool::get() {
    static MysteryDataPool instance;
    return instance;
}

void receiveMysteryRankInfo(const pkt::SC_GetSortData& reply) {
    MysteryDataPool::get().normalRank[reply.index] = reply;
}

HG_REGISTER_POOL("MysteryDataPool", [] { MysteryDataPool::get().reset(); });
