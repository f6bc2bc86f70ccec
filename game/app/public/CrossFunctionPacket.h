#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Sweeping shared by several features and the bought privileges with the privileged sweep.
namespace pkt {

HG_SCHEMA(MonsterUprisingCleanUpSetting, (std::uint32_t, AutoUse), (std::vector<std::uint32_t>, Strength));
HG_MESSAGE(C2S_GetCleanUpSetting, ClientToServer, 1633);
HG_MESSAGE(S2C_GetCleanUpSetting, ServerToClient, 1634, (MonsterUprisingCleanUpSetting, MonsterUprising));
HG_MESSAGE(C2S_SetCleanUpSetting, ClientToServer, 1635, (MonsterUprisingCleanUpSetting, MonsterUprising));
HG_SCHEMA(CleanUpCheckPoint, (std::uint32_t, Type), (std::uint32_t, DefineID));
HG_SCHEMA(CleanUpCheckPointCount, (std::uint32_t, Type), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_MESSAGE(C2S_GetCheckPointLeftCount, ClientToServer, 1636, (std::vector<CleanUpCheckPoint>, List));
HG_MESSAGE(S2C_GetCheckPointLeftCount, ServerToClient, 1637, (std::vector<CleanUpCheckPointCount>, List));
HG_SCHEMA(CleanUpRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_MESSAGE(C2S_CleanUp, ClientToServer, 1638, (std::uint32_t, CleanUpType),
           (std::vector<std::string>, Param));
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
HG_MESSAGE(CS_TeQuanActiveOperate, ClientToServer, 1642, (std::uint32_t, activeid));
HG_MESSAGE(SC_TeQuanActiveOperateRet, ServerToClient, 1643, (std::uint8_t, errorcode),
           (std::uint16_t, activeid));
HG_MESSAGE(CS_TeQuanCleanOut, ClientToServer, 1644, (std::uint32_t, dupType),
           (std::vector<std::uint32_t>, checkpointId), (std::uint32_t, times), (bool, autoAddTili),
           (bool, autoSell), (bool, autoKill), (bool, autoBuyTime));
HG_MESSAGE(SC_TeQuanCleanOut, ServerToClient, 1645, (std::vector<S2C_CleanUp>, list));
HG_SCHEMA(TequanPlan, (std::vector<std::uint32_t>, checkpointIdList), (bool, autoAddTili), (bool, autoSell),
          (bool, autoKill), (bool, autoBuyTime));
HG_MESSAGE(CS_TeQuanPlan, ClientToServer, 1646);
HG_MESSAGE(SC_TeQuanPlan, ServerToClient, 1647, (TequanPlan, commonPlan), (TequanPlan, elitePlan));
HG_MESSAGE(CS_TeQuanSavePlan, ClientToServer, 1648, (std::uint32_t, dupType),
           (std::vector<std::uint32_t>, checkpointIdList), (bool, autoAddTili), (bool, autoSell),
           (bool, autoKill), (bool, autoBuyTime));
HG_MESSAGE(SC_TeQuanSavePlan, ServerToClient, 1649, (std::uint8_t, errorcode));

// Every schema of the module, in declaration order.
using CrossFunctionPacketSchemas =
    SchemaList<MonsterUprisingCleanUpSetting, C2S_GetCleanUpSetting, S2C_GetCleanUpSetting,
               C2S_SetCleanUpSetting, CleanUpCheckPoint, CleanUpCheckPointCount, C2S_GetCheckPointLeftCount,
               S2C_GetCheckPointLeftCount, CleanUpRewardItem, C2S_CleanUp, S2C_CleanUp, CS_TeQuanActiveData,
               TeQuanActiveItem, SC_TeQuanActiveData, CS_TeQuanActiveOperate, SC_TeQuanActiveOperateRet,
               CS_TeQuanCleanOut, SC_TeQuanCleanOut, TequanPlan, CS_TeQuanPlan, SC_TeQuanPlan,
               CS_TeQuanSavePlan, SC_TeQuanSavePlan>;

}  // namespace pkt
