// The strengthen and refine rules on the sample tables: prices by colour and next level, the two caps, the
// summary line's word order, the refine needs, the one-key maximum and stones (smallest first), and the
// hold's repeat timing.

#include "support/TestClient.h"

#include "app/ui/bag/EquipDevData.h"
#include "app/ui/bag/EquipDevPage.h"
#include "app/ui/bag/EquipDevRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace equipdev;

// Each test gets a TestClient of its own, built before the body runs. The rule functions take no
// table argument, so tests that need prices or refine rows use this fixture, while the plain TEST
// cases further down work on values alone.
class EquipDevRulesTest : public ::testing::Test {
  protected:
    TestClient client;
};

// The row read is the level being reached: level 0 reads row 1 and level 14 reads row 15. The
// colour picks the column in that row.
TEST_F(EquipDevRulesTest, TheNextStepsPriceIsTheRowAboveTheLevelInTheColoursColumn) {
    struct Case {
        std::int64_t colour;
        std::int64_t level;
        std::optional<double> price;
    };
    // A missing column and a missing row are told apart: white yields an actual price of 0, while
    // a level at the cap yields no value at all.
    const Case cases[] = {
        {2, 0, 24},
        {3, 1, 148},
        {4, 2, 750},
        {5, 3, 1878},
        {6, 4, 3372},
        {7, 9, 10216},
        {7, 14, 19540},
        {2, 14, 1830},
        // No column for white, no row past the cap.
        {1, 0, 0},
        {6, EquipGrowLevelLimit::qianghua, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strengthenPrice(c.colour, c.level), c.price)
            << "colour " << c.colour << " level " << c.level;
    }
}

