/*
 * Drives TimerMgr through simulated seconds and checks what its timers report. The fixture builds
 * records whose callbacks write into two shared recordings: the latest label text by name, and the
 * names of ended timers in order. A test arms records with SetTimer, moves time on with
 * tickSeconds, then compares the recordings and the armed count. The later tests have callbacks
 * kill, set or fail timers in the middle of a tick, where the order of arming decides the result.
 */
#include "game/core/CoreFixture.h"

#include <map>
#include <vector>

namespace {

// The callbacks keep a pointer to the fixture, so a record made here must not be ticked after its
// test object is gone. A name missing from labels means that the timer's ctrl was never called,
// which is why tests ask with contains: reading by operator[] would add an empty entry.
class TimerTest : public CoreFixture {
  protected:
    // A timer whose label text and end are recorded under its name.
    std::shared_ptr<TimerData> timer(const std::string& name, double seconds) {
        auto data = TimerData::create();
        data->elapse = seconds;
        data->ctrl = [this, name](const std::string& text) { labels[name] = text; };
        data->TimerMgrFunc = [this, name](int) { ended.push_back(name); };
        return data;
    }
    void tickSeconds(double seconds) { engine::Director::get().runFor(seconds, 0.25); }

    std::map<std::string, std::string> labels;
    std::vector<std::string> ended;
};

TEST_F(TimerTest, CountdownShowsTheRemainingTimeAndEndsOnTime) {
    const int handle = TimerMgr::SetTimer(timer("a", 35));
    // The exact number holds only while no earlier timer has taken a handle, so this test needs
    // the count to start afresh.
    ASSERT_EQ(handle, 2) << "the first handle is 2";
    tickSeconds(1);
    EXPECT_EQ(labels["a"], "00:00:34");
    // One second short of the end: 35 - 1 - 33 leaves 1, so nothing may have ended yet.
    tickSeconds(33);
    EXPECT_EQ(labels["a"], "00:00:01");
    EXPECT_TRUE(ended.empty());
    tickSeconds(1);
    EXPECT_EQ(labels["a"], "00:00:00");
    EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
    EXPECT_EQ(TimerMgr::GetTimerByHand(handle), nullptr);
    EXPECT_TRUE(TimerMgr::isTicking()) << "the tick runs on until Stop";
}

// The tick steps every timer: several ending in one second all end on that tick, and the others' labels
// still move (ending one timer per tick would leave the rest a second behind).
TEST_F(TimerTest, EveryTimerIsSteppedOnEveryTick) {
    TimerMgr::SetTimer(timer("first", 2));
    TimerMgr::SetTimer(timer("second", 2));
    TimerMgr::SetTimer(timer("third", 10));
    tickSeconds(2);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(labels["third"], "00:00:08");
    EXPECT_EQ(TimerMgr::armedCount(), 1u);
}

TEST_F(TimerTest, RefusalsKillsAndRestarts) {
    auto zero = timer("zero", 0);
    // A duration of zero is refused, and the refusal is told by handle 0.
    EXPECT_EQ(TimerMgr::SetTimer(zero), 0);
    EXPECT_FALSE(TimerMgr::isTicking()) << "a refused timer starts no tick";

    const int a = TimerMgr::SetTimer(timer("a", 1));
    tickSeconds(1);
    ASSERT_EQ(ended.size(), 1u);
    // The first handle has already ended and the second was not given out here; killing either
    // must pass without effect.
    TimerMgr::KillTimerMgr(a);
    TimerMgr::KillTimerMgr(12345);
    EXPECT_EQ(TimerMgr::GetElapseTimeByHand(a), 0);

    // Stop ends the tick but not the handle count, and the next SetTimer starts the tick again.
    TimerMgr::Stop();
    EXPECT_FALSE(TimerMgr::isTicking());
    const int b = TimerMgr::SetTimer(timer("b", 3));
    EXPECT_GT(b, a) << "no handle is given twice";
    EXPECT_TRUE(TimerMgr::isTicking());
    tickSeconds(2);
    // The value is time passed, not time left: 2 of the 3 seconds, where the remainder would be 1.
    EXPECT_EQ(TimerMgr::GetElapseTimeByHand(b), 2);
}

TEST_F(TimerTest, FrameAndEndFunctionsMayKillAndSetTimers) {
    auto self = timer("self", 5);
    self->TimerMgrFrameFunc = [](int handle, double) { TimerMgr::KillTimerMgr(handle); };
    TimerMgr::SetTimer(self);

    auto recovering = timer("recover", 1);
    int rearmed = 0;
    // The record re-arms itself, as the counters' recovery does; a weak reference avoids a cycle.
    std::weak_ptr<TimerData> weak = recovering;
    // Runs at seconds 1, 2 and 3. The first two runs arm the record again and the third does not,
    // so five seconds leave nothing armed. The lock succeeds because the local pointer outlives
    // the ticking.
    recovering->TimerMgrFunc = [&, weak](int) {
        ended.push_back("recover");
        if (++rearmed < 3) {
            TimerMgr::SetTimer(weak.lock());
        }
    };
    TimerMgr::SetTimer(recovering);
    tickSeconds(5);
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "self"), 0)
        << "a timer killed by its frame function never ends";
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "recover"), 3) << "an end function re-arms its record";
    EXPECT_EQ(TimerMgr::armedCount(), 0u);
}

