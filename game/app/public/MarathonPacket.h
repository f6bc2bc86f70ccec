#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/activity/
// The marathon's messages: its activity page, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Marathon.
HG_MESSAGE(CS_MarathonMain, ClientToServer, 834);
HG_SCHEMA(MarathonState, (std::uint8_t, day), (std::uint8_t, state));
HG_MESSAGE(SC_MarathonList, ServerToClient, 835, (std::uint8_t, curday), (std::uint8_t, OpenFlag),
           (std::vector<MarathonState>, GetEncState));
HG_MESSAGE(CS_MarathonGetEnc, ClientToServer, 836, (std::uint8_t, day), (std::uint8_t, Choice),
           (std::uint8_t, key));
HG_MESSAGE(SC_MarathonEncRet, ServerToClient, 837, (std::uint8_t, EncState));

using MarathonPacketSchemas =
    SchemaList<CS_MarathonMain, MarathonState, SC_MarathonList, CS_MarathonGetEnc, SC_MarathonEncRet>;

}  // namespace pkt
