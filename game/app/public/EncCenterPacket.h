#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/enccenter/
// The reward centre's messages: the reward-centre windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Reward centre.
HG_SCHEMA(EncCenterOneItem, (std::uint32_t, time), (std::string, name), (std::string, desc),
          (std::vector<OneReward>, reward), (std::string, guid));
HG_MESSAGE(SC_EncCenterList, ServerToClient, 585, (std::vector<EncCenterOneItem>, enclist));
HG_MESSAGE(CS_EncCenterGetEnc, ClientToServer, 586, (std::string, guid));
HG_MESSAGE(SC_EncCenterGetEncOK, ServerToClient, 587, (std::string, guid));
HG_MESSAGE(CS_EncCenterGetAll, ClientToServer, 588);
HG_MESSAGE(SC_EncCenterGetAll, ServerToClient, 589);
HG_MESSAGE(CS_EncCenterList, ClientToServer, 590);
HG_MESSAGE(SC_EncCenterNeedReGetData, ServerToClient, 591);

using EncCenterPacketSchemas =
    SchemaList<EncCenterOneItem, SC_EncCenterList, CS_EncCenterGetEnc, SC_EncCenterGetEncOK,
               CS_EncCenterGetAll, SC_EncCenterGetAll, CS_EncCenterList, SC_EncCenterNeedReGetData>;

}  // namespace pkt
