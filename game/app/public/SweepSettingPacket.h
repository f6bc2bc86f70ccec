#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/FubenModule/
// The sweep settings' messages: the chapter windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_UpClearnFlagInit, ClientToServer, 856);
HG_MESSAGE(CS_UpSetClearnFlag, ClientToServer, 857, (std::uint8_t, IsCheck), (std::uint8_t, IsAutoSela));
HG_MESSAGE(CS_UpSetMainClearnFlagInit, ClientToServer, 858);
HG_MESSAGE(CS_UpSetMainClearnFlag, ClientToServer, 859, (std::uint8_t, IsMainAutoSela));
HG_MESSAGE(SC_UpSetMainClearnFlag, ServerToClient, 860, (std::uint8_t, IsMainAutoSela));

using SweepSettingPacketSchemas =
    SchemaList<CS_UpClearnFlagInit, CS_UpSetClearnFlag, CS_UpSetMainClearnFlagInit, CS_UpSetMainClearnFlag,
               SC_UpSetMainClearnFlag>;

}  // namespace pkt
