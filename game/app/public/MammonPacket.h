#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The money tree.
namespace pkt {

HG_SCHEMA(C2S_GetMammonData);
HG_SCHEMA(C2S_MammonWorship);
HG_SCHEMA(C2S_MammonGetAccumulateReward);
HG_SCHEMA(MammonRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
HG_SCHEMA(S2C_GetMammonData, (std::uint32_t, LastWorshipTime), (std::uint32_t, WorshipTimeCurDay),
          (std::uint32_t, WorshipTimeTotal), (std::vector<MammonRewardItem>, AccumulateReward),
          (bool, GetAccumulateReward));
HG_SCHEMA(S2C_MammonWorship, (S2C_GetMammonData, MammonData), (std::vector<MammonRewardItem>, WorshipReward));
HG_SCHEMA(S2C_MammonGetAccumulateReward, (std::vector<MammonRewardItem>, AccumulateReward),
          (S2C_GetMammonData, MammonData));

// Every schema of the module, in declaration order.
using MammonPacketSchemas =
    SchemaList<C2S_GetMammonData, C2S_MammonWorship, C2S_MammonGetAccumulateReward, MammonRewardItem,
               S2C_GetMammonData, S2C_MammonWorship, S2C_MammonGetAccumulateReward>;

}  // namespace pkt
