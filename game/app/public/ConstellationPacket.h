#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <vector>

// owner: game/app/ui/XingMing/
// The constellation reward notice: the constellation windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Reward show.
HG_MESSAGE(SC_RewardShow, ServerToClient, 584, (std::vector<OneReward>, list));

using ConstellationPacketSchemas = SchemaList<SC_RewardShow>;

}  // namespace pkt
