#pragma once

// The devserver's chat: the chat gate (with a refusal switch per role for tests), chat lines echoed on their
// channel, the sensitive-word check and the console commands, and the test hook that pushes a line.

#include "app/public/CommonPacketCore.h"

#include <cstdint>
#include <string>

namespace devserver {

class DevServer;

namespace chat {

// The text the server tells a console command by (the client console's default prefix).
inline constexpr const char* kCommandPrefix = "gm:";
// The fixture word the sensitive-word check stars out, one "*" per character.
inline constexpr const char* kSensitiveWord = "坏蛋";

// `CS_OpenChat` of the role is answered with errorcode 1 while refused.
void setChatRefused(DevServer& server, const std::string& roleGuid, bool refused);
// A line on the channel from the named speaker (a speaker of no role gets id "pushed:<name>") to every game
// connection with a role; false when there is none.
bool pushChat(DevServer& server, std::uint32_t channel, const std::string& speaker, const std::string& text);
// The line pushChat starts from, with the speaker's id not yet looked up.
pkt::S2C_ChatRespone pushedLine(std::uint32_t channel, const std::string& speaker, const std::string& text);

}  // namespace chat
}  // namespace devserver
