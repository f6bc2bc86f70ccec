#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>

// owner: game/app/ui/MainModule/
// The avatar requests: the main city's windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Avatars.
HG_MESSAGE(CS_AvatarList, ClientToServer, 851);
HG_MESSAGE(CS_ChangeAvatar, ClientToServer, 853, (std::uint32_t, id), (std::uint8_t, state));

// Avatar frames.
HG_MESSAGE(C2S_ChangeAvatarBox, ClientToServer, 701, (std::uint32_t, ID));

using AvatarPacketSchemas = SchemaList<CS_AvatarList, CS_ChangeAvatar, C2S_ChangeAvatarBox>;

}  // namespace pkt
