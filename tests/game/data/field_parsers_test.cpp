/*
 * Checks how text cells of the config tables become typed values, first by calling the parsers
 * directly and then by loading whole tables. On the loading path a cell may be replaced by its
 * parsed form or get a parsed column beside it, and running totals are filled in as well. The last
 * test builds the server's lookup indexes from several tables and queries them. The merit bands
 * are shared state that one test changes and sets again before it ends.
 */
#include "DataFixture.h"

#include "app/public/config/FieldParsers.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/TalentTables.h"

#include <random>

namespace gamedata::testing {
namespace {

// GoogleTest does not allow TEST and TEST_F in the same suite, so the tests that need tables run
// under this second name.
class FieldParsersTest : public DataTest {};

TEST(FieldParsers, AttributeMaps) {
    struct Case {
        Json text;
        AttrMap expected;
    };
    // A piece without a readable number is dropped and the others are kept, a repeated key takes
    // its last value, and a trailing separator adds nothing. The word "none", empty text, a number
    // and null all give an empty map.
    const Case cases[] = {
        {"atk+120|def+60", {{"atk", 120}, {"def", 60}}},
        {"atk+120|def+60|", {{"atk", 120}, {"def", 60}}},
        {"atk+1|atk+2", {{"atk", 2}}},
        {"atk+0.05|def", {{"atk", 0.05}}},
        {"atk+x", {}},
        {"none", {}},
        {"", {}},
        {Json(12), {}},
        {Json(), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseAttributeMap(c.text), c.expected) << c.text.dump();
    }
}

TEST(FieldParsers, NestedShapes) {
    // The semicolon splits first and the bar second, so each group becomes a map of its own.
    const auto groups = parseGroupedAttributeMaps("atk+10|def+5;maxhp+100");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (AttrMap{{"atk", 10}, {"def", 5}}));
    EXPECT_EQ(groups[1], (AttrMap{{"maxhp", 100}}));

    const auto pairs = parsePairList("atk|10;def|5.5;hit");
    ASSERT_EQ(pairs.size(), 2u) << "a pair without a number is left out of the typed list";
    EXPECT_EQ(pairs[1], (std::pair<std::string, double>{"def", 5.5}));
    // The untyped parser keeps the incomplete pair and puts null where the number is missing,
    // unlike the typed list above.
    EXPECT_EQ(ParseSeparated("atk|10;hit", ";|", true), Json::parse(R"([["atk", 10], ["hit", null]])"));
    EXPECT_EQ(ParseSeparated("none", ";|+"), Json::array());
}

TEST(FieldParsers, NumberListsAndSplitting) {
    EXPECT_EQ(ParseNumberList("30001-30002", '-'), Json::parse("[30001, 30002]"));
    EXPECT_EQ(ParseNumberList("none", '-'), Json::array());
    EXPECT_EQ(ParseNumberList("1-x-3", '-'), Json::parse("[1, null, 3]"))
        << "a piece that is no number is a hole";
    EXPECT_EQ(ParseNumberList(Json(7), '-'), Json::parse("[7]"));
    // Splitting never drops pieces: empty text is one empty piece, and two adjacent separators
    // enclose another.
    EXPECT_EQ(SplitString("", '|'), std::vector<std::string>{""});
    EXPECT_EQ(SplitString("a||b", '|'), (std::vector<std::string>{"a", "", "b"}));
    // The names are matched to the numbers by position, so their order has to follow the text.
    const Json rewards = parseRewardList("4-40019-2;4-40017-50", {"enctype", "id", "num"});
    EXPECT_EQ(
        rewards,
        Json::parse(R"([{"enctype": 4, "id": 40019, "num": 2}, {"enctype": 4, "id": 40017, "num": 50}])"));
}

TEST_F(FieldParsersTest, TextFormCellsAreParsedAtLoad) {
    table("partnertianfu", R"({"801": {"defineid": 801, "addtype": 0, "addvalue": "maxhp+500|def+20"},
                               "802": {"defineid": 802, "addtype": 100, "addvalue": {"atk": 7}}})");
    // A growth cell holds the base value and the gain per level, as in "100|5". If the second
    // number is missing, as in mdef, the gain is 0.
    table("partnerchengzhang",
          R"({"4311": {"defineid": 4311, "atk": "100|5", "maxhp": "1000|50", "def": 60, "mdef": "70"}})");
    // The two columns read the same text differently: baseuse gives partner 0 even for "30|9",
    // while otheruse keeps the 3 of "12|3".
    table("partnerfactor", R"({"1": {"baseuse": "30|9", "otheruse": "12|3"}, "2": {"baseuse": 4}})");
    table("jdxl", R"({"1": {"enclist": "4-40019-2;52-0-500", "patrol": "1-2-3", "reward": "none"}})");
    table("mission_cd_reward", R"({"1": {"Reward": "4-40001-1"}})");
    table("MonsterDefine1", R"([{"defineid": 1, "skills": "11001-11002"}])");

    EXPECT_EQ(loader().row<PartnerTianfuRow>(801)->addvalue, (AttrMap{{"def", 20}, {"maxhp", 500}}));
    EXPECT_EQ(loader().row<PartnerTianfuRow>(802)->addvalue, (AttrMap{{"atk", 7}})) << "parsed cells stay";

