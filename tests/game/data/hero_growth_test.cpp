/*
 * Checks what a hero's awakening, deification and soul spirits cost and what attributes they give.
 * The fixture builds tables whose numbers reveal which row and column was read, and the tests
 * compare the results with sums worked out from those numbers. Most lookups take the current level
 * and read the row of the next one, while refunds and bonuses read the level already reached, so
 * an index shifted by one shows up at once.
 */
#include "DataFixture.h"

#include "app/public/bagsystem/HeroAwakening.h"
#include "app/public/config/HeroGrowthTables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gamedata::testing {
namespace {

class HeroGrowthTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The first three numbers of an entry are soul coins, awakening level and heroes of the
        // same kind; the last four are the slot items.
        table("partnerjuexing",
              R"([{"defineid": 1, "jxitems": [[100, 1, 0, 41, 42, 43, 44], [200, 2, 1, 41, 42, 43, 44],
                                                                 [300, 3, 2, 45, 46, 47, 48]]}])");
        table("partnerjuexingshuxing",
              R"([{"defineid": 1, "level": [[1.5, 10, 0.5, 0.5], [3, 20, 1, 1], [4.5, 30, 1.5, 1.5]]}])");
        table("partnerjuexingshuxingex", R"([{"defineid": 1, "levels": [
          {"level": 10, "levelstr": "生命", "maxhp": 1000}, {"level": 15, "levelstr": "双防", "def": 200, "mdef": 200},
          {"level": 20, "levelstr": "攻击", "atkpercent": 0.05}]}])");
        std::string steps = "[";
        // Each value encodes its step: coins are 1000 × step, the item count is the step itself,
        // an orange refund is 100 + step and a red one 200 + step. Own fragments are asked only at
        // multiples of 4, and red refunds exist only from step 13, where red heroes begin.
        for (int step = 1; step <= 24; ++step) {
            steps += std::string(step == 1 ? "" : ",") + R"({"defineid": )" + std::to_string(step) +
                     R"(, "bind": )" + std::to_string(1000 * step) +
                     R"(, "use": [{"enctype": 4, "id": 40352, "num": )" + std::to_string(step) +
                     R"(}], "otheruse": )" + std::to_string(step % 4 == 0 ? 5 : 0) +
                     R"(, "orange": [{"baseuse": )" + std::to_string(100 + step) +
                     R"(, "otheruse": 7}], "red": [)" +
                     (step >= 13 ? R"({"baseuse": )" + std::to_string(200 + step) + R"(, "otheruse": 9})"
                                 : std::string("{}")) +
                     "]}";
        }
        table("partnerfengshenconsume", steps + "]");
        // The rows stand out of level order and levels 4 and 5 are absent, so the tests touch only
        // levels 0, 2 and 6.
        table("partnerhunling", R"({
          "2002": {"defineid": 2002, "type": 2, "level": 2, "addvalue": {"mdef": 1}, "maxvalue": {"mdef": 100, "mdefpercent": 0.02}},
          "2003": {"defineid": 2003, "type": 2, "level": 3, "addvalue": {"mdef": 2, "mdefpercent": 0.001}, "maxvalue": {"mdef": 300}},
          "2001": {"defineid": 2001, "type": 2, "level": 1, "addvalue": {"mdef": 0.5}, "maxvalue": {"mdef": 50}},
          "2006": {"defineid": 2006, "type": 2, "level": 6, "addvalue": {"mdef": 9}, "maxvalue": {"mdef": 2000}}
        })");
    }
};

TEST_F(HeroGrowthTest, AwakeningCostsAndDisplay) {
    const auto first = awakeningCost(1, 0, false);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->soulCoins, 100);
    EXPECT_EQ(first->slotItems, (std::array<std::int64_t, 4>{41, 42, 43, 44}));
    EXPECT_EQ(awakeningCost(1, 1, false)->sameKindHeroes, 1);
    EXPECT_EQ(awakeningCost(1, 1, true)->sameKindHeroes, 0) << "never asked of main-hero kinds";
    EXPECT_EQ(awakeningCost(1, 9, false)->level, 3) << "no higher than the last level";
    EXPECT_FALSE(awakeningCost(7, 0, false).has_value());
    EXPECT_EQ(awakeningMaxLevel(1), 3);
    EXPECT_EQ(awakeningDisplay(37).stars, 3);
    EXPECT_EQ(awakeningDisplay(37).level, 7);
    // Sums the same-kind heroes of levels 1 to 3: 0 + 1 + 2. The coins below add up the same way,
    // 100 + 200 for two levels.
    EXPECT_EQ(awakeningHeroesConsumed(1, 3), 3);
    EXPECT_EQ(awakeningSoulCoinsSpent(2), 300);
}

