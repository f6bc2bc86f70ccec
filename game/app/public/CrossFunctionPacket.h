#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Sweeping shared by several features and the bought privileges with the privileged sweep.
namespace pkt {

HG_SCHEMA(MonsterUprisingCleanUpSetting, (std::uint32_t, AutoUse), (std::vector<std::uint32_t>, Strength));
HG_SCHEMA(C2S_GetCleanUpSetting);
HG_SCHEMA(S2C_GetCleanUpSetting, (MonsterUprisingCleanUpSetting, MonsterUprising));
HG_SCHEMA(C2S_SetCleanUpSetting, (MonsterUprisingCleanUpSetting, MonsterUprising));
HG_SCHEMA(CleanUpCheckPoint, (std::uint32_t, Type), (std::uint32_t, DefineID));
HG_SCHEMA(CleanUpCheckPointCount, (std::uint32_t, Type), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(C2S_GetCheckPointLeftCount, (std::vector<CleanUpCheckPoint>, List));
HG_SCHEMA(S2C_GetCheckPointLeftCount, (std::vector<CleanUpCheckPointCount>, List));
HG_SCHEMA(CleanUpRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(C2S_CleanUp, (std::uint32_t, CleanUpType), (std::vector<std::string>, Param));
HG_SCHEMA(S2C_CleanUp, (std::uint32_t, RetCode), (std::uint32_t, CleanUpType),
          (std::vector<std::string>, Param), (std::uint32_t, Cost), (std::uint32_t, Exp),
          (std::uint32_t, Bind), (std::uint32_t, ExtraExp), (std::uint32_t, ExtraBind),
          (std::uint32_t, Alive), (std::string, Damage), (std::uint32_t, GX), (std::uint32_t, ZG),
          (std::vector<CleanUpRewardItem>, Reward));
HG_SCHEMA(CS_TeQuanActiveData);
HG_SCHEMA(TeQuanActiveItem, (std::uint32_t, id), (std::uint8_t, state), (std::uint32_t, endtime),
          (std::uint32_t, remaintime));
HG_SCHEMA(SC_TeQuanActiveData, (std::uint8_t, errorcode), (std::vector<TeQuanActiveItem>, buylist));
HG_SCHEMA(CS_TeQuanActiveOperate, (std::uint32_t, activeid));
HG_SCHEMA(SC_TeQuanActiveOperateRet, (std::uint8_t, errorcode), (std::uint16_t, activeid));
HG_SCHEMA(CS_TeQuanCleanOut, (std::uint32_t, dupType), (std::vector<std::uint32_t>, checkpointId),
          (std::uint32_t, times), (bool, autoAddTili), (bool, autoSell), (bool, autoKill),
          (bool, autoBuyTime));
HG_SCHEMA(SC_TeQuanCleanOut, (std::vector<S2C_CleanUp>, list));
HG_SCHEMA(TequanPlan, (std::vector<std::uint32_t>, checkpointIdList), (bool, autoAddTili), (bool, autoSell),
          (bool, autoKill), (bool, autoBuyTime));
HG_SCHEMA(CS_TeQuanPlan);
HG_SCHEMA(SC_TeQuanPlan, (TequanPlan, commonPlan), (TequanPlan, elitePlan));
HG_SCHEMA(CS_TeQuanSavePlan, (std::uint32_t, dupType), (std::vector<std::uint32_t>, checkpointIdList),
          (bool, autoAddTili), (bool, autoSell), (bool, autoKill), (bool, autoBuyTime));
HG_SCHEMA(SC_TeQuanSavePlan, (std::uint8_t, errorcode));

// Every schema of the module, in declaration order.
using CrossFunctionPacketSchemas =
    SchemaList<MonsterUprisingCleanUpSetting, C2S_GetCleanUpSetting, S2C_GetCleanUpSetting,
               C2S_SetCleanUpSetting, CleanUpCheckPoint, CleanUpCheckPointCount, C2S_GetCheckPointLeftCount,
               S2C_GetCheckPointLeftCount, CleanUpRewardItem, C2S_CleanUp, S2C_CleanUp, CS_TeQuanActiveData,
               TeQuanActiveItem, SC_TeQuanActiveData, CS_TeQuanActiveOperate, SC_TeQuanActiveOperateRet,
               CS_TeQuanCleanOut, SC_TeQuanCleanOut, TequanPlan, CS_TeQuanPlan, SC_TeQuanPlan,
               CS_TeQuanSavePlan, SC_TeQuanSavePlan>;

}  // namespace pkt
