#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/wujiangchengzhang/
// The soul spirit's messages: the hero-growth windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Soul spirit.
HG_MESSAGE(CS_HunLingUp, ClientToServer, 842, (std::string, partner), (std::uint8_t, pos));
HG_MESSAGE(SC_HunLingUp, ServerToClient, 843, (std::uint8_t, errorcode), (std::string, partner),
           (std::uint8_t, pos), (std::uint8_t, level), (std::uint32_t, exp), (std::uint32_t, addexp));
HG_MESSAGE(CS_HunLingInit, ClientToServer, 844, (std::string, partner));
HG_MESSAGE(SC_HunLingInit, ServerToClient, 845, (std::uint8_t, errorcode), (std::string, partner),
           (std::vector<OneReward>, reward));

using HunLingPacketSchemas = SchemaList<CS_HunLingUp, SC_HunLingUp, CS_HunLingInit, SC_HunLingInit>;

}  // namespace pkt
