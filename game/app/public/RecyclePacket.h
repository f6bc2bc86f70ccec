#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/recuperation/
// The decomposing, rebirth and wing-gem breaking messages: the recycle windows, the devserver's answers and
// the table units include this header, so a new one rebuilds only them. On the wire and in the catalogue they
// stay in the common module (`CommonPacket`).
namespace pkt {

// Decompose and rebirth.
HG_MESSAGE(CS_Recycle, ClientToServer, 574, (std::uint8_t, recycletype),
           (std::vector<std::string>, guidlist));
// The soul-master card module declares this layout again; this declaration serves both.
HG_SCHEMA(RecycleItem, (std::uint8_t, itemtype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_Recycle, ServerToClient, 575, (std::uint8_t, recycletype),
           (std::vector<RecycleItem>, recyclelist), (std::vector<std::string>, guidlist));
HG_MESSAGE(CS_RecycleConfirm, ClientToServer, 576, (std::uint8_t, recycletype),
           (std::vector<std::string>, guidlist));
HG_MESSAGE(SC_RecycleOk, ServerToClient, 577, (std::vector<RecycleItem>, recyclelist),
           (std::vector<std::string>, guidlist));
HG_MESSAGE(CS_WingGemFenJie, ClientToServer, 578, (std::uint8_t, recycletype),
           (std::vector<std::uint32_t>, idlist));
HG_MESSAGE(SC_WingGemFenJie, ServerToClient, 579, (std::uint32_t, errorcode),
           (std::vector<RecycleItem>, recyclelist));

using RecyclePacketSchemas = SchemaList<CS_Recycle, RecycleItem, SC_Recycle, CS_RecycleConfirm, SC_RecycleOk,
                                        CS_WingGemFenJie, SC_WingGemFenJie>;

}  // namespace pkt
