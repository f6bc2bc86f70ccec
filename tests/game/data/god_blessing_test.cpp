/*
 * Checks which blessing levels of a god take effect for a lineup of six heroes. A level is the
 * position of its row in the god's list, counted from 1, and the row holds a condition, a cost and
 * a bonus. The tests share one lineup that meets the conditions of levels 1, 3 and 4 but not of 2
 * and 5, which separates the counting, shown and buyable levels.
 */
#include "DataFixture.h"

#include "app/public/config/GodBlessingTable.h"

namespace gamedata::testing {
namespace {

class GodBlessingTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The sixth row is not open, so the highest level is 5. Level 4 has a skill and no
        // attributes, and level 5 uses condition type 99, which does not hold.
        table("godspeed", R"({"1": [
          {"GodID": 1, "isOpen": 1, "ActType": [1, 10, 0], "GodAttr": {"atk": 100}, "GainCost": [[52, 0, 100]]},
          {"GodID": 1, "isOpen": 1, "ActType": [1, 50, 0], "GodAttr": {"atk": 200}, "GainCost": [[52, 0, 200], [4, 40352, 2]]},
          {"GodID": 1, "isOpen": 1, "ActType": [5, 40, 0], "GodAttr": {"atk": 300}},
          {"GodID": 1, "isOpen": 1, "ActType": [9, 3, 2], "GodAttr": {}, "GodSkill": 7001},
          {"GodID": 1, "isOpen": 1, "ActType": [99, 0, 0], "GodAttr": {"atk": 500}},
          {"GodID": 1, "isOpen": 0, "ActType": [1, 1, 0], "GodAttr": {"atk": 600}}
        ]})");
    }

    // Six level-20 heroes with all equipment strengthened to 40 and two soul grids at level 3.
    static Lineup fullLineup() {
        Lineup lineup;
        for (auto& slot : lineup) {
            LineupHero hero;
            hero.level = 20;
            for (auto& piece : hero.equipment) {
                piece = LineupEquip{40, 0, 0, 0};
            }
            hero.soulGridLevels = {3, 3};
            slot = hero;
        }
        return lineup;
    }
};

TEST_F(GodBlessingTest, ConditionsLookAtAllSixHeroes) {
    Lineup lineup = fullLineup();
    EXPECT_TRUE(godConditionHolds({5, 40, 0}, lineup));
    EXPECT_TRUE(godConditionHolds({9, 3, 2}, lineup));
    EXPECT_FALSE(godConditionHolds({9, 3, 3}, lineup)) << "too few soul grids";
    // The condition asks only for level 1, yet one empty slot on one hero is enough to fail it.
    // Level conditions ignore equipment and still hold.
    lineup[4]->equipment[3].reset();
    EXPECT_FALSE(godConditionHolds({5, 1, 0}, lineup)) << "a missing belt fails every equipment condition";
    EXPECT_TRUE(godConditionHolds({1, 10, 0}, lineup));
    lineup[5].reset();
    EXPECT_FALSE(godConditionHolds({1, 1, 0}, lineup)) << "five heroes meet no condition";
    EXPECT_FALSE(calcGodActLevel(1, 1, nullptr).has_value()) << "no lineup loaded";
}

TEST_F(GodBlessingTest, CountingAndShownLevels) {
    const Lineup lineup = fullLineup();
    EXPECT_EQ(godHighestLevel(1), 5);
    EXPECT_EQ(godCountingLevel(1, 5, lineup), 4) << "level 5 fails, level 4 holds";
    // The counting level searches down from the bought level for one that holds, while the shown
    // level climbs from 1 and stops at the first failure.
    EXPECT_EQ(godCountingLevel(1, 3, lineup), 3) << "levels 1 and 3 hold, 2 does not";
    EXPECT_EQ(godShownLevel(1, 3, lineup), 1);
    EXPECT_EQ(calcGodActLevel(1, 4, &lineup)->skill, 7001) << "a level without attributes grants its skill";
    EXPECT_FALSE(calcGodActLevel(1, 7, &lineup).has_value());
    // Only the counting level pays out, so level 3 gives 300 and level 1 adds nothing. God 9 has
    // no rows and is skipped.
    EXPECT_EQ(godTotalBonus({{1, 3}, {9, 1}}, lineup), (AttrMap{{"atk", 300}}));
}

TEST_F(GodBlessingTest, BuyingTheNextLevel) {
    const Lineup lineup = fullLineup();
    const auto everything = [](const std::vector<std::int64_t>&) { return true; };
    // Refuses cost entries that start with 4. Level 4 has no GainCost, so it can be bought even
    // so.
    const auto noItems = [](const std::vector<std::int64_t>& entry) { return entry.at(0) != 4; };
    EXPECT_TRUE(godCanBuyNext(1, 0, lineup, everything));
    EXPECT_FALSE(godCanBuyNext(1, 1, lineup, everything)) << "level 2's condition fails";
    EXPECT_TRUE(godCanBuyNext(1, 3, lineup, noItems));
    EXPECT_FALSE(godCanBuyNext(1, 5, lineup, everything)) << "nothing beyond the highest level";
}

}  // namespace
}  // namespace gamedata::testing
