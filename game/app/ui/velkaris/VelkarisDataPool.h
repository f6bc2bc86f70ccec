// stand-in: world boss and academy pass
#pragma once

// Stand-in for the academy pass (the world boss and academy pass feature will own it): its main-screen
// entry (top button 40), the academy shop request of the shop sub-menu and the senior-badge offers that the
// pending-offer check of the helper library reads.

#include <cstdint>
#include <vector>

struct SeniorBadgeOffer {
    std::int64_t price = 0;
    int state = 0;  // 0: chosen, awaiting payment
};

namespace VelkarisDataPool {
// Before the open time a not-yet-open tip, else the pass; the pass is not built yet, so only logged.
void clickMainUIBtn();
// Empty until the pass holds its data.
std::vector<SeniorBadgeOffer>& getSeniorData();
// A senior badge of that price is chosen and awaits its payment; never before the pass holds its data.
bool isHaveReadyJihuo(std::int64_t price);
void reset();
}  // namespace VelkarisDataPool

// Requests the academy shop list (`CS_VelkarShop`, awaiting `SC_VelkarShop`).
void sendCS_VelkarShop();
