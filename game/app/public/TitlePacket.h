#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Titles, badges and the holders of exclusive titles.
namespace pkt {

// Declared for a request the client never sends; the title data arrives unasked.
HG_MESSAGE(C2S_GetTitleData, ClientToServer, 1525);
HG_SCHEMA(TitleStateData, (std::uint32_t, TitleID), (double, LifeEndTime), (double, UseEndTime));
HG_MESSAGE(S2C_GetTitleData, ServerToClient, 1526, (bool, AutoSend), (std::uint32_t, UsedTitleID),
           (std::vector<TitleStateData>, List));
HG_MESSAGE(C2S_TitleOperate, ClientToServer, 1527, (std::uint32_t, OperateType), (std::uint32_t, TitleID));
HG_MESSAGE(S2C_TitleOperate, ServerToClient, 1528, (bool, Sucess), (std::uint32_t, OperateType),
           (std::uint32_t, TitleID), (TitleStateData, TitleData));
HG_MESSAGE(C2S_BadgeOperate, ClientToServer, 1529, (std::uint32_t, optype), (std::uint32_t, badgeid));
HG_MESSAGE(S2C_BadgeOperate, ServerToClient, 1530, (bool, Sucess), (std::uint32_t, optype),
           (std::uint32_t, badgeid));
HG_MESSAGE(C2S_BadgeListData, ClientToServer, 1531);
HG_SCHEMA(OneBadge, (std::uint32_t, badgeid), (std::uint8_t, bEquip));
HG_MESSAGE(S2C_BadgeListData, ServerToClient, 1532, (std::vector<OneBadge>, badgelist));
HG_SCHEMA(ExclusiveTitle, (std::string, playerid), (std::string, servername), (std::string, playername),
          (std::uint32_t, titleid));
HG_MESSAGE(S2C_ExclusiveTitleList, ServerToClient, 1533, (std::vector<ExclusiveTitle>, exclusivetitlelist));

// Every schema of the module, in declaration order.
using TitlePacketSchemas = SchemaList<C2S_GetTitleData, TitleStateData, S2C_GetTitleData, C2S_TitleOperate,
                                      S2C_TitleOperate, C2S_BadgeOperate, S2C_BadgeOperate, C2S_BadgeListData,
                                      OneBadge, S2C_BadgeListData, ExclusiveTitle, S2C_ExclusiveTitleList>;

}  // namespace pkt
