#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/cumulativeCharge/
// The cumulative spend's messages: its window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Cumulative spend.
HG_MESSAGE(CS_Open, ClientToServer, 770);
HG_MESSAGE(S2C_CalSpendGoodsList, ServerToClient, 771, (std::uint32_t, timecd), (std::uint8_t, curday),
           (std::uint8_t, standday), (std::uint8_t, retdays), (std::uint32_t, needprice),
           (std::uint8_t, getencstate));
HG_MESSAGE(CS_Supflag, ClientToServer, 772);
HG_MESSAGE(SC_Supflag, ServerToClient, 773, (std::uint8_t, state));
HG_MESSAGE(CS_GetEnc, ClientToServer, 774);
HG_MESSAGE(SC_GetEnc, ServerToClient, 775, (std::uint8_t, state));

using CumulativeSpendPacketSchemas =
    SchemaList<CS_Open, S2C_CalSpendGoodsList, CS_Supflag, SC_Supflag, CS_GetEnc, SC_GetEnc>;

}  // namespace pkt
