// Hero attribute functions, item value calculators, config accessors and experience values.

#include "BagFixture.h"

#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemKinds.h"
#include "app/public/bagsystem/ItemValue.h"

#include "engine/net/Schema.h"

#include <map>
#include <type_traits>
#include <variant>

namespace bagtest {
namespace {

using itemloader::GetItemValueAndFactor;

// Adds nothing to BagTest; the separate name just groups the tests. Each test feeds its own small
// JSON tables through table() and compares the results with numbers worked out by hand, so
// changing a row here means working out the expected value again.
class ItemRulesTest : public BagTest {};

// The hero is level 11 in each case and growth counts from level 1, so ten levels apply: the
// growth row alone gives 71 + 1 * 10 = 81. The test ties three functions together: the total, the
// growth part and the deification part must stay consistent with each other for the same
// arguments.
TEST_F(ItemRulesTest, DeificationWorkedExample) {
    // Steps 1-5 attack 143, 176, 231, 1367, 194; step 4 grows 56 per level; growth row 71 + 1 per level.
    table("partnerbase", R"({"21001": {"defineid": 21001, "color": 5, "atrtype": 200}})");
    // Both this table and partnerfengshen are keyed 2001, the row that a hero of atrtype 200 reads
    // when the third argument of the attribute functions is 0.
    table("partnerchengzhang", R"({"2001": {"defineid": 2001, "atk": 71, "per": {"atk": 1}}})");
    table("partnerfengshen", R"({"2001": {"defineid": 2001,
        "1": {"atk": 143}, "2": {"atk": 176}, "3": {"atk": 231}, "4": {"atk": 1367, "per": {"atk": 56}},
        "5": {"atk": 194}}})");
    // The total from GetPartnerAllAttr and the part from GetPartnerAttr for one deification level.
    // The third function needs no column, since its result follows from the total.
    struct Case {
        std::int64_t fslevel;
        double all;
        double growthOnly;
    };
    // From step 4 on, that step's own growth takes the place of the growth row instead of adding
    // to it. At level 5 the growth part is 1367 + 56 * 10 = 1927 and steps 1, 2, 3 and 5 add 744,
    // giving 2671 without the 81. At level 3 the growth row still counts: 143 + 176 + 231 + 81 =
    // 631.
    for (const Case& c : std::vector<Case>{
             {5, 143 + 176 + 231 + 1367 + 194 + 56 * 10, 1367 + 56 * 10}, {3, 631, 71 + 10}, {0, 81, 81}}) {
        SCOPED_TRACE(c.fslevel);
        EXPECT_DOUBLE_EQ(itemloader::GetPartnerAllAttr(21001, 11, 0, c.fslevel).at("atk"), c.all);
        EXPECT_DOUBLE_EQ(itemloader::GetPartnerAttr(21001, 11, 0, c.fslevel).at("atk"), c.growthOnly);
        // The deification part is the total minus the undeified 81, also where step 4 has replaced
        // the growth row. For level 5 it is 2671 - 81 = 2590, and for level 0 it is 0, with the
        // key still present.
        EXPECT_DOUBLE_EQ(itemloader::GetPartnerFSAttr(21001, 11, 0, c.fslevel).at("atk"), c.all - 81);
    }
    // The total also carries the hero's quality and deification level as plain entries. Speed is
    // present with 0 although no row names it; at() would throw if the key were left out.
    const AttrMap record = itemloader::GetPartnerAllAttr(21001, 11, 0, 5);
    EXPECT_DOUBLE_EQ(record.at("quality"), 5);
    EXPECT_DOUBLE_EQ(record.at("fslevel"), 5);
    EXPECT_DOUBLE_EQ(record.at("speed"), 0);
}

// A hero of color 6 reads its deification steps twelve rows further on: level 1 uses row 13 and
// level 4 uses row 16. The table holds no rows 1 to 4, so reading the lower steps could not give
// these sums.
TEST_F(ItemRulesTest, RedHeroRunsOnTheUpperDeificationSteps) {
    table("partnerbase", R"({"21001": {"defineid": 21001, "color": 6, "atrtype": 200}})");
    table("partnerchengzhang", R"({"2001": {"defineid": 2001, "atk": 10}})");
    table("partnerfengshen",
          R"({"2001": {"defineid": 2001, "13": {"atk": 1}, "14": {"atk": 2}, "15": {"atk": 4},
        "16": {"atk": 1000, "per": {"atk": 3}}}})");
    EXPECT_DOUBLE_EQ(itemloader::GetPartnerAllAttr(21001, 1, 0, 1).at("atk"), 1 + 10);
    // Row 16 plays the part that step 4 plays for color 5: its 1000 + 3 * 2 at level 3 replaces
    // the growth row's 10, so the total is 1013 and not 1023.
    EXPECT_DOUBLE_EQ(itemloader::GetPartnerAllAttr(21001, 3, 0, 4).at("atk"), 1 + 2 + 4 + 1000 + 3 * 2);
}

