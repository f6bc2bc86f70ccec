/*
 * Forwards each call to the `PeakRoadDataPool` that `get()` returns, so callers need no knowledge
 * of the pool; nothing is stored here, and `getAtkInfo` and `getAtkName` hand on the pool's result
 * by reference.
 */
#include "app/ui/peakroad/Peakroad.h"

#include "app/ui/peakroad/PeakRoadDataPool.h"

namespace peakroad {

bool getIsOpen() {
    return PeakRoadDataPool::get().getIsOpen();
}

void openEvent() {
    PeakRoadDataPool::get().openEvent();
}

const std::optional<pkt::S2C_SubmitArenaChallenge>& getAtkInfo() {
    return PeakRoadDataPool::get().getAtkInfo();
}

const std::string& getAtkName() {
    return PeakRoadDataPool::get().getAtkName();
}

void fightEnd() {
    PeakRoadDataPool::get().fightEnd();
}

void setRankinfo(const pkt::SC_GetSortData& reply) {
    PeakRoadDataPool::get().setRankinfo(reply);
}

void showRedPoint() {
    PeakRoadDataPool::get().showRedPoint();
}

}  // namespace peakroad
