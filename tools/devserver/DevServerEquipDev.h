#pragma once

// The devserver's equipment strengthen and refine: the kit a test gives a role.

#include <cstdint>
#include <map>

namespace devserver {

class DevServer;

namespace equipDev {

// Gives the newest game connection's role these stacks (refining stones ...) and soul coins and pushes them;
// false without a role there.
bool pushKit(DevServer& server, const std::map<std::uint32_t, std::uint32_t>& stacks, double coins);

}  // namespace equipDev
}  // namespace devserver
