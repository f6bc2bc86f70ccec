#pragma once

// The devserver's hero growth: the kit a test gives a role before growing its heroes.

#include <cstdint>

namespace devserver {

class DevServer;

namespace growth {

// Gives the newest game connection's role growth materials (two experience heroes, breakthrough, destiny and
// star stones, soul coins) and pushes them; false without a role there.
bool pushKit(DevServer& server);

}  // namespace growth
}  // namespace devserver
