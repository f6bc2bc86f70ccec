#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// The guild boss: the ranking record and the fight answer the battle result reads. The legion windows' own
// messages are in LegionBossFightPacket.h.
namespace pkt {
HG_SCHEMA(LegionBossRankData, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (double, zdl), (double, hurt), (std::uint32_t, avatarbox),
          (std::uint32_t, level));
HG_MESSAGE(SC_LegionBoss_Fight, ServerToClient, 1720, (double, dechp), (std::uint8_t, errorcode));

// Every schema of the module, in declaration order.
using legionBossPacketSchemas = SchemaList<LegionBossRankData, SC_LegionBoss_Fight>;

}  // namespace pkt
