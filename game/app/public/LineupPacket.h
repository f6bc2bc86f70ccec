#pragma once

#include "app/public/FormationPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/knight/
// The lineup's messages: the lineup windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `FormationPacket`.
namespace pkt {

HG_MESSAGE(CS_GodLevelUp, ClientToServer, 1194, (std::uint32_t, defineid));
// The three lineup pushes arrive under S2C_PlayerFormation, S2C_PlayerFormationOneChange and
// S2C_PlayerFormationSgzLevel.
HG_SCHEMA(FormationPartnerPacket, (std::uint32_t, sgz), (std::vector<FormationOnePartner>, partners),
          (std::vector<std::string>, backpartners), (std::vector<dressItem>, dresslist),
          (std::uint32_t, usedress), (std::vector<std::uint32_t>, buzhen),
          (std::vector<std::uint16_t>, dresslevellist), (std::vector<std::uint16_t>, dresstplevellist),
          (std::vector<FormationOneSoulSkill>, soulskills), (std::vector<GodOne>, godspeed));
HG_ROUTES(FormationPartnerPacket, (ServerToClient, S2C_PlayerFormation, 1196));
HG_SCHEMA(FormationOneUpdatePacket, (std::uint32_t, partnerpos), (std::uint32_t, mtype), (std::string, uuid));
HG_ROUTES(FormationOneUpdatePacket, (ServerToClient, S2C_PlayerFormationOneChange, 1197));
HG_MESSAGE(C2S_FormationOperatePacket, ClientToServer, 1200, (std::string, operate),
           (std::uint32_t, partnerpos), (std::uint32_t, mtype), (std::string, uuid));
HG_MESSAGE(S2C_FormationAddDressPacket, ServerToClient, 1203, (std::uint32_t, dressid),
           (std::uint16_t, mtype), (std::uint32_t, endtime));
HG_MESSAGE(CS_FormationAskBuzhen, ClientToServer, 1210, (std::uint8_t, curpos), (std::uint8_t, targetpos));
HG_MESSAGE(SC_FormationAskBuzhenRet, ServerToClient, 1211, (std::uint8_t, curpos), (std::uint8_t, targetpos),
           (std::uint8_t, isok));

using LineupPacketSchemas =
    SchemaList<CS_GodLevelUp, FormationPartnerPacket, FormationOneUpdatePacket, C2S_FormationOperatePacket,
               S2C_FormationAddDressPacket, CS_FormationAskBuzhen, SC_FormationAskBuzhenRet>;

}  // namespace pkt
