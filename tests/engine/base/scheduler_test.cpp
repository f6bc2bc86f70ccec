/*
 * Drives the scheduler with hand-picked frame times and checks which callbacks ran, how often and
 * in what order. Time moves by the steps handed to `update` or `runUntil`, so each expected count
 * follows from adding up those steps. Callbacks write to counters or lists that live outside them,
 * and the tests compare that record after chosen frames. The last test goes through the shared
 * director instead, so it resets it before it starts and again when it is done.
 */
#include "engine/base/Scheduler.h"
#include "engine/base/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Scheduler;

class SchedulerTest : public ::testing::Test {
  protected:
    Scheduler scheduler;
    std::vector<std::string> calls;
};

TEST_F(SchedulerTest, ZeroDelayRunsNextFrameNeverTheCurrentOne) {
    scheduler.scheduleUpdate([&](double) {
        calls.push_back("update");
        if (calls.size() == 1) {
            // Guarded to run in the first frame alone, so the totals are fixed: one call after
            // frame 1, three after frame 2, four after frame 3. A one-shot that ran again would
            // make the last count five.
            scheduler.scheduleOnce([&] { calls.push_back("once"); }, 0);
        }
    });
    scheduler.update(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"update"}));
    scheduler.update(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "update", "once"}));
    scheduler.update(0.1);
    EXPECT_EQ(calls.size(), 4u) << "a one-shot must run exactly once";
}

TEST_F(SchedulerTest, IntervalKeepsRemainderSoCountdownsDoNotDrift) {
    int runs = 0;
    scheduler.schedule([&](double) { ++runs; }, 1.0);
    // 90 frames of 1/30 s: exactly three seconds, three runs (a drifting timer gives two).
    for (int i = 0; i < 90; ++i) {
        scheduler.update(1.0 / 30);
    }
    EXPECT_EQ(runs, 3);
}

