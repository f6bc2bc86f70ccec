#pragma once

// The devserver's privileges (the dungeon privileges and their auto-sweep): the payment, as a test makes it.

#include "app/public/CrossFunctionPacket.h"

#include <cstdint>

namespace devserver {

class DevServer;

namespace teQuan {

// The payment of the newest game connection's chosen privilege arrives: it becomes bought and the list is
// pushed. False when no role there has that privilege chosen and awaiting payment.
bool payPrivilege(DevServer& server, std::uint32_t id);
// Puts the privilege into the newest game connection's role's list as it stands (a choice whose payment
// window has passed, ...). False without a role there.
bool setPrivilege(DevServer& server, const pkt::TeQuanActiveItem& privilege);

}  // namespace teQuan
}  // namespace devserver
