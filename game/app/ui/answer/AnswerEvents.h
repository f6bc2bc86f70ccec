#pragma once

// The quiz's notices to its two windows (the chat line notice is in ChatEvents.h, the broadcast in
// LoginEvents.h).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/QuizPacket.h"
#include "app/ui/answer/AnswerTables.h"

#include <cstdint>

// A question as the quiz window shows it: its row, the questions left after it and its answer time.
struct AnswerQuestion {
    QuweiDatiRow row;
    std::int64_t remainNum = 0;
    std::int64_t totalCd = 0;
};

// The phase label: seconds (-1 shows no time) and the text id of the phase.
HG_EVT(ANSWER_ANSWER_COUNTDOWN, 19003);
HG_EVENT(ANSWER_ANSWER_COUNTDOWN, (std::int64_t, seconds), (std::int64_t, textId));
HG_EVT(ANSWER_ANSWER_END, 19006);
HG_EVENT(ANSWER_ANSWER_END, (bool, shown));
HG_EVT(ANSWER_CHANGE_PROBLEM, 19002);
HG_EVENT(ANSWER_CHANGE_PROBLEM, (AnswerQuestion, question));
HG_EVT(ANSWER_ANSWER_RET, 19005);
HG_EVENT(ANSWER_ANSWER_RET, (pkt::SC_ChooseAnswerRet, reply));
// The player's place in the last ranking, 0 when not listed.
HG_EVT(ANSWER_UPDATE_RANK, 19008);
HG_EVENT(ANSWER_UPDATE_RANK, (std::int64_t, place));
HG_EVT(ANSWER_ANSWER_RANK, 19004);
HG_EVENT(ANSWER_ANSWER_RANK, (std::int64_t, place));
