#pragma once

#include <cstddef>
#include <string>

namespace engine::log {

// A process whose lines come from many clients (the standalone devserver) bounds them: past `perSecond`
// lines in a second the rest are left out, and one line gives their number once the second is over (0: no
// bound). flushLineBudget writes that line for a second that ended with no line after it.
void setLineBudget(std::size_t perSecond);
void flushLineBudget();
// Lines go to this file instead of standard error: one left by an earlier run becomes "<path>.1", and so
// does this one past `maxBytes`, replacing the older, so that the log holds at most twice that. False (said
// on standard error) when it cannot be opened.
bool logToFile(const std::string& path, std::size_t maxBytes);

}  // namespace engine::log