// The arguments after the hero id are breakthrough, deification level and the gold flag. They
// decide which of the three talent lists is read and how many of its entries are active; the
// result is keyed by each talent's addtype, which differs per talent here so that the key tells
// which list was used.
TEST_F(ItemRulesTest, TalentListFollowsDeificationAndGoldPromotion) {
    table("partnerbase", R"({
        "21001": {"defineid": 21001, "color": 5, "tianfu": [1, 1], "uptianfu": [2], "goldtianfu": [3]},
        "21002": {"defineid": 21002, "color": 4, "tianfu": [1], "uptianfu": [2]}})");
    table("partnertianfu", R"({"1": {"defineid": 1, "addtype": 0, "addvalue": {"atk": 1}},
                               "2": {"defineid": 2, "addtype": 100, "addvalue": {"atk": 2}},
                               "3": {"defineid": 3, "addtype": 3, "addvalue": {"atk": 3}}})");
    EXPECT_TRUE(itemloader::GetPartnerTFAtti(21001, 0, 0, false).empty());
    // Breakthrough 9 is more than the list holds, so the count stops at its two entries. Both name
    // talent 1, and a repeated talent counts again: 1 + 1 = 2.
    EXPECT_DOUBLE_EQ(itemloader::GetPartnerTFAtti(21001, 9, 0, false).at(0).at("atk"), 2);
    // At deification 12 the color 5 hero switches to uptianfu, whose talent 2 lands under addtype
    // 100. The color 4 hero below has an uptianfu list too but does not switch at the same level.
    EXPECT_DOUBLE_EQ(itemloader::GetPartnerTFAtti(21001, 1, 12, false).at(100).at("atk"), 2);
    EXPECT_EQ(itemloader::GetPartnerTFAtti(21002, 1, 12, false).count(0), 1u) << "purple keeps tianfu";
    EXPECT_DOUBLE_EQ(itemloader::GetPartnerTFAtti(21001, 1, 0, true).at(3).at("atk"), 3);
}

// Talents with different addtype values must stay in separate maps, since each addtype is a
// different target. The whole maps are compared, so an attribute that leaked from one target into
// the other would fail the test.
TEST_F(ItemRulesTest, ActiveTalentsSumIntoOneMapPerTarget) {
    table("partnerbase", R"({"21001": {"defineid": 21001, "color": 4, "tianfu": [801, 802]}})");
    table("partnertianfu", R"({
        "801": {"defineid": 801, "addtype": 0, "addvalue": {"maxhp": 500}},
        "802": {"defineid": 802, "addtype": 100, "addvalue": {"atkpercent": 0.05}}})");
    EXPECT_TRUE(itemloader::GetPartnerTFAtti(21001, 0, 0, false).empty())
        << "breakthrough 0 has no active talent";
    const auto byType = itemloader::GetPartnerTFAtti(21001, 2, 0, false);
    EXPECT_EQ(byType.at(0), (AttrMap{{"maxhp", 500}}));
    EXPECT_EQ(byType.at(100), (AttrMap{{"atkpercent", 0.05}}));
}

