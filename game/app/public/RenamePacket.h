#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>

// owner: game/app/ui/MsgBoxMgr/
// The rename request: the message-box windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// shop module (`ShopPacket`).
namespace pkt {

HG_MESSAGE(C2S_ChangeName, ClientToServer, 1059, (std::uint32_t, ChangeType), (std::string, Name));

using RenamePacketSchemas = SchemaList<C2S_ChangeName>;

}  // namespace pkt
