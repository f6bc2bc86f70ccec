#pragma once

#include "app/public/CommonPacketActivity.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/LuckyDrawActivity/
// The lucky draw's messages: the lucky-draw windows, the devserver's answers and the table units include this
// header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the common module
// (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_LuckyDrawDataList, ClientToServer, 608);
HG_SCHEMA(LuckyEncOne, (std::uint8_t, enctype), (std::uint32_t, id), (std::uint32_t, num),
          (std::uint32_t, rate), (std::uint8_t, record));
HG_SCHEMA(LuckyDrawPage, (std::string, name), (std::string, csb), (std::uint32_t, avtid),
          (std::uint32_t, luckyitem), (std::vector<LuckyEncOne>, luckyenclist));
HG_SCHEMA(LuckyDrawIcon, (std::uint32_t, id), (std::uint32_t, starttime), (std::uint32_t, endtime),
          (std::vector<LuckyDrawPage>, listpage), (std::vector<FestivalOneAvt>, listitem));
HG_MESSAGE(SC_LuckyDrawDataList, ServerToClient, 609, (std::vector<LuckyDrawIcon>, listicon));
HG_MESSAGE(CS_LuckyDraw, ClientToServer, 708, (std::uint8_t, count), (std::uint32_t, avtid));
HG_MESSAGE(SC_LuckyDrawRet, ServerToClient, 709, (std::uint8_t, err), (std::uint8_t, count),
           (std::uint32_t, avtid), (std::vector<std::uint16_t>, enclist));
HG_MESSAGE(SC_LuckyDrawNotify, ServerToClient, 710, (std::string, playername), (std::uint32_t, color),
           (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));

using LuckyDrawPacketSchemas =
    SchemaList<CS_LuckyDrawDataList, LuckyEncOne, LuckyDrawPage, LuckyDrawIcon, SC_LuckyDrawDataList,
               CS_LuckyDraw, SC_LuckyDrawRet, SC_LuckyDrawNotify>;

}  // namespace pkt
