/*
 * Stores rank replies in one shared pool under the index they carry, so a later reply replaces an
 * earlier one with the same index.
 */
#include "app/global/helper/standins/MysteryDataPool.h"

MysteryDataPool& MysteryDataPool::get() {
    static MysteryDataPool instance;
    return instance;
}

void receiveMysteryRankInfo(const pkt::SC_GetSortData& reply) {
    MysteryDataPool::get().normalRank[reply.index] = reply;
}
