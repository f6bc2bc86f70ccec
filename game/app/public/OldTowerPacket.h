#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/shenjinzhidi/
// The old tower's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `WanFaPackets`.
namespace pkt {

HG_MESSAGE(CS_SjzdBattle, ClientToServer, 1221, (std::uint32_t, id));
HG_MESSAGE(CS_ChooseProp, ClientToServer, 1223, (std::uint32_t, id));
HG_MESSAGE(CS_SjzdBuySecret, ClientToServer, 1245);
HG_MESSAGE(CS_SjzdGetEnc, ClientToServer, 1254, (std::uint32_t, landid));
HG_MESSAGE(CS_SjzdReset, ClientToServer, 1255);
HG_MESSAGE(CS_SjzdYiJianSanXing, ClientToServer, 1257);

using OldTowerPacketSchemas = SchemaList<CS_SjzdBattle, CS_ChooseProp, CS_SjzdBuySecret, CS_SjzdGetEnc,
                                         CS_SjzdReset, CS_SjzdYiJianSanXing>;

}  // namespace pkt
