// The ports' shared default: an unset port says which one it is and answers the neutral value of its result,
// and the neutral list follows what is filled.

#include "app/global/PortSetMaker.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace port_set_test {

// Ports grouped by what they serve, as the larger sets keep them.
struct CountingGroup {
    // A base class is built before the members of the struct deriving from it, so these two ports
    // join the set ahead of FixtureSet's own and lead the list that neutral() returns.
    HG_PORT(count, std::int64_t());
    HG_PORT(list, const std::vector<int>&());
};

// PortSet stands first among the bases so that it is already constructed when the group's ports,
// and then the ports below, are initialised.
struct FixtureSet : hookbag::PortSet, CountingGroup {
    HG_PORT(act, void(int));
    HG_PORT(flag, bool(const std::string&));
    HG_PORT(discount, double());
    HG_PORT(quietFlag, bool());
    HG_PORT(quietCount, std::int64_t());
    HG_PORT(seen, int());

  private:
    // The discount answers 1; the quiet ports answer without a line; `seen` counts from zero after each
    // reset.
    void defaults() override {
        discount = [] { return 1.0; };
        // Two ways to silence a port, the member call here and the free function on the next line.
        // The cases below expect the same from both: the neutral value and an empty log.
        quietFlag.quiet();
        hookbag::quiet(quietCount);
        // The counter is made anew whenever defaults() runs and belongs to the lambda holding it.
        // A static counter would go on from its old value after a reset.
        auto calls = std::make_shared<int>(0);
        seen = [calls] { return ++*calls; };
    }
};

HG_PORT_SET(FixtureSet, fixtureSet, "fixture port", "filled");

// Base ports first, then members in declaration order. The tests compare neutral() with the whole
// list, so a port added to FixtureSet needs its name here, in the same place.
const std::vector<std::string> kAllPorts = {"count",    "list",      "act",        "flag",
                                            "discount", "quietFlag", "quietCount", "seen"};

TEST(PortSet, EveryDeclaredPortJoinsItsSetAndNamesItselfUntilFilled) {
    FixtureSet& set = fixtureSet();
    // The accessor returns one shared set, so each test resets it first to drop what another test
    // filled.
    set.reset();
    ASSERT_EQ(set.neutral(), kAllPorts);

    struct Case {
        const char* port;
        std::function<bool()> callNeutral;
        std::function<void()> fill;
        bool logs;
    };
    // The rows follow kAllPorts but leave out "seen", so that name alone remains unfilled when the
    // loop ends.
    const Case cases[] = {
        {"count", [&] { return set.count() == 0; }, [&] { set.count = [] { return std::int64_t{4}; }; },
         true},
        {"list", [&] { return set.list().empty(); },
         [&] {
             // The port returns a reference, so the lambda must spell out its return type, as a
             // deduced one would be a copy. The static keeps the referenced vector alive after the
             // call.
             set.list = []() -> const std::vector<int>& {
                 static const std::vector<int> kHeld = {1};
                 return kHeld;
             };
         },
         true},
        {"act", [&] { return set.act(3), true; }, [&] { set.act = [](int) {}; }, true},
        {"flag", [&] { return !set.flag("x"); }, [&] { set.flag = [](const std::string&) { return true; }; },
         true},
        {"discount", [&] { return set.discount() == 1.0; }, [&] { set.discount = [] { return 0.5; }; },
         false},
        {"quietFlag", [&] { return !set.quietFlag(); }, [&] { set.quietFlag = [] { return true; }; }, false},
        {"quietCount", [&] { return set.quietCount() == 0; },
         [&] { set.quietCount = [] { return std::int64_t{2}; }; }, false},
    };
    std::vector<std::string> left = kAllPorts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        engine::LogCapture log;
        EXPECT_TRUE(c.callNeutral());
        const std::string line = std::string("fixture port ") + c.port + " is not filled";
        // Compared with the flag rather than just expected, so the silent rows also prove that
        // this line is absent.
        EXPECT_EQ(log.containsError(line), c.logs);
        if (!c.logs) {
            EXPECT_TRUE(log.lines().empty());
        }
        c.fill();
        std::erase(left, c.port);
        EXPECT_EQ(set.neutral(), left);
        // The unfilled call above may have logged. With the log cleared, a line found below can
        // come only from the filled port, whose value is ignored here because it is no longer the
        // neutral one.
        log.clear();
        c.callNeutral();
        EXPECT_TRUE(log.lines().empty());
    }
    set.reset();
    EXPECT_EQ(set.neutral(), kAllPorts);
}

