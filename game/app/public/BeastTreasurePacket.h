#pragma once

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/activity/
// The beast treasure's draw, log and daily task messages: its activity page, the devserver's answers and the
// table units include this header, so a new one rebuilds only them. On the wire and in the catalogue they
// stay in the common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_TianLongXianBaoLog, ClientToServer, 925);
HG_SCHEMA(TianLongXianBaoLog, (std::uint32_t, time), (std::string, playername), (std::uint8_t, playercolor),
          (std::uint32_t, bingcount), (std::uint32_t, gsid), (std::string, severname));
HG_MESSAGE(SC_TianLongXianBaoLog, ServerToClient, 926, (std::vector<TianLongXianBaoLog>, loglist));
HG_MESSAGE(CS_TianLongXianBaoChouJiang, ClientToServer, 927);
HG_MESSAGE(SC_TianLongXianBaoChouJiang, ServerToClient, 928, (std::uint8_t, flag),
           (std::uint32_t, bingcount));
HG_MESSAGE(CS_TianLongXianBaoJCChange, ClientToServer, 929);
HG_MESSAGE(SC_TianLongXianBaoJCChange, ServerToClient, 930, (std::uint32_t, biggestreward),
           (std::uint32_t, curreward));
HG_MESSAGE(CS_TianLongXianBaoDailyTaskMain, ClientToServer, 931);
HG_MESSAGE(SC_TianLongXianBaoDailyTaskMain, ServerToClient, 932,
           (std::vector<TianLongXianBaoDailyTask>, tasklist));
HG_MESSAGE(CS_TianLongXianBaoDailyTaskLingQu, ClientToServer, 933, (std::uint32_t, taskid),
           (std::uint32_t, etype));

using BeastTreasurePacketSchemas =
    SchemaList<CS_TianLongXianBaoLog, TianLongXianBaoLog, SC_TianLongXianBaoLog, CS_TianLongXianBaoChouJiang,
               SC_TianLongXianBaoChouJiang, CS_TianLongXianBaoJCChange, SC_TianLongXianBaoJCChange,
               CS_TianLongXianBaoDailyTaskMain, SC_TianLongXianBaoDailyTaskMain,
               CS_TianLongXianBaoDailyTaskLingQu>;

}  // namespace pkt
