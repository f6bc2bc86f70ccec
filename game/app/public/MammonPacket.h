/*
 * Declares three requests without fields, ids 1510 to 1512, and three answers, 1513 to 1515, in
 * the same order, so the worship request 1511 pairs with 1514.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/activity/
// The money tree.
namespace pkt {

HG_MESSAGE(C2S_GetMammonData, ClientToServer, 1510);
HG_MESSAGE(C2S_MammonWorship, ClientToServer, 1511);
HG_MESSAGE(C2S_MammonGetAccumulateReward, ClientToServer, 1512);
// Has no route, so it travels only inside the answers, which need it declared above them.
HG_SCHEMA(MammonRewardItem, (std::uint32_t, RewardType), (std::uint32_t, DefineID), (std::uint32_t, Count));
// Travels alone under 1513 and also nested in 1514 and 1515, so a field added here changes three
// messages.
HG_MESSAGE(S2C_GetMammonData, ServerToClient, 1513, (std::uint32_t, LastWorshipTime),
           (std::uint32_t, WorshipTimeCurDay), (std::uint32_t, WorshipTimeTotal),
           (std::vector<MammonRewardItem>, AccumulateReward), (bool, GetAccumulateReward));
HG_MESSAGE(S2C_MammonWorship, ServerToClient, 1514, (S2C_GetMammonData, MammonData),
           (std::vector<MammonRewardItem>, WorshipReward));
// The reward list precedes the state here, the reverse of S2C_MammonWorship.
HG_MESSAGE(S2C_MammonGetAccumulateReward, ServerToClient, 1515,
           (std::vector<MammonRewardItem>, AccumulateReward), (S2C_GetMammonData, MammonData));

// Every schema of the module, in declaration order.
using MammonPacketSchemas =
    SchemaList<C2S_GetMammonData, C2S_MammonWorship, C2S_MammonGetAccumulateReward, MammonRewardItem,
               S2C_GetMammonData, S2C_MammonWorship, S2C_MammonGetAccumulateReward>;

}  // namespace pkt
