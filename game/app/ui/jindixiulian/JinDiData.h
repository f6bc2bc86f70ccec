// stand-in: training lands
#pragma once

// Stand-in for the forbidden-land training's data (the training lands feature will own `JinDiData`): the
// two land requests and the red state that the mode hub asks for.

#include <cstdint>
#include <string>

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
// False below function 20's open level; otherwise posts or withdraws quick entry `JDXL` statuses 1 to 3 and
// is true when a land is idle or a skill can be raised.
bool checkShowRedPoint();
}  // namespace JinDiData
