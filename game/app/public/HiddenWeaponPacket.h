#pragma once

#include "app/public/AQPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>

// owner: game/app/ui/boxEquipment/
// The hidden weapons' messages: their windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `AQPacket`.
namespace pkt {

HG_MESSAGE(SC_AQInsert, ServerToClient, 1651, (AQItem, item));
HG_MESSAGE(SC_AQDelete, ServerToClient, 1652, (std::string, uuid));
HG_MESSAGE(SC_AQAlter, ServerToClient, 1653, (std::string, reason), (AQItem, item));
HG_MESSAGE(CS_AQCompose, ClientToServer, 1654, (std::uint8_t, count), (std::uint32_t, target));
HG_MESSAGE(SC_AQComposeRet, ServerToClient, 1655, (std::uint8_t, err), (std::uint8_t, count),
           (std::uint32_t, target));
HG_MESSAGE(CS_AQUpLevel, ClientToServer, 1656, (std::string, uuid), (std::uint8_t, count));
HG_MESSAGE(SC_AQUpLevelRet, ServerToClient, 1657, (std::uint8_t, err), (std::string, uuid),
           (std::uint8_t, count), (std::uint32_t, level));
HG_MESSAGE(CS_AQUpStage, ClientToServer, 1658, (std::string, uuid));
HG_MESSAGE(SC_AQUpStageRet, ServerToClient, 1659, (std::uint8_t, err), (std::string, uuid),
           (std::uint8_t, stage));
HG_MESSAGE(CS_AQSetPos, ClientToServer, 1660, (std::string, uuid), (std::uint8_t, pos));
HG_MESSAGE(SC_AQSetPosRet, ServerToClient, 1661, (std::uint8_t, err), (std::string, uuid),
           (std::uint8_t, pos));

using HiddenWeaponPacketSchemas =
    SchemaList<SC_AQInsert, SC_AQDelete, SC_AQAlter, CS_AQCompose, SC_AQComposeRet, CS_AQUpLevel,
               SC_AQUpLevelRet, CS_AQUpStage, SC_AQUpStageRet, CS_AQSetPos, SC_AQSetPosRet>;

}  // namespace pkt
