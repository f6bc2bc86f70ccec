/*
 * Forwards the public calls to the grid popup and the pool, so callers need neither of their
 * headers.
 */
#include "app/ui/enccenter/Enccenter.h"

#include "app/ui/enccenter/EncCenterData.h"
#include "app/ui/enccenter/EncCenterGiftLayer.h"

namespace enccenter {

EncCenterGiftArgs rewardsOf(const std::vector<RewardEntry>& rewards) {
    return EncCenterGiftLayer::rewardsOf(rewards);
}

void showRedPoint() {
    EncCenterData::showRedPoint();
}

}  // namespace enccenter
