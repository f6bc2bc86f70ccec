/*
 * Checks how heroes, items, outfits and rewards are turned into names, icons, models and frames.
 * Three shared tables feed the tests, and their rows refer to one another: a fragment points at
 * its hero, and an outfit points at the item that stands for it. The expected ids are spread out
 * so that a result shows which column it was read from. Tests of the own hero also need the knight
 * module loaded and a main partner set before they ask for a picture.
 */
#include "CommonFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "engine/ui/Layout.h"

#include <string>
#include <vector>

namespace {

using namespace common_testing;
using namespace GlobalFun;

// Hero 21001 is orange with a red form; 21002 is orange without one (its up ids are 0), and its
// breakthrough lists leave level 2 at 0.
constexpr std::string_view kHeroes = R"({
  "21001": {"defineid": 21001, "name": "青云剑客", "color": 5, "faceID": 100, "modelID": 200,
            "tpface": [101, 102, 103], "tpmodel": [201, 202, 203], "upfaceID": 150, "upmodelID": 250},
  "21002": {"defineid": 21002, "name": "无名", "color": 5, "faceID": 300, "modelID": 400,
            "tpface": [301, 0, 303], "tpmodel": [401, 0, 403], "upfaceID": 0, "upmodelID": 0}
})";

// The whole-table check below expects exactly these four rows, so adding or removing one changes
// its count.
constexpr std::string_view kItems = R"({
  "40001": {"defineid": 40001, "name": "青云剑客碎片", "pos": "partnersp", "iconpath": "knight", "icon": 21001,
            "color": 5, "sp_target": 21001, "sp_partid": 1},
  "40500": {"defineid": 40500, "name": "银两", "pos": "autouse", "iconpath": "item", "icon": 40500, "color": 2},
  "43001": {"defineid": 43001, "name": "流云衣", "pos": "dress", "iconpath": "dress", "icon": 43001, "color": 5},
  "90052": {"defineid": 90052, "name": "魂币", "pos": "nomalcom", "iconpath": "item", "icon": 90052, "color": 3}
})";

// comid ties outfit 7001 to item 43001. The columns ending in 0 and 1 are variants of the same
// outfit; for the icon, the player's job picks between them.
constexpr std::string_view kOutfits = R"({
  "7001": {"defineid": 7001, "comid": 43001, "comIcon0": 5000, "comIcon1": 5001, "faceID0": 600, "faceID1": 601,
           "modelid0": 700, "modelid1": 701}
})";

class ItemDisplayTest : public CommonTest {
  protected:
    // The base fixture is set up before the tables are loaded, and every test here starts with all
    // three.
    void SetUp() override {
        CommonTest::SetUp();
        table("partnerbase", kHeroes);
        table("commoditys", kItems);
        table("dress", kOutfits);
    }
    // The lineup outlives a single test, so the main partner and worn outfit set here are cleared
    // before the base cleans up.
    void TearDown() override {
        clearFormationTable();
        CommonTest::TearDown();
    }
};

TEST_F(ItemDisplayTest, FaceAndModelNeverFallToZero) {
    // tp is the breakthrough level and fs the deification level. The red form needs both a tp
    // above 0 and non-zero up ids.
    struct Case {
        std::int64_t hero;
        std::int64_t tp;
        std::int64_t fs;
        FaceModel expected;
    };
    const std::vector<Case> cases{
        {21001, 0, 12, {100, 200}},  // level 0 is the base, whatever the deification
        {21001, 1, 0, {101, 201}},  {21001, 9, 0, {103, 203}},  // capped at the list's length
        {21001, 1, 12, {150, 250}},                             // the red form
        {21002, 1, 12, {301, 401}},                             // no red form: the breakthrough ids stay
        {21002, 2, 0, {300, 400}},                              // a 0 entry keeps the base ids
        {21002, 2, 12, {300, 400}},
    };
    // The last case falls through twice: 21002 has no red form, its breakthrough entry for level 2
    // is 0, and so the base ids 300 and 400 remain.
    for (const Case& c : cases) {
        EXPECT_EQ(getTuPoFaceModel(c.hero, c.tp, c.fs), c.expected)
            << c.hero << " tp " << c.tp << " fs " << c.fs;
    }
}

TEST_F(ItemDisplayTest, HeroHeadIconTurnsRedOnlyWithARedForm) {
    // The arguments here are deification first, then breakthrough, the reverse of
    // getTuPoFaceModel. With a red form the face is 150 and the color rises from 5 to 6; without
    // one, breakthrough 3 gives face 303 and the color stays 5.
    EXPECT_EQ(getPartnerIconName(21001, 12, 3), (ShowInfo{"icon/knight/150.png", "青云剑客", 6}));
    EXPECT_EQ(getPartnerIconName(21002, 12, 3), (ShowInfo{"icon/knight/303.png", "无名", 5}));
    // An unknown hero does not throw: it gives empty texts and color 2.
    EXPECT_EQ(getPartnerIconName(99999), (ShowInfo{"", "", 2}));
}

