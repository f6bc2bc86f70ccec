#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The lineup: battle and reinforcement positions, battle order, constellation, soul skills, god
// blessings and outfits.
namespace pkt {

HG_SCHEMA(FormationOnePartner, (std::vector<std::string>, uuidlist));
HG_SCHEMA(FormationOneSoulSkill, (std::uint32_t, skillid), (std::uint32_t, skilllevel));
HG_MESSAGE(CS_GodLevelUp, ClientToServer, 1194, (std::uint32_t, defineid));
HG_MESSAGE(SC_GodlevelUp, ServerToClient, 1195, (std::uint32_t, defineid), (std::uint8_t, level));
HG_SCHEMA(GodOne, (std::uint32_t, defineid), (std::uint8_t, level));
HG_SCHEMA(dressItem, (std::uint16_t, defineid), (std::uint16_t, mtype), (std::uint32_t, endtime));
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
HG_SCHEMA(FormationSGZUpdatePacket, (std::uint32_t, sgzlevel));
HG_ROUTES(FormationSGZUpdatePacket, (ServerToClient, S2C_PlayerFormationSgzLevel, 1198));
HG_MESSAGE(C2S_ForamtionUpSGZPacket, ClientToServer, 1199, (std::uint32_t, sgzlevel),
           (std::uint32_t, selectpos));
HG_MESSAGE(C2S_FormationOperatePacket, ClientToServer, 1200, (std::string, operate),
           (std::uint32_t, partnerpos), (std::uint32_t, mtype), (std::string, uuid));
HG_MESSAGE(C2S_FormationUpDressPacket, ClientToServer, 1201, (std::uint32_t, dressid));
HG_MESSAGE(S2C_FormationUpDressPacket, ServerToClient, 1202, (std::uint32_t, dressid));
HG_MESSAGE(S2C_FormationAddDressPacket, ServerToClient, 1203, (std::uint32_t, dressid),
           (std::uint16_t, mtype), (std::uint32_t, endtime));
HG_MESSAGE(CS_FormationQhDress, ClientToServer, 1204, (std::uint32_t, dressid));
HG_MESSAGE(SC_FormationQhDressRet, ServerToClient, 1205, (std::uint8_t, err), (std::uint32_t, dressid),
           (std::uint16_t, level));
HG_MESSAGE(CS_FormationTpDress, ClientToServer, 1206, (std::uint32_t, dressid));
HG_MESSAGE(SC_FormationTpDress, ServerToClient, 1207, (std::uint8_t, err), (std::uint32_t, dressid),
           (std::uint16_t, level));
HG_MESSAGE(CS_FormationHyDress, ClientToServer, 1208, (std::uint32_t, dressid), (std::uint8_t, operate));
HG_SCHEMA(HyDressItem, (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_FormationHyDressRet, ServerToClient, 1209, (std::uint8_t, err), (std::uint32_t, dressid),
           (std::uint8_t, level), (std::uint32_t, getbind), (std::uint32_t, getitem), (std::uint8_t, operate),
           (std::uint16_t, tplevel), (std::vector<HyDressItem>, item));
HG_MESSAGE(CS_FormationAskBuzhen, ClientToServer, 1210, (std::uint8_t, curpos), (std::uint8_t, targetpos));
HG_MESSAGE(SC_FormationAskBuzhenRet, ServerToClient, 1211, (std::uint8_t, curpos), (std::uint8_t, targetpos),
           (std::uint8_t, isok));
HG_MESSAGE(CS_FormationDressFailure, ClientToServer, 1212);
HG_MESSAGE(SC_FormationDressFailure, ServerToClient, 1213, (std::uint32_t, usedress),
           (std::vector<dressItem>, dresslist));

// Every schema of the module, in declaration order.
using FormationPacketSchemas =
    SchemaList<FormationOnePartner, FormationOneSoulSkill, CS_GodLevelUp, SC_GodlevelUp, GodOne, dressItem,
               FormationPartnerPacket, FormationOneUpdatePacket, FormationSGZUpdatePacket,
               C2S_ForamtionUpSGZPacket, C2S_FormationOperatePacket, C2S_FormationUpDressPacket,
               S2C_FormationUpDressPacket, S2C_FormationAddDressPacket, CS_FormationQhDress,
               SC_FormationQhDressRet, CS_FormationTpDress, SC_FormationTpDress, CS_FormationHyDress,
               HyDressItem, SC_FormationHyDressRet, CS_FormationAskBuzhen, SC_FormationAskBuzhenRet,
               CS_FormationDressFailure, SC_FormationDressFailure>;

}  // namespace pkt
