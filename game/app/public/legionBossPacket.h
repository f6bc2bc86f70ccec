#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// The guild boss and the guild rename.
namespace pkt {

// Guild boss.
HG_SCHEMA(CS_LegionBoss_Main);
HG_SCHEMA(LegionBossRankData, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (double, zdl), (double, hurt), (std::uint32_t, avatarbox),
          (std::uint32_t, level));
HG_SCHEMA(SC_LegionBoss_Main, (std::uint32_t, monsterid), (std::uint8_t, FightTime),
          (std::uint8_t, CanBuyTime), (std::uint8_t, errorcode));
HG_SCHEMA(CS_LegionBoss_BuyFightTime, (std::uint8_t, buytimes));
HG_SCHEMA(SC_LegionBoss_BuyFightTime, (std::uint8_t, errorcode), (std::uint8_t, buytimes));
HG_SCHEMA(CS_LegionBoss_Fight);
HG_SCHEMA(SC_LegionBoss_Fight, (double, dechp), (std::uint8_t, errorcode));
HG_SCHEMA(CS_LegionBossSort);
HG_SCHEMA(SC_LegionBossSort, (std::vector<LegionBossRankData>, ranklist));

// Guild rename.
HG_SCHEMA(CS_getLegionChangeNameTime);
HG_SCHEMA(SC_getLegionChangeNameTime, (std::uint32_t, changetime), (std::uint8_t, errorcode));
HG_SCHEMA(CS_LegionChangeName, (std::string, changename));
HG_SCHEMA(SC_LegionChangeName, (std::uint8_t, errorcode), (std::uint32_t, changetime),
          (std::string, changename));

// Every schema of the module, in declaration order.
using legionBossPacketSchemas =
    SchemaList<CS_LegionBoss_Main, LegionBossRankData, SC_LegionBoss_Main, CS_LegionBoss_BuyFightTime,
               SC_LegionBoss_BuyFightTime, CS_LegionBoss_Fight, SC_LegionBoss_Fight, CS_LegionBossSort,
               SC_LegionBossSort, CS_getLegionChangeNameTime, SC_getLegionChangeNameTime, CS_LegionChangeName,
               SC_LegionChangeName>;

}  // namespace pkt
