#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Sweeping records shared by several features, and the privileges' records the chapter windows read. The
// privilege and chapter windows' own messages are in PrivilegePacket.h and CleanUpPacket.h.
namespace pkt {

HG_SCHEMA(MonsterUprisingCleanUpSetting, (std::uint32_t, AutoUse), (std::vector<std::uint32_t>, Strength));
HG_SCHEMA(CleanUpCheckPoint, (std::uint32_t, Type), (std::uint32_t, DefineID));
HG_SCHEMA(CleanUpCheckPointCount, (std::uint32_t, Type), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(CleanUpRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_MESSAGE(S2C_CleanUp, ServerToClient, 1639, (std::uint32_t, RetCode), (std::uint32_t, CleanUpType),
           (std::vector<std::string>, Param), (std::uint32_t, Cost), (std::uint32_t, Exp),
           (std::uint32_t, Bind), (std::uint32_t, ExtraExp), (std::uint32_t, ExtraBind),
           (std::uint32_t, Alive), (std::string, Damage), (std::uint32_t, GX), (std::uint32_t, ZG),
           (std::vector<CleanUpRewardItem>, Reward));
HG_MESSAGE(CS_TeQuanActiveData, ClientToServer, 1640);
HG_SCHEMA(TeQuanActiveItem, (std::uint32_t, id), (std::uint8_t, state), (std::uint32_t, endtime),
          (std::uint32_t, remaintime));
HG_MESSAGE(SC_TeQuanActiveData, ServerToClient, 1641, (std::uint8_t, errorcode),
           (std::vector<TeQuanActiveItem>, buylist));
HG_SCHEMA(TequanPlan, (std::vector<std::uint32_t>, checkpointIdList), (bool, autoAddTili), (bool, autoSell),
          (bool, autoKill), (bool, autoBuyTime));

// Every schema of the module, in declaration order.
using CrossFunctionPacketSchemas =
    SchemaList<MonsterUprisingCleanUpSetting, CleanUpCheckPoint, CleanUpCheckPointCount, CleanUpRewardItem,
               S2C_CleanUp, CS_TeQuanActiveData, TeQuanActiveItem, SC_TeQuanActiveData, TequanPlan>;

}  // namespace pkt
