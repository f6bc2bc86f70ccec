#pragma once

// The dragon legend team battles. This header is what the rest of the client may use of them.

#include "app/public/TeamPacket.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace DragonMsg {
inline constexpr int kTeamType = 1;
}  // namespace DragonMsg

void getDragonTeam(int kind = DragonMsg::kTeamType);
void reqInviteList();

namespace Dragonlegend {
bool checkRedpoint();
// The player's team record has arrived.
bool hasTeamInfo();

// The last team battle as its result window shows it; empty before the first.
struct BattleResult {
    pkt::SC_TeamBattleInfo info;
    bool isReplay = false;
    // 1 the upper side won, 2 the lower (the player's) side.
    int win = 0;
};
std::optional<BattleResult> lastBattle();
std::vector<std::string> lastBattleMvps();
std::int64_t attacksLeft();
}  // namespace Dragonlegend