TEST_F(TimerTest, ATimerKilledDuringTheTickIsNotVisitedAndOneSetWaits) {
    auto killer = timer("killer", 10);
    auto victim = timer("victim", 10);
    auto setter = timer("setter", 10);
    // The handle is read when the function runs, not when it is made, because the victim is armed
    // only later.
    killer->TimerMgrFrameFunc = [&](int, double) { TimerMgr::KillTimerMgr(victim->TimerMgrHandle); };
    bool set = false;
    setter->TimerMgrFrameFunc = [&](int, double) {
        if (!set) {
            set = true;
            TimerMgr::SetTimer(timer("late", 10));
        }
    };
    // The order of arming is the order of visiting that the checks rely on: the killer must come
    // before its victim, and "after" must follow both the kill and the late arming.
    TimerMgr::SetTimer(killer);
    TimerMgr::SetTimer(victim);
    TimerMgr::SetTimer(setter);
    TimerMgr::SetTimer(timer("after", 10));
    tickSeconds(1);
    EXPECT_FALSE(labels.contains("victim")) << "killed before its turn in the same tick";
    EXPECT_EQ(labels["after"], "00:00:09") << "the walk goes on past the changes";
    EXPECT_FALSE(labels.contains("late")) << "set during the tick, it waits for the next";
    tickSeconds(1);
    EXPECT_EQ(labels["late"], "00:00:09");
    EXPECT_EQ(labels["after"], "00:00:08");
    // Killer, setter, after and late remain; only the victim is gone.
    EXPECT_EQ(TimerMgr::armedCount(), 4u);
}

TEST_F(TimerTest, AFailingFunctionLeavesItsTimerArmed) {
    engine::LogCapture log;
    auto failing = timer("failing", 1);
    int calls = 0;
    // Throws on the first call only, so the second visit can end the timer normally.
    failing->TimerMgrFunc = [&](int) {
        if (++calls == 1) {
            throw engine::ScriptError("end failed");
        }
    };
    TimerMgr::SetTimer(failing);
    tickSeconds(1);
    EXPECT_TRUE(log.containsError("end failed")) << "the failure reaches the crash handler";
    EXPECT_EQ(TimerMgr::armedCount(), 1u);
    tickSeconds(1);
    EXPECT_EQ(calls, 2) << "the next tick visits it again";
    EXPECT_EQ(TimerMgr::armedCount(), 0u);
}

TEST_F(TimerTest, TheWallClockDecides) {
    TimerMgr::SetTimer(timer("long", 7200));
    // The clock jumps without a tick, so a timer that merely counted its ticks would miss the
    // hour: 7200 - 3600 - 1 = 3599 seconds, shown as 00:59:59.
    engine::Clock::advance(3600);
    tickSeconds(1);
    EXPECT_EQ(labels["long"], "00:59:59") << "the clock set forward by an hour takes an hour off";
    EXPECT_EQ(TimerMgr::formatTime(-5), "00:00:00");
    EXPECT_EQ(TimerMgr::formatTime(3 * 3600 + 25 * 60 + 9), "03:25:09");
}

TEST_F(TimerTest, RemainingTimeTextPadsEachFieldAndLetsHoursGrow) {
    // Fractions are cut, not rounded (59.5 shows 59), and negative times show zero. For 1000000,
    // 277 hours take 997200 seconds and the remaining 2800 are 46 minutes 40 seconds.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"},        {0.999, "00:00:00"},  {59.5, "00:00:59"},
        {60, "00:01:00"},       {359999, "99:59:59"}, {360000, "100:00:00"},
        {1000000, "277:46:40"}, {-0.5, "00:00:00"},   {36000000, "10000:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimerMgr::formatTime(seconds), text) << seconds;
    }
}

}  // namespace
