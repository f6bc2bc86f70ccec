#pragma once

// The quiz's requests and the handlers of its replies and pushes (`app/ui/answer/AnswerMsg`); each request
// waits for its reply.

#include <cstdint>

void SendOpenAnswerUI();
// Option 1 to 4 for A to D, with the pool's question position and time cost.
void SendChooseAnswer(std::uint32_t option);
void SendOpenAnswerRank();

namespace AnswerMsg {
inline constexpr const char* kModule = "app/ui/answer/AnswerMsg";
}
