#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"
#include "app/public/TitlePacket.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/designation/
// The titles' and badges' messages: their windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `TitlePacket`.
namespace pkt {

// Declared for a request the client never sends; the title data arrives unasked.
HG_MESSAGE(C2S_GetTitleData, ClientToServer, 1525);
HG_MESSAGE(S2C_GetTitleData, ServerToClient, 1526, (bool, AutoSend), (std::uint32_t, UsedTitleID),
           (std::vector<TitleStateData>, List));
HG_MESSAGE(C2S_TitleOperate, ClientToServer, 1527, (std::uint32_t, OperateType), (std::uint32_t, TitleID));
HG_MESSAGE(S2C_TitleOperate, ServerToClient, 1528, (bool, Sucess), (std::uint32_t, OperateType),
           (std::uint32_t, TitleID), (TitleStateData, TitleData));
HG_MESSAGE(S2C_BadgeListData, ServerToClient, 1532, (std::vector<OneBadge>, badgelist));
HG_MESSAGE(S2C_ExclusiveTitleList, ServerToClient, 1533, (std::vector<ExclusiveTitle>, exclusivetitlelist));

using DesignationPacketSchemas = SchemaList<C2S_GetTitleData, S2C_GetTitleData, C2S_TitleOperate,
                                            S2C_TitleOperate, S2C_BadgeListData, S2C_ExclusiveTitleList>;

}  // namespace pkt
