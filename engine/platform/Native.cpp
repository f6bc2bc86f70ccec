/*
 * Stands in for a phone's native layer: operations such as opening an address or showing an alert
 * are noted in calls_, change some in-memory state and, where a callback is owed, pass a closure
 * to queue(). Closures wait in pending_ until poll() takes the whole batch. Videos and alerts
 * first wait in lists of their own, and finishVideo() or answerAlert() moves the oldest one on.
 * The first queue() registers the frame poller, so no set-up call is needed. Nothing here locks
 * the shared state, so calls belong on the frame thread.
 */
#include "engine/platform/Native.h"

#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/BoundedRecord.h"
#include "engine/platform/Crypto.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

bool isWebAddress(const std::string& url) {
    const std::size_t separator = url.find("://");
    if (separator == std::string::npos || separator + 3 >= url.size()) {
        return false;
    }
    std::string scheme = url.substr(0, separator);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

}  // namespace

Native& Native::get() {
    // Never deleted, so queued closures that captured `this` stay valid until the process ends.
    static Native* instance = new Native();
    return *instance;
}

Native::Native() : deviceId_(defaultDeviceId()) {}

std::string Native::defaultDeviceId() {
    std::array<char, 256> host{};
    // One byte of the zero-filled array is held back, so a name cut to fit still ends in a zero.
    // On failure the id is the hash of "device:" alone, the same on each machine where that
    // happens.
    if (::gethostname(host.data(), host.size() - 1) != 0) {
        host[0] = '\0';
    }
    return "desktop-" + Crypto::md5Hex(std::string("device:") + host.data()).substr(0, 16);
}

bool Native::isDesktop() const {
    return platform_ == TargetPlatform::Windows || platform_ == TargetPlatform::Linux ||
           platform_ == TargetPlatform::Mac;
}

void Native::record(std::string name, Json args) {
    appendBounded(calls_, Call{std::move(name), std::move(args)});
}

Native::Json Native::call(const std::string& name, const Json& args) {
    record(name, args);
    const auto answer = callAnswers_.find(name);
    return answer == callAnswers_.end() ? Json() : answer->second;
}

void Native::setCallAnswer(const std::string& name, Json answer) {
    callAnswers_[name] = std::move(answer);
}

void Native::deliver(const std::string& name, Json data) {
    // The name and data are owned by the closure, since the caller's may be gone by the next poll.
    // The listener is looked up only then, so one set after deliver() but before the poll still
    // gets the answer.
    queue([this, name, data = std::move(data)] {
        if (!sdkListener_) {
            log::error("native answer '{}' dropped: no SDK listener", name);
            return;
        }
        // A copy, so that a listener replacing itself does not destroy the function it runs in.
        const SdkListener listener = sdkListener_;
        listener(name, data);
    });
}

bool Native::openURL(const std::string& url) {
    // Recorded before the check, so a refused address appears in calls_ too.
    record("openURL", {{"url", url}});
    if (!isWebAddress(url)) {
        log::error("openURL refused '{}': only http and https addresses open", url);
        return false;
    }
    log::info("openURL {}", url);
    return true;
}

bool Native::openWebView(const std::string& url) {
    record("openWebView", {{"url", url}});
    if (!isWebAddress(url)) {
        log::error("web view refused '{}': only http and https addresses open", url);
        return false;
    }
    return true;
}

bool Native::copyToClipboard(const std::string& text) {
    record("copyToClipboard", {{"text", text}});
    clipboard_ = text;
    return true;
}

void Native::scheduleLocalNotification(double delaySeconds, const std::string& title, const std::string& text,
                                       int id) {
    record("scheduleLocalNotification",
           {{"delaySeconds", delaySeconds}, {"title", title}, {"text", text}, {"id", id}});
    // The phone keeps one notice per id; scheduling again replaces it.
    std::erase_if(notifications_, [id](const Notification& notification) { return notification.id == id; });
    // A replaced notice moves to the end: with ids 1 and 2 scheduled, scheduling 1 again leaves
    // the order 2, 1.
    notifications_.push_back({id, delaySeconds, title, text});
}

