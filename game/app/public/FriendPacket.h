#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Friends: the suggestion and friend records other features list. The friend windows' own messages are in
// FriendListPacket.h.
namespace pkt {
HG_SCHEMA(SuggistOne, (std::string, name), (std::uint32_t, icon), (std::uint8_t, vip), (std::uint32_t, level),
          (double, battlevar), (std::string, faction), (std::uint32_t, offlinetime), (std::uint8_t, color),
          (std::string, playerid), (std::uint32_t, title), (std::uint32_t, avatarbox));
HG_SCHEMA(FriendOne, (std::string, name), (std::uint32_t, icon), (std::uint8_t, vip), (std::uint32_t, level),
          (double, battlevar), (std::string, factionname), (std::int32_t, offlinetime), (std::uint8_t, color),
          (std::uint8_t, typeid_), (std::string, playerid), (std::uint8_t, sendgift),
          (std::uint8_t, recvgift), (std::uint32_t, avatarbox));

// Every schema of the module, in declaration order.
using FriendPacketSchemas = SchemaList<SuggistOne, FriendOne>;

}  // namespace pkt
