#pragma once

// The forbidden-land training. This header is what the rest of the client may use of it.

#include "app/public/WanFaPackets.h"

#include <optional>
#include <string>
#include <vector>

namespace JinDiData {
// Nothing before the first land list and after clearData.
const std::optional<std::vector<pkt::LandInfo>>& curJinDiData();
// False below function 20's open level (quick entries left as they are); otherwise posts or withdraws quick
// entry `JDXL` statuses 1 (idle land), 2 (finished land), 3 (skill raisable); true for an idle land or a
// skill.
bool checkShowRedPoint();
// Sets the viewed player first: a friend by the given name, else the player's own name.
void seeJinDiByUID(const std::string& uid, bool asFriend, const std::string& friendName = "");
}  // namespace JinDiData
