// The tower dialogs' numbers without a window: box opening prices by the offer's rate, the sweep's box
// stages, price and target, the layer numerals and when leaving the attribute choice asks first.

#include "app/public/LayerTowerPacket.h"
#include "app/public/config/SjzdTables.h"
#include "app/ui/Shen_JZDnew/SjzdRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

using namespace sjzdrules;

// Feeds tables of plain values to free functions and compares the results, with no shared state,
// so cases can be added or reordered freely. A box price passes through two functions:
// boxOpeningPrice yields a price or nothing, and discounted applies the rate to it. The sweep
// chains two in the same way, since the stage count from sweepBoxStages is what sweepPrice is
// given. Each failure message prints the inputs of its case.
TEST(TowerPriceRulesTest, ABoxOpeningCostsTheNextPriceTimesTheRateAndNothingIsSoldAfterTheFifth) {
    struct Case {
        std::int64_t bought;
        double rate;
        std::optional<std::int64_t> due;
    };
    const Case cases[] = {
        {0, 1, 3000},     {1, 1, 5000},         {2, 1, 7000},          {3, 1, 10000},
        {4, 1, 15000},    {2, 0.8, 5600},       {0, 0.65, 1950},       {4, 0.5, 7500},
        {1, 0.333, 1665}, {5, 1, std::nullopt}, {-1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        // The price is empty at 5 and at -1 boxes bought, so the rate is applied only to a price
        // that exists. With 2 bought the price is 7000, and the rate 0.8 makes it 5600.
        const auto price = boxOpeningPrice(c.bought);
        const std::optional<std::int64_t> due =
            price ? std::optional(discounted(*price, c.rate)) : std::nullopt;
        EXPECT_EQ(due, c.due) << c.bought << " bought at rate " << c.rate;
    }
}

TEST(TowerPriceRulesTest, ARateThatIsNoPositiveNumberChargesTheFullPrice) {
    // NaN compares false with every number and infinity is greater than zero, so a plain test for
    // "zero or less" would miss both; each must still cost the full 3000.
    for (const double rate :
         {0.0, -0.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(discounted(3000, rate), 3000) << rate;
    }
}

TEST(TowerPriceRulesTest, TheSweepChargesEachBoxStageInRangeForTheBoxesChosen) {
    struct Case {
        std::int64_t from;
        std::int64_t to;
        std::int64_t boxes;
        double rate;
        std::int64_t stages;
        std::int64_t price;
    };
    // Three boxes at one stage cost 30 + 50 + 70 = 150, so the three box stages from 1 to 10 cost
    // 450, or 360 at rate 0.8.
    const Case cases[] = {
        {1, 10, 3, 1, 3, 450},                         // stages 3, 6, 9
        {1, 10, 3, 0.8, 3, 360}, {3, 7, 1, 1, 2, 60},  // 3 and 6, the current stage counts
        {6, 9, 1, 1, 2, 60},                           // 6 and 9, both ends count
        {4, 5, 5, 1, 0, 0},                            // no box stage
        {1, 3, 5, 1, 1, 400},                          // five boxes: 30 + 50 + 70 + 100 + 150
        {1, 3, 9, 1, 1, 400},                          // no more than five
        {1, 3, 0, 1, 1, 0},      {0, 3, 1, 1, 1, 30},  // no stage 0: counted from stage 1
        {7, 5, 2, 1, 0, 0},                            // an empty range
    };
    for (const Case& c : cases) {
        const std::int64_t stages = sweepBoxStages(c.from, c.to);
        EXPECT_EQ(stages, c.stages) << c.from << " to " << c.to;
        EXPECT_EQ(sweepPrice(stages, c.boxes, c.rate), c.price)
            << c.from << " to " << c.to << ", " << c.boxes;
    }
}

TEST(TowerPriceRulesTest, TheSweepTargetIsTheLeadingRunOfThreeStarStages) {
    struct Case {
        std::vector<std::uint16_t> stars;
        std::int64_t target;
    };
    // The run ends at the first stage below three stars: in 3, 3, 2, 3 the last stage adds nothing
    // and the target stays 2.
    const Case cases[] = {
        {{3, 3, 2, 3}, 2}, {{3, 3, 3}, 3}, {{2, 3, 3}, 0}, {{}, 0}, {{3, 3, 3, 0, 3}, 3},
    };
    for (const Case& c : cases) {
        std::vector<pkt::SjzdLevelInfo> everinfo;
        for (const std::uint16_t s : c.stars) {
            everinfo.push_back({s});
        }
        EXPECT_EQ(sweepTarget(everinfo), c.target) << ::testing::PrintToString(c.stars);
    }
}

TEST(TowerPriceRulesTest, LayerNumeralsStopAtFifteen) {
    EXPECT_EQ(layerNumeral(1), "一");
    EXPECT_EQ(layerNumeral(10), "十");
    EXPECT_EQ(layerNumeral(12), "十二");
    // Numbers outside the range are clamped, not rejected: 16 and 20 give the numeral of 15, and 0
    // gives that of 1.
    EXPECT_EQ(layerNumeral(16), "十五");
    EXPECT_EQ(layerNumeral(20), "十五");
    EXPECT_EQ(layerNumeral(0), "一");
}

TEST(TowerPriceRulesTest, LeavingAsksWhileTheStarsReachThreeTimesTheLowestOptionLeft) {
    struct Case {
        std::vector<int> remaining;
        std::int64_t stars;
        bool asks;
    };
    // With 1 and 3 left the threshold is 3 x 1, so 4 stars ask; with 2 and 3 left it is 3 x 2, so
    // 5 stars do not. With no option left even 100 stars leave without a question.
    const Case cases[] = {
        {{1, 2, 3}, 2, false}, {{1, 2, 3}, 3, true}, {{2, 3}, 5, false}, {{1, 3}, 4, true},
        {{3}, 8, false},       {{3}, 9, true},       {{}, 100, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leaveNeedsConfirm(c.remaining, c.stars), c.asks)
            << ::testing::PrintToString(c.remaining) << " with " << c.stars;
    }
}

}  // namespace
