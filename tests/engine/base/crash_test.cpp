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
