#pragma once

// The ranked arena (its windows, the lineup viewer and the server boss); this header is all the rest of the
// client may use of it.

#include "app/public/ArenaPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/ui/common/LineupLookup.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ArenaMsg {

// The own rank's request, and the server boss's opening.
void sendGetArenaRankEvent();
void sendLookDownServiceOpen();

}  // namespace ArenaMsg

namespace arena {

// The reply of the last played challenge, and the name of its target ("" without one).
const std::optional<pkt::S2C_ArenaEnterBattle>& battleResult();
std::string battleTargetName();
// The best rank ever.
std::int64_t bestRank();
// A ranking reply of the arena's sort type.
void updateRankingList(const pkt::SC_GetSortData& reply);
// The damage of the last server-boss fight.
std::int64_t lookDownHurt();

}  // namespace arena