TEST_F(ItemDisplayTest, RewardsMapToShowTypesAndBack) {
    EXPECT_EQ(rewardType2ItemShowType(7001, RewardType::dress),
              (std::pair<std::int64_t, std::optional<std::int64_t>>{43001, ItemShowType::dress}))
        << "an outfit is listed as its item";
    // A currency has no id of its own in the reward, so the 0 is replaced by the item id reserved
    // for that type.
    EXPECT_EQ(rewardType2ItemShowType(0, RewardType::bind).first,
              *SpecialRewardTypeDefineid(RewardType::bind));
    EXPECT_EQ(rewardType2ItemShowType(0, RewardType::bind).second, ItemShowType::goods);
    EXPECT_EQ(rewardType2ItemShowType(40500, RewardType::commodity).second, ItemShowType::goods)
        << "items used on receipt show as goods";
    // The way back is not an exact inverse: show type aq becomes a commodity, boxequip becomes aq,
    // and anqisp has no reward type at all.
    EXPECT_EQ(itemShowType2RewardType(ItemShowType::aq), RewardType::commodity);
    EXPECT_EQ(itemShowType2RewardType(ItemShowType::boxequip), RewardType::aq);
    EXPECT_FALSE(itemShowType2RewardType(ItemShowType::anqisp).has_value());
    EXPECT_EQ(getRewardUiInfo(RewardType::bind, 12345).name, "魂币")
        << "the given id is not used for currencies";
    EXPECT_EQ(getRewardUiInfo(RewardType::dress, 7001).name, "流云衣");
    EXPECT_TRUE(isPartnersp(40001));
    EXPECT_FALSE(isEquipmentSp(40001));
    EXPECT_TRUE(isSpecialCommodity(40500));
    // An id missing from the table throws rather than counting as not special.
    EXPECT_THROW(isSpecialCommodity(1), engine::ScriptError);
    ASSERT_NE(getCSVDataWithShowType(ItemShowType::nomalcom), nullptr);
    EXPECT_EQ(getCSVDataWithShowType(ItemShowType::nomalcom)->size(), 4u) << "without an id: the whole table";
}

TEST_F(ItemDisplayTest, OutfitItemsShowTheOutfitIconOfThePlayersJob) {
    PlayerData::get().job = 0;
    // The item's own icon, 43001, is passed over in favour of the outfit's comIcon0 or comIcon1.
    EXPECT_EQ(getCommodityIconName(43001).icon, "icon/dress/5000.png");
    PlayerData::get().job = 1;
    EXPECT_EQ(getCommodityIconName(43001).icon, "icon/dress/5001.png");
}

TEST_F(ItemDisplayTest, TheOwnHeroWearsItsOutfit) {
    // The worn outfit comes through the lineup's port.
    loadModules({"app/ui/knight/Init"});
    giveHeroes({hero("hero-1", 21001, 1)});
    FormationTable::get().setMainPartnerUID("hero-1");
    // With no outfit worn, the own hero shows its breakthrough 1 ids like any other hero.
    EXPECT_EQ(getKnightIconAndModel("hero-1", 21001, 1), (FaceModel{101, 201}));
    FormationTable::get().setWornDress(7001);
    // The outfit's faceID1 and modelid1 replace the breakthrough ids.
    EXPECT_EQ(getKnightIconAndModel("hero-1", 21001, 1), (FaceModel{601, 701}));
    EXPECT_EQ(getKnightIconAndModel("other", 21001, 1), (FaceModel{101, 201})) << "only the own hero";
    EXPECT_THROW(getKnightIconAndModel("", 21001), engine::ScriptError);
    int updates = 0;
    EventManager::registEvent(EVT::UPDATE_PRO, EventHandler([&](const EventArgs&) { ++updates; }));
    // One call returns the face, stores it in the player data and announces the change once, so
    // views listening for UPDATE_PRO can redraw.
    EXPECT_EQ(updateMainPartnerIconAndModel(), 601);
    EXPECT_EQ(PlayerData::get().icon, 601);
    EXPECT_EQ(updates, 1);
}

TEST_F(ItemDisplayTest, FramesAndTheFragmentMark) {
    // A known quality gives a border path, while one without a border gives an empty string, not
    // an error.
    EXPECT_EQ(getQuilityBorder(5), "common/yanse_cheng.png");
    EXPECT_EQ(getQuilityBorder(9), "");
    // The show type picks the family of frames and the quality picks the color within it. A
    // missing quality throws.
    EXPECT_EQ(getFrameImgWithShowType(5, ItemShowType::partnersp), "common/touxiangkuang_cheng.png");
    EXPECT_EQ(getFrameImgWithShowType(5, ItemShowType::shenhe), "shenhe/boder_chengse.png");
    EXPECT_THROW(getFrameImgWithShowType(std::nullopt, ItemShowType::partner), engine::ScriptError);

    auto cell = engine::ui::Layout::create();
    showFragment(cell.get(), 40001, RewardType::commodity);
    ASSERT_NE(cell->getChildByName("frag"), nullptr);
    EXPECT_TRUE(cell->getChildByName("frag")->isVisible());
    EXPECT_EQ(cell->getChildByName("frag")->getPosition(), (engine::Vec2{70, 70}));
    // The cell is reused for a hero: the mark is hidden but stays a child, so the count remains 1
    // and a later fragment can show it again.
    showFragment(cell.get(), 21001, RewardType::partner);
    EXPECT_FALSE(cell->getChildByName("frag")->isVisible()) << "a hero cell only hides the earlier mark";
    EXPECT_EQ(cell->getChildrenCount(), 1u);
}

TEST_F(ItemDisplayTest, NamesCarryTheirBreakthroughPrefix) {
    table("String",
          R"({"110022": {"defineid": 110022, "CH": "+1 "}, "112028": {"defineid": 112028, "CH": "+17 "}})");
    // The prefix is one less than the level: level 2 reads +1 and level 18 reads +17.
    EXPECT_EQ(getNameByTpLevel("剑客", 2), "+1 剑客");
    EXPECT_EQ(getNameByTpLevel("剑客", 18), "+17 剑客");
    // These levels lie just outside the prefixed range of 2 to 18 and return the bare name.
    for (const std::int64_t level : {0, 1, 19}) {
        EXPECT_EQ(getNameByTpLevel("剑客", level), "剑客") << level;
    }
    // The last argument suppresses the prefix even for a level that has one.
    EXPECT_EQ(getNameByTpLevel("剑客", 2, true), "剑客");
}

}  // namespace
