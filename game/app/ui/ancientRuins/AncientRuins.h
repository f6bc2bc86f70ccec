#pragma once

// The ancient ruins. This header is what the rest of the client may use of them.

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"

#include <cstdint>
#include <vector>

// A ruins challenge as its result window shows it.
struct AncientRuinsChallenge {
    bool isWin = false;
    std::uint32_t score = 0;
    // The challenged target of the held state.
    pkt::VoidBattleFieldTarget enemyData;
    // A won challenge's awards: a currency with its amount first, then an item.
    std::vector<pkt::VoidBattleFieldAwardItem> Award;
};

namespace AncientRuinsMsg {
// Awaits the state.
void sendEntryVoidBattleFieldEvent();
}  // namespace AncientRuinsMsg

// Kept for the game-mode hub and the quick entries.
using AncientRuinsMsg::sendEntryVoidBattleFieldEvent;

namespace AncientRuins {
// The quality colour a target's `Color` is named in: 0 counts as 1, above 7 as 7.
std::int64_t nameColour(std::int64_t colour);
bool checkRedpoint();
// The ruins window is entered from the play list.
void setEntryAncient(bool flag);
void receiveRankList(const pkt::SC_GetSortData& reply);
// The last challenge; empty before the first.
const AncientRuinsChallenge& getChallenge();
}  // namespace AncientRuins
