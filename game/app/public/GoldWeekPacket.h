#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/activity/
// The gold week's messages: its activity page, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Gold week.
HG_MESSAGE(CS_GoldDayMain, ClientToServer, 830);
HG_SCHEMA(GoldState, (std::uint8_t, day), (std::uint8_t, state));
HG_MESSAGE(SC_GoldDayList, ServerToClient, 831, (std::uint8_t, OpenFlag), (std::uint8_t, defineid),
           (std::vector<GoldState>, OneGetEncState), (std::vector<GoldState>, TwoGetEncState),
           (std::uint8_t, curday));
HG_SCHEMA(OneList, (std::uint8_t, day), (std::uint8_t, Choice), (std::uint32_t, enctype), (std::uint32_t, id),
          (std::uint32_t, num));
HG_MESSAGE(CS_GoldGetEnc, ClientToServer, 832, (std::vector<OneList>, OneAward),
           (std::vector<OneList>, TwoAward));
HG_MESSAGE(SC_GoldDayEncRet, ServerToClient, 833, (std::uint8_t, OneEncState), (std::uint8_t, TwoEncState));

using GoldWeekPacketSchemas =
    SchemaList<CS_GoldDayMain, GoldState, SC_GoldDayList, OneList, CS_GoldGetEnc, SC_GoldDayEncRet>;

}  // namespace pkt
