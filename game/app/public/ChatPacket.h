#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>

// owner: game/app/ui/chat/
// The chat's messages: the chat windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Chat and barrage.
HG_MESSAGE(C2S_ChatRequest, ClientToServer, 563, (std::uint32_t, channeltype), (std::string, desplayer),
           (std::string, chatstring), (std::uint32_t, voicelength), (std::string, voiceurl));
HG_MESSAGE(CS_ChatBarrage, ClientToServer, 565, (std::string, msg));
HG_MESSAGE(SC_ChatBarrage, ServerToClient, 566, (std::uint8_t, err), (std::uint8_t, ret),
           (std::uint8_t, icon), (std::string, msg));
HG_MESSAGE(CS_ChatBarrageSetIcon, ClientToServer, 567, (std::uint8_t, icon));
HG_MESSAGE(SC_ChatBarrageSetIcon, ServerToClient, 568, (std::uint8_t, icon));

// Opening the chat.
HG_MESSAGE(CS_OpenChat, ClientToServer, 965);

using ChatPacketSchemas = SchemaList<C2S_ChatRequest, CS_ChatBarrage, SC_ChatBarrage, CS_ChatBarrageSetIcon,
                                     SC_ChatBarrageSetIcon, CS_OpenChat>;

}  // namespace pkt
