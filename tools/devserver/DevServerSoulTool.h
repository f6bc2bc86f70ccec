#pragma once

// The devserver's soul tools: what the lineup asks before a tool goes into a slot, and the tools a test gives
// a role.

#include "app/public/InventoryPacket.h"

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

class DevServer;
struct Character;

namespace soultool {

// The refusal of wearing the role's tool `uuid` into a lineup slot, "" to wear it.
std::string wearRefusal(DevServer& server, const Character& role, int position, std::uint32_t slot,
                        const std::string& uuid);
// Gives the newest game connection's role these soul tools and pushes them; false without a role there.
bool pushTools(DevServer& server, const std::vector<pkt::InventorySoulTool>& tools);

}  // namespace soultool
}  // namespace devserver
