#include "engine/base/Director.h"

#include "engine/base/Action.h"
#include "engine/base/Clock.h"
#include "engine/base/Crash.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/RealTimeWork.h"
#include "engine/base/Scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine {
namespace {

// Registered by singletons for the whole run, so never reset.
std::vector<std::function<bool()>>& realTimeSources() {
    static std::vector<std::function<bool()>> sources;
    return sources;
}

}  // namespace

void addRealTimeWork(std::function<bool()> pending) {
    realTimeSources().push_back(std::move(pending));
}

bool realTimeWorkPending() {
    return std::ranges::any_of(realTimeSources(), [](const auto& pending) { return pending(); });
}

Director& Director::get() {
    // Never destroyed: nodes released at process exit still reach the scheduler.
    static Director* instance = new Director();
    return *instance;
}

Director::Director() : eventDispatcher_(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

EventDispatcher& Director::eventDispatcher() {
    return *eventDispatcher_;
}

void Director::mainLoop(double dt) {
    ++frameCount_;
    totalSeconds_ += dt;
    Clock::advanceVirtual(dt);
    const std::vector<Poller> pollers = pollers_;
    for (const Poller& poller : pollers) {
        guardedCall("frame poller", poller.poll);
    }
    scheduler_.update(dt);
    ActionManager::get().update(dt * scheduler_.getTimeScale());
    log::endFrame();
}

bool Director::runUntil(const std::function<bool()>& done, double timeoutSeconds, double frameSeconds) {
    if (done()) {
        return true;
    }
    const auto frames = static_cast<long long>(std::ceil(timeoutSeconds / frameSeconds - 1e-9));
    for (long long i = 0; i < frames; ++i) {
        mainLoop(frameSeconds);
        if (done()) {
            return true;
        }
    }
    return false;
}

void Director::runFor(double seconds, double frameSeconds) {
    const auto frames = static_cast<long long>(std::llround(seconds / frameSeconds));
    for (long long i = 0; i < frames; ++i) {
        mainLoop(frameSeconds);
    }
}

bool Director::waitUntil(const std::function<bool()>& done, double realTimeoutSeconds) {
    using SteadyClock = std::chrono::steady_clock;
    const auto start = SteadyClock::now();
    auto last = start;
    while (!done()) {
        const auto now = SteadyClock::now();
        if (std::chrono::duration<double>(now - start).count() > realTimeoutSeconds) {
            return false;
        }
        mainLoop(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Director::pollUntil(const std::function<bool()>& done, double timeoutSeconds, double frameSeconds) {
    using SteadyClock = std::chrono::steady_clock;
    const auto start = SteadyClock::now();
    auto last = start;
    double passed = 0;
    // A reply that comes within a few frames passes about as much virtual time as real time; a longer wait
    // (an animation, a countdown) soon moves by whole frames.
    double step = 0.001;
    while (!done()) {
        const auto now = SteadyClock::now();
        const double real = std::chrono::duration<double>(now - start).count();
        // Never given up sooner than a real-time wait would be while another thread works for it (an HTTP
        // server under load); the sockets polled here have answered within the frames.
        const bool realTimeWork = realTimeWorkPending();
        if (passed >= timeoutSeconds && (real >= timeoutSeconds || !realTimeWork)) {
            return false;
        }
        const double elapsed = std::chrono::duration<double>(now - last).count();
        // Frames follow the real time only for such work: a busy machine that held up a frame would
        // otherwise move the client's clock on by as much.
        const double dt = passed >= timeoutSeconds ? elapsed : realTimeWork ? std::max(step, elapsed) : step;
        last = now;
        mainLoop(dt);
        passed += dt;
        step = std::min(frameSeconds, step * 2);
        if (realTimeWorkPending()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

Director::PollerId Director::addFramePoller(std::function<void()> poll) {
    pollers_.push_back({nextPollerId_, std::move(poll)});
    return nextPollerId_++;
}

void Director::removeFramePoller(PollerId id) {
    std::erase_if(pollers_, [&](const Poller& poller) { return poller.id == id; });
}

void Director::switchTo(std::shared_ptr<Scene> scene) {
    // The new scene enters before the old one exits; hold the old one through its exit handlers.
    std::shared_ptr<Scene> old = std::move(runningScene_);
    runningScene_ = std::move(scene);
    if (runningScene_) {
        runningScene_->onEnter();
    }
    if (old) {
        old->onExit();
        old->cleanup();
    }
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    switchTo(std::move(scene));
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    switchTo(std::move(scene));
}

void Director::pushScene(std::shared_ptr<Scene> scene) {
    std::shared_ptr<Scene> old = runningScene_;
    runningScene_ = std::move(scene);
    if (runningScene_) {
        runningScene_->onEnter();
    }
    if (old) {
        old->onExit();
        sceneStack_.push_back(std::move(old));
    }
}

void Director::popScene() {
    if (sceneStack_.empty()) {
        return;
    }
    std::shared_ptr<Scene> next = std::move(sceneStack_.back());
    sceneStack_.pop_back();
    switchTo(std::move(next));
}

void Director::setVisibleSize(float width, float height) {
    visibleWidth_ = width;
    visibleHeight_ = height;
}

void Director::reset() {
    log::flushRepeated();
    std::shared_ptr<Scene> old = std::move(runningScene_);
    if (old) {
        old->onExit();
        old->cleanup();
    }
    for (const auto& stacked : sceneStack_) {
        stacked->cleanup();
    }
    sceneStack_.clear();
    old.reset();
    scheduler_.unscheduleAll();
    scheduler_.setTimeScale(1.0);
    ActionManager::get().reset();
    eventDispatcher_->removeAllListeners();
    frameCount_ = 0;
    totalSeconds_ = 0;
    ended_ = false;
}

}  // namespace engine
