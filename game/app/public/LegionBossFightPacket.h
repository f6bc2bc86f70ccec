#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"
#include "app/public/legionBossPacket.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/legion/
// The legion boss's messages: the legion windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `legionBossPacket`.
namespace pkt {

// Guild boss.
HG_MESSAGE(CS_LegionBoss_Main, ClientToServer, 1715);
HG_MESSAGE(SC_LegionBoss_Main, ServerToClient, 1716, (std::uint32_t, monsterid), (std::uint8_t, FightTime),
           (std::uint8_t, CanBuyTime), (std::uint8_t, errorcode));
HG_MESSAGE(CS_LegionBoss_BuyFightTime, ClientToServer, 1717, (std::uint8_t, buytimes));
HG_MESSAGE(SC_LegionBoss_BuyFightTime, ServerToClient, 1718, (std::uint8_t, errorcode),
           (std::uint8_t, buytimes));
HG_MESSAGE(CS_LegionBoss_Fight, ClientToServer, 1719);
HG_MESSAGE(CS_LegionBossSort, ClientToServer, 1721);
HG_MESSAGE(SC_LegionBossSort, ServerToClient, 1722, (std::vector<LegionBossRankData>, ranklist));

// Guild rename.
HG_MESSAGE(CS_getLegionChangeNameTime, ClientToServer, 1723);
HG_MESSAGE(SC_getLegionChangeNameTime, ServerToClient, 1724, (std::uint32_t, changetime),
           (std::uint8_t, errorcode));
HG_MESSAGE(CS_LegionChangeName, ClientToServer, 1725, (std::string, changename));
HG_MESSAGE(SC_LegionChangeName, ServerToClient, 1726, (std::uint8_t, errorcode), (std::uint32_t, changetime),
           (std::string, changename));

using LegionBossFightPacketSchemas =
    SchemaList<CS_LegionBoss_Main, SC_LegionBoss_Main, CS_LegionBoss_BuyFightTime, SC_LegionBoss_BuyFightTime,
               CS_LegionBoss_Fight, CS_LegionBossSort, SC_LegionBossSort, CS_getLegionChangeNameTime,
               SC_getLegionChangeNameTime, CS_LegionChangeName, SC_LegionChangeName>;

}  // namespace pkt