    // The table name is passed in here, whereas the other typed reads in this test name only the
    // row type.
    const GrowthRow* growth = loader().row<GrowthRow>(kGrowthTable, 4311);
    EXPECT_EQ(growth->atk, 100);
    EXPECT_EQ(growth->per.atk, 5);
    EXPECT_EQ(growth->per.maxhp, 50);
    EXPECT_EQ(growth->def, 60) << "a number cell is the parsed shape already";
    EXPECT_EQ(growth->mdef, 70);
    EXPECT_EQ(growth->per.mdef, 0);

    const ConfigTable* factor = loader().getTable("partnerfactor");
    EXPECT_EQ((*factor->row(1))["baseuse"], Json::parse(R"({"tuposhi": 30, "partner": 0})"));
    EXPECT_EQ((*factor->row(1))["otheruse"], Json::parse(R"({"tuposhi": 12, "partner": 3})"));
    EXPECT_EQ((*factor->row(2))["baseuse"], Json::parse(R"({"tuposhi": 4, "partner": 0})"));

    // The parsed forms go into new columns: enclist gives enc, patrol gives patrolList and reward
    // gives rewardlist. The Reward column of mission_cd_reward is instead replaced in place.
    const Json& land = *loader().getTable("jdxl")->row(1);
    EXPECT_EQ(land["enc"][1], Json::parse(R"({"enctype": 52, "id": 0, "num": 500})"));
    EXPECT_EQ(land["enclist"], "4-40019-2;52-0-500") << "the text stays beside its parsed form";
    EXPECT_EQ(land["patrolList"][0]["patroltype"], 1);
    // The text "none" becomes an empty list, so the column exists and can be looped over.
    EXPECT_EQ(land["rewardlist"], Json::array());
    EXPECT_EQ((*loader().getTable("mission_cd_reward")->row(1))["Reward"][0]["goods"], 40001);
    EXPECT_EQ(loader().row<MonsterRow>(1)->skilllist, (std::vector<std::int64_t>{11001, 11002}));
}

TEST_F(FieldParsersTest, ExperienceTotalsAreRunningSumsInLevelOrder) {
    table("partnershengji", R"([
      {"defineid": 1, "exp_base": 100, "exp_color1": 10, "exp_color2": 20, "exp_color3": 30, "exp_color4": 40, "exp_color5": 50, "exp_color6": 60, "exp_color7": 70},
      {"defineid": 2, "exp_base": 200, "exp_color1": 11, "exp_color2": 21, "exp_color3": 31, "exp_color4": 41, "exp_color5": 51, "exp_color6": 61, "exp_color7": 71},
      {"defineid": 3, "exp_base": 300, "exp_color1": 12, "exp_color2": 22, "exp_color3": 32, "exp_color4": 42, "exp_color5": 52, "exp_color6": 62, "exp_color7": 72}
    ])");
    const PartnerShengjiRow* level3 = loader().row<PartnerShengjiRow>(3);
    EXPECT_EQ(level3->total_exp_base, 600);
    // Colour c costs 10c, 10c + 1 and 10c + 2 at the three levels, which sums to 30c + 3. Colours
    // index the array directly, so the loop starts at 1.
    for (std::size_t colour = 1; colour <= 7; ++colour) {
        EXPECT_EQ(level3->total_exp_color[colour], 30.0 * static_cast<double>(colour) + 3)
            << "colour " << colour;
    }
    EXPECT_EQ(loader().row<PartnerShengjiRow>(1)->total_exp_color[7], 70);
}

TEST_F(FieldParsersTest, ExperienceTotalsCountAMissingColumnAsZeroAndSayWhere) {
    table("partnershengji",
          R"([{"defineid": 1, "exp_base": 100}, {"defineid": 2, "exp_base": 50, "exp_color3": 9}])");
    // Row 1 lacks every colour column, so the total for colour 3 is 0 + 9. The gap does not stop
    // the running sum, but it is logged with table, row and column.
    EXPECT_EQ(loader().row<PartnerShengjiRow>(2)->total_exp_base, 150);
    EXPECT_EQ(loader().row<PartnerShengjiRow>(2)->total_exp_color[3], 9);
    EXPECT_TRUE(log_.containsError("'partnershengji' row 1 column 'exp_color1'"));
}

