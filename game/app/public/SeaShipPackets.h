#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The sea ship event.
namespace pkt {

HG_SCHEMA(CS_SeaShipOpen);
HG_SCHEMA(SC_SeaShipOpen, (std::uint32_t, ret));
HG_SCHEMA(CS_SeaShipQueryInfo);
HG_SCHEMA(SeaShipItem, (std::uint32_t, sel_pos), (OneReward, reward), (std::uint32_t, xrate));
HG_SCHEMA(SC_SeaShipQueryInfo, (std::uint32_t, errorcode), (std::uint32_t, flags), (std::uint32_t, xrate),
          (std::vector<SeaShipItem>, tab));
HG_SCHEMA(CS_SeaShipGiveup);
HG_SCHEMA(SC_SeaShipGiveup, (bool, ret));
HG_SCHEMA(CS_SeaShipSelectBox, (std::uint32_t, sel_idx));
HG_SCHEMA(SC_SeaShipSelectBox, (std::uint32_t, errorcode), (bool, ret), (std::uint32_t, sel_idx),
          (std::uint32_t, tab_idx), (std::uint32_t, xrate));
HG_SCHEMA(CS_SeaShipOpenSwitch);
HG_SCHEMA(SC_SeaShipOpenSwitch, (bool, act_open));

// Every schema of the module, in declaration order.
using SeaShipPacketsSchemas =
    SchemaList<CS_SeaShipOpen, SC_SeaShipOpen, CS_SeaShipQueryInfo, SeaShipItem, SC_SeaShipQueryInfo,
               CS_SeaShipGiveup, SC_SeaShipGiveup, CS_SeaShipSelectBox, SC_SeaShipSelectBox,
               CS_SeaShipOpenSwitch, SC_SeaShipOpenSwitch>;

}  // namespace pkt
