/*
 * Checks a hero's attributes, looks, skills, talents and atlas entry as they change with level,
 * breakthrough, deification and gold promotion. The fixture loads a handful of heroes and the
 * growth tables they point to. A hero's atrtype and breakthrough level form the key of the growth
 * row, and deification and gold rows use keys of the same form. Several heroes lack rows or
 * columns on which the tests for fallbacks rely, so filling such a gap changes their results.
 */
#include "DataFixture.h"

#include "app/public/bagsystem/HeroAwakening.h"
#include "app/public/bagsystem/HeroTalents.h"
#include "app/public/config/HeroTables.h"

#include <string>

namespace gamedata::testing {
namespace {

// Deification steps whose values show which steps were summed: a plain step s adds s attack, a stage step
// 100 × s attack and grows by s per level.
std::string fengshenRow(int key) {
    std::string row = R"({"defineid": )" + std::to_string(key);
    // Steps 1 to 24 cover an orange hero's full range; a red hero uses the second half, from step
    // 13.
    for (int step = 1; step <= 24; ++step) {
        const bool stage = step % 4 == 0;
        row += ", \"" + std::to_string(step) + "\": {\"atk\": " + std::to_string(stage ? 100 * step : step) +
               ", \"per\": {\"atk\": " + std::to_string(stage ? step : 0) + "}}";
    }
    return row + "}";
}

class HeroTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Skill and talent ids show their source by the tens digit: in 21001, for example, skill
        // has 1 to 4, upskill 11 to 13, maxskill 21 to 24 and goldskill 31 to 34. 21003 has no
        // upskill and an up face of 0, and 21004 has shownum 0.
        table("partnerbase", R"({
          "20001": {"defineid": 20001, "pos": "first", "name": "主角", "color": 4, "faction": 0, "atrtype": 100,
                    "faceID": 1, "modelID": 2, "skill": [10001, 10002], "isopen": [1, 0, 1, 1, 1, 1, 0]},
          "21001": {"defineid": 21001, "pos": "partner", "name": "剑客", "color": 5, "faction": 1, "occupation": 1, "atrtype": 431,
                    "faceID": 100, "modelID": 200, "tpface": [101, 102, 103], "tpmodel": [201, 202, 203], "upfaceID": 150, "upmodelID": 250,
                    "goldfaceID": 170, "goldmodelID": 270, "baseexp": 100,
                    "skill": [1, 2, 3, 4], "upskill": [11, 12, 13], "maxskill": [21, 22, 23, 24], "goldskill": [31, 32, 33, 34],
                    "tianfu": [801, 802, 803], "uptianfu": [811, 812, 813], "goldtianfu": [821, 822, 823], "shownum": 2},
          "21002": {"defineid": 21002, "name": "仙子", "color": 6, "faction": 2, "atrtype": 432, "faceID": 300, "modelID": 400,
                    "skill": [5, 6, 7], "maxskill": [51, 52, 53], "goldskill": [61, 62, 63], "shownum": 1},
          "21003": {"defineid": 21003, "name": "哑巴", "color": 5, "faction": 1, "atrtype": 433, "faceID": 500, "tpface": [501],
                    "tpmodel": [601], "upfaceID": 0, "skill": [7, 8, 9], "shownum": 1},
          "21004": {"defineid": 21004, "name": "未收录", "color": 3, "faction": 4, "shownum": 0}
        })");
        // Keys are atrtype × 10 + 1 + breakthrough level, so 431 at level 3 gives 4314. There is
        // no row 4331 for hero 21003.
        table("partnerchengzhang", R"({
          "1001": {"defineid": 1001, "atk": 100, "per": {"atk": 5}, "hit": 1, "dodge": 0.05},
          "4311": {"defineid": 4311, "atk": 100, "maxhp": 1000, "per": {"atk": 5, "maxhp": 50}},
          "4314": {"defineid": 4314, "atk": 130},
          "4321": {"defineid": 4321, "atk": 100, "per": {"atk": 5}}
        })");
        // Only 4311 and 4321 get deification rows. The main hero's 1001 and hero 21003's 4331 stay
        // without one, which the fallback checks depend on.
        table("partnerfengshen",
              "{\"4311\": " + fengshenRow(4311) + ", \"4321\": " + fengshenRow(4321) + "}");
        table("jinjiangchengzhang",
              R"({"4321": {"defineid": 4321, "atk": 500, "per": {"atk": 30}, "hit": 0.3}})");
        // The base column and the colour columns differ, so the worth of a hero shows which column
        // was summed.
        table("partnershengji", R"([
          {"defineid": 1, "exp_base": 10, "exp_color1": 0, "exp_color2": 0, "exp_color3": 0, "exp_color4": 0, "exp_color5": 50, "exp_color6": 0, "exp_color7": 0},
          {"defineid": 2, "exp_base": 20, "exp_color1": 0, "exp_color2": 0, "exp_color3": 0, "exp_color4": 0, "exp_color5": 60, "exp_color6": 0, "exp_color7": 0}])");
    }
};

