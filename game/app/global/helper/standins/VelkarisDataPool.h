// stand-in: world boss and academy pass
#pragma once

// Stand-in for the academy pass (the world boss and academy pass feature will own it): its main-screen
// entry (top button 40) and the academy shop request of the shop sub-menu.
namespace VelkarisDataPool {
// Before the open time a not-yet-open tip, else the pass; the pass is not built yet, so only logged.
void clickMainUIBtn();
}  // namespace VelkarisDataPool

// Requests the academy shop list (`CS_VelkarShop`, awaiting `SC_VelkarShop`).
void sendCS_VelkarShop();
