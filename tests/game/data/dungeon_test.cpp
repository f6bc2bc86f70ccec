/*
 * Checks dungeon rules against small tables that the fixture fills in before each test: checkpoint
 * gains and limits, chapter order, and when daily groups open. The rule functions are given plain
 * numbers, rows read through the loader, or the parsed group list, so the cells chosen in the
 * setup decide many of the expected values.
 */
#include "DataFixture.h"

#include "app/public/config/DungeonTables.h"

namespace gamedata::testing {
namespace {

class DungeonTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Id 14004 has no row, so a walk from 14001 upward ends at 14003 and does not reach 14005.
        table("dup_chapter", R"({
          "11001": {"defineid": 11001, "Type": 1, "Order": 1, "Tale": false},
          "11002": {"defineid": 11002, "Type": 1, "Order": 2},
          "14001": {"defineid": 14001, "Type": 4, "Order": 1},
          "14002": {"defineid": 14002, "Type": 4, "Order": 2, "Tale": true},
          "14003": {"defineid": 14003, "Type": 4, "Order": 3},
          "14005": {"defineid": 14005, "Type": 4, "Order": 5}
        })");
        table("dup_check_point", R"({
          "101": {"defineid": 101, "Stamina": 12, "CountLimit": 3, "Box": true,
                  "FirstDrop": [{"RewardType": 4, "defineid": 40002, "curstack": 1}, {"RewardType": 4, "defineid": 40001, "curstack": 10}]},
          "102": {"defineid": 102, "Stamina": 6, "Box": false}
        })");
        table("dup_daliy", R"({"301": 1, "Group": [
          {"Group": 2, "OpenWeekDay": {"1": 1, "3": 3, "5": 5, "7": 7},
           "CheckPointAttached": {"301": {"DefineID": 301, "LevelLimit": 30}, "302": {"DefineID": 302, "LevelLimit": 16}}},
          {"Group": 1, "OpenWeekDay": [1, 2, 3, 4, 5, 6, 7], "CheckPointAttached": {"311": {"DefineID": 311, "LevelLimit": 40}}},
          {"Group": 3, "OpenWeekDay": {"2": 2}, "CheckPointAttached": {}}
        ]})");
    }
};

TEST_F(DungeonTest, CheckpointGainsAndLimits) {
    const CheckpointGains gains = checkpointGains(12, 30);
    EXPECT_EQ(gains.exp, 30 * 10 * 2) << "12 stamina counts as 10";
    // The integer division drops the last digit before doubling: 54 * 30 + 325 is 1945, then 194,
    // 1940 and 3880.
    EXPECT_EQ(gains.silver, (54 * 30 + 325) / 10 * 10 * 2);
    const DupCheckPointRow* checkpoint = loader().row<DupCheckPointRow>(101);
    EXPECT_EQ(remainingAttempts(*checkpoint, 2), 1);
    EXPECT_EQ(remainingAttempts(*checkpoint, 3), 0);
    // Each refusal below changes one condition: a second argument of 0, a flag of true, or a row
    // whose Box is false.
    EXPECT_TRUE(gateBoxClaimable(*checkpoint, 1, false));
    EXPECT_FALSE(gateBoxClaimable(*checkpoint, 0, false));
    EXPECT_FALSE(gateBoxClaimable(*checkpoint, 3, true));
    EXPECT_FALSE(gateBoxClaimable(*loader().row<DupCheckPointRow>(102), 3, false));
    // The 10 is the curstack of the second entry, 40002 being listed first with 1; the two are not
    // summed to 11.
    EXPECT_EQ(firstDropCount(*checkpoint), 10);
    EXPECT_EQ(firstDropCount(*loader().row<DupCheckPointRow>(102)), 0);
}

TEST_F(DungeonTest, ChaptersInPlayOrder) {
    EXPECT_EQ(previousChapterId(14003), 14001) << "a special story chapter is skipped";
    EXPECT_EQ(previousChapterId(14002), 14001);
    EXPECT_EQ(previousChapterId(11002), 11001);
    const auto story = storyChapters();
    ASSERT_EQ(story.size(), 3u) << "the walk stops at the first missing id";
    EXPECT_EQ(story.back()->defineid, 14003);
}

TEST_F(DungeonTest, DailyGroupsOpenByWeekdayAndLevel) {
    const DailyGroups* groups = dailyGroups();
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->size(), 3u);
    const DailyGroup& odd = (*groups)[0];
    // The lowest LevelLimit opens the group, here the 16 of 302 and not the 30 of 301.
    EXPECT_EQ(dailyGroupOpenLevel(odd), 16);
    EXPECT_EQ(dailyGroupOpenLevel((*groups)[2]), kDailyGroupNoCheckpointLevel);
    EXPECT_FALSE(dailyGroupOpen(odd, 2, 50)) << "closed on a Tuesday";
    EXPECT_TRUE(dailyGroupOpen(odd, 3, 16));
    EXPECT_FALSE(dailyGroupOpen(odd, 3, 15));
    EXPECT_EQ(dailyGroupOpenDays(odd), (std::vector<std::int64_t>{1, 3, 5, 7}));
    EXPECT_EQ(dailyGroupOpenDays((*groups)[1]).size(), 7u) << "a list by weekday reads like the keyed form";

    // On weekday 3 at level 20, group 2 is open from 16, group 1 waits for level 40, and group 3
    // opens on day 2 only.
    const auto sorted = sortedDailyGroups(*groups, 3, 20);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->Group, 2) << "open groups first";
    EXPECT_EQ(sorted[1]->Group, 1) << "then the ones closed by level";
    EXPECT_EQ(sorted[2]->Group, 3);

    // One attempted checkpoint takes its whole group out of the count, so group 2 drops out
    // although 301 is untouched and group 1 remains.
    const auto attempted = [](std::int64_t checkpoint) { return checkpoint == 302; };
    EXPECT_EQ(dailyAttemptCount(*groups, 3, 50, attempted), 1);
    EXPECT_EQ(dailyAttemptCount(*groups, 3, 50, [](std::int64_t) { return false; }), 2);
}

}  // namespace
}  // namespace gamedata::testing
