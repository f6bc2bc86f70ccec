#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>

// owner: game/app/ui/wing/
// The wings' development messages: the wing windows, the devserver's answers and the table units include this
// header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the inventory module
// (`InventoryPacket`).
namespace pkt {

// Wing development.
HG_MESSAGE(CS_WingQianghua, ClientToServer, 1072, (std::string, uuid));
HG_MESSAGE(CS_WingQianghuaTen, ClientToServer, 1073, (std::string, uuid));
HG_MESSAGE(SC_WingQianghuaRet, ServerToClient, 1074, (std::string, uuid), (std::uint32_t, level),
           (std::uint32_t, tplevel), (std::uint8_t, err));
HG_MESSAGE(CS_WingJinjie, ClientToServer, 1075, (std::string, uuid));
HG_MESSAGE(SC_WingJinjieRet, ServerToClient, 1076, (std::string, uuid), (std::uint32_t, defineid));
HG_MESSAGE(CS_WingJinglian, ClientToServer, 1077, (std::string, uuid), (std::uint16_t, jls1),
           (std::uint16_t, jls2), (std::uint16_t, jls3), (std::uint16_t, jls4));
HG_MESSAGE(SC_WingJinglianRet, ServerToClient, 1078, (std::string, uuid), (std::uint32_t, jllevel),
           (std::uint32_t, jlexp));
HG_MESSAGE(CS_WingUpdateStar, ClientToServer, 1079, (std::string, uuid));
HG_MESSAGE(SC_WingUpdateStar, ServerToClient, 1080, (std::string, uuid), (std::uint8_t, err),
           (std::uint8_t, isdou), (std::uint32_t, addexp), (std::uint32_t, curexp), (std::uint32_t, star));
HG_MESSAGE(CS_WingInlay, ClientToServer, 1081, (std::string, uuid), (std::uint8_t, index),
           (std::uint32_t, defineid));
HG_MESSAGE(SC_WingInlay, ServerToClient, 1082, (std::string, uuid), (std::uint8_t, index),
           (std::uint32_t, defineid));

using WingPacketSchemas = SchemaList<CS_WingQianghua, CS_WingQianghuaTen, SC_WingQianghuaRet, CS_WingJinjie,
                                     SC_WingJinjieRet, CS_WingJinglian, SC_WingJinglianRet, CS_WingUpdateStar,
                                     SC_WingUpdateStar, CS_WingInlay, SC_WingInlay>;

}  // namespace pkt
