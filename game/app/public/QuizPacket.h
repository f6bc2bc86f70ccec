#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/answer/
// The quiz's messages: the quiz windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Quiz.
HG_MESSAGE(SC_BeginCountDown, ServerToClient, 778, (std::uint32_t, countDownTime),
           (std::uint32_t, activityendtime), (std::uint8_t, isanswerok), (std::uint8_t, bkf));
HG_MESSAGE(SC_BeginAnswer, ServerToClient, 779, (std::uint32_t, readytime));
HG_MESSAGE(SC_BeginAnswerPos, ServerToClient, 780, (std::uint32_t, answertime), (std::uint32_t, resttime),
           (std::uint32_t, problemNo), (std::uint32_t, curpos), (std::uint32_t, total));
HG_MESSAGE(CS_OpenAnswerRank, ClientToServer, 781);
HG_SCHEMA(RankData, (std::string, playerid), (std::string, playername), (std::uint8_t, color),
          (std::uint32_t, rank), (std::uint32_t, score), (std::uint32_t, gsid), (std::string, gsname),
          (std::uint32_t, icon), (std::uint32_t, level));
HG_MESSAGE(SC_OpenAnswerRankRet, ServerToClient, 782, (std::vector<RankData>, ranklist));
HG_MESSAGE(CS_ChooseAnswer, ClientToServer, 783, (std::uint32_t, pos), (std::uint32_t, timecost),
           (std::uint32_t, selectNo));
HG_MESSAGE(SC_ChooseAnswerRet, ServerToClient, 784, (std::uint8_t, rightno), (std::uint32_t, score),
           (std::uint32_t, errcode), (std::vector<OneReward>, enclist));
HG_MESSAGE(CS_OpenAnswerUI, ClientToServer, 785);
HG_MESSAGE(SC_OpenAnswerUIRet, ServerToClient, 786, (std::uint32_t, rank), (std::uint32_t, score));
HG_MESSAGE(SC_OpenAnswerChatLog, ServerToClient, 787, (std::vector<S2C_ChatRespone>, chatLog));

using QuizPacketSchemas = SchemaList<SC_BeginCountDown, SC_BeginAnswer, SC_BeginAnswerPos, CS_OpenAnswerRank,
                                     RankData, SC_OpenAnswerRankRet, CS_ChooseAnswer, SC_ChooseAnswerRet,
                                     CS_OpenAnswerUI, SC_OpenAnswerUIRet, SC_OpenAnswerChatLog>;

}  // namespace pkt
