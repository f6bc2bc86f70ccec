/*
 * Declares request and answer layouts that pair by name: a CS_ message asks and the SC_ message
 * with the same stem carries the reply, as CS_GetKFSort and SC_GetKFSort do. The numbers identify
 * the messages on the wire, and they are not continuous. The list records come from KFPacket.h, so
 * a change to one of those reaches these answers as well. A message added here also needs its
 * entry in the schema list at the end.
 */
#pragma once

#include "app/public/KFPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/crossserver/
// The cross-server contest's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `KFPacket`.
namespace pkt {

// The four times are signed while the counters beside them are unsigned. Comparing one with an
// unsigned 32-bit value converts it first, so -1 would compare as 4294967295.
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
HG_MESSAGE(CS_GetKFSort, ClientToServer, 1540, (std::uint8_t, camp));
HG_MESSAGE(SC_GetKFSort, ServerToClient, 1541, (std::uint8_t, camp), (std::vector<SortItem>, sortlist));
// Request and answer have the same two fields. The ids are 8 bits each, so an id above 255 would
// not survive this list, unlike the 32-bit ranks of CS_GetArenaSortEnc.
HG_MESSAGE(CS_KFGetEnc, ClientToServer, 1543, (std::uint8_t, onekey), (std::vector<std::uint8_t>, id));
HG_MESSAGE(SC_KFGetEnc, ServerToClient, 1544, (std::uint8_t, onekey), (std::vector<std::uint8_t>, id));
HG_MESSAGE(CS_KFArenaSelectPlayer, ClientToServer, 1545);
HG_MESSAGE(SC_KFArenaSelectPlayer, ServerToClient, 1546, (std::uint32_t, rank),
           (std::vector<KFArenaItem>, kfarenalist));
HG_MESSAGE(CS_KFArenaBattle, ClientToServer, 1547, (std::string, targetId));
// Two id and rank pairs travel together, so one message can update both players without the list
// being fetched again. The result is signed, unlike the 8-bit codes elsewhere here, and has to be
// read as such: 255 in an unsigned byte is -1 here.
HG_MESSAGE(SC_KFArenaUpdateRank, ServerToClient, 1548, (std::int8_t, ret), (std::string, playerId),
           (std::uint32_t, playerrank), (std::string, targetId), (std::uint32_t, targetrank));
// The count is one byte, so a single request carries at most 255, although the buytimes total in
// SC_OpenKFDlg has 32 bits.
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
// Uses the same ranking record as SC_GetArenaSort, so a change to ArenaSortItem alters both
// answers.
HG_MESSAGE(SC_OpenArenaSortEnc, ServerToClient, 1560, (std::vector<std::uint32_t>, cangetlist),
           (std::vector<std::uint32_t>, getenclist), (std::vector<ArenaSortItem>, arenasortlist));
HG_MESSAGE(SC_KFArenaInvite, ServerToClient, 1562, (std::uint32_t, inviterank), (std::string, servername));
HG_MESSAGE(CS_KFArenaInvite, ClientToServer, 1563);

using CrossServerPacketSchemas =
    SchemaList<SC_OpenKFDlg, CS_OpenKFDlg, CS_KFRefreshTarget, CS_ChooseCamp, CS_KFBattle, CS_GetKFSort,
               SC_GetKFSort, CS_KFGetEnc, SC_KFGetEnc, CS_KFArenaSelectPlayer, SC_KFArenaSelectPlayer,
               CS_KFArenaBattle, SC_KFArenaUpdateRank, CS_KFBuyTimes, SC_KFBuyTimes, CS_KFArenaBuyTimes,
               SC_KFArenaBuyTimes, CS_OpenWinTimesEnc, SC_OpenWinTimesEnc, CS_GetArenaSort, SC_GetArenaSort,
               CS_GetArenaSortEnc, SC_GetArenaSortEnc, CS_OpenArenaSortEnc, SC_OpenArenaSortEnc,
               SC_KFArenaInvite, CS_KFArenaInvite>;

}  // namespace pkt
