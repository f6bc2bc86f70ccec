#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/MonthEndDraw/
// The month-end draw's messages: the draw window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Month-end draw.
HG_SCHEMA(RandomEnclist, (std::uint32_t, no), (OneReward, encitem), (std::uint8_t, show));
HG_SCHEMA(TimesEnclist, (std::uint32_t, no), (std::uint32_t, times), (std::vector<OneReward>, enclist),
          (std::uint8_t, isget));
HG_MESSAGE(SC_XYCJ_OpenDlg, ServerToClient, 788, (std::uint32_t, alreaydtimes), (std::uint32_t, endtime),
           (std::vector<RandomEnclist>, randomenclist), (std::vector<TimesEnclist>, timesenclist),
           (std::vector<OneReward>, costitem));
HG_MESSAGE(CS_XYCJ_RandomEnc, ClientToServer, 789, (std::uint8_t, type));
HG_MESSAGE(SC_XYCJ_RandomEncRet, ServerToClient, 790, (std::uint32_t, alreaydtimes), (std::uint32_t, no),
           (std::vector<OneReward>, enclist));
HG_MESSAGE(CS_XYCJ_GetEnc, ClientToServer, 791, (std::uint32_t, no));
HG_MESSAGE(SC_XYCJ_GetEncRet, ServerToClient, 792, (std::uint8_t, errorcode), (std::uint32_t, no),
           (std::uint8_t, isget));

using MonthEndDrawPacketSchemas = SchemaList<RandomEnclist, TimesEnclist, SC_XYCJ_OpenDlg, CS_XYCJ_RandomEnc,
                                             SC_XYCJ_RandomEncRet, CS_XYCJ_GetEnc, SC_XYCJ_GetEncRet>;

}  // namespace pkt