TEST_F(HeroGrowthTest, AwakeningBonusesAndMilestones) {
    const auto* group = loader().row<PartnerJuexingShuxingRow>(1);
    const auto* milestones = loader().row<PartnerJuexingShuxingExRow>(1);
    ASSERT_TRUE(group != nullptr && milestones != nullptr);
    // Collects what the callback receives into a map, so that a bonus can be compared by
    // attribute. It also expects success, which level 0 reports too, though it passes no value.
    const auto bonus = [group](std::int64_t jxlevel, std::int64_t color, bool mainHeroKind) {
        AttrMap values;
        EXPECT_TRUE(heropower::awakeningBonus(
            group->level, jxlevel, heropower::heroAptitude(color, mainHeroKind),
            [&values](std::string_view name, double value) { values[std::string(name)] = value; }));
        return values;
    };
    // Milestones add up: at level 15 both the one for 10 and the one for 15 count, while the one
    // for 20 does not.
    const auto reached = [milestones](std::int64_t jxlevel) {
        AttrMap sum;
        heropower::awakeningMilestones(milestones->levels, jxlevel,
                                       [&sum](const AttrMap& values) { addAttributes(sum, values); });
        return sum;
    };
    EXPECT_TRUE(bonus(0, 4, false).empty()) << "level 0 gains nothing from the tables";
    // Level 2 reads the second entry, [3, 20, 1, 1], and multiplies it by the aptitude: attack 3 ×
    // 20 = 60 for a main hero, but 3 × 18 = 54 for another purple one.
    const AttrMap purpleMain = bonus(2, 4, true);
    EXPECT_DOUBLE_EQ(purpleMain.at("atk"), 3 * 20) << "a purple main hero counts aptitude 20";
    EXPECT_DOUBLE_EQ(purpleMain.at("maxhp"), 20 * 20);
    EXPECT_DOUBLE_EQ(bonus(2, 4, false).at("atk"), 3 * 18);
    EXPECT_FALSE(heropower::awakeningBonus(group->level, static_cast<std::int64_t>(group->level.size()) + 1,
                                           20, [](std::string_view, double) {}))
        << "a level past the group's last";
    EXPECT_EQ(reached(15), (AttrMap{{"def", 200}, {"maxhp", 1000}, {"mdef", 200}}));
    EXPECT_TRUE(reached(0).empty());
    EXPECT_EQ(nextAwakeningMilestone(1, 15)->level, 20);
    EXPECT_EQ(nextAwakeningMilestone(1, 20)->level, 20) << "past the last one the last is announced";
    EXPECT_EQ(nextAwakeningMilestone(1, 40)->levelstr, "攻击");
    EXPECT_EQ(nextAwakeningMilestone(2, 0), nullptr);
}

TEST_F(HeroGrowthTest, DeificationCostsAndResets) {
    // The next step after 3 is 4, and 4 + 12 = 16.
    EXPECT_EQ(nextDeificationStep(3, 6), 16) << "a red hero reads step d + 12";
    EXPECT_EQ(deificationCost(3, 6)->soulCoins, 16000);
    EXPECT_EQ(deificationCost(12, 5)->item.num, 13);
    EXPECT_EQ(deificationCost(3, 5)->ownFragments, 5);
    // A reset reads the step already reached, not the next one: 3 + 12 = 15 for a red hero, which
    // gives 200 + 15. At step 0 there is nothing to return.
    const auto redReset = deificationResetReturn(3, 6);
    EXPECT_EQ(redReset->item.num, 215) << "the red record of step 15";
    EXPECT_EQ(redReset->item.id, 40352);
    EXPECT_EQ(redReset->fragments, 9);
    EXPECT_EQ(deificationResetReturn(12, 5)->item.num, 112) << "the orange record of step 12";
    EXPECT_FALSE(deificationResetReturn(0, 5).has_value());
    // Step 24 is the last, so the cost looks for row 25, finds none and logs it.
    EXPECT_FALSE(deificationCost(24, 5).has_value());
    EXPECT_TRUE(log_.containsError("'partnerfengshenconsume' has no row 25"));
}

TEST_F(HeroGrowthTest, SoulSpiritSlots) {
    // A slot gives the full value of its level plus the experience times the next level's
    // addvalue: 100 from level 2 and 30 × 2 from level 3. At level 0 only the second part remains,
    // 10 × 0.5 = 5.
    const AttrMap levelTwo = soulSpiritSlotBonus(2, 2, 30);
    EXPECT_DOUBLE_EQ(levelTwo.at("mdef"), 100 + 30 * 2);
    EXPECT_DOUBLE_EQ(levelTwo.at("mdefpercent"), 0.02 + 30 * 0.001);
    EXPECT_EQ(soulSpiritSlotBonus(2, 6, 999), (AttrMap{{"mdef", 2000}})) << "level 6 ignores the experience";
    EXPECT_EQ(soulSpiritSlotBonus(2, 0, 10), (AttrMap{{"mdef", 5}}));
    const std::array<std::int64_t, 6> levels = {2, 0, 0, 0, 0, 0};
    EXPECT_TRUE(soulSpiritSlotOpen(1, levels));
    EXPECT_FALSE(soulSpiritSlotOpen(2, levels)) << "slot 2 waits for slot 1 at level 3";
    EXPECT_TRUE(soulSpiritSlotOpen(2, {3, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(soulSpiritComplete({6, 6, 6, 6, 6, 5}));
    EXPECT_TRUE(soulSpiritComplete({6, 6, 6, 6, 6, 6}));
}

}  // namespace
}  // namespace gamedata::testing
