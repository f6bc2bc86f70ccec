// The soul-tool rules: the level a feed reaches, what a tool feeds and costs, the display rows, the set bonus
// of a hero, the automatic pick and the tab names.

#include "game/hunqi/HunqiFixture.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/hunqi/HQDataPool.h"
#include "app/ui/hunqi/HQDevelopUI.h"

namespace {

using namespace hunqitest;

// The exp column is progress inside the current level, while the level table holds running totals,
// so a feed is measured from the total of the starting level. For colour 4 the totals are 21700 at
// level 14 and 26260 at level 15: adding 4559 stops one short of that step, and 4560 reaches the
// top.
TEST_F(HunqiTest, TheLevelAFeedReaches) {
    struct Case {
        std::int64_t colour;
        std::int64_t level;
        double exp;
        double added;
        std::int64_t reached;
    };
    // Experience already held counts towards the next step: with 450 held, 189 more makes 639 and
    // stays at level 2, while 190 makes 640 and reaches level 3. A feed far past the table, such
    // as 90000, is capped at level 15.
    const Case cases[] = {
        {4, 0, 0, 119, 0},    {4, 0, 0, 120, 1},    {4, 0, 0, 300, 2},    {4, 0, 0, 26260, 15},
        {4, 0, 0, 90000, 15}, {4, 15, 0, 5000, 15}, {4, 14, 0, 4559, 14}, {4, 14, 0, 4560, 15},
        {6, 2, 50, 0, 2},     {6, 2, 450, 189, 2},  {6, 2, 450, 190, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HQDataPool::getSoulToolLevelAddExp(c.colour, c.level, c.exp, c.added), c.reached)
            << "colour " << c.colour << " level " << c.level << " +" << c.exp << " +" << c.added;
    }
    EXPECT_EQ(HQDataPool::maxLevel(), 15);
    EXPECT_DOUBLE_EQ(HQDataPool::roomToTop(4, 14, 0), 26260 - 21700);
}

TEST_F(HunqiTest, WhatAToolFeedsAndWhatItCosts) {
    struct Case {
        std::uint32_t defineid;
        std::uint32_t level;
        std::uint32_t exp;
        std::int64_t feeds;
    };
    const Case cases[] = {
        {kZhanJia, 0, 0, 20},      // a fresh colour-4 tool: its base feed
        {kZhanDing, 2, 50, 500},   // colour 6: floor((500 + 50) x 0.8 + 60)
        {kZhanBing, 1, 0, 152},    // colour 5: floor(140 x 0.8 + 40)
        {kZhanJia, 15, 0, 21028},  // the whole track: floor(26260 x 0.8 + 20)
    };
    for (const Case& c : cases) {
        // Each case reuses the uuid t with another definition, level or progress, so the record
        // has to be fetched again after own() has pushed the new list.
        own({tool("t", c.defineid, c.level, c.exp)});
        const bag::SoulToolPtr record = InventoryData::get().GetSoulToolWithUUID("t");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(HQDataPool::feedExp(*record), c.feeds) << c.defineid << " at " << c.level;
    }
}

// The magic value is dropped, not added to the physical one: 500 and 500 show as 500. Chances and
// percent keys are stored as fractions and print with one decimal, so 0.015 becomes 1.5%.
TEST_F(HunqiTest, DisplayRowsNameDefenceOnceAndLeaveMagicDefenceOut) {
    const auto rows = HQDataPool::getSoulToolAttrShow({{"def", 500}, {"mdef", 500}, {"crichance", 0.015}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, "防御");
    EXPECT_EQ(rows[0].value, "500");
    EXPECT_EQ(rows[1].key, "暴击");
    EXPECT_EQ(rows[1].value, "1.5%");
    EXPECT_EQ(HQDataPool::getSoulToolAttrShow({{"defpercent", 0.5}, {"mdefpercent", 0.5}})[0].key, "防御");
    EXPECT_TRUE(HQDataPool::getSoulToolAttrShow({}).empty());
}

// Tags play no part in completing a set: z1 and z3 are both tag 1 and still count as two of its
// three pieces. When both sets are complete their shared key is summed, 0.2 of crichance from each
// giving 0.4.
TEST_F(HunqiTest, ASetInAllThreeSlotsOfItsKindAddsItsBonusOnce) {
    struct Case {
        const char* name;
        std::map<int, std::string> worn;
        gamedata::AttrMap bonus;
    };
    const Case cases[] = {
        {"set 6 in slots 4 to 6",
         {{4, "y1"}, {5, "y2"}, {6, "y3"}},
         {{"crichance", 0.2}, {"defpercent", 0.5}, {"mdefpercent", 0.5}}},
        {"two of a set", {{4, "y1"}, {5, "y2"}}, {}},
        {"set 1 and set 6",
         {{1, "z1"}, {2, "z2"}, {3, "z3"}, {4, "y1"}, {5, "y2"}, {6, "y3"}},
         {{"crichance", 0.4}, {"hurtsub", 0.5}, {"defpercent", 0.5}, {"mdefpercent", 0.5}}},
    };
    for (const Case& c : cases) {
        own({tool("z1", kZhanJia), tool("z2", kZhanYi), tool("z3", kZhanWu), tool("y1", kYuJia),
             tool("y2", kYuDing), tool("y3", kYuWu)},
            {{1, c.worn}});
        const gamedata::AttrMap bonus = HQDataPool::getSoulToolTaoZhuangAtti(1);
        // The loop below visits the expected keys only, so the size check is what catches an extra
        // key. For two of a set, where nothing is expected, it is the whole check.
        EXPECT_EQ(bonus.size(), c.bonus.size()) << c.name;
        for (const auto& [key, value] : c.bonus) {
            EXPECT_NEAR(gamedata::attribute(bonus, key), value, 1e-9) << c.name << " " << key;
        }
    }
}

// The tool is owned but not worn: it must stay out of everything computed for the position, yet
// still be found by the lookups over the inventory.
TEST_F(HunqiTest, APositionWithNothingWornHasNothingToShow) {
    own({tool("z1", kZhanJia)});
    for (const std::string& uuid : HQDataPool::getSoulToolDataPos(1)) {
        EXPECT_EQ(uuid, "");
    }
    EXPECT_TRUE(HQDataPool::getSoulToolBaseAtti(1).empty());
    EXPECT_TRUE(HQDataPool::getSoulToolTaoZhuangAtti(1).empty());
    EXPECT_EQ(HQDataPool::getDataByPos("hqz").size(), 1u);
    EXPECT_TRUE(HQDataPool::getDataByPosAndBq("hqz", 2).empty());
}

// The sum is tested before each candidate is taken, so the last one may carry it past the room of
// 4560; that is the overflow flag. With 3000 and 3000 the second is still taken and makes 6000,
// whereas a first feed of exactly 4560 stops the pick without overflow.
TEST(HunqiRules, TheAutomaticPickTakesCandidatesWhileBelowTheRoom) {
    struct Case {
        std::vector<double> feeds;
        std::size_t taken;
        bool overflow;
    };
    const Case cases[] = {
        {{2000, 2000, 2000}, 3, true},  // 4000 is still below 4560 after two
        {{3000, 3000}, 2, true},       {{5000, 100}, 1, true}, {{1000, 1000}, 2, false},
        {{4560, 10}, 1, false},        {{}, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, double>> candidates;
        for (std::size_t i = 0; i < c.feeds.size(); ++i) {
            candidates.emplace_back("m" + std::to_string(i), c.feeds[i]);
        }
        const hqdevelop::AutoPick pick = hqdevelop::pickForRoom(candidates, 4560);
        EXPECT_EQ(pick.uuids.size(), c.taken) << c.feeds.size() << " candidates";
        EXPECT_EQ(pick.overflow, c.overflow) << c.feeds.size() << " candidates";
    }
}

// kZhanJia and kZhanWu share tag 1, which still gets one entry. An unknown position type gives an
// empty map.
TEST_F(HunqiTest, TabNamesAreTheFirstNameOfEachTag) {
    const auto names = HQDataPool::getSoulToolBianQianName("hqz");
    EXPECT_EQ(names, (std::map<std::int64_t, std::string>{
                         {1, "战魂·甲"}, {2, "战魂·乙"}, {3, "战魂·丙"}, {4, "战魂·丁"}}));
    EXPECT_TRUE(HQDataPool::getSoulToolBianQianName("none").empty());
}

}  // namespace
