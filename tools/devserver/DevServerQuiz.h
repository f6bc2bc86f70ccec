#pragma once

// The devserver's quiz (fixtures/quiz.json): one quiz for every role, its questions with their right
// options, the score per right answer with its rewards, a ranking of fixture rivals and the roles that
// answered, and a chat log. Tests drive it with the hooks below; each pushes to every role.

#include "app/public/CommonPacketCore.h"

#include <cstdint>
#include <string>

namespace devserver {

class DevServer;

namespace quiz {

inline constexpr std::uint32_t kChannel = 12;

// `SC_BeginCountDown` (opens in `opensIn`, ends `endsIn` after that, not over, the fixture's cross-server
// flag) and, when the quiz is open, `SC_BeginAnswer` with the fixture's ready time.
bool begin(DevServer& server, std::uint32_t opensIn = 0, std::uint32_t endsIn = 1800);
// `SC_BeginAnswerPos` of question `position` (from 1) of the fixture.
bool pushQuestion(DevServer& server, std::uint32_t position);
// A quiz-chat line was said: the log keeps it for the next open request.
void logLine(DevServer& server, const pkt::S2C_ChatRespone& line);
// A quiz-chat line from the named speaker (empty: a broadcast), kept in the log.
bool pushChat(DevServer& server, const std::string& speaker, const std::string& text);

}  // namespace quiz
}  // namespace devserver
