#pragma once

// The hall of fame (the stands of the power and level pages, the worships and the rankings, with its
// windows): this header is what the rest of the client may use of it.

#include "app/public/CommonPacketCore.h"

// Asks for the hall, awaiting it; the reply opens the hall.
void SendC2S_GetHallOfFameData();

namespace famousPerson {

// A Level or BattleVar ranking reply replaces its list; with both lists filled the ranking window opens.
void takeRanking(const pkt::SC_GetSortData& reply);
// Lit while a worship is left for the day.
void showRedPoint();

}  // namespace famousPerson
