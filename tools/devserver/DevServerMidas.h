#pragma once

// The devserver's gold touch (fixtures/midas.json): the record of uses pushed at every entry to the main
// scene, uses as many as the client's `MidasTouch` table has rows, each paid with its row's coupons and
// paying `base` soul coins times the next of `multiples`, and the milestone claims once their use count is
// reached.

#include <cstdint>

namespace devserver {

class DevServer;

namespace midas {

// The role of the newest connection has made that many uses; the new record is pushed.
bool setUses(DevServer& server, std::uint32_t count);

}  // namespace midas
}  // namespace devserver
