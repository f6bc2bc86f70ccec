#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/mystery/
// The pub card game's messages: the mystery-realm windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Pub card game.
HG_SCHEMA(PubCard, (std::uint32_t, CardState), (std::vector<OneReward>, Card));
HG_MESSAGE(CS_GetPubInfo, ClientToServer, 719);
HG_MESSAGE(SC_GetPubInfo, ServerToClient, 720, (std::uint32_t, errorcode), (std::int32_t, EndDate),
           (std::int32_t, EncendTime), (std::uint8_t, NormalSortNo), (std::uint8_t, HighSortNo),
           (std::uint32_t, PubPoint), (std::uint32_t, DealCount), (std::uint32_t, OpenCount),
           (std::vector<PubCard>, CardsInfo), (std::uint8_t, GetEnc));
HG_MESSAGE(CS_PubDealCard, ClientToServer, 721);
HG_MESSAGE(SC_PubDealCard, ServerToClient, 722, (std::uint32_t, errorcode),
           (std::vector<PubCard>, CardsInfo));
HG_MESSAGE(CS_PubOpenCard, ClientToServer, 723, (std::uint32_t, Pos));
HG_MESSAGE(SC_PubOpenCard, ServerToClient, 724, (std::uint32_t, errorcode), (std::uint32_t, Pos),
           (PubCard, Card));

using PubCardPacketSchemas = SchemaList<PubCard, CS_GetPubInfo, SC_GetPubInfo, CS_PubDealCard, SC_PubDealCard,
                                        CS_PubOpenCard, SC_PubOpenCard>;

}  // namespace pkt
