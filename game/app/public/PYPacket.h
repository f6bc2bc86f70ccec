#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Hero growth: the star-up and soul-grid answers the hero windows share. Loaded with the core, before every
// other schema module. The growth windows' own messages are in HeroTalentPacket.h.
namespace pkt {
HG_MESSAGE(SC_PY_UpStar, ServerToClient, 524, (std::uint8_t, err), (std::string, partner),
           (std::uint8_t, pos));
HG_MESSAGE(SC_PY_UpHunge, ServerToClient, 526, (std::uint8_t, err), (std::string, partner),
           (std::uint8_t, pos));
HG_MESSAGE(SC_PY_RandomHunge, ServerToClient, 528, (std::uint8_t, err), (std::string, partner),
           (std::vector<std::uint8_t>, modifypos), (std::vector<std::uint8_t>, modifytype));
HG_SCHEMA(CostItem, (std::uint8_t, itemtype), (std::uint32_t, id), (std::uint32_t, num));

// Every schema of the module, in declaration order.
using PYPacketSchemas = SchemaList<SC_PY_UpStar, SC_PY_UpHunge, SC_PY_RandomHunge, CostItem>;

}  // namespace pkt
