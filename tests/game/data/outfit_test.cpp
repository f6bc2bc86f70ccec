/*
 * Checks the outfit rules (worn skills, set bonuses, level caps, costs, looks and item lookup)
 * against small linked tables that SetUp fills before each test. An outfit row points to its set
 * through taozhuangid, and its colour selects the column, such as bind5 or bind7, in the
 * strengthening and breakthrough tables. The tests pass rows or ids to free functions and compare
 * the results with figures from those tables.
 */
#include "DataFixture.h"

#include "app/public/config/OutfitTables.h"

namespace gamedata::testing {
namespace {

class OutfitTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Outfits 1 and 2 form set 1, and 3 and 4 form set 2. Outfit 3 has show 0, which the tests
        // for sets and for listed outfits rely on.
        table("dress", R"([
          {"defineid": 1, "show": 1, "comid": 43001, "limiteditem": [{"itemid": 43002, "idtime": 168}], "color": 5, "taozhuangid": 1,
           "bothmark": 21001, "skill": [11, 12, 13, 14], "skillvalue": [901, 902, 903], "addvalue": {"crichance": 0.02},
           "faceID0": 30101, "faceID1": 30102, "modelid0": 30201, "modelid1": 30202, "comIcon0": 301, "comIcon1": 302},
          {"defineid": 2, "show": 1, "comid": 43003, "color": 7, "taozhuangid": 1, "skilllist": "21-22"},
          {"defineid": 3, "show": 0, "comid": 43004, "color": 4, "taozhuangid": 2},
          {"defineid": 4, "show": 1, "comid": 43005, "color": 4, "taozhuangid": 2}
        ])");
        table("dressqianghua", R"([{"defineid": 1, "shuxing5": [0, 0, 0, 0], "bind5": 0},
                                   {"defineid": 2, "shuxing5": [10, 100, 5, 6], "bind5": 2000, "item5": 3, "bind7": 7000}])");
        table("dresstupo", R"([{"defineid": 1, "shuxing5": {"atk": 50, "mdefpercent": 0.01}, "bind5": 20000,
                                "item5": [{"enctype": 4, "id": 40063, "num": 10}]}])");
        table("dressskill", R"({"901": {"defineid": 901, "dressaddtype": 0, "addvalue": {"atk": 200}},
                                "902": {"defineid": 902, "dressaddtype": 100, "addvalue": {"maxhp": 1000}},
                                "903": {"defineid": 903, "dressaddtype": 1, "addvalue": {"atkpercent": 0.03}}})");
        table(
            "dresstaozhuang",
            R"([{"defineid": 1, "addvalue": {"atk": 900}, "addvalue_pve": {"atk": 500}, "addvalue_pvp": {"atk": 600},
                                     "start1": {"damaddshan": 0.01}, "start2": {"damadde": 0.02}, "start3": {}},
                                    {"defineid": 2, "addvalue": {"def": 1}, "addvalue_pve": {"def": 1}}])");
    }
};

TEST_F(OutfitTest, WornSkillsByStrengthenLevel) {
    const DressRow* dress = loader().row<DressRow>(1);
    EXPECT_EQ(wornOutfitSkills(*dress, 159), (std::vector<std::int64_t>{11, 12}))
        << "no combined skill below 160";
    EXPECT_EQ(wornOutfitSkills(*dress, 160), (std::vector<std::int64_t>{11, 12, 13}));
    EXPECT_EQ(wornOutfitSkills(*dress, 240), (std::vector<std::int64_t>{11, 12, 14}))
        << "entry 4 in place of 3 from 240";
    EXPECT_EQ(loader().row<DressRow>(2)->skill, (std::vector<std::int64_t>{21, 22}))
        << "the text-form skill list";
}

TEST_F(OutfitTest, AtlasBonusOfCollectedSets) {
    // Set 1 is complete, so its base atk of 900 counts. The outfits stand at 1 and 3, and the
    // lower one decides the extra step: start1 is added, start2 is not. The pve and pvp values
    // stay out of this sum.
    EXPECT_EQ(outfitAtlasBonus({{1, 1}, {2, 3}}), (AttrMap{{"atk", 900}, {"damaddshan", 0.01}}));
    EXPECT_TRUE(outfitAtlasBonus({{1, 1}}).empty()) << "a set counts once every listed outfit is owned";
    // Outfit 4 alone completes set 2 because outfit 3 is hidden. At 0 it earns the base bonus
    // without a start step.
    EXPECT_EQ(outfitAtlasBonus({{4, 0}}), (AttrMap{{"def", 1}})) << "outfits the windows hide are not needed";
}

TEST_F(OutfitTest, CapsCostsAndLooks) {
    EXPECT_EQ(outfitMaxBreakthrough(4), 0);
    EXPECT_EQ(outfitMaxBreakthrough(5), 3);
    EXPECT_EQ(outfitMaxBreakthrough(6), 5);
    EXPECT_EQ(outfitMaxBreakthrough(8), 10);
    // Both caps are twice the smaller argument: 2 * 50 = 100 and 2 * 120 = 240.
    EXPECT_EQ(outfitStrengthenCap(50, 120), 100);
    EXPECT_EQ(outfitStrengthenCap(150, 120), 240);
    const DressRow* dress = loader().row<DressRow>(1);
    // The cost of the next step sits in the row one above the current level: level 1 reads row 2,
    // and colour 5 picks bind5 (2000) over bind7. Level 2 would need row 3, which does not exist,
    // so there is no cost.
    EXPECT_EQ(outfitStrengthenCost(*dress, 1)->soulCoins, 2000);
    EXPECT_EQ(outfitStrengthenCost(*dress, 1)->strengthenItems, 3);
    EXPECT_FALSE(outfitStrengthenCost(*dress, 2).has_value());
    // Breakthrough 0 reads row 1 in the same way, and item5 there asks for 10 pieces.
    EXPECT_EQ(outfitBreakthroughCost(*dress, 0)->items.at(0).num, 10);
    EXPECT_FALSE(outfitBreakthroughCost(*loader().row<DressRow>(3), 0).has_value())
        << "purple offers no breakthrough";
    // The first argument is the outfit id and the second picks the column suffix: 1 gives faceID1,
    // 0 gives modelid0. No outfit has id 0, so that call returns nothing.
    EXPECT_EQ(getFashionFaceModeByJob(1, 1)->face, 30102);
    EXPECT_EQ(getFashionFaceModeByJob(1, 0)->model, 30201);
    EXPECT_FALSE(getFashionFaceModeByJob(0, 1).has_value());
    EXPECT_EQ(outfitForItem(43002)->defineid, 1) << "a timed item names its outfit";
    EXPECT_EQ(outfitForItem(43001)->comIcon[1], 302);
    EXPECT_EQ(outfitForItem(49999), nullptr);
    // Outfits 1, 2 and 4 are listed; outfit 3 is left out by its show value of 0.
    EXPECT_EQ(listedOutfits().size(), 3u);
}

}  // namespace
}  // namespace gamedata::testing
