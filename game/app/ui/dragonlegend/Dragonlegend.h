#pragma once

// The dragon legend team battles. This header is what the rest of the client may use of them.

namespace DragonMsg {
inline constexpr int kTeamType = 1;
}  // namespace DragonMsg

void getDragonTeam(int kind = DragonMsg::kTeamType);
void reqInviteList();

namespace Dragonlegend {
bool checkRedpoint();
// The player's team record has arrived.
bool hasTeamInfo();
}  // namespace Dragonlegend
