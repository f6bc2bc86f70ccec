/*
 * Checks the levels, attributes, battle values and costs of hidden weapons. The fixture generates
 * an upgrade path of 24 levels in which 11 and 22 are breakthroughs, and adds sparse stage rows
 * and a second path with a mismatched row. Level and stage select upgrade rows through the
 * weapon's uppath, and their totals are added to its base values. A lookup that finds a missing or
 * mismatched row logs it.
 */
#include "DataFixture.h"

#include "app/public/config/HiddenWeaponTables.h"

#include <string>

namespace gamedata::testing {
namespace {

class HiddenWeaponTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("anqimentbase", R"({
          "70001": {"defineid": 70001, "uppath": 1000, "unit": 1, "basevalue": [500, 5000, 200, 200, 0.02, 0.05],
                    "skilllist": [1, 2, 3, 4, 5, 6, 7], "castparam1": [1, 1.2, 1.4, 1.6, 1.8, 2],
                    "composeuse": {"enctype": 4, "id": 45001, "num": 30}},
          "70002": {"defineid": 70002, "uppath": 1000, "unit": 1, "basevalue": [1, 1, 1, 1, 0, 0]},
          "70003": {"defineid": 70003, "uppath": 2000, "unit": 0, "basevalue": [1, 1, 1, 1, 0, 0]}
        })");
        std::string levels = "{";
        // Running totals grow by a fixed amount per level, so level 2 holds 20 attack. The fifth
        // total stays 0 while the fifth upvalue is 0.001, which tells the two columns apart.
        for (int level = 1; level <= 24; ++level) {
            const bool breakthrough = level % 11 == 0;
            levels += std::string(level == 1 ? "" : ",") + "\"" + std::to_string(1000 + level) +
                      R"(": {"uppath": 1000, "level": )" + std::to_string(level) +
                      R"(, "upvalue": [10, 100, 4, 4, 0.001], "upvalue_total": [)" +
                      std::to_string(10 * level) + ", " + std::to_string(100 * level) + ", " +
                      std::to_string(4 * level) + ", " + std::to_string(4 * level) +
                      R"(, 0], "use": [{"enctype": 52, "id": 0, "num": 100}], "is_breakthrough": )" +
                      (breakthrough ? "true" : "false") + R"(, "master_level": )" +
                      std::to_string(level / 11) + "}";
        }
        // Key 2001 should match path 2000 at level 1, but its row says level 3; the last test uses
        // this mismatch.
        table("anqi_lvup", levels + R"(, "2001": {"uppath": 2000, "level": 3}})");
        table(
            "anqi_upstage",
            R"({"1001": {"uppath": 1000, "stage": 1, "upvalue": [100, 1000, 40, 40, 0.01], "upvalue_total": [100, 1000, 40, 40, 0.01],
                                           "use": [{"enctype": 4, "id": 0, "num": 20}, {"enctype": 52, "id": 0, "num": 50000}]},
                                  "1005": {"uppath": 1000, "stage": 5, "upvalue": [1, 1, 1, 1, 0.02], "upvalue_total": [500, 5000, 200, 200, 0.05]}})");
        table("anqi_taozhuang", R"([{"defineid": 1, "AddType": 3, "AddValue": {"atk": 300}}])");
    }

    const AnqiBaseRow& weapon() { return *loader().row<AnqiBaseRow>(70001); }
};

TEST_F(HiddenWeaponTest, LevelsDisplayCapsAndPlayerLevels) {
    struct Display {
        std::int64_t level;
        std::int64_t shown;
    };
    // Breakthrough levels are not counted in the display: shown = level - level / 11, so 22 shows
    // as 22 - 2 = 20.
    for (const auto& c : {Display{10, 10}, Display{11, 10}, Display{12, 11}, Display{22, 20}}) {
        EXPECT_EQ(hiddenWeaponDisplayLevel(c.level), c.shown) << c.level;
    }
    EXPECT_EQ(hiddenWeaponMaxLevel(1000), 24);
    // Stages 2 to 4 have no rows, so this is the highest stage number and not a row count.
    EXPECT_EQ(hiddenWeaponMaxStage(1000), 5);
    // The cap is the level just before the next breakthrough, 10 or 21. After the last
    // breakthrough it is the path's top level, 24.
    EXPECT_EQ(hiddenWeaponLevelCap(1000, 5), 10);
    EXPECT_EQ(hiddenWeaponLevelCap(1000, 11), 21);
    EXPECT_EQ(hiddenWeaponLevelCap(1000, 23), 24);
    EXPECT_TRUE(hiddenWeaponNextIsBreakthrough(1000, 10));
    EXPECT_FALSE(hiddenWeaponPlayerLevelAllows(1000, 10, 4)) << "the breakthrough needs player level 5";
    EXPECT_TRUE(hiddenWeaponPlayerLevelAllows(1000, 10, 5));
    EXPECT_TRUE(hiddenWeaponPlayerLevelAllows(1000, 9, 1)) << "displayed 9 is below 0 × 10 + 10";
    EXPECT_FALSE(hiddenWeaponPlayerLevelAllows(1000, 12, 4));
}

