#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Titles and badges: the records and badge messages the bag and the title windows share. The title windows'
// own messages are in DesignationPacket.h.
namespace pkt {
HG_SCHEMA(TitleStateData, (std::uint32_t, TitleID), (double, LifeEndTime), (double, UseEndTime));
HG_MESSAGE(C2S_BadgeOperate, ClientToServer, 1529, (std::uint32_t, optype), (std::uint32_t, badgeid));
HG_MESSAGE(S2C_BadgeOperate, ServerToClient, 1530, (bool, Sucess), (std::uint32_t, optype),
           (std::uint32_t, badgeid));
HG_MESSAGE(C2S_BadgeListData, ClientToServer, 1531);
HG_SCHEMA(OneBadge, (std::uint32_t, badgeid), (std::uint8_t, bEquip));
HG_SCHEMA(ExclusiveTitle, (std::string, playerid), (std::string, servername), (std::string, playername),
          (std::uint32_t, titleid));

// Every schema of the module, in declaration order.
using TitlePacketSchemas = SchemaList<TitleStateData, C2S_BadgeOperate, S2C_BadgeOperate, C2S_BadgeListData,
                                      OneBadge, ExclusiveTitle>;

}  // namespace pkt
