/*
 * Checks the hero and equipment rule helpers against small hand-written tables. A test loads just
 * the rows its rule reads, gives the player items, equipment or heroes where needed, calls the
 * helper and compares the result with a worked value. The fixture routes tips into a list so that
 * refusals can be checked by their text. Tables must be loaded and inventory given before the
 * helper is called, since the helpers work from that shared state.
 */
#include "CommonFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace {

using namespace common_testing;
using namespace GlobalFun;

class HeroRulesTest : public CommonTest {
  protected:
    // The base SetUp runs first, then the hook is replaced. The lambda holds a pointer to this
    // fixture, so the hook must not outlive the test.
    void SetUp() override {
        CommonTest::SetUp();
        CoreHooks::get().showTips = [this](const std::string& text) { tips.push_back(text); };
    }
    // Clears what the tests leave in shared state: the lineup, the hook that points at this
    // fixture, and the counted maxima that the forging test sets. The base TearDown comes last,
    // mirroring SetUp.
    void TearDown() override {
        clearFormationTable();
        CoreHooks::reset();
        GlobaVar::setCountedMaxima(0, 0);
        CommonTest::TearDown();
    }
    std::vector<std::string> tips;
};

TEST_F(HeroRulesTest, AttributesShowAsWholeNumbersOrPercentages) {
    // Plain values are cut, not rounded: 12.7 reads 12. Ratios are multiplied by 100 and keep one
    // decimal, so 0.05 reads 5.0%. crichance shows that an attribute can be a percentage without
    // having percent in its name.
    const auto shown = getAttributeShowValue({{"atk", 12.7}, {"atkpercent", 0.125}, {"crichance", 0.05}});
    EXPECT_EQ(shown.at("atk"), "12");
    EXPECT_EQ(shown.at("atkpercent"), "12.5%");
    EXPECT_EQ(shown.at("crichance"), "5.0%");
    EXPECT_TRUE(isPercentAttr("hit"));
    EXPECT_FALSE(isPercentAttr("maxhp"));
    EXPECT_TRUE(isFirstAttr("mdefpercent"));
    EXPECT_FALSE(isFirstAttr("hit"));
}

TEST_F(HeroRulesTest, GrowthLevelsSplitIntoGradesAndSteps) {
    // Four steps make a grade: 11 = 2 * 4 + 3 gives grade 2, step 3. An orange hero (5) turns red
    // past level 12, and the count starts again, so 13 becomes quality 6, grade 0, step 1. A hero
    // that is red from the start keeps counting: 13 = 3 * 4 + 1.
    EXPECT_EQ(getFsLevel(5, 13), (FsLevel{6, 0, 1}));
    EXPECT_EQ(getFsLevel(5, 11), (FsLevel{5, 2, 3}));
    EXPECT_EQ(getFsLevel(6, 13), (FsLevel{6, 3, 1}));
    EXPECT_EQ(getFsMaxlLevel(5), 24);
    EXPECT_EQ(getFsMaxlLevel(6), 12);
    EXPECT_EQ(getFLLevel(13), (std::pair<std::int64_t, std::int64_t>{2, 1}));
    EXPECT_EQ(getFLLevelStr(13), "神纹1级");
    EXPECT_EQ(getFLLevelStr(TreasureGrowLevelLimit.fuling), "神纹5级") << "at the cap the step reads 5";
    EXPECT_EQ(getEquipmentDjLevel(12), (std::pair<std::int64_t, std::int64_t>{2, 2}));
}

TEST_F(HeroRulesTest, StarAttributeAddsTheStepsAndTheProgress) {
    table("equip_upstar", R"([
      {"defineid": 1, "equip_id": 10001, "equip_star": 1, "equip_maxatk": 560, "equip_extatk": 40,
       "equip_maxexp": 80, "equip_maxtype": "atk"},
      {"defineid": 2, "equip_id": 10001, "equip_star": 2, "equip_maxatk": 800, "equip_extatk": 0,
       "equip_maxexp": 100, "equip_maxtype": "atk"}
    ])");
    // No full step yet, only progress towards star 1: 560 * 40 / 80 = 280. Text and attribute map
    // must agree.
    const auto first = calSxAttrValue(10001, 0, 40);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->text, "280");
    EXPECT_EQ(first->attribute.at("atk"), 280);
    // The finished step gives 560 + 40 = 600, and the progress adds 800 * 50 / 100 = 400.
    EXPECT_EQ(calSxAttrValue(10001, 1, 50)->text, "1000") << "600 for the step plus half of the next";
    // Without progress only finished steps count: (560 + 40) + (800 + 0) = 1400.
    EXPECT_EQ(calSxAttrValue(10001, 2)->text, "1400");
    EXPECT_FALSE(calSxAttrValue(10001, 3).has_value()) << "fewer steps than the star level";
}