// Both limits are strict and the tighter one decides. Level 19 at player level 10 passes because
// 19 < 20, and 20 does not. At player level 40 the double is 80, yet 60 is refused, so there the
// cap decides.
TEST_F(EquipDevRulesTest, StrengtheningStaysBelowTheCapAndTwiceThePlayersLevel) {
    struct Case {
        std::int64_t level;
        std::int64_t playerLevel;
        bool allowed;
    };
    const Case cases[] = {{0, 1, true},    {1, 1, true},   {2, 1, false},   {19, 10, true},
                          {20, 10, false}, {59, 40, true}, {60, 40, false}, {60, 30, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(canStrengthen(c.level, c.playerLevel), c.allowed)
            << c.level << " at player level " << c.playerLevel;
    }
}

// A single strengthen has a short form that shows just the gain, even with a critical one or a
// gain of 0. Several strengthens list count, criticals and gain; the critical part drops out at 0.
// The closing part appears once the new level reaches twice the player's level, as 40 does for
// player level 20.
TEST_F(EquipDevRulesTest, TheSummaryLineKeepsItsWordOrder) {
    struct Case {
        std::int64_t uptimes, bjtimes, gain, newLevel, playerLevel;
        std::string line;
    };
    const Case cases[] = {
        // Five asked at C − 2, two done without a critical one.
        {2, 0, 2, 40, 20, "强化2次, 等级提升2, 到达强化上限"},
        // One critical single strengthen.
        {1, 1, 2, 7, 20, "强化等级+2"},
        {5, 2, 7, 12, 20, "强化5次, 暴击2次, 等级提升7"},
        {1, 0, 0, 3, 20, "强化等级+0"},
        {3, 1, 4, 40, 20, "强化3次, 暴击1次, 等级提升4, 到达强化上限"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strengthenSummary(c.uptimes, c.bjtimes, c.gain, c.newLevel, c.playerLevel), c.line);
    }
}

// refineNeed takes the current level and answers with the next level's own exp, whereas
// refineTotalExp adds up the rows. At the cap there is no next row, so the need falls back to the
// cap's row.
TEST_F(EquipDevRulesTest, RefineNeedsFollowTheColourAndStopAtTheCap) {
    EXPECT_EQ(refineNeed(5, 0), 140) << "28 of stone 1, or 3 of stone 4";
    EXPECT_EQ(refineNeed(2, 0), 40);
    EXPECT_EQ(refineNeed(3, 6), 1120);
    EXPECT_EQ(refineNeed(6, EquipGrowLevelLimit::jinglian), refineRowExp(6, EquipGrowLevelLimit::jinglian))
        << "at the cap the bar measures the last level";
    EXPECT_EQ(refineTotalExp(4, 7), 4200);
    EXPECT_EQ(refineRowExp(1, 1), 0) << "no white column";
}

// The maximum is how many levels the exp held plus all stones can reach; the stones are what a
// chosen number of levels uses up. Stone 1 is worth 5 and stone 3 is worth 25. Colour 2 needs 40
// for level 1, so three of stone 1 give 15 and one of stone 3 gives the other 25. For two levels
// it needs 120: after 15, four of stone 3 would stop at 115, so a fifth is taken and 20 is
// overshot.
TEST_F(EquipDevRulesTest, OneKeyMaximaAndStonesSmallestFirst) {
    struct Case {
        std::int64_t colour, level;
        double exp;
        StoneCounts owned;
        std::int64_t maximum;
        std::int64_t levels;
        // Empty means the request was refused, which differs from a set of zero stones.
        std::optional<StoneCounts> stones;
    };
    const Case cases[] = {
        // 150 exp: row 1 needs 80 cumulative, row 2 240.
        {3, 0, 0, {30, 0, 0, 0}, 1, 1, StoneCounts{16, 0, 0, 0}},
        {2, 0, 0, {3, 0, 5, 0}, 2, 1, StoneCounts{3, 0, 1, 0}},
        {2, 0, 0, {3, 0, 5, 0}, 2, 2, StoneCounts{3, 0, 5, 0}},
        // The exp held counts: level 1 with 60 of colour 2 needs 20 more for level 2.
        {2, 1, 60, {4, 0, 0, 0}, 1, 1, StoneCounts{4, 0, 0, 0}},
        // A pool equal to a row's cumulative exp reaches it.
        {2, 0, 0, {8, 0, 0, 8}, 4, 4, StoneCounts{8, 0, 0, 8}},
        // Past the cap: refused.
        {7, 14, 0, {0, 0, 0, 1000}, 1, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "colour " << c.colour << " level " << c.level << " levels " << c.levels);
        EXPECT_EQ(oneKeyMaximum(c.colour, c.level, c.exp, c.owned), c.maximum);
        EXPECT_EQ(oneKeyStones(c.colour, c.level, c.exp, c.owned, c.levels), c.stones);
    }
}

// The arguments are the current number, the step and the maximum. The sum is clamped: 1 + 10
// becomes 4, and 4 - 10 becomes 1.
TEST_F(EquipDevRulesTest, TheChosenNumberStaysBetweenOneAndTheMaximum) {
    EXPECT_EQ(oneKeyChoose(1, 10, 4), 4);
    EXPECT_EQ(oneKeyChoose(4, -10, 4), 1);
    EXPECT_EQ(oneKeyChoose(1, 1, 1), 1);
    EXPECT_EQ(oneKeyChoose(2, -1, 4), 1);
    EXPECT_EQ(oneKeyChoose(2, 1, 4), 3);
}

// Reaching the need exactly is enough: 30 held plus two stones of 5 make 40. Three such stones
// alone make 15.
TEST_F(EquipDevRulesTest, TheOneKeyButtonNeedsTheStonesForOneLevel) {
    EXPECT_TRUE(stonesReachNextLevel(2, 0, 0, {3, 0, 1, 0})) << "15 + 25 reach 40";
    EXPECT_FALSE(stonesReachNextLevel(2, 0, 0, {3, 0, 0, 0}));
    EXPECT_TRUE(stonesReachNextLevel(2, 0, 30, {2, 0, 0, 0})) << "the exp held counts";
}

// frame() is called once per frame and counts inside the object. Thirteen frames cover the first
// delay and three full periods after it.
TEST(EquipDevRepeatTest, AHoldStepsOnTheFourthFrameAndThenEveryThird) {
    FeedRepeat repeat;
    std::vector<int> steps;
    for (int frame = 1; frame <= 13; ++frame) {
        if (repeat.frame()) {
            steps.push_back(frame);
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{4, 7, 10, 13}));
}

// The attribute lookup is passed in, so levels 1 and 3 give known maps without any tables: attack
// goes from 10 to 30, and defence exists just on the new side.
TEST(EquipDevStepTest, AStepsChangeIsEachOldAttributeAfterLessBeforeAndItsNoteRisesOnItsOwnLine) {
    // Level n: attack 10 n; from level 2 a defence the old map lacks.
    const auto attributes = [](const bag::EquipRecord& record) {
        gamedata::AttrMap map;
        map["atk"] = 10.0 * record.data.level;
        if (record.data.level >= 2) {
            map["def"] = 5;
        }
        return map;
    };
    auto before = std::make_shared<bag::EquipRecord>();
    before->data.level = 1;
    auto after = std::make_shared<bag::EquipRecord>();
    after->data.level = 3;
    const EquipDevAttrDiff diff = attrDiff(before, after, attributes);
    EXPECT_EQ(gamedata::attribute(diff.before, "atk"), 10);
    EXPECT_EQ(gamedata::attribute(diff.after, "atk"), 30);
    EXPECT_EQ(gamedata::attribute(diff.diff, "atk"), 20);
    EXPECT_FALSE(diff.diff.contains("def")) << "only what the old map has changes";
    // With either piece missing all three maps stay empty; the absent side is not treated as
    // zeros, which would show the whole piece as a change.
    for (const auto& [from, to] : {std::pair{bag::EquipPtr{}, after}, std::pair{before, bag::EquipPtr{}}}) {
        const EquipDevAttrDiff none = attrDiff(from, to, attributes);
        EXPECT_TRUE(none.before.empty() && none.after.empty() && none.diff.empty());
    }

    EXPECT_NE(risingNote("topmove", "topmove"), nullptr);
    EXPECT_EQ(risingNote("suc", "topmove"), nullptr);
}

// Seven places are drawn at most, and stars beyond seven recolour places from the front. Ten stars
// show 7 with 10 - 7 = 3 recoloured; twenty would give 13, which is held at 7.
TEST(EquipDevStarsTest, SlotIconsShowSevenStarsAndRecolourTheFirstOnes) {
    struct Case {
        std::int64_t stars;
        int shown, secondTier;
    };
    const Case cases[] = {{0, 0, 0}, {3, 3, 0}, {7, 7, 0}, {8, 7, 1}, {10, 7, 3}, {14, 7, 7}, {20, 7, 7}};
    for (const Case& c : cases) {
        const SlotStars drawn = slotStars(c.stars);
        EXPECT_EQ(drawn.shown, c.shown) << c.stars;
        EXPECT_EQ(drawn.secondTier, c.secondTier) << c.stars;
    }
}

}  // namespace
