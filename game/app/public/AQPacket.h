#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Hidden weapons: the record and the list push, which the bag and the item records name too. The hidden
// weapon windows' own messages are in HiddenWeaponPacket.h.
namespace pkt {

HG_SCHEMA(AQItem, (std::string, uuid), (std::uint32_t, defineid), (std::uint32_t, level),
          (std::uint8_t, stage));
HG_MESSAGE(SC_AQList, ServerToClient, 1650, (std::string, operate), (std::vector<AQItem>, items),
           (std::vector<AQItem>, list), (std::vector<std::string>, uselist));

// Every schema of the module, in declaration order.
using AQPacketSchemas = SchemaList<AQItem, SC_AQList>;

}  // namespace pkt