TEST_F(SchedulerTest, RepeatDelayAndCancelByHandle) {
    struct Case {
        const char* name;
        double interval;
        int repeat;
        double delay;
        int frames;  // of 0.5 s
        int expectedRuns;
    };
    // `repeat` counts the runs after the first, and -1 has no end. A delay takes the place of the
    // first interval: with 2 s of delay and 1 s of interval, the 5 s of ten frames hold runs at 2,
    // 3, 4 and 5 s.
    const Case cases[] = {
        {"forever every second for 5 s", 1.0, -1, 0, 10, 5},
        {"repeat 2 means three runs", 1.0, 2, 0, 20, 3},
        {"delay 2 s then every second", 1.0, -1, 2.0, 10, 4},
        {"once after 1.5 s", 0, 0, 1.5, 10, 1},
    };
    for (const Case& c : cases) {
        Scheduler local;
        int runs = 0;
        local.schedule([&](double) { ++runs; }, c.interval, c.repeat, c.delay);
        for (int i = 0; i < c.frames; ++i) {
            local.update(0.5);
        }
        EXPECT_EQ(runs, c.expectedRuns) << c.name;
    }

    int runs = 0;
    const auto handle = scheduler.schedule([&](double) { ++runs; }, 0.5);
    scheduler.update(0.5);
    scheduler.unschedule(handle);
    EXPECT_FALSE(scheduler.isScheduled(handle));
    scheduler.update(0.5);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, CancelInsideCallbackStopsLaterEntriesOfTheSameFrame) {
    // Declared before the first callback, which captures it by reference: the real handle is known
    // only once the second entry has been added, and the callback reads it later, during `update`.
    Scheduler::Handle second = 0;
    scheduler.scheduleUpdate([&](double) {
        calls.push_back("first");
        scheduler.unschedule(second);
    });
    second = scheduler.scheduleUpdate([&](double) { calls.push_back("second"); });
    scheduler.update(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(SchedulerTest, MutableCallbackKeepsItsStateAcrossRuns) {
    // The stored callback runs, not a copy of it: a countdown held in the lambda goes down.
    std::vector<int> seen;
    // Entries due in the same frame run in the order they were added, so each 1 s frame records
    // the countdown first and the interval timer second: 3 then 101, 2 then 102, 1 then 103.
    scheduler.scheduleUpdate([&seen, left = 3](double) mutable { seen.push_back(left--); });
    scheduler.schedule([&seen, fired = 0](double) mutable { seen.push_back(100 + ++fired); }, 1.0);
    for (int i = 0; i < 3; ++i) {
        scheduler.update(1.0);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 101, 2, 102, 1, 103}));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfOrScheduleOthersWhileRunning) {
    struct Case {
        const char* name;
        double interval;
    };
    for (const Case c : {Case{"every frame", 0}, Case{"interval", 0.5}}) {
        Scheduler local;
        std::vector<std::string> log;
        // Captured by reference, because the handle exists only after `schedule` has returned. The
        // callback first runs in `update`, when the assignment is done.
        Scheduler::Handle self = 0;
        // Its captures are read after the calls that add and cancel entries: they must still be there.
        self = local.schedule(
            [&, tag = std::string(40, 'x'), runs = 0](double) mutable {
                ++runs;
                // Enough additions to make a growing container move its elements while this
                // callback is still running. `runs` and `tag` are used after the loop and after
                // the cancellation, so they must outlive both.
                for (int i = 0; i < 200; ++i) {
                    local.scheduleOnce([&log] { log.push_back("added"); }, 0);
                }
                local.unschedule(self);
                log.push_back(tag.substr(0, 2) + std::to_string(runs));
            },
            c.interval);
        local.update(0.5);
        EXPECT_FALSE(local.isScheduled(self)) << c.name;
        ASSERT_EQ(log, (std::vector<std::string>{"xx1"})) << c.name;
        local.update(0.5);
        // One entry from the callback itself and 200 from the one-shots it added. The third frame
        // must leave the count there, as each one-shot is spent.
        EXPECT_EQ(log.size(), 201u) << c.name
                                    << ": the added one-shots run next frame, the cancelled one never";
        local.update(0.5);
        EXPECT_EQ(log.size(), 201u) << c.name;
    }

    // Unscheduling everything from inside a callback leaves the running one intact and stops the rest.
    std::string kept = "still here";
    scheduler.scheduleUpdate([&, copy = kept](double) {
        scheduler.unscheduleAll();
        calls.push_back(copy);
    });
    scheduler.scheduleUpdate([&](double) { calls.push_back("later"); });
    scheduler.update(0.1);
    scheduler.update(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"still here"}));
}

TEST_F(SchedulerTest, TimeScaleScalesFrameTime) {
    double seen = 0;
    scheduler.scheduleUpdate([&](double dt) { seen += dt; });
    int runs = 0;
    scheduler.schedule([&](double) { ++runs; }, 1.0);
    // Ten frames of 0.1 s count as 2 s at this scale, so the per-frame callback adds up 2.0 and
    // the 1 s timer runs twice.
    scheduler.setTimeScale(2.0);
    for (int i = 0; i < 10; ++i) {
        scheduler.update(0.1);
    }
    EXPECT_NEAR(seen, 2.0, 1e-9);
    EXPECT_EQ(runs, 2);
}

TEST_F(SchedulerTest, ThrowingCallbackDoesNotStopTheOthers) {
    // Added first, so in both frames the exception is thrown before the other callback has had its
    // turn.
    scheduler.scheduleUpdate([](double) { throw std::runtime_error("boom"); });
    scheduler.scheduleUpdate([&](double) { calls.push_back("after"); });
    scheduler.update(0.1);
    scheduler.update(0.1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST(DirectorLoop, RunUntilGivesUpAfterItsVirtualTimeout) {
    auto& director = engine::Director::get();
    director.reset();
    const auto before = director.frameCount();
    // A step of 0.1 s against a limit of 1.0 s gives ten frames before the call returns false.
    EXPECT_FALSE(director.runUntil([] { return false; }, 1.0, 0.1));
    EXPECT_EQ(director.frameCount() - before, 10);
    int frames = 0;
    director.scheduler().scheduleUpdate([&](double) { ++frames; });
    EXPECT_TRUE(director.runUntil([&] { return frames == 3; }, 10.0));
    // The callback refers to the local `frames`, which ends with this test, so no later frame may
    // run it.
    director.reset();
}

}  // namespace
