/*
 * Checks soul tools and several event features against small tables written by two fixtures. The
 * soul tool tests follow one growth table from attributes through levels to the experience a tool
 * gives back. The event tests cover bonus sums, grade texts and cooking counts, with ownership and
 * stock passed in as functions, so no player state is needed.
 */
#include "DataFixture.h"

#include "app/public/config/EventTables.h"
#include "app/public/config/SoulToolTables.h"

namespace gamedata::testing {
namespace {

class SoulToolTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table(
            "hunqimentbase",
            R"({"90001": {"defineid": 90001, "unit": 1, "basevalue": {"atk": 50}, "levelup": {"atk": 10, "crichance": 0.001}},
                                   "90002": {"defineid": 90002, "unit": 1}, "90003": {"defineid": 90003, "unit": 1},
                                   "90101": {"defineid": 90101, "unit": 6}})");
        // Rows run by level, and the inner key 4 is the first argument of the experience calls
        // below. The level 0 row gives exp as an array and the others as an object, so both shapes
        // must read alike.
        table("hunqi_lvup", R"({"0": {"level": 0, "exp": [null, null, null, 80, 100], "expsum": {"4": 0}},
                                "1": {"level": 1, "exp": {"4": 100}, "expsum": {"4": 100}},
                                "2": {"level": 2, "exp": {"4": 200}, "expsum": {"4": 300}},
                                "3": {"level": 3, "exp": {"4": 300}, "expsum": {"4": 600}}})");
    }
};

TEST_F(SoulToolTest, AttributesAndExperience) {
    const HunqiBaseRow* tool = loader().row<HunqiBaseRow>(90001);
    EXPECT_EQ(soulToolAttributes(*tool, 0), (AttrMap{{"atk", 50}}));
    // Level 3 adds three steps to the base: atk is 50 + 3 * 10 = 80 and crichance 0 + 3 * 0.001.
    EXPECT_EQ(soulToolAttributes(*tool, 3), (AttrMap{{"atk", 80}, {"crichance", 0.003}}))
        << "a key only in levelup counts from 0";
    EXPECT_EQ(soulToolMaxLevel(), 3);
    // The need is read from the next level's row: level 1 looks at level 2 and finds 200.
    EXPECT_DOUBLE_EQ(soulToolExpToNext(4, 1), 200);
    EXPECT_DOUBLE_EQ(soulToolExpToNext(4, 3), 300) << "at the top the bar shows the top level's need";
    EXPECT_EQ(soulToolLevelAfter(4, 0, 0, 300), 2) << "exactly a level's total reaches it";
    // Level 1 stands for a total of 100, so 100 + 50 + 100 = 250 stays below the 300 of level 2.
    // In the next call the surplus is cut off at level 3.
    EXPECT_EQ(soulToolLevelAfter(4, 1, 50, 100), 1);
    EXPECT_EQ(soulToolLevelAfter(4, 0, 0, 99999), 3);
    EXPECT_DOUBLE_EQ(CalSoulToolGiveExp(4, 0, 0), 80) << "a new tool gives the level-0 experience";
    // The total is 300 for level 2 plus 50 progress; four fifths of 350 is 280, and the 80 of a
    // new tool comes on top.
    EXPECT_DOUBLE_EQ(CalSoulToolGiveExp(4, 2, 50), 280 + 80);
    EXPECT_DOUBLE_EQ(soulToolFeedCost(360), 360000);
}

TEST_F(SoulToolTest, GroupSets) {
    // The result is the unit shared by all three tools. A 0 is an empty place and breaks the set
    // just as a tool of another unit does.
    EXPECT_EQ(soulToolGroupSet({90001, 90002, 90003}), 1);
    EXPECT_EQ(soulToolGroupSet({90001, 90002, 90101}), 0) << "two of one set and one of another";
    EXPECT_EQ(soulToolGroupSet({90001, 90002, 0}), 0);
}

class EventTablesTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The keys of property are star steps. One entry writes them as an object and the other as
        // an array, whose index is the step.
        table(
            "douzhentu",
            R"({"4001": {"defineid": 4001, "chapter": 4, "shenhe": [44001], "property": {"0": {"atk": 100}, "5": {"atk": 600, "atkpercent": 0.05}}},
                               "4002": {"defineid": 4002, "chapter": 4, "shenhe": [44001, 44002], "property": [{"dodge": 0.01}]}})");
        table("RTGGradinfo",
              R"([{"defineid": 1, "gradid": 0, "name": "青铜", "minpoints": 0, "maxpoints": 200},
                                 {"defineid": 2, "gradid": 1, "name": "白银", "minpoints": 201, "maxpoints": 400},
                                 {"defineid": 3, "gradid": 2, "name": "王者", "minpoints": 3801, "maxpoints": 3801}])");
        table(
            "nightfairbuff",
            R"([{"defineid": 1, "Attr": {"atk": 100}}, {"defineid": 2, "Attr": {"atk": 50, "hit": 0.01}}])");
        // These rows have no id column; they are reached by position, counted from 1.
        table(
            "nightfairmix",
            R"([{"commodity1": {"enctype": 4, "id": 1, "num": 1}, "commodity2": {"enctype": 4, "id": 1, "num": 1}},
                                  {"commodity1": {"enctype": 4, "id": 1, "num": 2}, "commodity2": {"enctype": 4, "id": 2, "num": 1}}])");
    }
};

