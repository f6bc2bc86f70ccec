/*
 * Checks how the attributes, passive skills, costs and levels of equipment and treasures follow
 * from the config tables. The fixture loads one small set of linked tables, and the tests then ask
 * the rule functions for results: a base row supplies values per level and points to refine
 * skills, a set, a gold form or a treasure forging id, whose rows add their own share. Growth is
 * passed in as a UnitLevels value, so a test raises just the levels it is about and leaves the
 * others at their defaults.
 */
#include "DataFixture.h"

#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GrowthTables.h"

namespace gamedata::testing {
namespace {

class EquipmentTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("equipmentbase", R"({
          "10001": {"defineid": 10001, "typeid": "equip", "pos": "weapon", "color": 6, "basevalue": {"atk": 200}, "qhlevelvalue": {"atk": 20},
                    "jllevelvalue": {"atkpercent": 0.05}, "djlevelvalue": {"atk": 50}, "taozhuangid": 1, "goldID": 10101,
                    "jlskills2": {"2": {"id": 601, "group": 1}, "4": {"id": 602, "group": 1}, "6": {"id": 603, "group": 2}}},
          "10002": {"defineid": 10002, "typeid": "equip", "pos": "body", "basevalue": {"maxhp": 2000}, "djlevelvalue": {"maxhp": 100}, "taozhuangid": 1},
          "10003": {"defineid": 10003, "typeid": "equip", "pos": "head", "taozhuangid": 1},
          "10004": {"defineid": 10004, "typeid": "equip", "pos": "gridle", "taozhuangid": 1},
          "10101": {"defineid": 10101, "typeid": "equip", "pos": "weapon", "color": 7},
          "15001": {"defineid": 15001, "typeid": "fabao", "pos": "atkfabao", "djlevelvalue": {"atk": 30}, "shlevelvalue": {"atkpercent": 0.02}, "duancaiID": 2},
          "15003": {"defineid": 15003, "typeid": "fabao", "pos": "expfabao"}
        })");
        // Rows differ in what they grant: 603 has a skill but no attributes, and 612 has
        // attributes but a pskill of 0, which must not turn up as a passive skill.
        table("equip_jinglianskill", R"({"601": {"defineid": 601, "pskill": 7001, "addvalue": {"atk": 100}},
                                         "602": {"defineid": 602, "pskill": 7002, "addvalue": {"atk": 200}},
                                         "603": {"defineid": 603, "pskill": 7003},
                                         "611": {"defineid": 611, "pskill": 7011, "addvalue": {"atk": 150}},
                                         "612": {"defineid": 612, "pskill": 0, "addvalue": {"maxhp": 1500}}})");
        // The skills cell is an object, an empty list or absent, and reading a step has to cope
        // with all three. Only steps 3 and 5 grant something, each to a single slot.
        table("equip_duanjin",
              R"([{"defineid": 1, "use": [{"enctype": 4, "id": 40063, "num": 5}], "piece": 0, "skills": {}},
                                   {"defineid": 2, "skills": []}, {"defineid": 3, "skills": {"body": 612}}, {"defineid": 4},
                                   {"defineid": 5, "piece": 10, "skills": {"weapon": 611}}])");
        // The three parts between semicolons are the bonuses for two, three and four worn pieces,
        // and they add up: four pieces hold all three parts.
        table(
            "taozhuang",
            R"({"1": {"defineid": 1, "taozhuangvalue": "atk+100;maxhp+1000;atkpercent+0.05|maxhppercent+0.05"}})");
        // Each list entry is one forging step, keyed inside by the duancaiID of the treasure.
        // Treasure 15001 has id 2, so the entry under "3" is not its own.
        table("shenguduancai",
              R"([{"2": {"atk": 10}}, {"2": {"atk": 10}, "3": {"def": 5}}, {"2": {"atk": 99}}])");
        // The row for star 2 is stored before the row for star 1, so results that depend on star
        // order cannot rely on the order in the table.
        table("equip_upstar", R"([
          {"equip_id": 10001, "equip_star": 2, "equip_maxstar": 2, "equip_maxexp": 200, "equip_maxatk": 100, "equip_extatk": 40,
           "equip_maxtype": "hit", "use": [6000, 0, 4], "addexp": [10, 20, 15], "success_ratio": [40, 0, 0]},
          {"equip_id": 10001, "equip_star": 1, "equip_maxstar": 2, "equip_maxexp": 100, "equip_maxatk": 50, "equip_extatk": 20,
           "equip_maxtype": "atk", "use": [5000, 0, 2], "addexp": [10, 20, 15], "success_ratio": [55, 0, 0]}
        ])");
        table("fabao_qianghua", R"([{"defineid": 1, "exp_color3": 0}, {"defineid": 2, "exp_color3": 30},
                                    {"defineid": 3, "exp_color3": 60}, {"defineid": 4, "exp_color3": 90}])");
        table("fabao_huahun", R"({"15001": {"defineid": 15001, "dest_defineid": 15002, "unbind": 100},
                                  "15002": {"defineid": 15002, "dest_defineid": 15001, "unbind": 100}})");
        table("fabao_jinglian", R"([{"self_color5": 0.5}, {"self_color5": 1}])");
    }
};

