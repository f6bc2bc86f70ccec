#pragma once

// The devserver's heart method: the payment of a privilege, as a test makes it.

#include <cstdint>

namespace devserver {

class DevServer;

namespace heartMethod {

// The recharge that pays a privilege awaiting payment, as the recharge window's payment would: the privilege
// turns bought and `SC_ChargeOkHeartSys` goes to the newest game connection. False without a role there or
// when that privilege awaits no payment.
bool pushChargeOk(DevServer& server, std::uint8_t type);

}  // namespace heartMethod
}  // namespace devserver
