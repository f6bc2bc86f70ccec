#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The engine's target-platform numbers.
enum class TargetPlatform {
    Windows = 0,
    Linux = 1,
    Mac = 2,
    Android = 3,
    IPhone = 4,
    IPad = 5,
    BlackBerry = 6,
    NaCl = 7,
    Emscripten = 8,
    Tizen = 9,
    WinRT = 10,
    WP8 = 11,
};

// The native side of the app as a desktop build has it: channel SDK, app shell, store, local
// notifications, browser, clipboard, web view, video and the two-button alert. It answers what a desktop
// answers, records the recent calls (at least the last kRecordedCalls), and lets a test stand in for a phone:
// fixed answers per call name, and SDK answers delivered later. Every answer and completion reaches its
// callback from `poll()` (a frame poller) on the frame thread, inside the crash boundary, never from inside
// the call that caused it.
class Native {
  public:
    using Json = nlohmann::json;
    struct Call {
        std::string name;
        Json args;
    };
    struct Notification {
        int id = 0;
        double delaySeconds = 0;
        std::string title;
        std::string text;
    };
    using SdkListener = std::function<void(const std::string& name, const Json& data)>;
    using AlertCallback = std::function<void(int pressed)>;
    struct Alert {
        std::string title;
        std::string message;
        std::string button1;
        std::string button2;
    };

    static Native& get();

    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // Desktop Linux unless a test plays another platform.
    TargetPlatform targetPlatform() const { return platform_; }
    void setTargetPlatform(TargetPlatform platform) { platform_ = platform; }
    bool isDesktop() const;

    // The app's build number as the shell reports it; a setting on desktop.
    const std::string& appVersion() const { return appVersion_; }
    void setAppVersion(std::string version) { appVersion_ = std::move(version); }
    // A stand-in device id, stable on one machine across runs.
    const std::string& deviceId() const { return deviceId_; }
    void setDeviceId(std::string id) { deviceId_ = std::move(id); }

    // Any native operation by name. A desktop has none, so the answer is null (callers use their defaults)
    // unless a test set an answer for that name.
    Json call(const std::string& name, const Json& args = Json::object());
    void setCallAnswer(const std::string& name, Json answer);

    // Asynchronous answers of the SDK (login, payment, ...) go to the one listener.
    void setSdkListener(SdkListener listener) { sdkListener_ = std::move(listener); }
    // Queues an answer for the next poll, as the SDK would send it.
    void deliver(const std::string& name, Json data);

    // Only http and https addresses open; anything else is refused with a logged error.
    bool openURL(const std::string& url);
    bool openWebView(const std::string& url);
    bool copyToClipboard(const std::string& text);
    const std::string& clipboard() const { return clipboard_; }

    void scheduleLocalNotification(double delaySeconds, const std::string& title, const std::string& text,
                                   int id);
    void cancelLocalNotification(int id);
    void cancelAllNotifications();
    const std::vector<Notification>& scheduledNotifications() const { return notifications_; }

    // A desktop shows no video: it ends on the next poll, unless auto-finish is off; then `finishVideo`
    // ends the oldest one still playing.
    void playVideo(const std::string& path, std::function<void()> onDone);
    void setVideoAutoFinish(bool autoFinish) { videoAutoFinish_ = autoFinish; }
    bool finishVideo();

    // Asks the director to end the loop.
    void exitApp();
    bool exitRequested() const { return exitRequested_; }

    // The answer (1 or 2) is the one set by `setAlertAnswer`, given on the next poll; with 0 set, alerts
    // wait for `answerAlert`. Default 2: the second button, which lets the app carry on.
    void showAlert(const std::string& title, const std::string& message, const std::string& button1,
                   const std::string& button2, AlertCallback onPressed);
    void setAlertAnswer(int button);
    int alertAnswer() const { return alertAnswer_; }
    // Presses `button` on the oldest waiting alert; false when none waits or the button is not 1 or 2.
    bool answerAlert(int button);
    std::size_t waitingAlerts() const { return waitingAlerts_.size(); }
    // The oldest alert still waiting for its answer; null when none waits.
    const Alert* waitingAlert() const {
        return waitingAlerts_.empty() ? nullptr : &waitingAlerts_.front().alert;
    }

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsNamed(const std::string& name) const;
    bool wasCalled(const std::string& name) const;

    // Runs the answers queued before this poll, in the order they were queued.
    void poll();
    std::size_t pendingAnswers() const { return pending_.size(); }

    // Back to a fresh desktop: no records, listener, answers, notifications or waiting alerts.
    void reset();

  private:
    Native();
    void record(std::string name, Json args);
    void queue(std::function<void()> answer);
    void ensurePoller();
    static std::string defaultDeviceId();

    TargetPlatform platform_ = TargetPlatform::Linux;
    std::string appVersion_ = "1";
    std::string deviceId_;
    std::map<std::string, Json> callAnswers_;
    SdkListener sdkListener_;
    std::string clipboard_;
    std::vector<Notification> notifications_;
    bool videoAutoFinish_ = true;
    std::deque<std::function<void()>> playingVideos_;
    bool exitRequested_ = false;
    int alertAnswer_ = 2;
    struct WaitingAlert {
        Alert alert;
        AlertCallback onPressed;
    };
    std::deque<WaitingAlert> waitingAlerts_;
    std::vector<Call> calls_;
    std::deque<std::function<void()>> pending_;
    // Alive while the director holds our poller; the director drops its pollers on reset.
    std::weak_ptr<void> pollerToken_;
};

}  // namespace engine
