/*
 * Checks waits for server messages by id. waitMsg registers a function for an id, onMessage only
 * notes an arrival, and heartbeat drains the noted arrivals and runs the waits. The order of these
 * calls decides what runs, so the tests vary it: waits added late, cleared before the drain,
 * failing, or added from inside a running wait.
 */
#include "game/core/CoreFixture.h"

namespace {

class ReplyWaitsTest : public CoreFixture {};

TEST_F(ReplyWaitsTest, WaitsRunOnTheDrainAfterTheArrival) {
    struct Case {
        const char* name;
        bool persistent;
        int arrivals;
        int expectedRuns;
        std::size_t waitsLeft;
    };
    const Case cases[] = {
        {"a persistent wait runs once per arrival and stays", true, 2, 2, 1},
        {"a one-shot wait runs once and goes", false, 2, 1, 0},
        {"no arrival, no run", true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // The rows share one id, so waits left by the row before, such as the persistent one,
        // would otherwise run again and spoil the counts.
        AsynMsgCall::clear();
        int runs = 0;
        ASSERT_TRUE(AsynMsgCall::waitMsg(
            600, [&] { ++runs; }, c.persistent));
        for (int i = 0; i < c.arrivals; ++i) {
            AsynMsgCall::onMessage(600);
        }
        EXPECT_EQ(runs, 0) << c.name << ": nothing runs before the drain";
        AsynMsgCall::heartbeat();
        EXPECT_EQ(runs, c.expectedRuns) << c.name;
        EXPECT_EQ(AsynMsgCall::waitCount(600), c.waitsLeft) << c.name;
    }
}

TEST_F(ReplyWaitsTest, RegistrationRules) {
    EXPECT_FALSE(AsynMsgCall::waitMsg(600, MsgWaitFunc()));
    EXPECT_FALSE(AsynMsgCall::waitMsg(0, [] {}));
    EXPECT_EQ(AsynMsgCall::waitCount(600), 0u);

    int runs = 0;
    // One function object is passed to both calls below, so the second is recognised as the same
    // wait. It changes the flag from persistent to one-shot, and two arrivals then give one run
    // instead of two.
    const MsgWaitFunc wait([&] { ++runs; });
    AsynMsgCall::waitMsg(600, wait, true);
    AsynMsgCall::waitMsg(600, wait, false);
    EXPECT_EQ(AsynMsgCall::waitCount(600), 1u) << "a function is held once per id";
    AsynMsgCall::onMessage(600);
    AsynMsgCall::onMessage(600);
    AsynMsgCall::heartbeat();
    EXPECT_EQ(runs, 1) << "its flag was replaced by one-shot";
}

TEST_F(ReplyWaitsTest, LateWaitsClearsAndUnwaitedMessages) {
    int runs = 0;
    // Both arrivals are noted before a wait exists. 700 gets one before the drain, 701 never does,
    // and the drain forgets both.
    AsynMsgCall::onMessage(700);
    AsynMsgCall::onMessage(701);
    AsynMsgCall::waitMsg(
        700, [&] { ++runs; }, false);
    AsynMsgCall::heartbeat();
    EXPECT_EQ(runs, 1) << "a wait added after the arrival still runs at the next drain";
    EXPECT_EQ(AsynMsgCall::pendingArrivals(), 0u) << "unwaited ids are drained and forgotten";

    AsynMsgCall::waitMsg(700, [&] { ++runs; });
    AsynMsgCall::onMessage(700);
    AsynMsgCall::clear();
    AsynMsgCall::heartbeat();
    EXPECT_EQ(runs, 1) << "clear between the report and the drain runs nothing";
}

TEST_F(ReplyWaitsTest, AFailingWaitKeepsTheOneShotWaitsOfItsId) {
    bool fail = true;
    int runs = 0;
    AsynMsgCall::waitMsg(
        800,
        [&] {
            // Counted before the throw, so the failed run is part of the total of 2 at the end.
            ++runs;
            if (fail) {
                throw engine::ScriptError("wait failed");
            }
        },
        false);
    AsynMsgCall::onMessage(800);
    EXPECT_THROW(AsynMsgCall::heartbeat(), engine::ScriptError);
    // The exception leaves heartbeat before the one-shot wait is removed, so the next arrival can
    // run it again; once it succeeds, it goes.
    EXPECT_EQ(AsynMsgCall::waitCount(800), 1u);
    fail = false;
    AsynMsgCall::onMessage(800);
    AsynMsgCall::heartbeat();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(AsynMsgCall::waitCount(800), 0u);
}

TEST_F(ReplyWaitsTest, AWaitAddedWhileItsIdRunsWaitsForTheNextArrival) {
    int inner = 0;
    AsynMsgCall::waitMsg(
        900,
        [&] {
            // Added while the drain is running the waits of 900. The outer one-shot wait is
            // removed after its run, and the removal must not take this new one with it.
            AsynMsgCall::waitMsg(
                900, [&] { ++inner; }, false);
        },
        false);
    AsynMsgCall::onMessage(900);
    AsynMsgCall::heartbeat();
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(AsynMsgCall::waitCount(900), 1u) << "the new one-shot wait is not dropped unrun";
    AsynMsgCall::onMessage(900);
    AsynMsgCall::heartbeat();
    EXPECT_EQ(inner, 1);
}

}  // namespace
