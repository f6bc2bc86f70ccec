/*
 * Checks odds, prices, dates and band lookups against small inputs whose results can be worked out
 * by hand. The pure helpers run without a fixture, while the lookups read tables that the test
 * writes as JSON just before calling them.
 */
#include "DataFixture.h"

#include "app/public/config/ConfigValue.h"
#include "app/public/config/ServerTables.h"

namespace gamedata::testing {
namespace {

TEST(ServerTables, CumulativeAndRelativeOdds) {
    // The inputs are running totals out of 1000, so each chance is the step from the bound before:
    // 335, then 635 - 335 = 300, then 1000 - 635 = 365.
    const auto chances = ownChances({335, 635, 1000});
    EXPECT_DOUBLE_EQ(chances[0], 0.335);
    EXPECT_DOUBLE_EQ(chances[1], 0.3);
    EXPECT_DOUBLE_EQ(chances[2], 0.365);
    std::vector<double> jackpot = {7000, 900, 700, 500, 300, 200, 150, 100, 70, 50, 20, 9};
    // The weights add up to 9999, not 10000, so the first chance is 7000 / 9999 and the comparison
    // needs a tolerance.
    EXPECT_NEAR(weightedChance(jackpot, 0), 0.70007, 1e-5);
    EXPECT_DOUBLE_EQ(weightedChance({0, 5}, 0), 0) << "a weight of 0 is never chosen";
    // 8000 means 80 percent here: 68 * 0.8 = 54.4, and the price is rounded up.
    EXPECT_EQ(voucherPrice(68, 8000), 55);
    EXPECT_EQ(voucherPrice(6, 10000), 6);
    EXPECT_EQ(mineFloorKey(16), 10016);
}

TEST(ServerTables, DateTimeForms) {
    // The offset is shared clock state that decides how a calendar time maps to Unix seconds, so
    // it is set before the first conversion and reset at the end.
    engine::Clock::setUtcOffsetSeconds(8 * 3600);
    const auto expected = calendarToUnix(2024, 2, 9, 12, 30, 15);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(configDateTime(Json("20240209123015"), DateTimeForm::Text14), expected);
    EXPECT_EQ(configDateTime(Json(20240209123015), DateTimeForm::Number14), expected);
    // Twelve digits carry no seconds, so the result is 12:30:00, 15 seconds earlier.
    EXPECT_EQ(configDateTime(Json(202402091230), DateTimeForm::Number12), *expected - 15);
    EXPECT_EQ(configDateTime(Json(1707453015), DateTimeForm::UnixSeconds), 1707453015);
    EXPECT_FALSE(configDateTime(Json("0"), DateTimeForm::Text14).has_value()) << "0 stands for none";
    EXPECT_FALSE(configDateTime(Json("20241331000000"), DateTimeForm::Text14).has_value());
    EXPECT_EQ(*expected, 1707453015);
    engine::Clock::resetUtcOffset();
}

class ServerTablesTest : public DataTest {};

TEST_F(ServerTablesTest, BandsChestsAndRaces) {
    table("RTGPowerzone", R"([{"defineid": 1, "minpower": 0, "maxpower": 100000},
                              {"defineid": 10, "minpower": 100001, "maxpower": 5000000000},
                              {"defineid": 11, "minpower": 5000000001, "maxpower": 0}])");
    EXPECT_EQ(powerBand(4999999999)->defineid, 10) << "bounds pass 2^32";
    EXPECT_EQ(powerBand(90000000000)->defineid, 11) << "0 is no upper bound";
    table("SeaShipLib", R"([{"defineid": 1, "lib3": "4-40100-2", "weight3": 10},
                            {"defineid": 2, "lib3": "", "weight3": 0},
                            {"defineid": 3, "lib3": "52-0-500", "weight3": 30}])");
    // Slot 3 reads lib3 and weight3. Row 2 drops out, so index 1 holds row 3.
    const auto candidates = seaShipCandidates(3);
    ASSERT_EQ(candidates.size(), 2u) << "an empty slot is never a candidate";
    EXPECT_EQ(candidates[1].reward.Count, 500);
    EXPECT_DOUBLE_EQ(candidates[0].weight, 10);
    table("horse", R"([{"defineid": 1, "first": 1.2, "second": 0.8, "third": 0.4, "fourth": 0,
                        "integral1": 0.8, "integral2": 1, "integral3": 1.2, "integral4": 1.4}])");
    const HorseRow* race = loader().row<HorseRow>(1);
    // Place n pairs the nth place multiplier with integral n; a place beyond four has no pair.
    EXPECT_EQ(horsePlaceMultipliers(*race, 1), (std::pair<double, double>{1.2, 0.8}));
    EXPECT_EQ(horsePlaceMultipliers(*race, 4), (std::pair<double, double>{0, 1.4}));
    EXPECT_FALSE(horsePlaceMultipliers(*race, 5).has_value());
}

}  // namespace
}  // namespace gamedata::testing
