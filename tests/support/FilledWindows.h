#pragma once

// The server's answers to what a window asks for as it opens, filled: each reply's lists hold a row and its
// integers are one (ids the tables hold, kinds that show their panels), as the boundary sweep's messages of
// ones, which every handler takes, but for the error codes, at 0: the request was granted.

#include "support/TestClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace filledwindows {

// The reply the server gives to the request, when a loaded module handles it: the one its last sending said
// it awaits, else the message the protocol names after it (`CS_X` is answered by `SC_X` or `SC_XRet`, `C2S_X`
// by `S2C_X`, a few by a reply of another name).
std::optional<std::uint16_t> replyTo(std::uint16_t request);

// Answers every request the client sent since its last drop with its reply, filled; the requests that have no
// reply, by name.
std::vector<std::string> answerRequests(TestClient& client);

}  // namespace filledwindows
