#pragma once

// The devserver's privileges (the dungeon privileges and their auto-sweep): the payment, as a test makes it.

#include <cstdint>

namespace devserver {

class DevServer;

namespace teQuan {

// The payment of the newest game connection's chosen privilege arrives: it becomes bought and the list is
// pushed. False when no role there has that privilege chosen and awaiting payment.
bool payPrivilege(DevServer& server, std::uint32_t id);

}  // namespace teQuan
}  // namespace devserver
