#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

struct CrashHandlerGuard {
    ~CrashHandlerGuard() { engine::setCrashHandler({}); }
};

TEST(CrashBoundary, EscapingErrorReachesHandlerWithRaiseSiteTraceAndCallerGoesOn) {
    CrashHandlerGuard guard;
    std::string seenMessage;
    std::string seenTrace;
    engine::setCrashHandler([&](const std::string& message, const std::string& trace) {
        seenMessage = message;
        seenTrace = trace;
    });
    const bool ok = engine::guardedCall("touch", [] { throw engine::ScriptError("bad index"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(seenMessage, "touch: bad index");
    EXPECT_FALSE(seenTrace.empty());
    EXPECT_TRUE(engine::guardedCall("touch", [] {}));
}

// File-local, so no binary holds it in its dynamic symbol table; the append keeps the call from being a tail
// call, whose frame would be gone.
[[gnu::noinline]] std::string traceFromAFileLocalFunction() {
    std::string trace = engine::currentStackTrace();
    trace += '\n';
    return trace;
}

TEST(CrashBoundary, AFrameWithoutADynamicSymbolIsNamedFromTheBinarysSymbolTable) {
    const std::string trace = traceFromAFileLocalFunction();
    // GCC writes the name as "...traceFromAFileLocalFunction()+0x2d", clang with an [abi:cxx11] tag.
    EXPECT_NE(trace.find("((anonymous namespace)::traceFromAFileLocalFunction"), std::string::npos) << trace;
    // So is the caller, the test body, another file-local function.
    EXPECT_NE(trace.find("AFrameWithoutADynamicSymbolIsNamedFromTheBinarysSymbolTable"), std::string::npos)
        << trace;
}

TEST(CrashBoundary, FailingHandlerFallsBackToTheDefaultLog) {
    CrashHandlerGuard guard;
    engine::LogCapture capture;
    engine::setCrashHandler(
        [](const std::string&, const std::string&) { throw std::runtime_error("again"); });
    engine::guardedCall("timer", [] { throw std::runtime_error("first"); });
    EXPECT_TRUE(capture.containsError("crash handler failed while handling: timer: first"));
}

TEST(CrashBoundary, NonStandardExceptionsAreReportedToo) {
    CrashHandlerGuard guard;
    std::string seenMessage;
    engine::setCrashHandler([&](const std::string& message, const std::string&) { seenMessage = message; });
    engine::guardedCall("net", [] { throw 42; });
    EXPECT_EQ(seenMessage, "net: unknown exception");
}

}  // namespace
