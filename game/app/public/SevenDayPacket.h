/*
 * Lays out the seven-day event's traffic, ids 596 to 601, with configuration and progress sent
 * apart. SC_Day7Cfg carries a tree of days, acts, items and rewards, while SC_Day7Data carries
 * flat records that repeat day, tabno and defineid. A claim in CS_Day7GetEnc sends those same
 * three values, and its answer returns one such record. Inner schemas stand before the ones that
 * nest them, because C++ needs a member's type complete first.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/sevenDay/
// The seven-day event's messages: the seven-day windows, the devserver's answers and the table units include
// this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the common
// module (`CommonPacket`).
namespace pkt {

// Seven-day event.
HG_SCHEMA(Day7_OneReward, (std::uint32_t, id), (std::uint32_t, enctype), (std::uint32_t, num));
HG_SCHEMA(Day7_OneItem, (std::uint32_t, listitemstrid), (std::uint32_t, time_encend), (std::uint32_t, param2),
          (std::uint32_t, seaoect), (std::uint32_t, defineid), (std::uint32_t, param1),
          (std::uint32_t, condtype), (std::uint32_t, day), (std::uint32_t, jump), (std::uint32_t, tabno),
          (std::uint32_t, param3), (std::uint32_t, time_actend), (std::vector<Day7_OneReward>, enclist));
// defineid stands both here and inside listitem, and the schema does not tie the two together.
HG_SCHEMA(Day7_OneItemTb, (std::uint32_t, defineid), (Day7_OneItem, listitem));
HG_SCHEMA(Day7_OneAct, (std::uint32_t, tabstrid), (std::vector<Day7_OneItemTb>, listitemtb));
// A day carries no number of its own: day appears on the nested items, and otherwise the place in
// day7list tells entries apart.
HG_SCHEMA(Day7_OneDay, (std::vector<Day7_OneAct>, actlist));
HG_MESSAGE(SC_Day7Cfg, ServerToClient, 596, (std::vector<Day7_OneDay>, day7list));
// day and tabno are one byte here but 32 bits in Day7_OneItem, so a configured value above 255
// would not survive in a record.
HG_SCHEMA(Day7DataItem, (std::uint8_t, day), (std::uint8_t, tabno), (std::uint32_t, defineid),
          (std::int32_t, process), (std::uint32_t, show));
HG_SCHEMA(Day7OneBuy, (std::uint32_t, buyid), (std::uint8_t, hadbuy));
HG_MESSAGE(SC_Day7Data, ServerToClient, 597, (std::vector<Day7DataItem>, datalist), (std::uint32_t, endtime),
           (std::uint32_t, encendtime), (std::uint8_t, activityend), (std::uint8_t, init),
           (std::vector<Day7OneBuy>, buylist), (std::uint32_t, endtime2), (std::uint32_t, encendtime2));
HG_MESSAGE(CS_Day7GetEnc, ClientToServer, 598, (std::uint8_t, day), (std::uint8_t, tabno),
           (std::uint32_t, defineid), (std::uint8_t, wujiangno));
HG_MESSAGE(SC_Day7GetEnc, ServerToClient, 599, (Day7DataItem, oneenc));
HG_MESSAGE(CS_Day7BuyOne, ClientToServer, 600, (std::uint32_t, buyid), (std::uint8_t, buyselect),
           (std::uint16_t, buycount));
HG_MESSAGE(SC_Day7BuyOneRet, ServerToClient, 601, (std::uint8_t, err), (std::uint32_t, buyid),
           (std::uint8_t, buyselect), (std::uint16_t, buycount));

using SevenDayPacketSchemas = SchemaList<Day7_OneReward, Day7_OneItem, Day7_OneItemTb, Day7_OneAct,
                                         Day7_OneDay, SC_Day7Cfg, Day7DataItem, Day7OneBuy, SC_Day7Data,
                                         CS_Day7GetEnc, SC_Day7GetEnc, CS_Day7BuyOne, SC_Day7BuyOneRet>;

}  // namespace pkt