TEST_F(EquipmentTest, AttributesFromGrowthLevels) {
    EXPECT_EQ(unitAttributes(10001, UnitLevels{}).attributes, (AttrMap{{"atk", 200}}))
        << "level 1 is the base value";
    // Strengthening counts from level 1, so level 3 adds two steps of 20. Refining counts from 0:
    // level 4 adds 4 * 0.05 percent and the attributes of both skills reached, 100 and 200, for
    // 540 atk in all. Only the passive skill is limited to one per group.
    UnitLevels refined;
    refined.strengthen = 3;
    refined.refine = 4;
    const UnitAttributes weapon = unitAttributes(10001, refined);
    EXPECT_DOUBLE_EQ(weapon.attributes.at("atk"), 200 + 2 * 20 + 100 + 200);
    EXPECT_DOUBLE_EQ(weapon.attributes.at("atkpercent"), 0.2);
    EXPECT_EQ(weapon.passiveSkills, (std::vector<std::int64_t>{7002}))
        << "one skill per group, the highest reached";
    // Skill 603 belongs to group 2, so it joins 7002 instead of replacing it.
    refined.refine = 6;
    EXPECT_EQ(unitAttributes(10001, refined).passiveSkills, (std::vector<std::int64_t>{7002, 7003}));

    // Forging level 5 adds five times the djlevelvalue plus the slot skills of the steps reached.
    // The weapon gets 611 from step 5, and the body still has 612 from step 3, which shows that
    // earlier steps keep counting.
    UnitLevels forged;
    forged.forging = 5;
    const UnitAttributes forgedWeapon = unitAttributes(10001, forged);
    EXPECT_DOUBLE_EQ(forgedWeapon.attributes.at("atk"), 200 + 5 * 50 + 150);
    EXPECT_EQ(forgedWeapon.passiveSkills, (std::vector<std::int64_t>{7011}));
    const UnitAttributes forgedBody = unitAttributes(10002, forged);
    EXPECT_DOUBLE_EQ(forgedBody.attributes.at("maxhp"), 2000 + 5 * 100 + 1500);
    EXPECT_TRUE(forgedBody.passiveSkills.empty());
    EXPECT_TRUE(unitAttributes(10003, forged).attributes.empty()) << "a step without this slot adds nothing";
}

TEST_F(EquipmentTest, FulingAndTreasureForging) {
    struct Case {
        std::int64_t fuling;
        double atk;
        double percent;
    };
    // Every sixth fuling level adds shlevelvalue and the other five add djlevelvalue. Level 7 is
    // therefore 6 * 30 atk and one 0.02, and level 12 is 10 * 30 atk and two 0.02.
    for (const auto& c : {Case{5, 150, 0}, Case{6, 150, 0.02}, Case{7, 180, 0.02}, Case{12, 300, 0.04}}) {
        UnitLevels levels;
        levels.fuling = c.fuling;
        const AttrMap attrs = unitAttributes(15001, levels).attributes;
        EXPECT_DOUBLE_EQ(attribute(attrs, "atk"), c.atk) << c.fuling;
        EXPECT_DOUBLE_EQ(attribute(attrs, "atkpercent"), c.percent) << c.fuling;
    }
    UnitLevels forged;
    forged.treasureForging = 2;
    // The first two steps give 10 each; the 99 of the third step is not reached.
    EXPECT_DOUBLE_EQ(unitAttributes(15001, forged).attributes.at("atk"), 20);
    // Six levels make a stage, so 13 is two full stages and one level.
    EXPECT_EQ(fulingDisplay(13).stage, 2);
    EXPECT_EQ(fulingDisplay(13).level, 1);
}

TEST_F(EquipmentTest, SetsGoldFormsAndTables) {
    EXPECT_TRUE(equipmentSetBonus({10001}).empty()) << "one worn piece adds nothing";
    EXPECT_EQ(equipmentSetBonus({10001, 10002}), (AttrMap{{"atk", 100}}));
    EXPECT_EQ(equipmentSetBonus({10001, 10002, 10003, 10004}),
              (AttrMap{{"atk", 100}, {"atkpercent", 0.05}, {"maxhp", 1000}, {"maxhppercent", 0.05}}));
    // The lookup runs backwards through goldID: row 10001 names 10101 as its gold form. An id that
    // no row names comes back unchanged.
    EXPECT_EQ(getGoldEquipOldDefineid(10101), 10001);
    EXPECT_EQ(getGoldEquipOldDefineid(12345), 12345);
    EXPECT_EQ(strengthenTableName(*loader().row<EquipmentBaseRow>(10001)), "equip_qianghua");
    EXPECT_EQ(refineTableName(*loader().row<EquipmentBaseRow>(15001)), "fabao_jinglian");
    EXPECT_TRUE(fitsFormationSlot(*loader().row<EquipmentBaseRow>(15001)));
    EXPECT_FALSE(fitsFormationSlot(*loader().row<EquipmentBaseRow>(15003)));
    // An unknown id gives an empty result and a logged error, whose text is compared here.
    EXPECT_TRUE(unitAttributes(19999, UnitLevels{}).attributes.empty());
    EXPECT_TRUE(log_.containsError("table equipmentbase data is not find,defined:19999"));
}

