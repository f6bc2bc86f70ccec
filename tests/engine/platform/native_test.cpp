#include "engine/platform/Native.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/BoundedRecord.h"

#include <gtest/gtest.h>

namespace {

using engine::Native;
using Json = engine::Native::Json;

class NativeTest : public ::testing::Test {
  protected:
    // Listeners and crash handlers capture a test's locals by reference, so they must not outlive
    // it. Resetting the Director also undoes the ended state that exitApp() leaves.
    void TearDown() override {
        native.reset();
        engine::setCrashHandler({});
        engine::Director::get().reset();
    }

    // Runs exactly one frame, so a test can tell this frame's answers from the next one's.
    void frame() { engine::Director::get().mainLoop(1.0 / 30); }

    Native& native = Native::get();
};

TEST_F(NativeTest, AnswersLikeADesktopAndRecordsEveryCall) {
    EXPECT_EQ(native.targetPlatform(), engine::TargetPlatform::Linux);
    EXPECT_TRUE(native.isDesktop());
    EXPECT_EQ(native.deviceId(), Native::get().deviceId());
    EXPECT_TRUE(native.deviceId().starts_with("desktop-"));

    // A call without a prepared answer gives null, but it is recorded all the same and counts
    // below.
    EXPECT_TRUE(native.call("getIMEI").is_null()) << "a desktop has no native side";
    native.setCallAnswer("getAppVersionCode", 21);
    EXPECT_EQ(native.call("getAppVersionCode"), 21);
    native.call("login", {{"channel", "6079"}});
    native.copyToClipboard("邀请码 ABC");

    // The four are getIMEI, getAppVersionCode, login and copyToClipboard, so index 2 is login.
    // Asking for the platform or the device id, or preparing an answer, adds no entry.
    ASSERT_EQ(native.calls().size(), 4u);
    EXPECT_EQ(native.calls()[2].name, "login");
    EXPECT_EQ(native.calls()[2].args, (Json{{"channel", "6079"}}));
    EXPECT_EQ(native.callsNamed("copyToClipboard").at(0).args, (Json{{"text", "邀请码 ABC"}}));
    EXPECT_EQ(native.clipboard(), "邀请码 ABC");
    EXPECT_FALSE(native.wasCalled("doPay"));

    native.setTargetPlatform(engine::TargetPlatform::Android);
    EXPECT_FALSE(native.isDesktop());
}

// Long play: the record keeps the recent calls and stays bounded.
TEST_F(NativeTest, ALongRunKeepsTheCallRecordBounded) {
    constexpr int kCalls = 200'000;
    for (int i = 0; i < kCalls; ++i) {
        native.call("getNetworkType", {{"n", i}});
        // Together with the lower bound after the loop, this lets the record range from
        // kRecordedCalls to just under twice that, so old calls may be dropped in batches.
        ASSERT_LT(native.calls().size(), 2 * engine::kRecordedCalls) << "after call " << i;
    }
    native.copyToClipboard("x");
    EXPECT_GE(native.calls().size(), engine::kRecordedCalls);
    EXPECT_EQ(native.calls().back().name, "copyToClipboard");
    // The entry before the clipboard call must be the loop's last, with n = 199999: trimming takes
    // the oldest calls, not the newest.
    EXPECT_EQ(native.calls()[native.calls().size() - 2].args, (Json{{"n", kCalls - 1}}));
    EXPECT_TRUE(native.wasCalled("getNetworkType"));
}

TEST_F(NativeTest, DeliveredAnswersReachTheListenerOnTheNextFrameInOrder) {
    std::vector<std::string> seen;
    native.setSdkListener([&](const std::string& name, const Json& data) {
        seen.push_back(name + ":" + data.value("result", ""));
        if (name == "login") {
            // Delivered while the queue is being handed out, this has to wait for the following
            // frame; the first frame therefore shows just the two original answers.
            native.deliver("afterLogin", {{"result", "queued from a listener"}});
        }
    });
    native.deliver("login", {{"result", "1"}});
    native.deliver("pay", {{"result", "0"}});
    EXPECT_TRUE(seen.empty()) << "answers never arrive inside the call";
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"login:1", "pay:0"}));
    frame();
    EXPECT_EQ(seen.back(), "afterLogin:queued from a listener");

    native.setSdkListener(nullptr);
    native.deliver("login", {});
    // The capture can start after deliver(), because the missing listener is noticed in the frame
    // and not in the call.
    engine::LogCapture capture;
    frame();
    EXPECT_TRUE(capture.containsError("no SDK listener"));
}

TEST_F(NativeTest, AListenerThatThrowsGoesToTheCrashHandler) {
    std::string crash;
    engine::setCrashHandler([&](const std::string& message, const std::string&) { crash = message; });
    int later = 0;
    // "bad" is delivered first, so `later` reaches 1 only if the exception does not stop the rest
    // of the queue.
    native.setSdkListener([&](const std::string& name, const Json&) {
        if (name == "bad") {
            throw std::runtime_error("listener failed");
        }
        ++later;
    });
    native.deliver("bad", {});
    native.deliver("good", {});
    frame();
    EXPECT_NE(crash.find("listener failed"), std::string::npos) << crash;
    EXPECT_EQ(later, 1);
}

