#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The stack of the calling thread, one frame a line, innermost first.
std::string currentStackTrace(int skipFrames = 0);

// An error raised by client code; it keeps the stack of the place that raised it, so that the crash
// handler can show where the failure happened and not only where it was caught.
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& message);
    const std::string& trace() const noexcept { return trace_; }

  private:
    std::string trace_;
};

// Receives every exception that escapes an engine callback: the message and the best trace known.
using CrashHandler = std::function<void(const std::string& message, const std::string& trace)>;

// Installs the handler; an empty one restores the default, which logs the message and the trace.
void setCrashHandler(CrashHandler handler);

// Hands the exception in flight to the crash handler; `where` names the callback boundary.
void reportCurrentException(std::string_view where) noexcept;

// Runs `body` at a callback boundary: an escaping exception goes to the crash handler and the caller
// carries on. Returns false when the body failed.
template <class Body>
bool guardedCall(std::string_view where, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        reportCurrentException(where);
        return false;
    }
}

}  // namespace engine
