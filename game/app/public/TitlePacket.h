#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Titles, badges and the holders of exclusive titles.
namespace pkt {

// Declared for a request the client never sends; the title data arrives unasked.
HG_SCHEMA(C2S_GetTitleData);
HG_SCHEMA(TitleStateData, (std::uint32_t, TitleID), (double, LifeEndTime), (double, UseEndTime));
HG_SCHEMA(S2C_GetTitleData, (bool, AutoSend), (std::uint32_t, UsedTitleID),
          (std::vector<TitleStateData>, List));
HG_SCHEMA(C2S_TitleOperate, (std::uint32_t, OperateType), (std::uint32_t, TitleID));
HG_SCHEMA(S2C_TitleOperate, (bool, Sucess), (std::uint32_t, OperateType), (std::uint32_t, TitleID),
          (TitleStateData, TitleData));
HG_SCHEMA(C2S_BadgeOperate, (std::uint32_t, optype), (std::uint32_t, badgeid));
HG_SCHEMA(S2C_BadgeOperate, (bool, Sucess), (std::uint32_t, optype), (std::uint32_t, badgeid));
HG_SCHEMA(C2S_BadgeListData);
HG_SCHEMA(OneBadge, (std::uint32_t, badgeid), (std::uint8_t, bEquip));
HG_SCHEMA(S2C_BadgeListData, (std::vector<OneBadge>, badgelist));
HG_SCHEMA(ExclusiveTitle, (std::string, playerid), (std::string, servername), (std::string, playername),
          (std::uint32_t, titleid));
HG_SCHEMA(S2C_ExclusiveTitleList, (std::vector<ExclusiveTitle>, exclusivetitlelist));

// Every schema of the module, in declaration order.
using TitlePacketSchemas = SchemaList<C2S_GetTitleData, TitleStateData, S2C_GetTitleData, C2S_TitleOperate,
                                      S2C_TitleOperate, C2S_BadgeOperate, S2C_BadgeOperate, C2S_BadgeListData,
                                      OneBadge, S2C_BadgeListData, ExclusiveTitle, S2C_ExclusiveTitleList>;

}  // namespace pkt