TEST_F(HeroRulesTest, TreasureCompositionCountsTheScarcestFragment) {
    table("sp_compose", R"({"15001": [40003, 40004, 40005]})");
    table("commoditys", R"({
      "40003": {"defineid": 40003, "pos": "fabaosp", "sp_target": 15001, "sp_partid": 1},
      "40004": {"defineid": 40004, "pos": "fabaosp", "sp_target": 15001, "sp_partid": 2},
      "40005": {"defineid": 40005, "pos": "fabaosp", "sp_target": 15001, "sp_partid": 3}
    })");
    // One piece takes one of each fragment, so the scarcest stack sets the limit: min(4, 2, 5) =
    // 2.
    giveStacks({{40003, 4}, {40004, 2}, {40005, 5}});
    EXPECT_EQ(getTreasureComposeMaxNum(15001), 2);
    giveStacks({{40005, 0}});
    EXPECT_EQ(getTreasureComposeMaxNum(15001), 0);
    // The list follows the order in sp_compose, so index 2 is fragment 40005, whose stack was just
    // emptied. It keeps its place as an empty entry while needed stays 3.
    const TreasureFragData data = getTreasureFragData(15001);
    EXPECT_EQ(data.needed, 3);
    EXPECT_FALSE(data.list[2].has_value());
    // A treasure without a composition row gives no value, which callers must tell apart from 0,
    // meaning fragments are lacking.
    EXPECT_FALSE(getTreasureComposeMaxNum(99).has_value());
}

TEST_F(HeroRulesTest, ForgingNeedsRedAndFiveStars) {
    table("equipmentbase", R"({"10001": {"defineid": 10001, "color": 6, "pos": "weapon"},
                                "10002": {"defineid": 10002, "color": 5, "pos": "weapon"}})");
    // The second maximum is the forging cap, so djlevel 10 below counts as fully forged.
    GlobaVar::setCountedMaxima(0, 10);
    // Replaces the whole equipment list with a red and an orange piece. Orange is a copy of red
    // with another uuid and defineid, so any difference in the results comes from the base row's
    // color, 6 against 5.
    const auto equipment = [](std::uint8_t stars, std::uint32_t djlevel) {
        pkt::InventoryEquipment red;
        red.uuid = "red";
        red.defineid = 10001;
        red.exdata.resize(1);
        red.exdata[0].upstarlevel = stars;
        red.djlevel = djlevel;
        pkt::InventoryEquipment orange = red;
        orange.uuid = "orange";
        orange.defineid = 10002;
        InventoryData::get().onRecvEquipmentList("updateall", {red, orange});
    };
    equipment(4, 0);
    // The first flag says whether forging is possible now, the second whether this piece can be
    // forged at all. Four stars fail only the first. Passing true also shows the reason as a tip.
    EXPECT_EQ(isCanDj("red", true), (std::pair<bool, bool>{false, true}));
    EXPECT_EQ(tips, std::vector<std::string>{"5星开放"});
    equipment(5, 0);
    EXPECT_EQ(isCanDj("red"), (std::pair<bool, bool>{true, true}));
    equipment(5, 10);
    EXPECT_EQ(isCanDj("red", true), (std::pair<bool, bool>{false, true}));
    EXPECT_EQ(tips.back(), "已经煅金至最高级");
    // Orange has the same five stars and level 10 as red here, yet its second flag is false too,
    // because of its color. An unknown uuid gives the same pair instead of throwing.
    EXPECT_EQ(isCanDj("orange"), (std::pair<bool, bool>{false, false}));
    EXPECT_EQ(isCanDj("nobody"), (std::pair<bool, bool>{false, false}));
    EXPECT_TRUE(isCanCl("orange"));
    EXPECT_FALSE(isCanCl("nobody"));
}

