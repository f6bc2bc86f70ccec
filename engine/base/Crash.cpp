#include "engine/base/Crash.h"

#include "engine/base/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace engine {
namespace {

std::mutex g_handlerMutex;
CrashHandler g_handler;
thread_local bool g_inHandler = false;

// Turns "binary(_ZN3fooEv+0x12) [0x...]" into "binary(foo()+0x12) [0x...]" where the name can be demangled.
std::string demangleFrame(const char* raw) {
    std::string frame(raw);
    const auto open = frame.find('(');
    const auto plus = frame.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) {
        return frame;
    }
    const std::string mangled = frame.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !demangled) {
        return frame;
    }
    return frame.substr(0, open + 1) + demangled.get() + frame.substr(plus);
}

void defaultHandler(const std::string& message, const std::string& trace) {
    log::error("uncaught error: {}\n{}", message, trace);
}

}  // namespace

std::string currentStackTrace(int skipFrames) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    if (!symbols) {
        return text;
    }
    for (int i = 1 + skipFrames; i < count; ++i) {
        text += "  ";
        text += demangleFrame(symbols.get()[i]);
        text += '\n';
    }
    return text;
}

ScriptError::ScriptError(const std::string& message)
    : std::runtime_error(message), trace_(currentStackTrace(1)) {}

void setCrashHandler(CrashHandler handler) {
    std::lock_guard lock(g_handlerMutex);
    g_handler = std::move(handler);
}

void reportCurrentException(std::string_view where) noexcept {
    std::string message;
    std::string trace;
    try {
        throw;
    } catch (const ScriptError& error) {
        message = error.what();
        trace = error.trace();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "unknown exception";
    }
    try {
        if (trace.empty()) {
            trace = currentStackTrace(1);
        }
        if (!where.empty()) {
            message = std::string(where) + ": " + message;
        }
        CrashHandler handler;
        {
            std::lock_guard lock(g_handlerMutex);
            handler = g_handler;
        }
        // A handler that fails itself must not recurse into itself.
        if (g_inHandler || !handler) {
            defaultHandler(message, trace);
            return;
        }
        g_inHandler = true;
        try {
            handler(message, trace);
        } catch (...) {
            defaultHandler("crash handler failed while handling: " + message, trace);
        }
        g_inHandler = false;
    } catch (...) {
        g_inHandler = false;
    }
}

}  // namespace engine
