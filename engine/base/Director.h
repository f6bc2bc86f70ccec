#pragma once

#include "engine/base/Scheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class EventDispatcher;

// The frame loop. `mainLoop(dt)` polls the frame pollers (transport, HTTP), runs the scheduler with the
// scaled frame time, steps the actions and then frees nodes whose removal was deferred. The client binary
// calls it 30 times a second; tests call it with chosen frame times.
class Director {
  public:
    static Director& get();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // One frame of `dt` real seconds (scaled by the scheduler's time scale for schedules and actions).
    void mainLoop(double dt);

    // Runs frames of `frameSeconds` of virtual time until `done` holds or `timeoutSeconds` of virtual time
    // have passed; returns whether `done` held. No real time passes.
    bool runUntil(const std::function<bool()>& done, double timeoutSeconds, double frameSeconds = 1.0 / 30);
    // Runs frames of virtual time for `seconds`.
    void runFor(double seconds, double frameSeconds = 1.0 / 30);
    // For work that waits on real I/O (sockets, HTTP): runs frames with the real elapsed time between them,
    // sleeping briefly, until `done` holds or `realTimeoutSeconds` of real time pass.
    bool waitUntil(const std::function<bool()>& done, double realTimeoutSeconds);
    // For a client and a server that talk over real sockets but keep virtual time: frames that grow from a
    // millisecond to `frameSeconds` of virtual time until `done` holds. While another thread's work is
    // pending (RealTimeWork.h) each frame comes after a millisecond of real time and covers at least the real
    // time passed; it gives up once `timeoutSeconds` have passed in virtual time and, then, in real time too.
    // An animation of two seconds takes some sixty frames instead of two seconds.
    bool pollUntil(const std::function<bool()>& done, double timeoutSeconds, double frameSeconds = 1.0 / 30);

    // Pollers run at the start of every frame, before the scheduler; I/O layers register here.
    using PollerId = int;
    PollerId addFramePoller(std::function<void()> poll);
    void removeFramePoller(PollerId id);

    Scheduler& scheduler() { return scheduler_; }

    // Scenes. The switch order is the real one: the new scene enters, then the old scene exits.
    Scene* getRunningScene() const { return runningScene_.get(); }
    void runWithScene(std::shared_ptr<Scene> scene);
    void replaceScene(std::shared_ptr<Scene> scene);
    void pushScene(std::shared_ptr<Scene> scene);
    void popScene();

    // Visible size of the design resolution; set once at start.
    void setVisibleSize(float width, float height);
    float visibleWidth() const { return visibleWidth_; }
    float visibleHeight() const { return visibleHeight_; }

    EventDispatcher& eventDispatcher();

    // Frames run so far and the virtual seconds they covered (unscaled).
    long long frameCount() const { return frameCount_; }
    double totalSeconds() const { return totalSeconds_; }

    // `end()` asks the loop owner to stop; the client binary exits its loop when it is set.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    // Drops scenes, schedules, actions and listeners: a clean engine for the next test. Frame pollers stay:
    // they belong to the I/O singletons, which outlive a test.
    void reset();

  private:
    Director();
    ~Director();
    void switchTo(std::shared_ptr<Scene> scene);

    Scheduler scheduler_;
    std::shared_ptr<Scene> runningScene_;
    std::vector<std::shared_ptr<Scene>> sceneStack_;
    struct Poller {
        PollerId id;
        std::function<void()> poll;
    };
    std::vector<Poller> pollers_;
    PollerId nextPollerId_ = 1;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    float visibleWidth_ = 640;
    float visibleHeight_ = 960;
    long long frameCount_ = 0;
    double totalSeconds_ = 0;
    bool ended_ = false;
};

}  // namespace engine
