#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Cross-server points match and championship arena, the records nested by the team battle and the
// mystery-realm top list. Its server-to-server layouts are not declared: the client never uses them.
namespace pkt {

HG_SCHEMA(KFFighterProp, (std::uint32_t, pos), (std::uint8_t, camp), (std::uint8_t, tmlevel),
          (std::uint32_t, defineid), (std::uint8_t, quality), (double, maxhp), (double, hp),
          (std::uint8_t, maxanger), (std::uint8_t, anger), (double, atk), (double, def), (double, mdef),
          (double, hit), (double, dodge), (double, crichance), (double, anticrichance), (double, damadd),
          (double, damsub), (double, hurtadd), (double, hurtsub), (double, damaddshan), (double, damadde),
          (double, damaddzhongli), (double, damaddshou), (std::uint8_t, addanger), (std::uint8_t, occupation),
          (std::uint8_t, tplevel), (std::uint32_t, updressid), (double, pvpdamadd), (double, pvpdamsub),
          (std::uint32_t, battlebase), (std::uint32_t, jinjiang), (std::uint32_t, wing),
          (std::uint8_t, fslevel));
HG_SCHEMA(KFFighter, (std::string, name), (std::uint8_t, fightertype), (std::uint32_t, composeid),
          (std::vector<std::uint32_t>, skill), (KFFighterProp, prop));
HG_SCHEMA(SortItem, (std::string, playerId), (std::string, name), (std::uint32_t, icon),
          (std::uint8_t, color), (std::string, servername), (double, zdl), (std::uint32_t, jifen),
          (std::uint32_t, wintime), (std::uint8_t, camp), (std::uint32_t, gsid));
HG_SCHEMA(ArenaSortItem, (std::uint32_t, rank), (std::string, playerId), (std::string, name),
          (std::uint32_t, icon), (std::uint8_t, color), (std::string, servername), (double, zdl),
          (std::uint32_t, gsid));
HG_SCHEMA(KFPlayerItem, (std::string, name), (std::string, playerId), (std::string, servername),
          (std::uint32_t, gsid), (std::uint8_t, camp), (std::uint32_t, model), (std::uint8_t, color),
          (double, zdl), (std::uint32_t, wing));
HG_SCHEMA(KFArenaItem, (std::string, playerId), (std::string, name), (std::uint32_t, gsid),
          (std::string, servername), (std::uint32_t, level), (std::uint32_t, rank), (double, zdl),
          (std::uint32_t, icon), (std::uint32_t, model), (std::uint32_t, color));
HG_SCHEMA(KFSortPlayerData, (std::string, playerId), (std::string, facname), (std::string, name),
          (std::uint32_t, icon), (std::uint32_t, model), (std::uint8_t, color), (std::uint32_t, gsid),
          (std::string, servername), (std::uint32_t, level), (std::uint8_t, vip), (double, zdl),
          (std::uint32_t, value));
HG_SCHEMA(KFTargetItem, (KFPlayerItem, target), (std::uint8_t, dead));
HG_SCHEMA(SortFirstItem, (std::uint8_t, camp), (std::string, name), (std::uint8_t, color),
          (std::string, servername));
HG_MESSAGE(SC_OpenKFDlg, ServerToClient, 1534, (std::int32_t, begintime), (std::int32_t, endtime),
           (std::int32_t, arenabegintime), (std::int32_t, arenaendtime), (std::uint8_t, camp),
           (std::uint32_t, battletimes), (std::uint32_t, arenatimes), (std::uint32_t, refreshtimes),
           (std::uint32_t, jifen), (std::uint32_t, buytimes), (std::uint32_t, buyarenatimes),
           (std::uint32_t, sortno), (std::uint8_t, wintimes), (std::vector<KFTargetItem>, playerlist),
           (std::vector<SortFirstItem>, sortfirst));
HG_MESSAGE(CS_OpenKFDlg, ClientToServer, 1535);
HG_MESSAGE(CS_KFRefreshTarget, ClientToServer, 1536);
HG_MESSAGE(CS_ChooseCamp, ClientToServer, 1537, (std::uint8_t, camp));
HG_MESSAGE(CS_KFBattle, ClientToServer, 1538, (std::string, targetId));
HG_MESSAGE(SC_KFBattle, ServerToClient, 1539, (std::string, targetId), (std::uint8_t, win),
           (std::uint32_t, jifen));
HG_MESSAGE(CS_GetKFSort, ClientToServer, 1540, (std::uint8_t, camp));
HG_MESSAGE(SC_GetKFSort, ServerToClient, 1541, (std::uint8_t, camp), (std::vector<SortItem>, sortlist));
HG_MESSAGE(CS_KFLookPlayer, ClientToServer, 1542, (std::string, targetId), (std::uint32_t, gsid));
HG_MESSAGE(CS_KFGetEnc, ClientToServer, 1543, (std::uint8_t, onekey), (std::vector<std::uint8_t>, id));
HG_MESSAGE(SC_KFGetEnc, ServerToClient, 1544, (std::uint8_t, onekey), (std::vector<std::uint8_t>, id));
HG_MESSAGE(CS_KFArenaSelectPlayer, ClientToServer, 1545);
HG_MESSAGE(SC_KFArenaSelectPlayer, ServerToClient, 1546, (std::uint32_t, rank),
           (std::vector<KFArenaItem>, kfarenalist));
HG_MESSAGE(CS_KFArenaBattle, ClientToServer, 1547, (std::string, targetId));
HG_MESSAGE(SC_KFArenaUpdateRank, ServerToClient, 1548, (std::int8_t, ret), (std::string, playerId),
           (std::uint32_t, playerrank), (std::string, targetId), (std::uint32_t, targetrank));
HG_MESSAGE(CS_KFBuyTimes, ClientToServer, 1549, (std::uint8_t, times));
HG_MESSAGE(SC_KFBuyTimes, ServerToClient, 1550, (std::uint8_t, times));
HG_MESSAGE(CS_KFArenaBuyTimes, ClientToServer, 1551, (std::uint8_t, times));
HG_MESSAGE(SC_KFArenaBuyTimes, ServerToClient, 1552, (std::uint8_t, times));
HG_MESSAGE(CS_OpenWinTimesEnc, ClientToServer, 1553);
HG_MESSAGE(SC_OpenWinTimesEnc, ServerToClient, 1554, (std::vector<std::uint8_t>, getlist));
HG_MESSAGE(CS_GetArenaSort, ClientToServer, 1555);
HG_MESSAGE(SC_GetArenaSort, ServerToClient, 1556, (std::vector<ArenaSortItem>, arenasortlist));
HG_MESSAGE(CS_GetArenaSortEnc, ClientToServer, 1557, (std::uint32_t, rank));
HG_MESSAGE(SC_GetArenaSortEnc, ServerToClient, 1558, (std::uint32_t, rank));
HG_MESSAGE(CS_OpenArenaSortEnc, ClientToServer, 1559);
HG_MESSAGE(SC_OpenArenaSortEnc, ServerToClient, 1560, (std::vector<std::uint32_t>, cangetlist),
           (std::vector<std::uint32_t>, getenclist), (std::vector<ArenaSortItem>, arenasortlist));
HG_MESSAGE(SC_WanFaSortData, ServerToClient, 1561, (std::uint8_t, sorttype),
           (std::vector<KFSortPlayerData>, playerlist));
HG_MESSAGE(SC_KFArenaInvite, ServerToClient, 1562, (std::uint32_t, inviterank), (std::string, servername));
HG_MESSAGE(CS_KFArenaInvite, ClientToServer, 1563);

// Every schema of the module, in declaration order.
using KFPacketSchemas =
    SchemaList<KFFighterProp, KFFighter, SortItem, ArenaSortItem, KFPlayerItem, KFArenaItem, KFSortPlayerData,
               KFTargetItem, SortFirstItem, SC_OpenKFDlg, CS_OpenKFDlg, CS_KFRefreshTarget, CS_ChooseCamp,
               CS_KFBattle, SC_KFBattle, CS_GetKFSort, SC_GetKFSort, CS_KFLookPlayer, CS_KFGetEnc,
               SC_KFGetEnc, CS_KFArenaSelectPlayer, SC_KFArenaSelectPlayer, CS_KFArenaBattle,
               SC_KFArenaUpdateRank, CS_KFBuyTimes, SC_KFBuyTimes, CS_KFArenaBuyTimes, SC_KFArenaBuyTimes,
               CS_OpenWinTimesEnc, SC_OpenWinTimesEnc, CS_GetArenaSort, SC_GetArenaSort, CS_GetArenaSortEnc,
               SC_GetArenaSortEnc, CS_OpenArenaSortEnc, SC_OpenArenaSortEnc, SC_WanFaSortData,
               SC_KFArenaInvite, CS_KFArenaInvite>;

}  // namespace pkt