TEST(PortSet, AResetStartsTheSetsOwnDefaultsAfresh) {
    FixtureSet& set = fixtureSet();
    set.reset();
    EXPECT_EQ(set.seen(), 1);
    EXPECT_EQ(set.seen(), 2);
    set.reset();
    EXPECT_EQ(set.seen(), 1);
}

TEST(PortSet, APortAssignedFromAnotherTakesItsOperationNotItsPlace) {
    FixtureSet& set = fixtureSet();
    set.reset();
    // This port stands outside the set. Assigned from the unfilled quietFlag it answers false
    // without a line, so the silence travels with the operation.
    hookbag::Port<bool()> other{"other"};
    other = set.quietFlag;
    engine::LogCapture log;
    EXPECT_FALSE(other());
    EXPECT_TRUE(log.lines().empty());
    set.quietFlag = [] { return true; };
    other = set.quietFlag;
    EXPECT_TRUE(other());
    const std::vector<std::string> neutral = set.neutral();
    // Only quietFlag was filled, which makes the list one shorter; assigning to "other" has not
    // entered it into the set.
    EXPECT_EQ(neutral.size(), kAllPorts.size() - 1);
    EXPECT_EQ(std::count(neutral.begin(), neutral.end(), "other"), 0);
    set.reset();
}

struct KeptSet : hookbag::PortSet {
    HG_KEPT_PORT(level, std::uint32_t);
    HG_KEPT_PORT(rank, std::uint32_t);
};

HG_PORT_SET(KeptSet, keptSet, "kept port");

TEST(PortSet, AKeptPortHandsTheLatestEarlyValueToItsFillOnceAndForgetsItOnReset) {
    KeptSet& set = keptSet();
    set.reset();
    struct Case {
        const char* name;
        std::vector<std::uint32_t> before;  // sent while nobody filled the port
        std::vector<std::uint32_t> after;   // sent once it is filled
        std::vector<std::uint32_t> seen;    // what the fill receives, in order
    };
    const Case cases[] = {
        {"nothing early", {}, {4}, {4}},
        {"the latest early one, once", {1, 2, 3}, {}, {3}},
        {"early then later", {7}, {8, 9}, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's fill refers to that row's `seen` vector, which is gone by now. The
        // reset drops it before a value is sent again.
        set.reset();
        ASSERT_EQ(set.neutral(), (std::vector<std::string>{"level", "rank"}));
        engine::LogCapture log;
        for (std::uint32_t value : c.before) {
            set.level(value);
        }
        EXPECT_TRUE(log.lines().empty());
        EXPECT_FALSE(set.rank.kept().has_value());
        std::vector<std::uint32_t> seen;
        set.level = [&seen](std::uint32_t value) { seen.push_back(value); };
        // The kept value is given up at the moment of filling. In the last row 7 arrives through
        // the assignment, then 8 and 9 through direct calls.
        EXPECT_FALSE(set.level.kept().has_value());
        EXPECT_EQ(set.neutral(), std::vector<std::string>{"rank"});
        for (std::uint32_t value : c.after) {
            set.level(value);
        }
        EXPECT_EQ(seen, c.seen);
    }
    // A reset drops the fill and what was kept: another account's value never reaches the next fill.
    set.reset();
    set.level(5);
    set.rank(6);
    set.reset();
    EXPECT_FALSE(set.rank.kept().has_value());
    std::vector<std::uint32_t> seen;
    set.rank = [&seen](std::uint32_t value) { seen.push_back(value); };
    EXPECT_TRUE(seen.empty());
    // The reset left `level` unfilled again, so the 1 is kept instead of reaching the fill of an
    // earlier row.
    set.level(1);
    EXPECT_EQ(set.level.kept(), std::optional<std::uint32_t>{1});
    // The fill of `rank` refers to a local vector while the set outlives the test, so it has to go
    // before the test returns.
    set.reset();
}

}  // namespace port_set_test