// Runs one weapon through each kind of upgrade on its own, so that a wrong sum points to a single
// rule. Strengthening counts from level 1, which makes level 0 and level 1 equal, while refining
// and forging count from 0.
TEST_F(ItemRulesTest, ItemValueLevelsAndSkills) {
    // The keys of jlskills2 are the refine levels that unlock a skill. Both skills share group 1,
    // which is what lets the refine 10 case tell adding values apart from choosing one passive.
    table("equipmentbase", R"({"15001": {"defineid": 15001, "typeid": "equip", "pos": "weapon", "color": 5,
        "basevalue": {"atk": 100}, "qhlevelvalue": {"atk": 10}, "jllevelvalue": {"atk": 3},
        "djlevelvalue": {"def": 2}, "shlevelvalue": {"mdef": 50},
        "jlskills2": {"5": {"id": 601, "group": 1}, "10": {"id": 602, "group": 1}}}})");
    table("equip_jinglianskill", R"({"601": {"defineid": 601, "pskill": 7001, "addvalue": {"hit": 0.01}},
                                     "602": {"defineid": 602, "pskill": 7002, "addvalue": {"hit": 0.02}},
                                     "611": {"defineid": 611, "pskill": 8001, "addvalue": {"dodge": 0.1}},
                                     "612": {"defineid": 612, "pskill": 8002, "addvalue": {"dodge": 0.2}}})");
    // One row per forging level, with the skill picked by the item's pos, here weapon. Levels 5
    // and 10 hold one; the others have an empty skills object, which must be read as no skill.
    table("equip_duanjin", R"([{"defineid": 1, "skills": {}}, {"defineid": 2, "skills": {}},
        {"defineid": 3, "skills": {}}, {"defineid": 4, "skills": {}}, {"defineid": 5, "skills": {"weapon": 611}},
        {"defineid": 6, "skills": {}}, {"defineid": 7, "skills": {}}, {"defineid": 8, "skills": {}},
        {"defineid": 9, "skills": {}}, {"defineid": 10, "skills": {"weapon": 612}}])");
    // The four levels go to GetItemValueAndFactor in this order. The passives are compared as a
    // whole list, including their order.
    struct Case {
        const char* name;
        std::int64_t strengthen, refine, forging, binding;
        AttrMap expected;
        std::vector<std::int64_t> passives;
    };
    // Spirit binding runs in cycles of six: five steps that add djlevelvalue, then one stage that
    // adds shlevelvalue. Level 14 holds 14 / 6 = 2 stages, which leaves 12 steps, so def is 12 * 2
    // = 24 and mdef is 2 * 50 = 100.
    const std::vector<Case> cases = {
        {"strengthen 0 and 1 give the base", 0, 0, 0, 0, {{"atk", 100}}, {}},
        {"strengthen 1", 1, 0, 0, 0, {{"atk", 100}}, {}},
        {"strengthen 4", 4, 0, 0, 0, {{"atk", 130}}, {}},
        {"refine 10: both skills add, one passive per group",
         0,
         10,
         0,
         0,
         {{"atk", 130}, {"hit", 0.03}},
         {7002}},
        {"forging 10: only the highest forging passive",
         0,
         0,
         10,
         0,
         {{"atk", 100}, {"def", 20}, {"dodge", 0.3}},
         {8002}},
        {"spirit binding 5: no stage yet", 0, 0, 0, 5, {{"atk", 100}, {"def", 10}, {"mdef", 0}}, {}},
        {"spirit binding 6: five steps and a stage",
         0,
         0,
         0,
         6,
         {{"atk", 100}, {"def", 10}, {"mdef", 50}},
         {}},
        {"spirit binding 14", 0, 0, 0, 14, {{"atk", 100}, {"def", 24}, {"mdef", 100}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = GetItemValueAndFactor(15001, c.strengthen, c.refine, c.forging, c.binding,
                                                 itemloader::ValueKind::treasure);
        for (const auto& [key, expected] : c.expected) {
            // The skill values are sums of binary fractions, and 0.1 + 0.2 is not exactly 0.3 in a
            // double, so an exact comparison would fail on correct results.
            EXPECT_NEAR(gamedata::attribute(value.attributes, key), expected, 1e-12) << key;
        }
        EXPECT_EQ(value.passiveSkills, c.passives);
    }
    // An id without a row gives an empty result and a logged error instead of an exception, so
    // callers can go on with no attributes.
    EXPECT_TRUE(GetItemValueAndFactor(99999).attributes.empty());
    EXPECT_TRUE(log_.containsError("table equipmentbase data is not find,defined:99999"));
}

// Two calculators that add up finished stages and then count the unfinished one in part. In both,
// progress beyond the last stage of the table must add nothing.
TEST_F(ItemRulesTest, StarUpAndJewel) {
    // The rows are deliberately not in star order, so the calculation has to go by equip_star and
    // not by position.
    table("equip_upstar", R"([
        {"equip_id": 10001, "equip_star": 2, "equip_maxatk": 1050, "equip_extatk": 450, "equip_maxexp": 160,
         "equip_maxtype": "atk"},
        {"equip_id": 10001, "equip_star": 1, "equip_maxatk": 560, "equip_extatk": 240, "equip_maxexp": 80,
         "equip_maxtype": "atk"},
        {"equip_id": 10001, "equip_star": 3, "equip_maxatk": 2170, "equip_extatk": 930, "equip_maxexp": 360,
         "equip_maxtype": "atk"}])");
    // Finished stars give equip_maxatk plus equip_extatk: 560 + 240 = 800 and 1050 + 450 = 1500.
    // The star in progress gives just its share of equip_maxatk, 80 / 360 * 2170, about 482. Its
    // 930 extra is not counted before the star is finished.
    EXPECT_DOUBLE_EQ(itemloader::calSxAttrValue(10001, 2, 80).at("atk"), 800 + 1500 + 80.0 / 360 * 2170);
    EXPECT_DOUBLE_EQ(itemloader::calSxAttrValue(10001, 0, 40).at("atk"), 280);
    // Star 3 is the last one, so the 999 progress has no next row to count towards and is ignored.
    // One star further, the result is empty rather than held at the top value.
    EXPECT_DOUBLE_EQ(itemloader::calSxAttrValue(10001, 3, 999).at("atk"), 800 + 1500 + 3100);
    EXPECT_TRUE(itemloader::calSxAttrValue(10001, 4, 0).empty());

    table("equip_jewel", R"({"gridle_7": {"Pos": "gridle", "Color": 7, "HoleCount": 5, "Upgrade": [
        {"UpgradeLevel": 0, "Attr": {}, "ExtraAttr": {"maxhp": 1}},
        {"UpgradeLevel": 1, "Attr": {"maxhp": 4200}, "ExtraAttr": {"maxhppercent": 0.015},
         "Quenching": [{"Attr": {"maxhp": 350}}, {"Attr": {"maxhp": 385}}, {"Attr": {"maxhp": 420}},
                       {"Attr": {"maxhp": 455}}, {"Attr": {"maxhp": 490}}]}]}})");
    // The current upgrade level, the finished quenching stages and the holes already quenched in
    // the next stage, in the order in which the calculator takes them around a fixed 0.
    struct Case {
        std::uint32_t level, quench, count;
        double maxhp;
    };
    // A finished stage counts once per hole, five here, and the next stage once per quenched hole:
    // 1 + 4200 + 735 * 5 + 420 * 3 = 9136. With five stages finished there is no sixth, so the
    // count of 4 adds nothing. Level 9 has no row: the rows up to level 1 still add up, but no
    // quenching applies.
    for (const Case& c : std::vector<Case>{{1, 2, 3, 1 + 4200 + (350 + 385) * 5 + 420 * 3},
                                           {1, 2, 0, 1 + 4200 + (350 + 385) * 5},
                                           {1, 5, 4, 1 + 4200 + (350 + 385 + 420 + 455 + 490) * 5},
                                           {9, 5, 4, 1 + 4200}}) {
        // Packs the three inputs into one number for the failure output: level 1, quench 2, count
        // 3 shows as 123.
        SCOPED_TRACE(c.level * 100 + c.quench * 10 + c.count);
        const AttrMap jewel = itemloader::GetEquipJewelAttr("gridle", 7, {c.level, 0, c.quench, c.count});
        EXPECT_DOUBLE_EQ(jewel.at("maxhp"), c.maxhp);
        EXPECT_DOUBLE_EQ(jewel.at("maxhppercent"), 0.015);
    }
}

