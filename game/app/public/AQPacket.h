#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Hidden weapons: the bag, composition, level-up, stage-up and placing in the formation.
namespace pkt {

HG_SCHEMA(AQItem, (std::string, uuid), (std::uint32_t, defineid), (std::uint32_t, level),
          (std::uint8_t, stage));
HG_SCHEMA(SC_AQList, (std::string, operate), (std::vector<AQItem>, items), (std::vector<AQItem>, list),
          (std::vector<std::string>, uselist));
HG_SCHEMA(SC_AQInsert, (AQItem, item));
HG_SCHEMA(SC_AQDelete, (std::string, uuid));
HG_SCHEMA(SC_AQAlter, (std::string, reason), (AQItem, item));
HG_SCHEMA(CS_AQCompose, (std::uint8_t, count), (std::uint32_t, target));
HG_SCHEMA(SC_AQComposeRet, (std::uint8_t, err), (std::uint8_t, count), (std::uint32_t, target));
HG_SCHEMA(CS_AQUpLevel, (std::string, uuid), (std::uint8_t, count));
HG_SCHEMA(SC_AQUpLevelRet, (std::uint8_t, err), (std::string, uuid), (std::uint8_t, count),
          (std::uint32_t, level));
HG_SCHEMA(CS_AQUpStage, (std::string, uuid));
HG_SCHEMA(SC_AQUpStageRet, (std::uint8_t, err), (std::string, uuid), (std::uint8_t, stage));
HG_SCHEMA(CS_AQSetPos, (std::string, uuid), (std::uint8_t, pos));
HG_SCHEMA(SC_AQSetPosRet, (std::uint8_t, err), (std::string, uuid), (std::uint8_t, pos));

// Every schema of the module, in declaration order.
using AQPacketSchemas =
    SchemaList<AQItem, SC_AQList, SC_AQInsert, SC_AQDelete, SC_AQAlter, CS_AQCompose, SC_AQComposeRet,
               CS_AQUpLevel, SC_AQUpLevelRet, CS_AQUpStage, SC_AQUpStageRet, CS_AQSetPos, SC_AQSetPosRet>;

}  // namespace pkt
