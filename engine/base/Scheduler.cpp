/*
 * Keeps a queue of timed callbacks and runs the due ones from update(), which scales the frame
 * time, adds it to an entry's elapsed time and fires the callback once its delay or interval is
 * covered. Cancelling sets a flag that stops further runs. The entry leaves the queue at once when
 * no update is running, otherwise when the outermost update ends.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Crash.h"

#include <algorithm>

namespace engine {
namespace {

// A long frame (the app was in the background) fires an interval schedule at most this many times.
constexpr int kMaxCatchUpRuns = 10;
// Frame times add up with rounding error (30 frames of 1/30 s fall short of 1 s by a hair).
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

Scheduler::Handle Scheduler::scheduleUpdate(Callback callback) {
    Entry entry;
    entry.handle = nextHandle_++;
    entry.callback = std::move(callback);
    entry.everyFrame = true;
    // An entry added from inside a callback carries the running frame's number, which update()
    // skips. Outside an update the mark is 0, which matches no frame because the counter is raised
    // before the entries are walked.
    entry.addedInFrame = updating_ > 0 ? frame_ : 0;
    entries_.push_back(std::move(entry));
    return entries_.back().handle;
}

Scheduler::Handle Scheduler::schedule(Callback callback, double interval, int repeat, double delay) {
    Entry entry;
    entry.handle = nextHandle_++;
    entry.callback = std::move(callback);
    entry.interval = std::max(0.0, interval);
    entry.delay = std::max(0.0, delay);
    entry.remaining = repeat;
    // With a delay or a limited repeat count the entry must take the timed path in update(), since
    // the every-frame path looks at neither.
    entry.everyFrame = entry.interval == 0 && entry.delay == 0 && repeat < 0;
    entry.addedInFrame = updating_ > 0 ? frame_ : 0;
    entries_.push_back(std::move(entry));
    return entries_.back().handle;
}

Scheduler::Handle Scheduler::scheduleOnce(std::function<void()> callback, double delay) {
    return schedule([callback = std::move(callback)](double) { callback(); }, 0, 0, delay);
}

void Scheduler::unschedule(Handle handle) {
    for (Entry& entry : entries_) {
        if (entry.handle == handle) {
            entry.cancelled = true;
        }
    }
    // While an update runs, erasing could destroy the callback that is calling this and shift the
    // indices the loop uses.
    if (updating_ == 0) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
    }
}

bool Scheduler::isScheduled(Handle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.handle == handle && !entry.cancelled; });
}

void Scheduler::pause(Handle handle) {
    for (Entry& entry : entries_) {
        if (entry.handle == handle) {
            entry.paused = true;
        }
    }
}

void Scheduler::resume(Handle handle) {
    for (Entry& entry : entries_) {
        if (entry.handle == handle) {
            entry.paused = false;
        }
    }
}

void Scheduler::unscheduleAll() {
    for (Entry& entry : entries_) {
        entry.cancelled = true;
    }
    if (updating_ == 0) {
        entries_.clear();
    }
}

void Scheduler::update(double rawDt) {
    const double dt = rawDt * timeScale_;
    ++frame_;
    ++updating_;
    // Index loop: callbacks may add entries (they wait for the next frame) or cancel any entry.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].cancelled || entries_[i].paused || entries_[i].addedInFrame == frame_) {
            continue;
        }
        if (entries_[i].everyFrame) {
            Callback& callback = entries_[i].callback;
            guardedCall("scheduler", [&] { callback(dt); });
            continue;
        }
        entries_[i].elapsed += dt;
        int runs = 0;
        while (!entries_[i].cancelled && runs < kMaxCatchUpRuns) {
            Entry& entry = entries_[i];
            double firedWith = 0;
            // The delay is taken off first, then whole intervals: with delay 0.5, interval 1 and
            // 1.6 s elapsed, the first run gets 0.5 and leaves 1.1, the second gets 1 and leaves
            // 0.1.
            if (entry.delay > 0) {
                if (entry.elapsed + kTimeEpsilon < entry.delay) {
                    break;
                }
                firedWith = entry.delay;
                entry.elapsed = std::max(0.0, entry.elapsed - entry.delay);
                entry.delay = 0;
            } else if (entry.interval > 0) {
                if (entry.elapsed + kTimeEpsilon < entry.interval) {
                    break;
                }
                firedWith = entry.interval;
                entry.elapsed = std::max(0.0, entry.elapsed - entry.interval);
            } else {
                firedWith = entry.elapsed;
                entry.elapsed = 0;
            }
            // Counted before the call, so the last run already sees its own handle as not
            // scheduled. A repeat of 2 goes 2, 1, 0 and is cancelled on the third run.
            if (entry.remaining == 0) {
                entry.cancelled = true;
            } else if (entry.remaining > 0) {
                --entry.remaining;
            }
            Callback& callback = entry.callback;
            guardedCall("scheduler", [&] { callback(firedWith); });
            ++runs;
            // A zero interval runs once per frame.
            if (i < entries_.size() && entries_[i].interval == 0 && entries_[i].delay == 0) {
                break;
            }
        }
        // Time beyond one interval is dropped after the cap: at interval 0.1 a 5 s frame runs ten
        // times and the 4 s left over become 0.1, so a short next frame does not start another
        // burst.
        if (runs == kMaxCatchUpRuns && i < entries_.size() && entries_[i].interval > 0) {
            entries_[i].elapsed = std::min(entries_[i].elapsed, entries_[i].interval);
        }
    }
    if (--updating_ == 0) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
    }
}

}  // namespace engine