// One wing that collects a value from each table, with a different attribute per rule where
// possible, so that a failed line names the rule. The two skills share a group as in the equipment
// test, but here both passives are expected.
TEST_F(ItemRulesTest, WingValueReadsTheRecordWithoutChangingIt) {
    table("wings", R"({"80001": {"defineid": 80001, "typeid": "wing", "color": 5, "star_type": 1,
        "basevalue": {"atk": 10}, "jllevelvalue": {"atk": 1}, "jlskills2": {"1": {"id": 601, "group": 1},
                                                                             "2": {"id": 602, "group": 1}}}})");
    table("equip_jinglianskill",
          R"({"601": {"defineid": 601, "pskill": 7001}, "602": {"defineid": 602, "pskill": 7002}})");
    // Both rows belong to level 20 and differ in breakthrough. A row applies once tplevel is above
    // its breakthrough value: tplevel 2 takes both, 1 + 100 = 101, while tplevel 1 at the end of
    // the test takes just the first.
    table("wings_qianghua", R"([{"level": 20, "breakthrough": 0, "qhlevelvalue5": {"def": 1}},
                                {"level": 20, "breakthrough": 1, "qhlevelvalue5": {"def": 100}}])");
    table("wings_gemstone", R"({"60101": {"defineid": 60101, "level": 1, "attribute": {"maxhp": 5}}})");
    table("wings_resonance", R"({"1": {"defineid": 1, "level": 2, "attribute": {"mdef": 9}},
                                 "2": {"defineid": 2, "level": 3, "attribute": {"mdef": 90}}})");
    table("wings_upstar", R"([{"star_type": 1, "equip_star": 1, "equip_maxatk": {"atk": 100},
                               "equip_extatk": {"hit": 0.5}, "equip_maxexp": 50}])");
    bag::WingRecord wing;
    wing.data.defineid = 80001;
    wing.data.level = 20;
    wing.data.tplevel = 2;
    wing.data.jllevel = 2;
    // Two gems of level 1 add up to gem level 2. That meets the first resonance row, which needs
    // 2, but not the second, which needs 3.
    wing.data.gem = {60101, 60101};
    // Star 0 with 50 progress, which is exactly the equip_maxexp of star 1, so the star in
    // progress counts with a share of 50 / 50 = 1.
    wing.data.exdata = {{0, 50}};
    const auto value = itemloader::GetWingItemValueAndFactor(wing, 5);
    EXPECT_DOUBLE_EQ(value.attributes.at("def"), 101) << "breakthrough row of level 20 with tplevel 2";
    EXPECT_DOUBLE_EQ(value.attributes.at("mdef"), 9) << "two gem levels reach only the first resonance";
    EXPECT_DOUBLE_EQ(value.attributes.at("atk"), 10 + 2 + 100) << "progress 1 adds the next star in full";
    EXPECT_DOUBLE_EQ(value.attributes.at("hit"), 0.5);
    EXPECT_EQ(value.passiveSkills, (std::vector<std::int64_t>{7001, 7002})) << "wings grant every passive";
    // The record is shared with the inventory, so the calculator must work on it without filling
    // the gem list up to a fixed length. A changed size would show up wherever else the record is
    // read.
    EXPECT_EQ(wing.data.gem.size(), 2u) << "the calculator padded the shared record's gem list";
    wing.data.tplevel = 1;
    EXPECT_DOUBLE_EQ(itemloader::GetWingItemValueAndFactor(wing, 5).attributes.at("def"), 1);
}