TEST_F(FieldParsersTest, MeritBandsAndTheirCells) {
    setMUConfigLevel({1, 40, 60});
    struct Band {
        std::int64_t level;
        int band;
    };
    // Each number is the lowest level of its band, so 39 is still band 1 and 60 is already band 3.
    // Level 0 lies below the first bound and lands in the last band.
    for (const auto& c : {Band{1, 1}, Band{39, 1}, Band{45, 2}, Band{60, 3}, Band{80, 3}, Band{0, 3}}) {
        EXPECT_EQ(meritBand(c.level, MUConfigLevel()), c.band) << "level " << c.level;
    }
    // The band number picks the column: level 10 reads needgx1 and level 80 reads item3.
    table("MonsterReward", R"({"1": {"defineid": 1, "needgx1": 100, "needgx2": "", "needgx3": 300,
                                     "item1": [4, 40100, 1], "item2": [4, 40100, 2], "item3": [52, 0, 300]}})");
    EXPECT_EQ(GetGongAwardByLevel(1, 10), 100);
    EXPECT_EQ(GetGongAwardByLevel(1, 45), 0) << "an empty cell needs nothing";
    EXPECT_EQ(GetGongAwardByLevelExt(1, 80), (std::vector<std::int64_t>{52, 0, 300}));
    // A missing row gives no value, which callers can tell apart from the 0 of an empty cell. Ids
    // may be numbers or text.
    EXPECT_FALSE(GetGongAwardByLevel(2, 10).has_value());
    EXPECT_FALSE(GetGongAwardByLevelExt("2", 10).has_value());
    // The bands are not tied to the fixture object, so the list of three must not stay in place
    // for tests that run later. An ASSERT failing above would return before this line.
    setMUConfigLevel({1, 40, 60, 80, 100, 120});
}

TEST_F(FieldParsersTest, FragmentComposeRows) {
    table("sp_compose", R"({"15001": [40003, 40004], "21001": [40001]})");
    // The pointer is null when there is no row, so it is checked before the next line dereferences
    // it.
    ASSERT_NE(GetSpCompose(15001), nullptr);
    EXPECT_EQ(*GetSpCompose("15001"), (std::vector<std::int64_t>{40003, 40004}));
    EXPECT_EQ(GetSpCompose(99), nullptr);
}

TEST_F(FieldParsersTest, DerivedIndexesOfAServerBuild) {
    table("equipmentbase",
          R"({"10001": {"typeid": "equip", "color": 6}, "10002": {"typeid": "equip", "color": 6},
                               "15001": {"typeid": "fabao", "color": 5}})");
    table("commoditys",
          R"({"40001": {"pos": "partnersp", "color": 5}, "40002": {"pos": "equipmentsp", "color": 6}})");
    // Heroes with the same bothmark form one compose group, here 21001 and 21002. The yuanfen cell
    // lists rows of partneryuanfen.
    table("partnerbase", R"({"20001": {"faction": 0, "color": 4, "bothmark": 0, "yuanfen": [1, 2]},
                             "21001": {"faction": 1, "color": 5, "bothmark": 21001, "yuanfen": [1]},
                             "21002": {"faction": 1, "color": 5, "bothmark": 21001}})");
    table("partneryuanfen", R"({"1": {"yuanfen": "21001-21002"}, "2": {"yuanfen": [21003]}})");
    table("jdxlevent",
          R"({"1": {"landid": 1, "eventtype": 2, "enctype": 4, "id": 40100, "num": 2, "odds": 30, "desc": 5},
                           "2": {"landid": 1, "eventtype": 3, "desc": 6}, "3": {"landid": 2, "eventtype": 1}})");
    // The indexes are built from the tables above, so those have to be in place before this call.
    const DerivedIndexes indexes = buildDerivedIndexes();
    EXPECT_EQ(indexes.equipMentBase.at(6), (std::vector<std::int64_t>{10001, 10002}));
    EXPECT_EQ(indexes.fabao.at(5), (std::vector<std::int64_t>{15001}));
    EXPECT_EQ(indexes.partnerSp.at(5), (std::vector<std::int64_t>{40001}));
    // Hero 20001 collects the partners of both its rows, one written as text and one as a list.
    // Hero 21001 also appears in its own result.
    EXPECT_EQ(GetYuanConfig(indexes, 20001), (std::vector<std::int64_t>{21001, 21002, 21003}));
    EXPECT_EQ(GetYuanConfig(indexes, 21001), (std::vector<std::int64_t>{21001, 21002}));
    EXPECT_EQ(GetComposeConfig(indexes, 21001), (std::vector<std::int64_t>{21001, 21002}));
    EXPECT_TRUE(GetComposeConfig(indexes, 7).empty());
    // Event type 2 goes into jdxlEvent and type 3 into jdxlBdEvent, keyed by land and then by row
    // id. Type 1 of land 2 goes into neither.
    EXPECT_EQ(indexes.jdxlEvent.at(1).at(1).num, 2);
    EXPECT_EQ(indexes.jdxlBdEvent.at(1).at(2).desc, 6);
    EXPECT_TRUE(indexes.jdxlEvent.at(2).empty()) << "a land gets both maps as soon as it has a row";

    std::mt19937 random(7);
    // Both 21001 and 21002 may be drawn, so the checks accept either and do not depend on the
    // seed. With true only 20001 qualifies, and a faction without heroes gives 0.
    EXPECT_EQ(GetRandomPartnerId(indexes, false, random).value_or(0) >= 21000, true);
    EXPECT_EQ(GetRandomPartnerId(indexes, true, random), 20001);
    EXPECT_EQ(GetRandomPartnerEx(indexes, 1, 5, random) / 10, 2100);
    EXPECT_EQ(GetRandomPartnerEx(indexes, 3, 5, random), 0);
}

}  // namespace
}  // namespace gamedata::testing