TEST_F(HeroRulesTest, StarRowsDrawAtMostSevenStarsWithUpgradedOnes) {
    auto node = engine::ui::Layout::create();
    node->setContentSize({100, 100});
    // Nine stars do not fit in a row of seven. The two beyond seven turn the first two sprites
    // into the upgraded texture, and the other five stay plain.
    setEqXingxing(node.get(), 0.3f, 0, 0, 9);
    ASSERT_EQ(node->getChildrenCount(), 7u);
    std::vector<std::string> textures;
    for (int tag = 10102; tag <= 10108; ++tag) {
        auto* star = dynamic_cast<engine::ui::Sprite*>(node->getChildByTag(tag));
        ASSERT_NE(star, nullptr) << tag;
        EXPECT_EQ(star->getScale(), 0.5f) << "the scale argument is not used";
        textures.push_back(star->getTexture());
    }
    EXPECT_EQ(textures[0], "common/xing02.png");
    EXPECT_EQ(textures[1], "common/xing02.png");
    EXPECT_EQ(textures[2], "ui/yangcheng/xingxing.png");
    setEqXingxing(node.get(), 0.3f, 0, 0, 2);
    EXPECT_EQ(node->getChildrenCount(), 2u) << "a redraw replaces the row";

    // Two filled stars out of five: tags 10102 and 10103 are filled, and 10104 is the first empty
    // one.
    setEqXingxingHasEmpty(node.get(), 1, 0, 0, 2, 5);
    ASSERT_EQ(node->getChildrenCount(), 5u);
    EXPECT_EQ(dynamic_cast<engine::ui::Sprite*>(node->getChildByTag(10103))->getTexture(),
              "ui/yangcheng/xingxing.png");
    EXPECT_EQ(dynamic_cast<engine::ui::Sprite*>(node->getChildByTag(10104))->getTexture(),
              "ui/yangcheng/xingxingdi.png");
}

TEST_F(HeroRulesTest, SoulSpiritOpensForRedHeroesButNeverForTheOwnKind) {
    table("partnerbase",
          R"({"20001": {"defineid": 20001, "color": 6}, "21001": {"defineid": 21001, "color": 6},
                             "21003": {"defineid": 21003, "color": 5, "goldmodelID": 9}})");
    loadModules({"app/ui/knight/Init"});
    giveHeroes({hero("own", 20001), hero("red", 21001), hero("orange", 21003, 12, 12)});
    FormationTable::get().setMainPartnerUID("own");
    // The own hero has color 6 just like the red one, so only its being the main partner keeps it
    // closed.
    EXPECT_FALSE(checkPartnerOpenHunLing("own"));
    EXPECT_TRUE(checkPartnerOpenHunLing("red"));
    EXPECT_TRUE(checkPartnerOpenHunLing("orange"));
    // Only the last number of the orange hero drops, from 12 to 11, and that alone closes it
    // again.
    giveHeroes({hero("own", 20001), hero("red", 21001), hero("orange", 21003, 12, 11)});
    EXPECT_FALSE(checkPartnerOpenHunLing("orange"));
    EXPECT_THROW(checkPartnerOpenHunLing("nobody"), engine::ScriptError);
}

TEST_F(HeroRulesTest, StrengthenMasterTipListsThePositiveGains) {
    // The bonus of a level comes through the lineup's port.
    loadModules({"app/ui/knight/Init"});
    table("qianghuadashi", R"([
        {"defineid": 1, "pos": "equipQH", "level": 1, "needlevel": 10, "qianghuadashivalue": {"atk": 10, "def": 5}},
        {"defineid": 2, "pos": "equipQH", "level": 2, "needlevel": 20,
         "qianghuadashivalue": {"atk": 30, "def": 5, "mdef": 9, "maxhp": 100}}])");
    // Compares level 1 with level 2 of the same master. atk gains 30 - 10 = 20, and maxhp, absent
    // from the first row, counts from 0 and gains 100. def stays at 5 and gets no line, and mdef
    // gets none although it gains 9.
    const auto tip = getStrengthMaterTips(MasterData{{{1, 1}}, {{1, 2}}}, 1);
    ASSERT_EQ(tip.size(), 2u);
    EXPECT_EQ(tip[0].style, 2);
    EXPECT_NE(tip[0].text.find("装备强化共鸣"), std::string::npos);
    EXPECT_NE(tip[0].text.find("color=\"90EE90\""), std::string::npos);
    EXPECT_NE(tip[0].text.find(">2</font>"), std::string::npos);
    EXPECT_EQ(tip[1].style, 1);
    EXPECT_EQ(tip[1].text, "攻击+20\n生命+100") << "no line for an unchanged value or for mdef";
}

}  // namespace