TEST_F(HiddenWeaponTest, ShownAttributesFightingAndProtection) {
    const auto base = hiddenWeaponAttributes(weapon(), 0, 0);
    EXPECT_EQ(base, (std::array<double, 6>{500, 5000, 200, 200, 0.02, 0.05}));
    // Level 2 and stage 1 add their totals to the base: 500 + 20 + 100. The fifth value takes the
    // level row's single upvalue, 0.001, and the sixth takes the stage's fifth value, 0.01.
    const auto grown = hiddenWeaponAttributes(weapon(), 2, 1);
    EXPECT_DOUBLE_EQ(grown[0], 500 + 20 + 100);
    EXPECT_DOUBLE_EQ(grown[4], 0.02 + 0.001);
    EXPECT_DOUBLE_EQ(grown[5], 0.05 + 0.01);
    const auto protection = hiddenWeaponProtection(weapon(), 0, 0);
    EXPECT_DOUBLE_EQ(protection[0], 500 * 0.05) << "level 0 stage 0 lends 5 % of its base";
    EXPECT_DOUBLE_EQ(protection[1], 5000 * 0.05);

    // Skill 1 stays in the first slot, while the stage chooses the second: stage 0 takes the
    // second entry of skilllist, stage 5 the seventh. The cast parameter moves with it, and stage
    // 5 reads the sixth, 2.
    const FightingWeapon stage0 = fightingWeapon(weapon(), 0, 0, DressBattleAddType::pve, 3);
    EXPECT_EQ(stage0.skills, (std::array<std::int64_t, 3>{1, 2, 0}));
    EXPECT_DOUBLE_EQ(stage0.power, 500 * 20 * 1.02);
    const FightingWeapon stage5 = fightingWeapon(weapon(), 0, 5, DressBattleAddType::pvm2, 3);
    EXPECT_EQ(stage5.skills, (std::array<std::int64_t, 3>{1, 7, 0}));
    EXPECT_DOUBLE_EQ(stage5.castParam, 2);
    EXPECT_DOUBLE_EQ(stage5.atk, (500 + 500) * 4 * 2.5);
}

TEST_F(HiddenWeaponTest, CostsSetsAndMissingRows) {
    const auto stageCost = hiddenWeaponStageCost(weapon(), 0);
    ASSERT_EQ(stageCost.size(), 2u);
    // Only the id is replaced, by that of composeuse; the amount stays the stage row's 20, not the
    // 30 needed to compose.
    EXPECT_EQ(stageCost[0].id, 45001) << "an item of id 0 is the weapon's own fragment";
    EXPECT_EQ(stageCost[0].num, 20);
    // The check receives the summed cost of the levels so far. At 100 per level the fourth would
    // reach 400 and fails.
    const auto threeHundred = [](const std::vector<RewardRecord>& costs) { return costs.at(0).num <= 300; };
    EXPECT_EQ(hiddenWeaponAffordableLevels(weapon(), 0, threeHundred), 3);
    EXPECT_EQ(hiddenWeaponAffordableLevels(weapon(), 9, threeHundred), 1)
        << "stops at the cap before the breakthrough";

    const auto recordedAll = [](std::int64_t) { return true; };
    const auto missingOne = [](std::int64_t id) { return id != 70002; };
    EXPECT_EQ(hiddenWeaponSetBonus(recordedAll, DressBattleAddType::pvp), (AttrMap{{"atk", 300}}));
    EXPECT_TRUE(hiddenWeaponSetBonus(missingOne, DressBattleAddType::pvp).empty()) << "a weapon never owned";

    EXPECT_EQ(hiddenWeaponLevelRow(weapon(), 30), nullptr);
    EXPECT_TRUE(
        log_.containsError("do not have levelup data for level:30 of box equip which defineid is:70001"));
    // The mismatched row is still returned; the wrong level is only logged.
    EXPECT_NE(hiddenWeaponLevelRow(*loader().row<AnqiBaseRow>(70003), 1), nullptr);
    EXPECT_TRUE(log_.containsError("配置表错误，匣兵器70003, 强化等级1, 找到的升级配置的等级为3"));
}

}  // namespace
}  // namespace gamedata::testing