TEST_F(ItemRulesTest, SoulToolRules) {
    table("hunqi_lvup", R"({"0": {"level": 0, "exp": {"4": 20, "5": 40}, "expsum": {"4": 0, "5": 0}},
                            "5": {"level": 5, "exp": {"5": 0}, "expsum": {"5": 2700}}})");
    // Level 5, color 5 and 100 progress: the experience spent is 2700 + 100 = 2800, of which 80
    // percent comes back, 2240, plus the level 0 value of 40 in full. An untouched tool of color 4
    // gives just its level 0 value, 20.
    EXPECT_EQ(itemloader::CalSoulToolGiveExp(5, 5, 100), 2280);
    EXPECT_EQ(itemloader::CalSoulToolGiveExp(0, 4, 0), 20);
    table("hunqimentbase", R"({"90001": {"defineid": 90001, "unit": 4, "basevalue": {"atk": 10},
                                         "levelup": {"atk": 2, "hit": 1}}})");
    // Growth counts the level itself, not the level minus one: 10 + 2 * 3 = 16.
    EXPECT_DOUBLE_EQ(itemloader::GetItemValueSoulTool(90001, 3).at("atk"), 16);
    EXPECT_EQ(itemloader::GetItemValueSoulTool(90001, 3).count("hit"), 0u) << "only base keys grow";
}

