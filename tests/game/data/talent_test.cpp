#include "DataFixture.h"

#include "app/public/config/TalentTables.h"

namespace gamedata::testing {
namespace {

class TalentTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("partnerbase", R"({"1": {"defineid": 1, "color": 4, "tianfu": [801, 802]},
                                 "2": {"defineid": 2, "color": 4, "tianfu": [803, 804]},
                                 "3": {"defineid": 3, "color": 4, "tianfu": [805]}})");
        table("partnertianfu", R"({
          "801": {"defineid": 801, "name": "强身", "tianfuinfo": "生命+500", "addtype": 0, "addvalue": {"maxhp": 500}},
          "802": {"defineid": 802, "name": "鼓舞", "addtype": 100, "addvalue": {"atkpercent": 0.05}},
          "803": {"defineid": 803, "name": "邪力", "addtype": 2, "addvalue": {"atk": 50}},
          "804": {"defineid": 804, "name": "坚守", "addtype": 0, "addvalue": {"def": 10}},
          "805": {"defineid": 805, "name": "善光", "addtype": 1, "addvalue": {"maxhp": 7}}
        })");
        table("partnerpromotionattr", R"({"1": [
          {"talent": 1, "level": 5, "addvalue": [{"atk": 500}, {"damsub": 0.05}], "lvupconsume": [[4, 40352, 25]]},
          {"talent": 1, "level": 4, "addvalue": [{"atk": 400}]},
          {"talent": 2, "level": 1, "addvalue": [{"eqgmaddper": 0.1}, {"aqaddper": 0.02}, {"hit": 0}]}
        ]})");
    }
};

TEST_F(TalentTest, ActiveTalentsByType) {
    EXPECT_TRUE(GetPartnerTFAtti({1, 0, 0, false, 1}).empty()) << "breakthrough 0 has no active talent";
    const auto byType = GetPartnerTFAtti({1, 2, 0, false, 1});
    EXPECT_EQ(byType.at(0), (AttrMap{{"maxhp", 500}}));
    EXPECT_EQ(byType.at(100), (AttrMap{{"atkpercent", 0.05}}));
    EXPECT_EQ(talentDisplayText(*loader().row<PartnerTianfuRow>(801)), "[强身] 生命+500");
}

TEST_F(TalentTest, LineupTalentsReachTheirTargets) {
    std::array<std::optional<TalentHero>, 6> lineup;
    lineup[2] = TalentHero{2, 2, 0, false, 1};  // position 3: a good hero owning an evil-camp talent
    lineup[4] = TalentHero{3, 1, 0, false, 2};  // position 5: an evil hero owning a good-camp talent
    lineup[0] = TalentHero{1, 2, 0, false, 0};  // position 1: the whole-lineup talent
    EXPECT_EQ(lineupTalentBonus(lineup, 5), (AttrMap{{"atk", 50}, {"atkpercent", 0.05}}));
    EXPECT_EQ(lineupTalentBonus(lineup, 3), (AttrMap{{"atkpercent", 0.05}, {"def", 10}, {"maxhp", 7}}))
        << "its own camp talent skips the owner, its owner-only talent counts";
    EXPECT_EQ(lineupTalentBonus(lineup, 1), (AttrMap{{"atkpercent", 0.05}, {"maxhp", 500}}));
    EXPECT_TRUE(lineupTalentBonus(lineup, 2).empty());
    EXPECT_EQ(singleHeroTalentBonus(TalentHero{2, 2, 0, false, 1}), (AttrMap{{"atk", 50}, {"def", 10}}))
        << "outside the lineup every own talent counts";
}

TEST_F(TalentTest, PromotionEntriesCountTheirOwnLevel) {
    EXPECT_EQ(getPromotiionAttr(1, 1, 4)->addvalue[0].at("atk"), 400);
    EXPECT_EQ(getPromotiionAttr(1, 1, 3), nullptr);
    EXPECT_EQ(getPromotiionAttr(9, 1, 4), nullptr);
    const PromotionBonus bonus = promotionBonus(1, {{1, 5}, {2, 1}});
    EXPECT_EQ(bonus.attributes, (AttrMap{{"atk", 500}, {"damsub", 0.05}}))
        << "level 5 alone, not levels 1 to 5";
    EXPECT_DOUBLE_EQ(bonus.eqgmaddper, 0.1);
    EXPECT_DOUBLE_EQ(bonus.aqaddper, 0.02);
    EXPECT_FALSE(bonus.attributes.contains("eqgmaddper"));
    EXPECT_FALSE(bonus.attributes.contains("hit")) << "zero values add nothing";
    EXPECT_TRUE(promotionBonus(9, {{1, 5}}).attributes.empty());
}

}  // namespace
}  // namespace gamedata::testing
