#pragma once

// The mystery realm's shared messages (`app/ui/mystery/MysteryMsg`): the ranking requests of all four games,
// the routing of their replies to the games' pools, and the rank-reward claim.

#include "app/ui/mystery/MysteryTypes.h"

namespace MysteryMsg {

// The high ranking of a game (`CS_WanFaSortData`), awaiting its reply.
void sendRankInfoEvent(g_qzmztype type);
// The normal ranking of a game (`CS_GetSortData`), awaiting its reply.
void sendNormalRankEvent(SortType kind);
// The rank-reward claim (`CS_VTMZ_GetEnc`), awaiting its reply.
void sendEncGetEvent(g_qzmztype type);

void onModuleLoad();

}  // namespace MysteryMsg
