#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The lineup: battle and reinforcement positions, battle order, constellation, soul skills, god
// blessings and outfits.
namespace pkt {

HG_SCHEMA(FormationOnePartner, (std::vector<std::string>, uuidlist));
HG_SCHEMA(FormationOneSoulSkill, (std::uint32_t, skillid), (std::uint32_t, skilllevel));
HG_SCHEMA(CS_GodLevelUp, (std::uint32_t, defineid));
HG_SCHEMA(SC_GodlevelUp, (std::uint32_t, defineid), (std::uint8_t, level));
HG_SCHEMA(GodOne, (std::uint32_t, defineid), (std::uint8_t, level));
HG_SCHEMA(dressItem, (std::uint16_t, defineid), (std::uint16_t, mtype), (std::uint32_t, endtime));
// The three lineup pushes arrive under S2C_PlayerFormation, S2C_PlayerFormationOneChange and
// S2C_PlayerFormationSgzLevel.
HG_SCHEMA(FormationPartnerPacket, (std::uint32_t, sgz), (std::vector<FormationOnePartner>, partners),
          (std::vector<std::string>, backpartners), (std::vector<dressItem>, dresslist),
          (std::uint32_t, usedress), (std::vector<std::uint32_t>, buzhen),
          (std::vector<std::uint16_t>, dresslevellist), (std::vector<std::uint16_t>, dresstplevellist),
          (std::vector<FormationOneSoulSkill>, soulskills), (std::vector<GodOne>, godspeed));
HG_SCHEMA(FormationOneUpdatePacket, (std::uint32_t, partnerpos), (std::uint32_t, mtype), (std::string, uuid));
HG_SCHEMA(FormationSGZUpdatePacket, (std::uint32_t, sgzlevel));
HG_SCHEMA(C2S_ForamtionUpSGZPacket, (std::uint32_t, sgzlevel), (std::uint32_t, selectpos));
HG_SCHEMA(C2S_FormationOperatePacket, (std::string, operate), (std::uint32_t, partnerpos),
          (std::uint32_t, mtype), (std::string, uuid));
HG_SCHEMA(C2S_FormationUpDressPacket, (std::uint32_t, dressid));
HG_SCHEMA(S2C_FormationUpDressPacket, (std::uint32_t, dressid));
HG_SCHEMA(S2C_FormationAddDressPacket, (std::uint32_t, dressid), (std::uint16_t, mtype),
          (std::uint32_t, endtime));
HG_SCHEMA(CS_FormationQhDress, (std::uint32_t, dressid));
HG_SCHEMA(SC_FormationQhDressRet, (std::uint8_t, err), (std::uint32_t, dressid), (std::uint16_t, level));
HG_SCHEMA(CS_FormationTpDress, (std::uint32_t, dressid));
HG_SCHEMA(SC_FormationTpDress, (std::uint8_t, err), (std::uint32_t, dressid), (std::uint16_t, level));
HG_SCHEMA(CS_FormationHyDress, (std::uint32_t, dressid), (std::uint8_t, operate));
HG_SCHEMA(HyDressItem, (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(SC_FormationHyDressRet, (std::uint8_t, err), (std::uint32_t, dressid), (std::uint8_t, level),
          (std::uint32_t, getbind), (std::uint32_t, getitem), (std::uint8_t, operate),
          (std::uint16_t, tplevel), (std::vector<HyDressItem>, item));
HG_SCHEMA(CS_FormationAskBuzhen, (std::uint8_t, curpos), (std::uint8_t, targetpos));
HG_SCHEMA(SC_FormationAskBuzhenRet, (std::uint8_t, curpos), (std::uint8_t, targetpos), (std::uint8_t, isok));
HG_SCHEMA(CS_FormationDressFailure);
HG_SCHEMA(SC_FormationDressFailure, (std::uint32_t, usedress), (std::vector<dressItem>, dresslist));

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