TEST_F(NativeTest, AlertAnswersComeFromTheTestsChoice) {
    std::vector<int> pressed;
    const auto record = [&](int button) { pressed.push_back(button); };

    native.showAlert("", "崩溃了：oops", "确定", "取消", record);
    EXPECT_TRUE(pressed.empty());
    frame();
    // Buttons are numbered from 1, so 2 is the second label, "取消".
    EXPECT_EQ(pressed, (std::vector<int>{2})) << "the default answer lets the app carry on";
    EXPECT_EQ(native.callsNamed("showAlert").at(0).args,
              (Json{{"title", ""}, {"message", "崩溃了：oops"}, {"button1", "确定"}, {"button2", "取消"}}));

    native.setAlertAnswer(1);
    native.showAlert("t", "m", "a", "b", record);
    frame();
    EXPECT_EQ(pressed.back(), 1);

    // With 0 no button is pressed for the test: the alert waits until answerAlert() is called, and
    // `pressed` stays at two entries.
    native.setAlertAnswer(0);
    native.showAlert("t", "m", "a", "b", record);
    frame();
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_EQ(native.waitingAlerts(), 1u);
    // The alert has only buttons 1 and 2, so 3 is refused and the alert goes on waiting. The
    // accepted answer below still needs a frame to reach the callback.
    EXPECT_FALSE(native.answerAlert(3));
    EXPECT_TRUE(native.answerAlert(1));
    EXPECT_FALSE(native.answerAlert(1)) << "nothing waits any more";
    frame();
    EXPECT_EQ(pressed, (std::vector<int>{2, 1, 1}));
}

TEST_F(NativeTest, OnlyWebAddressesOpen) {
    const std::pair<std::string, bool> cases[] = {
        {"http://example.test/notice.html", true},
        {"HTTPS://example.test/", true},
        {"https://", false},
        {"ftp://example.test/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(native.openURL(url), opens) << url;
        EXPECT_EQ(capture.containsError("openURL refused"), !opens) << url;
        EXPECT_EQ(native.openWebView(url), opens) << url;
    }
    // Refused addresses are recorded too, so there is one openURL call for each of the seven
    // cases.
    EXPECT_EQ(native.callsNamed("openURL").size(), std::size(cases));
}

TEST_F(NativeTest, NotificationsAreKeptPerIdUntilCancelled) {
    native.scheduleLocalNotification(3600, "Vashtoria", "体力已满", 1);
    native.scheduleLocalNotification(60, "Vashtoria", "训练完成", 8);
    native.scheduleLocalNotification(120, "Vashtoria", "体力已满", 1);
    // Scheduling id 1 again replaces its first entry and moves it to the end, leaving id 8 with 60
    // and then id 1 with 120.
    ASSERT_EQ(native.scheduledNotifications().size(), 2u);
    EXPECT_EQ(native.scheduledNotifications()[1].delaySeconds, 120);
    native.cancelLocalNotification(8);
    ASSERT_EQ(native.scheduledNotifications().size(), 1u);
    EXPECT_EQ(native.scheduledNotifications()[0].id, 1);
    native.cancelAllNotifications();
    EXPECT_TRUE(native.scheduledNotifications().empty());
    // The call record is separate from the schedule, so it still holds the cancelled notification;
    // index 1 is the second call.
    EXPECT_EQ(native.callsNamed("scheduleLocalNotification").at(1).args["text"], "训练完成");
}

TEST_F(NativeTest, VideosEndOnTheNextFrameOrWhenTheTestSays) {
    int ended = 0;
    native.playVideo("video/opening.mp4", [&] { ++ended; });
    EXPECT_EQ(ended, 0);
    frame();
    EXPECT_EQ(ended, 1);

    native.setVideoAutoFinish(false);
    native.playVideo("video/opening.mp4", [&] { ++ended; });
    frame();
    EXPECT_EQ(ended, 1);
    // Ends the waiting video, but its callback still comes with the next frame. A second call
    // finds no video and returns false.
    EXPECT_TRUE(native.finishVideo());
    frame();
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(native.finishVideo());
}

TEST_F(NativeTest, ExitEndsTheLoopAndKeepsWorkingAfterADirectorReset) {
    native.exitApp();
    EXPECT_TRUE(native.exitRequested());
    EXPECT_TRUE(engine::Director::get().isEnded());

    engine::Director::get().reset();
    bool delivered = false;
    native.setSdkListener([&](const std::string&, const Json&) { delivered = true; });
    // The Director was reset after exitApp(), so this delivery has to hook itself into the frames
    // anew to reach the listener.
    native.deliver("login", {});
    frame();
    EXPECT_TRUE(delivered);
}

}  // namespace
