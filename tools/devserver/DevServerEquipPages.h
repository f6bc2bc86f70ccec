#pragma once

// The devserver's equipment star-up, jewel temper and forging: the kit a test gives a role.

#include <cstdint>

namespace devserver {

class DevServer;

namespace equipPages {

// Gives the newest game connection's role two red weapons (one at 5 stars, forging level 24, stage-1 jewel)
// and the materials, soul coins and coupons of the three pages, and pushes them; false without a role there.
bool pushKit(DevServer& server);

}  // namespace equipPages
}  // namespace devserver
