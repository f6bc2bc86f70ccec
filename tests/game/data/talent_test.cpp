/*
 * Feeds two small hand-written tables to the loader and checks the talent display text and the
 * attributes that promotion talents add. Single entries are looked up by group, talent and level,
 * and promotionBonus gathers the entries of several talent and level pairs into one result.
 */
#include "DataFixture.h"

#include "app/public/config/TalentTables.h"

namespace gamedata::testing {
namespace {

class TalentTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("partnertianfu", R"({
          "801": {"defineid": 801, "name": "强身", "tianfuinfo": "生命+500", "addtype": 0, "addvalue": {"maxhp": 500}}
        })");
        // Level 5 stands before level 4, so a lookup by position instead of by the level field
        // would return the wrong entry.
        table("partnerpromotionattr", R"({"1": [
          {"talent": 1, "level": 5, "addvalue": [{"atk": 500}, {"damsub": 0.05}], "lvupconsume": [[4, 40352, 25]]},
          {"talent": 1, "level": 4, "addvalue": [{"atk": 400}]},
          {"talent": 2, "level": 1, "addvalue": [{"eqgmaddper": 0.1}, {"aqaddper": 0.02}, {"hit": 0}]}
        ]})");
    }
};

TEST_F(TalentTest, DisplayText) {
    EXPECT_EQ(talentDisplayText(*loader().row<PartnerTianfuRow>(801)), "[强身] 生命+500");
}

TEST_F(TalentTest, PromotionEntriesCountTheirOwnLevel) {
    EXPECT_EQ(getPromotiionAttr(1, 1, 4)->addvalue[0].at("atk"), 400);
    // A level without an entry gives null; there is no falling back to a neighbouring level.
    EXPECT_EQ(getPromotiionAttr(1, 1, 3), nullptr);
    EXPECT_EQ(getPromotiionAttr(9, 1, 4), nullptr);
    const PromotionBonus bonus = promotionBonus(1, {{1, 5}, {2, 1}});
    EXPECT_EQ(bonus.attributes, (AttrMap{{"atk", 500}, {"damsub", 0.05}}))
        << "level 5 alone, not levels 1 to 5";
    // The two percentage bonuses come out as fields of their own, outside the attribute map.
    EXPECT_DOUBLE_EQ(bonus.eqgmaddper, 0.1);
    EXPECT_DOUBLE_EQ(bonus.aqaddper, 0.02);
    EXPECT_FALSE(bonus.attributes.contains("eqgmaddper"));
    EXPECT_FALSE(bonus.attributes.contains("hit")) << "zero values add nothing";
    EXPECT_TRUE(promotionBonus(9, {{1, 5}}).attributes.empty());
}

}  // namespace
}  // namespace gamedata::testing
