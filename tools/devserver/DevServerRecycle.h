#pragma once

// The devserver's recycling: the kit a test gives a role before recycling.

#include <cstdint>
#include <set>
#include <string>

namespace devserver {

class DevServer;
struct Character;

namespace recycle {

// Gives the newest game connection's role five green heroes outside the lineup and pushes them; false without
// a role there.
bool pushKit(DevServer& server);
// The uuids of the role's equipment that was decomposed and is no longer the role's.
const std::set<std::string>& decomposed(DevServer& server, const Character& role);

}  // namespace recycle
}  // namespace devserver
