// stand-in: recharge promotions
#pragma once

// Stand-in for the shared-recharge request (the recharge promotions feature will own it), used by top
// button 50; the first reply opens its window.
void send_CS_ShareCharge();
