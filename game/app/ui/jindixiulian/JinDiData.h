// stand-in: training lands
#pragma once

// Stand-in for the forbidden-land training's data (the training lands feature will own `JinDiData`): the
// two land requests, the red state that the mode hub asks for and the land list that recycling reads.

#include <cstdint>
#include <string>
#include <vector>

namespace JinDiData {
// Asks to open a training land (`CS_OpenJdxlLand`), viewed for the player by default.
void openLandByIdx(std::uint32_t landId);
// Asks for a player's training lands (`CS_OpenJdxl`, awaiting `SC_OpenJdxl`, whose reply opens them).
void seeJinDiByUID(const std::string& playerId, bool asFriend);
// What the lands would tell the mode hub: a conquered land idle, a land finished, a land skill raisable.
struct RedState {
    bool landIdle = false;
    bool landFinished = false;
    bool skillRaisable = false;
};
RedState& redState();
// One training land of `curJinDiData`: conquered (`gain`), its remaining time (-1 when it is not working)
// and the uuid of the hero planned on it ("" for none).
struct Land {
    bool gain = false;
    std::int64_t remaining = -1;
    std::string partneruid;
};
// The six lands once the training state has arrived; empty before.
std::vector<Land>& curJinDiData();
// False below function 20's open level; otherwise posts or withdraws quick entry `JDXL` statuses 1 to 3 and
// is true when a land is idle or a skill can be raised.
bool checkShowRedPoint();
}  // namespace JinDiData
