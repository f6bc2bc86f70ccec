#pragma once

#include <cstdint>
#include "app/ui/ancientRuins/AncientRuins.h"

// The ruins requests; their replies are handled here and kept in AncientRuinsDataPool.
namespace AncientRuinsMsg {

// `targetIndex` is the target's place on the map, 1 to 12; awaits the challenge reply.
void sendVoidBattleFieldChanllengeEvent(std::uint32_t targetIndex);
// The server opens the next box; the number stays on the client. Awaits the box reply.
void sendVoidBattleFieldGetBoxRewardEvent(std::int64_t box);
// Awaits nothing: the new state follows as a state message.
void sendVoidBattleFieldResetEvent();
// Awaits the ranking, which the game-mode hub's ranking handler hands to the pool.
void sendVBFGetRankingListEvent();

// The module load: handlers, the box table on entering the main city, and the account switch.
void onModuleLoad();

}  // namespace AncientRuinsMsg