TEST_F(ItemRulesTest, AccessorsAndIds) {
    table("sanguozhi",
          R"([{"level": 1, "sgzvalue": {"atk": 1}}, {"level": 2, "sgzvalue": {"atk": 2, "def": 5}},
                           {"level": 3, "sgzvalue": {"atk": 4}}])");
    // The accessor returns a running sum over the levels so far, 1 + 2 + 4 = 7, and keeps def from
    // level 2 although the level 3 row has none. The next check makes sure the sum is built on a
    // copy and the loader's row stays at 4.
    EXPECT_DOUBLE_EQ(itemloader::GetSGZConf(3)->sgzvalue.at("atk"), 7);
    EXPECT_DOUBLE_EQ(itemloader::GetSGZConf(3)->sgzvalue.at("def"), 5);
    EXPECT_DOUBLE_EQ(gamedata::loader().table<bag::SanguozhiRow>().find(3)->sgzvalue.at("atk"), 4)
        << "the constellation index changed the shared rows";
    EXPECT_EQ(itemloader::GetSGZConf(0), nullptr);
    table("qianghuadashi", R"([{"pos": "equipQH", "level": 1, "needlevel": 1},
                               {"pos": "equipQH", "level": 2, "needlevel": 5}])");
    itemloader::reset();
    EXPECT_EQ(itemloader::GetQHDSConf("equipQH", 0), nullptr);
    // Picks the highest row whose needlevel has been reached, so a level beyond the table stays on
    // the last row, and a level below the first needlevel gives null that callers have to check.
    EXPECT_EQ(itemloader::GetQHDSConf("equipQH", 99)->level, 2);
    table("partnerpeiyang", R"([{"defineid": 1, "needlevel": 1}, {"defineid": 2, "needlevel": 21}])");
    EXPECT_EQ(itemloader::GetPartnerPeiyangConf(0), nullptr);
    // The threshold is inclusive: 20 still belongs to the row that starts at 1, and 21 is the
    // first level of the next.
    EXPECT_EQ(itemloader::GetPartnerPeiyangConf(20)->defineid, 1);
    EXPECT_EQ(itemloader::GetPartnerPeiyangConf(21)->defineid, 2);
    // Main heroes have the ids 20001 to 21000, both ends included; the checks sit directly on and
    // beside each end.
    EXPECT_TRUE(itemloader::IsMainPartner(20001));
    EXPECT_TRUE(itemloader::IsMainPartner(21000));
    EXPECT_FALSE(itemloader::IsMainPartner(20000));
    EXPECT_FALSE(itemloader::IsMainPartner(21001));
    EXPECT_EQ(itemloader::getTPDefineid(20001, 0), 1001);
    EXPECT_EQ(itemloader::getTPDefineid(12345, 0), 0);
}

TEST_F(ItemRulesTest, ExperienceAndSaleValues) {
    // The rows carry no level: the first one is level 1. A main hero reads exp_base, and another
    // hero reads the column of its color, which is why the two kinds below get different numbers
    // from the same row.
    table("partnershengji", R"([{"exp_base": 100, "exp_color5": 50}, {"exp_base": 200, "exp_color5": 60},
                                {"exp_base": 300, "exp_color5": 70}])");
    const itemmodel::HeroKind main{20001, 5};
    const itemmodel::HeroKind other{21001, 5};
    EXPECT_EQ(itemmodel::GetNeedExp(main, 2), 200);
    EXPECT_EQ(itemmodel::GetNeedExp(other, 2), 60);
    // The sum includes the asked level itself: 50 + 60 + 70 = 180.
    EXPECT_EQ(itemmodel::GetNeedExpAll(other, 3), 180);
    EXPECT_EQ(itemmodel::GetNeedExp(main, 4), 0);
    // GetMaxExp pulls the level into the table's range, so 9 counts as 3 (100 + 200 + 300) and 0
    // counts as 1. GetNeedExp does not: past the last level it returns 0.
    EXPECT_EQ(itemmodel::GetMaxExp(main, 9), 600);
    EXPECT_EQ(itemmodel::GetMaxExp(main, 0), 100);
    table("fabao_qianghua",
          R"([{"exp_color5": 0}, {"exp_color5": 10}, {"exp_color5": 20}, {"exp_color5": 40}])");
    EXPECT_EQ(itemmodel::GetFaBaoNeedExpAll(5, 1), 0);
    EXPECT_EQ(itemmodel::GetFaBaoNeedExpAll(5, 3), 30);
    // Past the end of the table the sum is 0 and not the total of the known rows, so a 0 here does
    // not mean a level without cost.
    EXPECT_EQ(itemmodel::GetFaBaoNeedExpAll(5, 9), 0);
    EXPECT_EQ(itemmodel::GetFabaoLevelAddExp(5, 1, 5, 0), 1);
    // Starting at level 1, 10 of the 30 pay for level 2 and the remaining 20 for level 3. The
    // comparison is inclusive, since nothing is left over. With 999 the level stops at 4, the last
    // row.
    EXPECT_EQ(itemmodel::GetFabaoLevelAddExp(5, 1, 0, 30), 3);
    EXPECT_EQ(itemmodel::GetFabaoLevelAddExp(5, 1, 0, 999), 4);
    table("equipmentbase",
          R"({"10001": {"defineid": 10001, "color": 6}, "10002": {"defineid": 10002, "color": 2}})");
    bag::EquipRecord red{equipment("r", 10001, 1), gamedata::loader().row<gamedata::EquipmentBaseRow>(10001)};
    red.data.recyclebind = 500;
    bag::EquipRecord green{equipment("g", 10002, 1),
                           gamedata::loader().row<gamedata::EquipmentBaseRow>(10002)};
    EXPECT_EQ(itemmodel::equipmentSaleValue(red), 4500);
    EXPECT_EQ(itemmodel::equipmentSaleValue(green), 3000);
    bag::HeroRecord hero21{hero("x", 21001, 2), gamedata::loader().row<gamedata::PartnerBaseRow>(21001)};
    hero21.data.curexp = 7;
    // The value covers the costs 50 and 60 of levels 1 and 2 and the 7 experience not yet spent on
    // a level, so nothing fed into the hero is lost when it is sold.
    EXPECT_EQ(itemmodel::heroSaleValue(hero21), 50 + 60 + 50 + 7) << "sale value is the material value";
    EXPECT_EQ(itemmodel::heroSaleValue(hero21), itemmodel::GetPartnerAllExp(hero21));
}

}  // namespace
}  // namespace bagtest

