#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Common module: the first pages of the beast treasure, the spend ranking, the new first-recharge gift, the
// academy pass and the seven-day targets, which the login asks for too; the beast treasure's daily task,
// which the activity page's shared event carries; and opening the chat, whose answer the chat's shared
// event carries.
namespace pkt {

// Beast treasure.
HG_MESSAGE(CS_TianLongXianBaoMain, ClientToServer, 923);
HG_MESSAGE(SC_TianLongXianBaoMain, ServerToClient, 924, (std::uint8_t, openflag), (std::uint32_t, opentime),
           (std::uint32_t, Endtime));
HG_SCHEMA(TianLongXianBaoDailyTask, (std::uint32_t, taskid), (std::uint8_t, state),
          (std::uint32_t, completedegree));

// Spend ranking.
HG_MESSAGE(CS_ConsumeRankingMain, ClientToServer, 934);

// New first-recharge gift.
HG_MESSAGE(CS_ShouChongMain, ClientToServer, 937);
HG_SCHEMA(shouChongData, (std::uint8_t, id), (std::uint8_t, state));
HG_MESSAGE(SC_ShouChongMainRet, ServerToClient, 938, (std::uint8_t, openflag), (std::uint32_t, chargemoney),
           (std::vector<shouChongData>, gearsstate));

// Academy pass.
HG_MESSAGE(CS_VelkarOpen, ClientToServer, 943);
HG_MESSAGE(SC_VelkarOpen, ServerToClient, 944, (std::uint8_t, isopen), (std::uint32_t, opentime),
           (std::uint8_t, collegeindex));
HG_MESSAGE(SC_OpenChatRet, ServerToClient, 966, (std::uint8_t, errorcode));

// Seven-day targets.
HG_MESSAGE(CS_WeekTargetMain, ClientToServer, 967);
HG_SCHEMA(WeekTargeState, (std::uint8_t, openintype), (std::uint8_t, openstate));
HG_MESSAGE(SC_WeekTargetMain, ServerToClient, 968, (std::uint8_t, errorcode),
           (std::vector<WeekTargeState>, opentypelist));

// Every schema of the module, in declaration order.
using CommonPacketBeastTreasureSchemas =
    SchemaList<CS_TianLongXianBaoMain, SC_TianLongXianBaoMain, TianLongXianBaoDailyTask,
               CS_ConsumeRankingMain, CS_ShouChongMain, shouChongData, SC_ShouChongMainRet, CS_VelkarOpen,
               SC_VelkarOpen, SC_OpenChatRet, CS_WeekTargetMain, WeekTargeState, SC_WeekTargetMain>;

}  // namespace pkt
