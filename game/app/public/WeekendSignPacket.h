#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/roulette/
// The weekend sign-in roulette's messages: the roulette window, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Weekend sign-in roulette.
HG_MESSAGE(SC_WeekendSign, ServerToClient, 703, (std::uint32_t, charge),
           (std::vector<std::uint32_t>, signlist));
HG_MESSAGE(CS_WeekendSign, ClientToServer, 704, (std::uint32_t, no));
HG_MESSAGE(SC_WeekendSignRet, ServerToClient, 705, (std::uint32_t, encno));
HG_MESSAGE(CS_WeekendRecord, ClientToServer, 706, (std::uint8_t, tp));
HG_SCHEMA(WeekendSignRecord, (std::string, name), (std::uint8_t, color), (std::uint32_t, time),
          (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_WeekendRecord, ServerToClient, 707, (std::uint8_t, tp),
           (std::vector<WeekendSignRecord>, recordlist));

HG_MESSAGE(CS_SignUpItem, ClientToServer, 613);

using WeekendSignPacketSchemas =
    SchemaList<SC_WeekendSign, CS_WeekendSign, SC_WeekendSignRet, CS_WeekendRecord, WeekendSignRecord,
               SC_WeekendRecord, CS_SignUpItem>;

}  // namespace pkt