namespace bagtest {
namespace {

// Item kinds are registered after the base setup and before each test body, so CreateItem and
// SendItem find the kinds that the tests name by typeid.
class ItemKindsTest : public BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        itemmodel::registerItemKinds();
    }
};

// The round numbers close a range instead of opening the next one: 90000 is still a wing, and
// 30000 is still a hero while 30001 belongs to no table. An id outside the ranges throws rather
// than returning an empty name.
TEST_F(ItemKindsTest, DefinitionTableFollowsTheIdRanges) {
    struct Case {
        std::int64_t id;
        const char* table;
    };
    for (const Case& c : std::vector<Case>{{20000, "equipmentbase"},
                                           {30000, "partnerbase"},
                                           {80000, "wings"},
                                           {90000, "wings"},
                                           {70000, "anqimentbase"},
                                           {100000, "hunqimentbase"}}) {
        EXPECT_EQ(itemmodel::definitionTableOf(c.id), c.table) << c.id;
    }
    for (std::int64_t id : {9999, 30001, 69999, 100001}) {
        EXPECT_THROW(itemmodel::definitionTableOf(id), engine::ScriptError) << id;
    }
}

TEST_F(ItemKindsTest, CreateAndSendFillTheKindDefaults) {
    table("equipmentbase", R"({"10001": {"defineid": 10001, "typeid": "gem", "pos": "weapon"}})");
    table("wings", R"({"80001": {"defineid": 80001, "typeid": "wing", "pos": "wing"}})");
    table("partnerbase",
          R"({"21001": {"defineid": 21001, "typeid": "partner", "baselv": 1, "baseexp": 50}})");
    // The table is chosen by the id, but the kind by the row's typeid, so a valid id with an
    // unregistered typeid is refused. The refusal comes back as an empty item plus a message, not
    // as an exception.
    const auto [refused, message] = itemmodel::CreateItem({{"defineid", 10001}});
    EXPECT_FALSE(refused);
    EXPECT_EQ(message, "unkown item type gem");

    auto [wing, none] = itemmodel::CreateItem({{"defineid", 80001}, {"uuid", "w1"}});
    ASSERT_TRUE(wing);
    const auto sent = itemmodel::SendItem(*wing);
    ASSERT_TRUE(sent);
    const auto& structure = std::get<pkt::InventoryWing>(*sent);
    EXPECT_EQ(structure.uuid, "w1");
    // The item was created without gems, yet the packet has to carry seven slots filled with 0 and
    // one star entry, so a receiver can index them without checking for a missing list.
    EXPECT_EQ(structure.gem, std::vector<std::uint32_t>(7, 0));
    ASSERT_EQ(structure.exdata.size(), 1u);
    EXPECT_EQ(structure.exdata[0].upstarexp, 0u);

    auto [partner, noMessage] = itemmodel::CreateItem({{"defineid", 21001}});
    ASSERT_TRUE(partner);
    EXPECT_FALSE((*partner)["uuid"].get<std::string>().empty()) << "a new item gets a unique id";
    auto heroSent = std::get<pkt::InventoryPartner>(*itemmodel::SendItem(*partner));
    EXPECT_TRUE(heroSent.pylist.empty());
    EXPECT_EQ(heroSent.tmlevel, 1);
    (*partner)["pylist"]["star"]["2"] = {{"level", 3}, {"exp", 7}};
    heroSent = std::get<pkt::InventoryPartner>(*itemmodel::SendItem(*partner));
    ASSERT_EQ(heroSent.pylist.size(), 1u);
    // In the item the stars are an object keyed by position; in the packet they are a list. The
    // text key "2" must come out as the number pos 2.
    EXPECT_EQ(heroSent.pylist[0].starlist[0].pos, 2);
}