TEST_F(HeroTest, GrowthKeysAndBaseAttributes) {
    EXPECT_EQ(getTPDefineid(21001, 0), 4311);
    EXPECT_EQ(getTPDefineid(21001, 3), 4314);
    // An unknown hero gives key 0 instead of a failure.
    EXPECT_EQ(getTPDefineid(29999, 0), 0);
    struct Case {
        std::int64_t level;
        double atk;
    };
    // Growth counts from level 1, so level 10 adds nine times the per value: 100 + 5 × 9 = 145.
    for (const auto& c : {Case{1, 100}, Case{10, 145}}) {
        const AttrMap attrs = GetPartnerAllAttr(21001, c.level, 0, 0);
        EXPECT_DOUBLE_EQ(attrs.at("atk"), c.atk) << "level " << c.level;
    }
    const AttrMap main = GetPartnerAllAttr(20001, 1, 0, 0);
    EXPECT_DOUBLE_EQ(main.at("hit"), 1) << "rates are copied from the growth row";
    // quality comes from the hero's colour, and speed, absent from the growth row, reads 0.
    EXPECT_DOUBLE_EQ(main.at("quality"), 4);
    EXPECT_DOUBLE_EQ(main.at("speed"), 0);
}

TEST_F(HeroTest, DeificationStepsAndStages) {
    struct Case {
        std::int64_t kind;
        std::int64_t fslevel;
        double all;    // GetPartnerAllAttr
        double view;   // GetPartnerAttr
        double share;  // GetPartnerFSAttr
    };
    // At level 10 the plain growth row gives 145. Red hero 21002 starts at step 13, so three steps
    // add 13 + 14 + 15 to it. Once a stage step is reached, the stage replaces the 145. For 21001
    // at step 13 the plain steps sum to 67 and the stages 4, 8 and 12 to 2400, but only the latest
    // stage, 12, adds growth, 12 × 9. The view shows that latest stage alone, and the share is the
    // full value less 145.
    const Case cases[] = {
        {21002, 3, 15 + 14 + 13 + 145, 145, 15 + 14 + 13},
        {21002, 4, 1600 + 16 * 9 + 15 + 14 + 13, 1600 + 16 * 9, 1600 + 16 * 9 + 15 + 14 + 13 - 145},
        {21001, 13, 67 + 2400 + 12 * 9, 1200 + 12 * 9, 67 + 2400 + 12 * 9 - 145},
        {21001, 0, 145, 145, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(GetPartnerAllAttr(c.kind, 10, 0, c.fslevel).at("atk"), c.all)
            << c.kind << "/" << c.fslevel;
        EXPECT_DOUBLE_EQ(GetPartnerAttr(c.kind, 10, 0, c.fslevel).at("atk"), c.view)
            << c.kind << "/" << c.fslevel;
        EXPECT_DOUBLE_EQ(GetPartnerFSAttr(c.kind, 10, 0, c.fslevel).at("atk"), c.share)
            << c.kind << "/" << c.fslevel;
    }
    EXPECT_DOUBLE_EQ(GetPartnerAttr(21003, 10, 0, 4).at("atk"), 0) << "no deification row and no growth row";
    EXPECT_DOUBLE_EQ(GetPartnerAttr(20001, 10, 0, 4).at("atk"), 100 + 5 * 9)
        << "no deification row: the growth row counts, as in the lineup";
    EXPECT_TRUE(log_.containsError("'partnerchengzhang' has no row 4331"));
}

TEST_F(HeroTest, GoldPromotion) {
    // The total counts nine levels of gold growth, 145 + 500 + 270 = 915, while the bonus below
    // counts ten, 500 + 300 = 800. The bonus is therefore not the difference between the promoted
    // and the plain hero.
    EXPECT_DOUBLE_EQ(GetJinJiangAllAttr(21002, 10, 0, 0).at("atk"), 145 + 500 + 30 * 9);
    const AttrMap bonus = goldPromotionBonus(21002, 10, 0, 0);
    EXPECT_DOUBLE_EQ(bonus.at("atk"), 500 + 30 * 10) << "the runtime's growth term uses L";
    EXPECT_DOUBLE_EQ(bonus.at("hit"), 0.3);
    EXPECT_DOUBLE_EQ(bonus.at("atkanger"), 0) << "optional columns read 0";
}

TEST_F(HeroTest, FacesAndModels) {
    const PartnerBaseRow* orange = loader().row<PartnerBaseRow>(21001);
    struct Case {
        std::int64_t tplevel;
        std::int64_t fslevel;
        std::int64_t face;
        std::int64_t model;
    };
    // Breakthrough n takes the nth entry of the tp lists, held at the last one, so 9 gives 103.
    // The up look needs a breakthrough as well as deification 12: with breakthrough 0 the base
    // face 100 stays.
    for (const auto& c : {Case{0, 0, 100, 200}, Case{2, 0, 102, 202}, Case{9, 0, 103, 203},
                          Case{2, 12, 150, 250}, Case{0, 12, 100, 200}}) {
        const FaceModel look = getTuPoFaceModel(*orange, c.tplevel, c.fslevel);
        EXPECT_EQ(look.face, c.face) << c.tplevel << "/" << c.fslevel;
        EXPECT_EQ(look.model, c.model) << c.tplevel << "/" << c.fslevel;
    }
    // The gold look wins over the breakthrough look even at deification 0.
    EXPECT_EQ(heroFaceModel(*orange, 2, 0, true).model, 270);
    EXPECT_EQ(heroBattleModel(*orange, 2, 0, false), 202);
    EXPECT_EQ(heroBattleModel(*orange, 2, 12, false), 250);
    EXPECT_EQ(heroBattleModel(*orange, 0, 0, false), 200);

    // The arguments come in the other order here: deification 12 first, then breakthrough 1. The
    // face 501 below, the first tp face, confirms it.
    const PartnerIcon up = getPartnerIconName(21001, 12, 1);
    EXPECT_EQ(up.path, "icon/knight/150.png");
    EXPECT_EQ(up.color, ColorType::Red);
    const PartnerIcon noUpFace = getPartnerIconName(21003, 12, 1);
    EXPECT_EQ(noUpFace.path, "icon/knight/501.png") << "without an up face the breakthrough face stays";
    EXPECT_EQ(noUpFace.color, ColorType::Orange);
    // An unknown hero yields an empty path and green rather than an error, so callers must cope
    // with an empty path.
    const PartnerIcon missing = getPartnerIconName(29999);
    EXPECT_EQ(missing.path, "");
    EXPECT_EQ(missing.color, ColorType::Green);
}

TEST_F(HeroTest, SkillSlotsByState) {
    const PartnerBaseRow* orange = loader().row<PartnerBaseRow>(21001);
    const PartnerBaseRow* red = loader().row<PartnerBaseRow>(21002);
    using Slots = std::array<std::int64_t, 3>;
    // The state picks the list: skill at first, upskill from deification 12, maxskill at 24,
    // goldskill for gold. From breakthrough 10 the third slot takes the list's fourth entry.
    EXPECT_EQ(heroSkillSlots(*orange, 9, 0, false, false), (Slots{1, 2, 3}));
    EXPECT_EQ(heroSkillSlots(*orange, 10, 0, false, false), (Slots{1, 2, 4}))
        << "the super combined skill from 10";
    EXPECT_EQ(heroSkillSlots(*orange, 0, 12, false, false), (Slots{11, 12, 13}));
    EXPECT_EQ(heroSkillSlots(*orange, 10, 24, false, false), (Slots{21, 22, 24}));
    EXPECT_EQ(heroSkillSlots(*orange, 12, 12, true, false), (Slots{31, 32, 34}));
    // Breakthrough 11 is past 10, but upskill has no fourth entry, so the third slot keeps 13.
    EXPECT_EQ(heroSkillSlots(*orange, 11, 12, true, false), (Slots{11, 12, 13}))
        << "gold needs breakthrough 12";
    // A red hero needs no breakthrough for its gold skills, and at deification 12 it goes straight
    // to maxskill.
    EXPECT_EQ(heroSkillSlots(*red, 0, 0, true, false), (Slots{61, 62, 63}));
    EXPECT_EQ(heroSkillSlots(*red, 0, 12, false, false), (Slots{51, 52, 53}));
    // The outfit offers only two skills, so the third slot falls back to the plain skill list's
    // third entry, 3, even though the hero is at deification 24 and gold.
    const std::vector<std::int64_t> outfit = {91, 92};
    EXPECT_EQ(heroSkillSlots(*orange, 10, 24, true, true, &outfit), (Slots{91, 92, 3}))
        << "position 1 takes outfit skills";
    EXPECT_EQ(heroSkillSlots(*loader().row<PartnerBaseRow>(21003), 0, 12, false, false), (Slots{0, 0, 0}))
        << "a state's list left empty empties the slots, as its three missing entries";
}

TEST_F(HeroTest, TalentsBranchesAndLimits) {
    const PartnerBaseRow* orange = loader().row<PartnerBaseRow>(21001);
    EXPECT_TRUE(heropower::activeTalents(*orange, 0, 0, false).empty());
    // The breakthrough level says how many talents of the list are active; 9 stops at the three
    // there are. Deification and gold only change which list is read.
    EXPECT_EQ(heropower::activeTalents(*orange, 2, 0, false), (std::vector<std::int64_t>{801, 802}));
    EXPECT_EQ(heropower::activeTalents(*orange, 9, 12, false), (std::vector<std::int64_t>{811, 812, 813}));
    EXPECT_EQ(heropower::activeTalents(*orange, 1, 12, true), (std::vector<std::int64_t>{821}));
    EXPECT_FALSE(IsLimitOpen(20001, 7)) << "the main hero has no deification";
    // The second entry of the main hero's isopen is 0 and the third is 1. Hero 21001 has no isopen
    // column, and its limit 7 counts as open.
    EXPECT_FALSE(IsLimitOpen(20001, 2));
    EXPECT_TRUE(IsLimitOpen(20001, 3));
    EXPECT_TRUE(IsLimitOpen(21001, 7));
    EXPECT_TRUE(IsMainPartner(20001));
    EXPECT_TRUE(IsMainPartner(21000));
    EXPECT_FALSE(IsMainPartner(21001));
    EXPECT_TRUE(isMainPlayerType(20001));
    EXPECT_FALSE(isMainPlayerType(21001));
    EXPECT_EQ(getFsMaxlLevel(5), 24);
    EXPECT_EQ(getFsMaxlLevel(6), 12);
    // An orange hero past step 12 is shown as red and counts anew: 13 becomes colour 6, stage 0,
    // step 1. Four steps make a stage, so 9 gives stage 2.
    const FsLevel shown = getFsLevel(5, 13);
    EXPECT_EQ(shown.color, 6);
    EXPECT_EQ(shown.stage, 0);
    EXPECT_EQ(shown.step, 1);
    EXPECT_EQ(getFsLevel(4, 9).stage, 2);
}

TEST_F(HeroTest, SoulSpiritAptitudeAndWorth) {
    const PartnerBaseRow* orange = loader().row<PartnerBaseRow>(21001);
    EXPECT_TRUE(checkPartnerOpenHunLing(*orange, 12, 12, false));
    EXPECT_FALSE(checkPartnerOpenHunLing(*orange, 11, 12, false));
    EXPECT_TRUE(checkPartnerOpenHunLing(*loader().row<PartnerBaseRow>(21002), 0, 0, false));
    EXPECT_FALSE(checkPartnerOpenHunLing(*loader().row<PartnerBaseRow>(21002), 0, 0, true));
    EXPECT_EQ(heropower::heroAptitude(4, true), 20) << "main-hero kinds count at least 20";
    EXPECT_EQ(heropower::heroAptitude(4, false), 18);
    EXPECT_EQ(heropower::heroAptitude(7, true), 28);
    EXPECT_EQ(colorWord(8), "七彩");
    EXPECT_EQ(campProgressLabel(3), "兽灵进度");
    EXPECT_EQ(campAttributeKeys(2), (std::pair<std::string, std::string>{"damadde", "hurtsube"}));
    EXPECT_EQ(occupationLabelIcon(4).second, "leixing_fuzhu.png");
    EXPECT_TRUE(occupationLabelIcon(0).first.empty());
    // Hero 21001 sums its colour column for both levels, 50 + 60, then adds its own baseexp of 100
    // and the 7 loose points. The main hero uses exp_base instead, 10 + 20; its colour column
    // would give 0.
    EXPECT_DOUBLE_EQ(heroExperienceWorth(*orange, 2, 7), 50 + 60 + 100 + 7);
    EXPECT_DOUBLE_EQ(heroExperienceWorth(*loader().row<PartnerBaseRow>(20001), 2, 0), 30);
}

TEST_F(HeroTest, AtlasByCampAndColourAndItsSharedFlag) {
    // Keyed by camp, then by colour. The contains checks come before the indexing below because
    // operator[] on a map adds missing keys.
    auto atlas = heroAtlas();
    EXPECT_FALSE(atlas.contains(0)) << "main heroes stay out";
    EXPECT_FALSE(atlas.contains(4)) << "shownum 0 stays out";
    ASSERT_EQ(atlas[1][5].size(), 2u);
    EXPECT_EQ(atlas[1][5][0]->defineid, 21003) << "ascending shownum";
    // The atlas holds pointers to the loaded rows, not copies, so the flag set here is visible to
    // whoever reads the row from the loader.
    atlas[1][5][0]->isActive = true;
    EXPECT_TRUE(loader().row<PartnerBaseRow>(21003)->isActive);
}

}  // namespace
}  // namespace gamedata::testing
