/*
 * Passes the questions on to the one TeQuanActiveDataPool, so callers need not include the pool's
 * header and no state is held here.
 */
#include "app/ui/tequan/Tequan.h"

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"

namespace tequan {

bool getTequanAddSpeed() {
    return TeQuanActiveDataPool::get().getTequanAddSpeed();
}

bool getTequanTimeShort() {
    return TeQuanActiveDataPool::get().getTequanTimeShort();
}

std::int64_t getTequanAddSpeedTime() {
    return TeQuanActiveDataPool::get().getTequanAddSpeedTime();
}

std::int64_t getTequanTimeShortTime() {
    return TeQuanActiveDataPool::get().getTequanTimeShortTime();
}

std::pair<bool, double> getDupTeQuanCleanFlay() {
    return TeQuanActiveDataPool::get().getDupTeQuanCleanFlay();
}

bool isHaveReadyJihuo(std::int64_t price) {
    return TeQuanActiveDataPool::get().isHaveReadyJihuo(price);
}

// Both sides must agree: CleanupEx is asked first, and when it says no the pool isn't asked at
// all.
bool isCueMoShen() {
    return CleanupEx::isCueMoShen() && TeQuanActiveDataPool::get().isCueMoShen();
}

}  // namespace tequan
