#pragma once

#include <string>
#include <string_view>

namespace engine::log {

// A text from outside (a client's or a server's) as one log line can hold it: control characters written
// as escapes (\n, \t, \x00), a backslash doubled, so that no text forges a line or hides its end.
std::string escaped(std::string_view text);

}  // namespace engine::log