TEST_F(EventTablesTest, BattleChart) {
    EXPECT_EQ(battleChartBonus({{4001, 0}}), (AttrMap{{"atk", 100}}))
        << "an activated entry counts from 0 stars";
    // A step replaces the one before it, so 5 stars give 600 and not 700. Entry 4002 has no step
    // at 1 or 3 and falls back to step 0; listed twice, it still counts its dodge once. The
    // unknown 9999 adds nothing.
    EXPECT_EQ(battleChartBonus({{4001, 5}, {4002, 1}, {4002, 3}, {9999, 1}}),
              (AttrMap{{"atk", 600}, {"atkpercent", 0.05}, {"dodge", 0.01}}));
    const DouzhentuRow* entry = loader().row<DouzhentuRow>(4002);
    const auto owned = [](std::int64_t card) -> std::int64_t { return card == 44001 ? 1 : 0; };
    const auto all = [](std::int64_t) -> std::int64_t { return 1; };
    // An entry not yet activated is passed as nullopt. Entry 4002 needs both of its cards, and
    // this function owns just 44001, so it cannot be raised.
    EXPECT_FALSE(battleChartEntryRaisable(*entry, std::nullopt, true, owned));
    EXPECT_TRUE(battleChartEntryRaisable(*entry, std::nullopt, true, all));
    EXPECT_FALSE(battleChartEntryRaisable(*entry, 5, true, all)) << "five stars never light the red point";
    EXPECT_FALSE(battleChartEntryRaisable(*entry, 2, false, all));
    // The keys come from both entries of chapter 4. The atkpercent that entry 4001 gains at 5
    // stars gets no key of its own.
    EXPECT_EQ(battleChartFilterKeys(4), (std::set<std::string>{"atk", "dodge"}));
}

TEST_F(EventTablesTest, Grades) {
    // The lookup goes by gradid, not defineid: 2 finds the third row.
    const RTGGradRow* top = gradeById(2);
    ASSERT_NE(top, nullptr);
    // Equal lower and upper points mark the open top grade. Its range is written as one less than
    // 3801, and its progress text shows no limit.
    EXPECT_EQ(gradePointRange(*top), "3800以上");
    EXPECT_EQ(gradePointRange(*gradeById(1)), "201-400");
    EXPECT_EQ(gradeProgressText(*top, 4500), "4500/∞");
    EXPECT_EQ(gradeProgressText(*gradeById(0), 150), "150/200");
    EXPECT_EQ(gradeById(7), nullptr);
}

TEST_F(EventTablesTest, FoodBuffsAndCooking) {
    // Equal attributes add up over the buffs, 100 + 50 for atk, and the unknown id 9 is ignored.
    EXPECT_EQ(foodBuffBonus({1, 2, 9}), (AttrMap{{"atk", 150}, {"hit", 0.01}}));
    EXPECT_EQ(foodBuffBackdrop(5), "handbook/shouzudi.png");
    const auto stock = [](std::int64_t id) -> std::int64_t { return id == 1 ? 5 : 150; };
    const CookingCounts same = cookingCounts(*loader().row<NightFairMixRow>(1), stock);
    // Both ingredients are the same item, so the stock of 5 is shared: it is shown as 3 and 2, and
    // a dish using two of them can be made twice.
    EXPECT_EQ(same.shownFirst, 3);
    EXPECT_EQ(same.shownSecond, 2);
    EXPECT_EQ(same.dishes, 2);
    EXPECT_EQ(same.composeMax, 2);
    const auto plenty = [](std::int64_t) -> std::int64_t { return 400; };
    // The stock of 400 would allow 200 dishes at two of the first item each, so the cap decides.
    EXPECT_EQ(cookingCounts(*loader().row<NightFairMixRow>(2), plenty).composeMax, 99)
        << "at most 99 at once";
    // The scarcer ingredient sets the count: 5 / 2 gives 2, though 150 of the other are in stock.
    EXPECT_EQ(cookingCounts(*loader().row<NightFairMixRow>(2), stock).dishes, 2);
}

}  // namespace
}  // namespace gamedata::testing
