#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/wanfa/
// The old tower's answers the game-mode hub handles: the hub, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `WanFaPackets`.
namespace pkt {

HG_MESSAGE(SC_SjzdBuySecretOk, ServerToClient, 1246);
HG_MESSAGE(CS_Sjzd_Jxtz, ClientToServer, 1248, (std::uint16_t, atkpos));
HG_MESSAGE(SC_Sjzd_JxtzRet, ServerToClient, 1249, (std::uint8_t, err), (std::uint16_t, atkpos),
           (std::uint8_t, win));
HG_MESSAGE(CS_Sjzd_JxtzBuyTimes, ClientToServer, 1250);
HG_MESSAGE(SC_Sjzd_JxtzBuyTimesRet, ServerToClient, 1251, (std::uint8_t, err), (std::uint8_t, buyatk));
HG_MESSAGE(CS_Sjzd_SanXingShaoDang, ClientToServer, 1252);
HG_MESSAGE(SC_SjzdHongDian, ServerToClient, 1258);

using OldTowerHubPacketSchemas =
    SchemaList<SC_SjzdBuySecretOk, CS_Sjzd_Jxtz, SC_Sjzd_JxtzRet, CS_Sjzd_JxtzBuyTimes,
               SC_Sjzd_JxtzBuyTimesRet, CS_Sjzd_SanXingShaoDang, SC_SjzdHongDian>;

}  // namespace pkt
