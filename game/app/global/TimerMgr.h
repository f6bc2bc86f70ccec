#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// One timer. The caller fills it and hands it to SetTimer; the
// manager keeps the same record while it is armed, so later changes by the caller are seen by the next tick.
struct TimerData {
    using Label = std::function<void(const std::string& text)>;
    using FrameFunc = std::function<void(int handle, double remaining)>;
    using EndFunc = std::function<void(int handle)>;

    // Length in seconds from createTime; must be above 0 to arm.
    double elapse = 1;
    // Wall-clock second at which SetTimer armed it.
    std::int64_t createTime = 1;
    int TimerMgrHandle = 1;
    // Shows the remaining time ("%02d:%02d:%02d") on every tick; a label that may die should capture a weak
    // reference.
    Label ctrl;
    FrameFunc TimerMgrFrameFunc;
    EndFunc TimerMgrFunc;

    static std::shared_ptr<TimerData> create() { return std::make_shared<TimerData>(); }
};

// Second-resolution timers on the wall clock, driven by one engine schedule entry of one second. Every tick
// steps every armed timer (labels, frame functions, ends), in handle order; a timer killed during a tick is
// not visited again and one set during a tick waits for the next. Nothing is caught: a failing function ends
// the tick at that timer, which stays armed unless it was already disarmed.
namespace TimerMgr {

// Arms the record and returns its handle; 0 (nothing armed) when `elapse` is 0 or less.
int SetTimer(const std::shared_ptr<TimerData>& timer);
void KillTimerMgr(int handle);
std::shared_ptr<TimerData> GetTimerByHand(int handle);
// Seconds since the timer's createTime; 0 for an unknown handle.
std::int64_t GetElapseTimeByHand(int handle);
// Cancels the tick and disarms every timer; handles keep growing, so none is given twice in one process.
void Stop();

// The tick itself, as the schedule runs it.
void tick();
bool isTicking();
std::size_t armedCount();
// The last handle given (1 before any).
int lastHandle();

// "%02d:%02d:%02d" of whole seconds; negative counts as 0.
std::string formatTime(double seconds);

// Back to the start state, handles included: a clean client for the next test.
void reset();

}  // namespace TimerMgr