void Native::cancelLocalNotification(int id) {
    record("cancelLocalNotification", {{"id", id}});
    std::erase_if(notifications_, [id](const Notification& notification) { return notification.id == id; });
}

void Native::cancelAllNotifications() {
    record("cancelAllNotifications", Json::object());
    notifications_.clear();
}

void Native::playVideo(const std::string& path, std::function<void()> onDone) {
    record("playVideo", {{"path", path}});
    // An empty onDone is stored as well, so the list keeps one entry per video.
    playingVideos_.push_back(std::move(onDone));
    if (videoAutoFinish_) {
        finishVideo();
    }
}

bool Native::finishVideo() {
    if (playingVideos_.empty()) {
        return false;
    }
    std::function<void()> onDone = std::move(playingVideos_.front());
    playingVideos_.pop_front();
    if (onDone) {
        queue(std::move(onDone));
    }
    return true;
}

void Native::exitApp() {
    record("exitApp", Json::object());
    exitRequested_ = true;
    Director::get().end();
}

void Native::showAlert(const std::string& title, const std::string& message, const std::string& button1,
                       const std::string& button2, AlertCallback onPressed) {
    record("showAlert", {{"title", title}, {"message", message}, {"button1", button1}, {"button2", button2}});
    waitingAlerts_.push_back({{title, message, button1, button2}, std::move(onPressed)});
    // The preset answer takes the same path as a manual press, so the alert must already be in the
    // list. It is read at this moment: a later setAlertAnswer() does not release alerts already
    // waiting.
    if (alertAnswer_ != 0) {
        answerAlert(alertAnswer_);
    }
}

void Native::setAlertAnswer(int button) {
    if (button < 0 || button > 2) {
        log::error("alert answer {} ignored: buttons are 1 and 2, 0 waits", button);
        return;
    }
    alertAnswer_ = button;
}

bool Native::answerAlert(int button) {
    if (button != 1 && button != 2) {
        log::error("alert answer {} ignored: buttons are 1 and 2", button);
        return false;
    }
    if (waitingAlerts_.empty()) {
        return false;
    }
    AlertCallback onPressed = std::move(waitingAlerts_.front().onPressed);
    // The alert leaves the list now, although its callback waits for the poll; a second press
    // before then goes to the next alert.
    waitingAlerts_.pop_front();
    if (onPressed) {
        queue([onPressed = std::move(onPressed), button] { onPressed(button); });
    }
    return true;
}

std::vector<Native::Call> Native::callsNamed(const std::string& name) const {
    std::vector<Call> named;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(named),
                 [&name](const Call& call) { return call.name == name; });
    return named;
}

bool Native::wasCalled(const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&name](const Call& call) { return call.name == name; });
}

void Native::queue(std::function<void()> answer) {
    pending_.push_back(std::move(answer));
    ensurePoller();
}

void Native::ensurePoller() {
    if (!pollerToken_.expired()) {
        return;
    }
    // The poller's closure keeps the token alive after this function returns. Once the director
    // drops that closure the weak pointer expires, and the next queue() registers a new poller.
    auto token = std::make_shared<int>(0);
    pollerToken_ = token;
    Director::get().addFramePoller([token] { Native::get().poll(); });
}

void Native::poll() {
    // Answers queued by these callbacks wait for the next poll, as they would on a phone.
    std::deque<std::function<void()>> due = std::exchange(pending_, {});
    // Iterating the local batch lets callbacks append to pending_ freely: if A and B are due and A
    // queues C, this poll runs A and B, the next one C.
    for (auto& answer : due) {
        guardedCall("native answer", answer);
    }
}

// The values repeat the member defaults in the class and must change with them. pollerToken_ is
// left alone: clearing it while the director still holds the poller would make ensurePoller() add
// a second one.
void Native::reset() {
    platform_ = TargetPlatform::Linux;
    appVersion_ = "1";
    deviceId_ = defaultDeviceId();
    callAnswers_.clear();
    sdkListener_ = nullptr;
    clipboard_.clear();
    notifications_.clear();
    videoAutoFinish_ = true;
    playingVideos_.clear();
    exitRequested_ = false;
    alertAnswer_ = 2;
    waitingAlerts_.clear();
    calls_.clear();
    pending_.clear();
}

}  // namespace engine
