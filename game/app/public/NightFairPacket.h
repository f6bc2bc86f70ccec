#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/NightMarket/
// The night fair's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Night fair.
HG_MESSAGE(CS_NightFairMain, ClientToServer, 979);
HG_SCHEMA(NightFairBuyCount, (std::uint8_t, fairtype), (std::uint8_t, position), (std::uint32_t, count));
HG_MESSAGE(SC_NightFairMainRet, ServerToClient, 980, (bool, nightopen), (std::uint32_t, endtime),
           (std::vector<NightFairBuyCount>, buycounts));
HG_MESSAGE(CS_NightFairBuy, ClientToServer, 981, (std::uint8_t, fairtype), (std::uint8_t, position),
           (std::uint32_t, num));
HG_MESSAGE(SC_NightFairBuyRet, ServerToClient, 982, (std::uint8_t, retcode), (NightFairBuyCount, buycount));
HG_SCHEMA(FairBuff, (std::uint32_t, defineid), (std::uint32_t, endtime));
HG_MESSAGE(SC_NightFairBuffRet, ServerToClient, 985, (std::vector<FairBuff>, fairbuffs));

using NightFairPacketSchemas = SchemaList<CS_NightFairMain, NightFairBuyCount, SC_NightFairMainRet,
                                          CS_NightFairBuy, SC_NightFairBuyRet, FairBuff, SC_NightFairBuffRet>;

}  // namespace pkt
