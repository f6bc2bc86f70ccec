#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

// Schedules run on the frame thread from Director::mainLoop. Every callback is guarded: an escaping
// exception goes to the crash handler and the other schedules still run.
class Scheduler {
  public:
    using Handle = std::uint64_t;
    using Callback = std::function<void(double dt)>;

    // Every frame, with the scaled frame time.
    Handle scheduleUpdate(Callback callback);
    // Every `interval` seconds of scaled time (0: every frame); `repeat` extra runs after the first, or
    // forever when negative. `delay` before the first run.
    Handle schedule(Callback callback, double interval, int repeat = -1, double delay = 0);
    // Once after `delay` seconds; 0 means the next frame, never the current one.
    Handle scheduleOnce(std::function<void()> callback, double delay);
    void unschedule(Handle handle);
    bool isScheduled(Handle handle) const;
    // A paused schedule keeps its time until resumed.
    void pause(Handle handle);
    void resume(Handle handle);
    void unscheduleAll();

    void setTimeScale(double scale) { timeScale_ = scale; }
    double getTimeScale() const { return timeScale_; }

    // Called by the director with the unscaled frame time.
    void update(double dt);

  private:
    struct Entry {
        Handle handle = 0;
        Callback callback;
        double interval = 0;
        double elapsed = 0;
        double delay = 0;
        int remaining = -1;  // runs left after the next; negative: forever
        bool everyFrame = false;
        bool cancelled = false;
        bool paused = false;
        std::uint64_t addedInFrame = 0;
    };

    // A deque keeps each entry in place while callbacks add others, so the running callback is called
    // where it is stored (a mutable lambda keeps its state) and stays alive until it returns; cancelled
    // entries are only erased when no update is running.
    std::deque<Entry> entries_;
    Handle nextHandle_ = 1;
    double timeScale_ = 1.0;
    std::uint64_t frame_ = 0;
    int updating_ = 0;
};

}  // namespace engine
