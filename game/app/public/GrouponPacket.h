#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/groupon/
// The group buy's messages: the group-buy windows, the devserver's answers and the table units include this
// header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the game-mode module
// (`WanFaPackets`).
namespace pkt {

// Group buy.
HG_SCHEMA(GroupBuyItem, (std::uint32_t, ProductID), (std::uint32_t, Count));
// Reaches the client, although its name is that of server traffic.
HG_MESSAGE(G2S_NotifyGroupBuyOpen, ServerToClient, 1315);
HG_MESSAGE(C2S_GetGroupBuyNum, ClientToServer, 1316);
HG_MESSAGE(S2C_GetGroupBuyNum, ServerToClient, 1317, (std::vector<GroupBuyItem>, List));
HG_MESSAGE(C2S_GetGroupBuyData, ClientToServer, 1318);
HG_MESSAGE(S2C_GetGroupBuyData, ServerToClient, 1319, (std::uint32_t, EndTime), (std::uint32_t, EncEndTime),
           (float, MaxTGJUseRate), (std::vector<GroupBuyItem>, CountList),
           (std::vector<std::uint32_t>, AchievementList));
HG_MESSAGE(C2S_GroupBuyProduct, ClientToServer, 1320, (std::uint32_t, ProductID));
HG_MESSAGE(S2C_GroupBuyProduct, ServerToClient, 1321, (std::uint32_t, ProductID), (bool, Success),
           (std::uint32_t, Unbind), (std::uint32_t, TGJ), (std::uint32_t, TotalTGJF),
           (std::uint32_t, TotalTGJ));
HG_MESSAGE(C2S_GetGroupBuyAchievement, ClientToServer, 1322, (std::uint32_t, TGJF));
HG_MESSAGE(S2C_GetGroupBuyAchievement, ServerToClient, 1323, (std::uint32_t, TGJF), (bool, Success));

using GrouponPacketSchemas =
    SchemaList<GroupBuyItem, G2S_NotifyGroupBuyOpen, C2S_GetGroupBuyNum, S2C_GetGroupBuyNum,
               C2S_GetGroupBuyData, S2C_GetGroupBuyData, C2S_GroupBuyProduct, S2C_GroupBuyProduct,
               C2S_GetGroupBuyAchievement, S2C_GetGroupBuyAchievement>;

}  // namespace pkt
