/*
 * Checks how items are displayed, when they may be used, and how fragments, recipes and boxes are
 * read. The fixture loads item rows that differ in one detail at a time, such as an open time
 * bound or a part number. Fragment lookups work both ways, from item to target through its own row
 * and from target back to the item. Raw columns such as makeID and the numbered box items are
 * checked in the form the helpers turn them into.
 */
#include "DataFixture.h"

#include "app/public/config/ConfigValue.h"
#include "app/public/config/ItemTables.h"

namespace gamedata::testing {
namespace {

class ItemTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("commoditys", R"({
          "40001": {"defineid": 40001, "pos": "partnersp", "icon": 21001, "iconpath": "knight", "sp_target": 21001, "sp_partid": 1},
          "40003": {"defineid": 40003, "pos": "fabaosp", "sp_target": 15001, "sp_partid": 2},
          "40004": {"defineid": 40004, "pos": "fabaosp", "sp_target": 15001, "sp_partid": 1},
          "40010": {"defineid": 40010, "pos": "equipmentsp", "sp_target": 10001, "sp_partid": 1},
          "40100": {"defineid": 40100, "pos": "nomalcom", "usetime": [0, 0]},
          "40101": {"defineid": 40101, "pos": "nomalcom", "usetime": [1000, 2000]},
          "40102": {"defineid": 40102, "pos": "nomalcom", "usetime": [1000, 0]},
          "40103": {"defineid": 40103, "pos": "nomalcom", "usetime": [0, 2000]},
          "41001": {"defineid": 41001, "pos": "jxcom", "makeID": [[0, 2000], ["41002", 2], ["40043", 1], [40352, 1]]},
          "41002": {"defineid": 41002, "pos": "jxcom", "makeID": [[0, 0], ["40043", 1], ["40352", 1]]},
          "44001": {"defineid": 44001, "pos": "shenhe", "money": 50},
          "44002": {"defineid": 44002, "pos": "shenhe", "money": 80}
        })");
        table("equipmentbase",
              R"({"10001": {"defineid": 10001, "goldID": 10101}, "10101": {"defineid": 10101}})");
        table("commoditysuse",
              R"({"40200": {"defineid": 40200, "usetype": 4, "item1": [], "item2": [1, 21001, 1], "item3": [],
                                             "item4": [4, 40100, 2], "item6": [4, 1, 1]}})");
    }
};

TEST_F(ItemTest, DisplayKindsAndIcons) {
    const CommodityRow* fragment = loader().row<CommodityRow>(40001);
    EXPECT_EQ(commodityIconPath(*fragment), "icon/knight/21001.png");
    EXPECT_TRUE(isFragment(*fragment));
    EXPECT_FALSE(isFragment(*loader().row<CommodityRow>(40100)));
    EXPECT_EQ(showTypeOfKind("autouse"), "goods");
    EXPECT_EQ(showTypeOfKind("soulwpsp"), "soulwpsp");
    EXPECT_FALSE(showTypeOfKind("typo").has_value());
}

TEST_F(ItemTest, FragmentsAndTargets) {
    EXPECT_EQ(getTargetIDWithFragID(40003), 15001);
    // An unknown item gives 0 here, while the reverse lookup below gives an empty optional for an
    // unknown target.
    EXPECT_EQ(getTargetIDWithFragID(49999), 0);
    EXPECT_EQ(getFragIDWithTargetID(15001), 40004) << "the lowest part number wins";
    // No fragment targets 10101 itself. Equipment 10001 names it as its goldID, so the fragment of
    // 10001 is returned.
    EXPECT_EQ(getFragIDWithTargetID(10101), 40010) << "a gold equipment uses the piece it came from";
    EXPECT_FALSE(getFragIDWithTargetID(12345).has_value());
}

TEST_F(ItemTest, UsablePeriodBoundsAreInclusive) {
    struct Case {
        std::int64_t item;
        std::int64_t now;
        bool usable;
        std::int64_t tip;
    };
    // A bound of 0 leaves that side open, and both set bounds still count as usable: 1000 and 2000
    // pass, 999 and 2001 do not. The tip depends on which bounds are set, so an item with only a
    // start never gets the "until" text.
    const Case cases[] = {
        {40100, 5, true, 0},     {40101, 999, false, kTextUseBetween},  {40101, 1000, true, 0},
        {40101, 2000, true, 0},  {40101, 2001, false, kTextUseBetween}, {40102, 999, false, kTextUseFrom},
        {40102, 99999, true, 0}, {40103, 2001, false, kTextUseUntil},   {40103, 1, true, 0},
    };
    for (const auto& c : cases) {
        const UsePeriodCheck check = checkUsePeriod(*loader().row<CommodityRow>(c.item), c.now);
        EXPECT_EQ(check.usable, c.usable) << c.item << " at " << c.now;
        EXPECT_EQ(check.tipId, c.tip) << c.item << " at " << c.now;
    }
    // The tip for a two-sided period needs both bounds as values.
    EXPECT_EQ(checkUsePeriod(*loader().row<CommodityRow>(40101), 0).values.size(), 2u);
    const auto newYear = calendarToUnix(2024, 2, 10, 0, 0, 0);
    ASSERT_TRUE(newYear.has_value());
    EXPECT_EQ(formatItemDate(*newYear), "2024.02.10");
    // One second before midnight must fall on the previous day, so both helpers have to agree on
    // the time zone.
    EXPECT_EQ(formatItemDate(*newYear - 1), "2024.02.09");
}

TEST_F(ItemTest, RecipesCoresAndBoxes) {
    // The first entry of makeID carries the price, 2000, in its second number, and the other three
    // are ingredients. Ids may be written as text or as numbers; both come out as integers.
    const auto recipe = awakeningRecipe(*loader().row<CommodityRow>(41001));
    ASSERT_TRUE(recipe.has_value());
    EXPECT_EQ(recipe->price, 2000);
    EXPECT_EQ(recipe->ingredients,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{41002, 2}, {40043, 1}, {40352, 1}}));
    EXPECT_FALSE(awakeningRecipe(*loader().row<CommodityRow>(41002)).has_value())
        << "three entries do not compose";
    // Each core counts its money times its amount: 3 × 50 + 1 × 80 = 230.
    EXPECT_EQ(divineCoreValue({{44001, 3}, {44002, 1}}), 230);
    EXPECT_EQ(nextWingGem(42001), 42002);

    const CommodityUseRow* box = loader().row<CommodityUseRow>(40200);
    EXPECT_EQ(box->usetype, kBoxChooseOne);
    // item1 and item3 are empty and skipped, so numbers 2 and 4 remain. item5 is missing, which
    // ends the walk before item6 is read.
    const auto entries = boxEntries(*box);
    ASSERT_EQ(entries.size(), 2u)
        << "empty entries are skipped and the walk stops at the first missing column";
    EXPECT_EQ(entries[0].first, 2) << "entries keep their numbers for the chosen position";
    EXPECT_EQ(entries[1].second, (std::vector<std::int64_t>{4, 40100, 2}));
}

}  // namespace
}  // namespace gamedata::testing