// Guards the copying from JSON items to packet structures by name. A field that is renamed on one
// side, or filled from a neighbouring one, fails here for the kind concerned.
TEST_F(ItemKindsTest, SentNumbersAreTheRecordsNumbersOfTheSameName) {
    table(
        "equipmentbase",
        R"({"10001": {"defineid": 10001, "typeid": "equip"}, "10002": {"defineid": 10002, "typeid": "fabao"},
                               "10003": {"defineid": 10003, "typeid": "soulwp"}})");
    table("partnerbase", R"({"21001": {"defineid": 21001, "typeid": "partner"}})");
    table("wings", R"({"80001": {"defineid": 80001, "typeid": "wing"}})");
    table("anqimentbase", R"({"70001": {"defineid": 70001, "typeid": "aq"}})");
    table("hunqimentbase", R"({"90001": {"defineid": 90001, "typeid": "soultool"}})");
    const struct {
        std::int64_t defineid;
        std::vector<const char*> numbers;
    } cases[] = {
        {10001, {"level", "jllevel", "jlexp", "djlevel"}},
        {10002, {"level", "jllevel", "exp", "totalexp", "fllevel", "dclevel"}},
        {10003, {"qhlevel", "qhexp", "jjlevel", "upstarlevel"}},
        {21001, {"level", "curexp", "tplevel", "addatk", "cacheAddhp", "tmday", "maxhpjx", "breachlevel"}},
        {80001, {"level", "tplevel", "jllevel", "jlexp"}},
        {70001, {"level", "stage"}},
        {90001, {"qhlevel", "qhexp"}},
    };
    for (const auto& c : cases) {
        auto [item, message] = itemmodel::CreateItem({{"defineid", c.defineid}});
        ASSERT_TRUE(item) << c.defineid << ": " << message;
        std::map<std::string, double> wanted;
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            // Numbers start at 2 and differ within a kind, so neither a default of 0 or 1 nor a
            // swap of two fields can pass as correct.
            wanted[c.numbers[i]] = static_cast<double>(i + 2);
            (*item)[c.numbers[i]] = i + 2;
        }
        auto sent = itemmodel::SendItem(*item);
        ASSERT_TRUE(sent) << c.defineid;
        std::size_t seen = 0;
        std::visit(
            [&](const auto& structure) {
                engine::net::forEachField(structure, [&](std::string_view name, const auto& member) {
                    using T = std::remove_cvref_t<decltype(member)>;
                    if constexpr (std::is_arithmetic_v<T>) {
                        if (const auto found = wanted.find(std::string(name)); found != wanted.end()) {
                            EXPECT_EQ(static_cast<double>(member), found->second)
                                << c.defineid << " " << name;
                            ++seen;
                        }
                    }
                });
                EXPECT_EQ(structure.defineid, static_cast<std::uint32_t>(c.defineid));
            },
            *sent);
        // Comparing values alone would miss a number whose name no packet member has, since
        // nothing would be visited for it. The count closes that gap.
        EXPECT_EQ(seen, c.numbers.size()) << c.defineid << ": a number has no member of its name";
    }
}

// The same spending is recorded twice. Ordinary goods and bind add up, 5 + 5 and 10 + 10, while
// the ITEM_ID_TMS count is overwritten and stays 5. Bind also starts from nothing, since the item
// has no such key at first.
TEST_F(ItemKindsTest, DestinyStonesReplaceTheirRecycleCount) {
    gamedata::Json item = {{"recycle", {{"goods", gamedata::Json::object()}}}};
    const gamedata::Json spent = {
        {"bind", 10},
        {"goods", gamedata::Json::array({{{"id", ITEM_ID_TMS}, {"num", 5}}, {{"id", 40004}, {"num", 5}}})}};
    itemmodel::RecordRecycleData(item, spent);
    itemmodel::RecordRecycleData(item, spent);
    EXPECT_EQ(item["recycle"]["goods"][std::to_string(ITEM_ID_TMS)], 5);
    EXPECT_EQ(item["recycle"]["goods"]["40004"], 10);
    EXPECT_EQ(item["recycle"]["bind"], 20);
}

}  // namespace
}  // namespace bagtest
