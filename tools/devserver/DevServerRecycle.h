#pragma once

// The devserver's recycling: the kit a test gives a role before recycling.

#include <cstdint>

namespace devserver {

class DevServer;

namespace recycle {

// Gives the newest game connection's role five green heroes outside the lineup and pushes them; false without
// a role there.
bool pushKit(DevServer& server);

}  // namespace recycle
}  // namespace devserver
