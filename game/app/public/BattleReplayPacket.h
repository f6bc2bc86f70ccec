#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

// owner: game/app/ui/battle/
// The battle replay request: the battle windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Battle replay.
HG_MESSAGE(CS_BattleReplay, ClientToServer, 652);

using BattleReplayPacketSchemas = SchemaList<CS_BattleReplay>;

}  // namespace pkt
