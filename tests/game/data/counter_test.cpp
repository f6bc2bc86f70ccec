/*
 * Checks the counters that refill over time against three partnerautoinc rows set up by the
 * fixture: when a counter is full, its over-limits, when the next point comes and how many potions
 * may be used.
 */
#include "DataFixture.h"

#include "app/public/config/CounterTables.h"

namespace gamedata::testing {
namespace {

class CounterTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("partnerautoinc",
              R"([{"defineid": 1, "oritype": 5, "maxlimit": 100, "recoverinterval": 360, "overlimit": 500},
                                    {"defineid": 2, "oritype": 8, "maxlimit": 30, "recoverinterval": 1800, "overlimit": 200},
                                    {"defineid": 3, "oritype": 9, "maxlimit": 10, "recoverinterval": 3600, "overlimit": 0}])");
    }
};

TEST_F(CounterTest, FullTimeAndCaps) {
    const PartnerAutoIncRow* stamina = counterConfig(kCounterStamina);
    EXPECT_EQ(counterFullTime(*stamina, 99, 200, 1000), 1200);
    // Three points are missing at 97: the next comes after 200 and the other two take 360 each, so
    // 1000 + 720 + 200 = 1920.
    EXPECT_EQ(counterFullTime(*stamina, 97, 200, 1000), 1000 + 2 * 360 + 200);
    EXPECT_FALSE(counterFullTime(*stamina, 100, 200, 1000).has_value()) << "full shows text 110063";
    EXPECT_EQ(GetTiLiOverLimit(), 500);
    EXPECT_EQ(GetJingLiOverLimit(), 200);
}

TEST_F(CounterTest, RunningNextPointTimeStaysBelowTheMaximum) {
    EXPECT_EQ(nextPointTimeAfterMessage(std::nullopt, 50, 100, 777), 777);
    EXPECT_EQ(nextPointTimeAfterMessage(500, 50, 100, 777), 500) << "a running time is kept";
    EXPECT_EQ(nextPointTimeAfterMessage(500, 100, 100, 777), 777);
}

TEST_F(CounterTest, PotionLimits) {
    struct Case {
        std::int64_t count;
        std::int64_t held;
        std::int64_t offered;
    };
    // Room of 20 or 24 below 500 gives one use and room of 26 gives two; a count of 600 gives 0,
    // not a negative number.
    for (const auto& c : {Case{480, 9, 1}, Case{476, 9, 1}, Case{474, 9, 2}, Case{500, 9, 0}, Case{0, 3, 3},
                          Case{600, 3, 0}}) {
        EXPECT_EQ(maxPotionUses(500, c.count, kStaminaPerPotion, c.held), c.offered) << c.count;
    }
}

}  // namespace
}  // namespace gamedata::testing