TEST_F(EquipmentTest, StarUp) {
    EXPECT_FALSE(starUpAttribute(10001, 0, 0).has_value());
    // Progress within a star counts in proportion: 50 of 100 exp gives half of the 50 atk, without
    // the extra 20 that a finished star adds.
    const auto half = starUpAttribute(10001, 0, 50);
    EXPECT_EQ(half->key, "atk") << "the first row's key counts";
    EXPECT_DOUBLE_EQ(half->value, 25);
    EXPECT_DOUBLE_EQ(starUpAttribute(10001, 2, 0)->value, 50 + 20 + 100 + 40);
    EXPECT_FALSE(starUpAttribute(10001, 3, 0).has_value()) << "fewer rows than stars";
    EXPECT_TRUE(atHighestStar(10001, 2));
    EXPECT_FALSE(atHighestStar(10001, 1));
    // The row returned is the one being worked towards, so star 0 gives the row of star 1.
    EXPECT_EQ(currentStarRow(10001, 0)->equip_star, 1);
    EXPECT_EQ(currentStarRow(10001, 2)->equip_star, 2) << "at the top the last row";
    const EquipUpstarRow* row = currentStarRow(10001, 0);
    // Payment ways are numbered from 1, while the cells of use are indexed from 0. The 0 in the
    // middle cell hides way 2.
    EXPECT_EQ(offeredPayments(*row), (std::vector<int>{1, 3}));
    EquipUpstarRow negative = *row;
    negative.use = {-218000, 0, 4};
    EXPECT_EQ(offeredPayments(negative), (std::vector<int>{3})) << "a cost of 0 or less hides its way";
    EXPECT_EQ(chosenPayment(*row, 2), 1) << "a hidden way falls back to the first offered";
    EXPECT_EQ(chosenPayment(*row, 3), 3);
    // Way 1 adds 10 exp, a tenth of the 100 needed, and so a tenth of 50 atk.
    EXPECT_DOUBLE_EQ(starUpGainPreview(10001, 0, 0, 1), 5);
    EXPECT_EQ(starUpSuccessGrade(*row, 0), "jiaogao");
    EXPECT_EQ(starUpSuccessGrade(*currentStarRow(10001, 1), 0), "yiban");
    EXPECT_EQ(starUpSuccessGrade(*row, 100), "gao");
}

TEST_F(EquipmentTest, ForgingLevels) {
    EXPECT_TRUE(forgingOpen(6, 5));
    EXPECT_FALSE(forgingOpen(5, 5)) << "orange equipment does not forge";
    EXPECT_FALSE(forgingOpen(6, 4));
    // The highest level equals the number of forging rows, and five levels make one rank, so level
    // 5 reads as rank 1, level 0.
    EXPECT_EQ(forgingMaxLevel(), 5);
    EXPECT_EQ(forgingLevelText(4), "当前0阶4级");
    EXPECT_EQ(forgingLevelText(5), "当前1阶0级");
    // The cost at a level comes from the row of the next step: level 0 pays for step 1 and level 4
    // for step 5. At level 5 there is no next step, hence no cost.
    EXPECT_EQ(forgingCost(0)->material.num, 5);
    EXPECT_EQ(forgingCost(4)->ownFragments, 10);
    EXPECT_FALSE(forgingCost(5).has_value());
}

TEST_F(EquipmentTest, TreasureStrengthenAndTransform) {
    // The exp to leave level 1 stands in the row of level 2, while the total for level 3 sums rows
    // 1 to 3: 0 + 30 + 60.
    EXPECT_DOUBLE_EQ(treasureExpToNext(3, 1), 30);
    EXPECT_DOUBLE_EQ(GetFaBaoNeedExpAll(3, 3), 90);
    EXPECT_DOUBLE_EQ(GetFaBaoNeedExpAll(3, 9), 0) << "a level without a row";
    // Reaching level 3 takes 30 + 60 = 90 exp, so 95 is enough and 89 stops at level 2.
    EXPECT_EQ(GetFabaoLevelAddExp(3, 1, 0, 95), 3);
    EXPECT_EQ(GetFabaoLevelAddExp(3, 1, 0, 89), 2);
    EXPECT_EQ(GetFabaoLevelAddExp(3, 1, 0, 10000), 4)
        << "more than the last level needs gives the last level";
    EXPECT_EQ(huahunDestination(huahunDestination(15001)), 15001)
        << "transforming twice returns the first treasure";
    // Each refine level adds its self_color5 share to the unbind price, giving 250 here. Treasure
    // 15003 has no row in fabao_huahun and costs 30.
    EXPECT_DOUBLE_EQ(huahunCost(15001, 5, 2), 100 * (1 + 0.5 + 1));
    EXPECT_DOUBLE_EQ(huahunCost(15003, 5, 0), 30);
}

}  // namespace
}  // namespace gamedata::testing
