/*
 * Forwards the buff queries of the public header to NightFairDataPool, which stays hidden from
 * callers.
 */
#include "app/ui/NightMarket/NightMarket.h"

#include "app/ui/NightMarket/NightFairDataPool.h"

namespace nightMarket {

std::vector<std::int64_t> getBuffID() {
    return NightFairDataPool::get().getBuffID();
}

std::int64_t getCDTime(int index) {
    return NightFairDataPool::get().getCDTime(index);
}

}  // namespace nightMarket
