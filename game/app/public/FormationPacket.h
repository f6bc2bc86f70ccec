#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// The lineup: the records and answers the lineup, the outfits and the constellation share. The lineup's and
// the outfits' own messages are in LineupPacket.h and OutfitPacket.h.
namespace pkt {

HG_SCHEMA(FormationOnePartner, (std::vector<std::string>, uuidlist));
HG_SCHEMA(FormationOneSoulSkill, (std::uint32_t, skillid), (std::uint32_t, skilllevel));
HG_MESSAGE(SC_GodlevelUp, ServerToClient, 1195, (std::uint32_t, defineid), (std::uint8_t, level));
HG_SCHEMA(GodOne, (std::uint32_t, defineid), (std::uint8_t, level));
HG_SCHEMA(dressItem, (std::uint16_t, defineid), (std::uint16_t, mtype), (std::uint32_t, endtime));
HG_SCHEMA(FormationSGZUpdatePacket, (std::uint32_t, sgzlevel));
HG_ROUTES(FormationSGZUpdatePacket, (ServerToClient, S2C_PlayerFormationSgzLevel, 1198));
HG_MESSAGE(C2S_ForamtionUpSGZPacket, ClientToServer, 1199, (std::uint32_t, sgzlevel),
           (std::uint32_t, selectpos));
HG_MESSAGE(S2C_FormationUpDressPacket, ServerToClient, 1202, (std::uint32_t, dressid));
HG_SCHEMA(HyDressItem, (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_FormationDressFailure, ServerToClient, 1213, (std::uint32_t, usedress),
           (std::vector<dressItem>, dresslist));

// Every schema of the module, in declaration order.
using FormationPacketSchemas = SchemaList<FormationOnePartner, FormationOneSoulSkill, SC_GodlevelUp, GodOne,
                                          dressItem, FormationSGZUpdatePacket, C2S_ForamtionUpSGZPacket,
                                          S2C_FormationUpDressPacket, HyDressItem, SC_FormationDressFailure>;

}  // namespace pkt
