#pragma once

#include "app/public/FormationPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/dress/
// The outfits' messages: their windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `FormationPacket`.
namespace pkt {

HG_MESSAGE(C2S_FormationUpDressPacket, ClientToServer, 1201, (std::uint32_t, dressid));
HG_MESSAGE(CS_FormationQhDress, ClientToServer, 1204, (std::uint32_t, dressid));
HG_MESSAGE(SC_FormationQhDressRet, ServerToClient, 1205, (std::uint8_t, err), (std::uint32_t, dressid),
           (std::uint16_t, level));
HG_MESSAGE(CS_FormationTpDress, ClientToServer, 1206, (std::uint32_t, dressid));
HG_MESSAGE(SC_FormationTpDress, ServerToClient, 1207, (std::uint8_t, err), (std::uint32_t, dressid),
           (std::uint16_t, level));
HG_MESSAGE(CS_FormationHyDress, ClientToServer, 1208, (std::uint32_t, dressid), (std::uint8_t, operate));
HG_MESSAGE(SC_FormationHyDressRet, ServerToClient, 1209, (std::uint8_t, err), (std::uint32_t, dressid),
           (std::uint8_t, level), (std::uint32_t, getbind), (std::uint32_t, getitem), (std::uint8_t, operate),
           (std::uint16_t, tplevel), (std::vector<HyDressItem>, item));
HG_MESSAGE(CS_FormationDressFailure, ClientToServer, 1212);

using OutfitPacketSchemas =
    SchemaList<C2S_FormationUpDressPacket, CS_FormationQhDress, SC_FormationQhDressRet, CS_FormationTpDress,
               SC_FormationTpDress, CS_FormationHyDress, SC_FormationHyDressRet, CS_FormationDressFailure>;

}  // namespace pkt
