#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/horse/
// The horse race's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_SCHEMA(One_Horse, (std::uint16_t, Horse_Id), (std::uint8_t, BuyFlag), (std::uint32_t, Distance),
          (std::uint32_t, WinNum));
HG_MESSAGE(SC_RacingMainRet, ServerToClient, 862, (std::vector<One_Horse>, TeamList),
           (std::uint8_t, OpenFlag), (std::uint32_t, Uplimit), (double, Rate1), (double, Rate2),
           (double, Rate3), (double, Rate4), (std::vector<std::uint16_t>, Rank),
           (std::vector<std::uint16_t>, jifen), (std::uint32_t, DistanceReadytime),
           (std::uint32_t, DistanceEndtime));
HG_MESSAGE(CS_BottomPour, ClientToServer, 863, (std::uint16_t, Horse_Id), (std::uint32_t, Money));
HG_MESSAGE(SC_BottomPouRet, ServerToClient, 864, (std::uint8_t, State));
HG_MESSAGE(CS_HorseInfo, ClientToServer, 865);
HG_SCHEMA(One_Horse_Main, (std::uint16_t, Horse_Id), (std::uint16_t, Ranking), (std::uint16_t, defineid));
HG_MESSAGE(SC_HorseInfoRet, ServerToClient, 866, (std::vector<One_Horse_Main>, Horse_Team));
HG_MESSAGE(CS_HorseCheer, ClientToServer, 867, (std::uint16_t, Horse_Id), (std::uint16_t, defineid));
HG_MESSAGE(SC_HorseCheerRet, ServerToClient, 868, (std::uint32_t, errorcode), (std::uint16_t, defineid),
           (std::uint32_t, EventKey), (std::uint8_t, Dizziness), (std::uint16_t, Horse_Id),
           (std::uint32_t, Distance), (std::uint8_t, flag));
HG_MESSAGE(CS_OpenHorseUI, ClientToServer, 869);
HG_MESSAGE(SC_OpenHorseChatLog, ServerToClient, 870, (std::vector<S2C_ChatRespone>, Horse_chatLog));
HG_MESSAGE(SC_HorseOpen, ServerToClient, 871, (std::uint8_t, OpenFlag));

using HorseRacePacketSchemas =
    SchemaList<One_Horse, SC_RacingMainRet, CS_BottomPour, SC_BottomPouRet, CS_HorseInfo, One_Horse_Main,
               SC_HorseInfoRet, CS_HorseCheer, SC_HorseCheerRet, CS_OpenHorseUI, SC_OpenHorseChatLog,
               SC_HorseOpen>;

}  // namespace pkt
