// The wing pool's calculators and tab rules over the case's wing tables.

#include "game/wing/WingFixture.h"

#include <optional>

namespace {

using namespace wingtest;
using WingPoolTest = WingTest;

// Checks the wing pool's answers against the small tables loaded for the case: limits, attribute
// sums, due breakthroughs, tab rules and feathering rows. The calculators take a wing id and
// levels directly, while the breakthrough and tab rules take a uuid and read the inventory, so
// those tests store a record first. Unknown ids, families and uuids are asked for too, and give an
// empty result, no breakthrough due or an open tab.
TEST_F(WingPoolTest, TheLimitsComeFromTheTables) {
    const WingDataPool& pool = WingDataPool::get();
    EXPECT_EQ(pool.wingMaxQhLevel, 20);
    EXPECT_EQ(pool.wingMaxTpLevel, 2);
    EXPECT_EQ(pool.wingMaxJlLevel, 3);
    // Twenty strengthening steps plus the two breakthrough rows, (10, 1) and (20, 2).
    ASSERT_EQ(pool.wingQhCfg.size(), 22u);
    EXPECT_GT(pool.wingQhCfg.front()->defineid, pool.wingQhCfg.back()->defineid) << "highest id first";
}

TEST_F(WingPoolTest, StrengthenAttributesCountBreakthroughRowsOnlyOnceMade) {
    // A row counts when its pair (level, tplevel) is not above the wing's, compared by level
    // first. Level 20 with breakthrough 1 takes twenty steps and the row (10, 1): 300 + 200 + 100
    // = 600; the row (20, 2) waits for breakthrough 2.
    struct Case {
        std::int64_t level;
        std::int64_t tplevel;
        double atk;
        double maxhp;
    };
    // Base 300 atk / 3000 maxhp; each step +10 / +100, each breakthrough +100 / +1000.
    const Case cases[] = {
        {0, 0, 300, 3000},   // exactly the base
        {0, 5, 300, 3000},   // a breakthrough level alone adds nothing
        {1, 0, 310, 3100},   //
        {10, 0, 400, 4000},  // steps 1..10, not the (10, 1) row
        {10, 1, 500, 5000},  // and the breakthrough at 10
        {11, 1, 510, 5100},  // rows (1..11, 0) and (10, 1)
        {11, 0, 510, 5100},  // a breakthrough row below the level always counts
        {20, 1, 600, 6000},  // (20, 1) not yet
        {20, 2, 700, 7000},  //
    };
    for (const Case& c : cases) {
        const gamedata::AttrMap got = WingDataPool::get().calcBasicProp(kOrangeWing, c.level, c.tplevel);
        EXPECT_DOUBLE_EQ(got.at("atk"), c.atk) << "level " << c.level << " tplevel " << c.tplevel;
        EXPECT_DOUBLE_EQ(got.at("maxhp"), c.maxhp) << "level " << c.level << " tplevel " << c.tplevel;
    }
    // The colour picks the gain column.
    EXPECT_DOUBLE_EQ(WingDataPool::get().calcBasicProp(kGreenWing, 10, 1).at("atk"), 50 + 10 + 10);
    // A new map each call.
    gamedata::AttrMap kept = WingDataPool::get().calcBasicProp(kOrangeWing, 0, 0);
    // If the pool handed out its own map, the next call would answer 1 instead of 300.
    kept["atk"] = 1;
    EXPECT_DOUBLE_EQ(WingDataPool::get().calcBasicProp(kOrangeWing, 0, 0).at("atk"), 300);
}

TEST_F(WingPoolTest, RefineAttributesScaleTheGainsAndAreZeroAtLevelZero) {
    const gamedata::AttrMap none = WingDataPool::get().calcJinglianProp(kOrangeWing, 0);
    // Level 0 still yields both keys, with value 0, so at() finds them; an unknown wing gives a
    // map without keys.
    ASSERT_EQ(none.size(), 2u);
    EXPECT_DOUBLE_EQ(none.at("atk"), 0);
    EXPECT_DOUBLE_EQ(none.at("maxhp"), 0);
    const gamedata::AttrMap three = WingDataPool::get().calcJinglianProp(kOrangeWing, 3);
    // Decimal fractions such as 0.15 have no exact binary form, hence the tolerance.
    EXPECT_NEAR(three.at("atk"), 0.15, 1e-9);
    EXPECT_NEAR(three.at("maxhp"), 0.09, 1e-9);
    EXPECT_TRUE(WingDataPool::get().calcJinglianProp(99999, 3).empty()) << "an unknown wing adds nothing";
}

TEST_F(WingPoolTest, ABreakthroughIsDueAtATenthLevelWithoutIt) {
    struct Case {
        std::uint32_t level;
        std::uint32_t tplevel;
        bool due;
    };
    // Due means a level above 0 that divides by ten, with fewer breakthroughs than level / 10: at
    // 20 one breakthrough is short of two, at 11 nothing is due.
    const Case cases[] = {{0, 0, false},  {9, 0, false}, {10, 0, true}, {10, 1, false},
                          {11, 1, false}, {20, 1, true}, {20, 2, false}};
    int n = 0;
    for (const Case& c : cases) {
        // A fresh uuid per case, w1 to w7, keeps a case from reading an earlier record.
        const std::string uuid = "w" + std::to_string(++n);
        wings({wing(uuid, kOrangeWing, c.level, c.tplevel)});
        EXPECT_EQ(WingDataPool::get().isNeedBreakoutWithUuid(uuid), c.due)
            << "level " << c.level << " tplevel " << c.tplevel;
    }
    EXPECT_FALSE(WingDataPool::get().isNeedBreakoutWithUuid("not-held"));
}

TEST_F(WingPoolTest, TabsOpenByBreakthroughRefineStarsAndColour) {
    struct Case {
        pkt::InventoryWing record;
        int tab;
        std::optional<std::string> tip;  // none: open
    };
    // Tabs 2 to 5 are tried on both sides of their bound: breakthrough 4 and 5, refine 3 and 4,
    // stars 0 and 1, white and green.
    const Case cases[] = {
        {wing("a", kGreenWing), 1, std::nullopt},
        {wing("b", kOrangeWing, 40, 4), 2, "突破等级达到5级开启"},
        {wing("c", kOrangeWing, 50, 5), 2, std::nullopt},
        {wing("d", kOrangeWing, 50, 5, 3), 3, "精炼等级达到4级开启"},
        {wing("e", kOrangeWing, 50, 5, 4), 3, std::nullopt},
        {wing("f", kOrangeWing, 50, 5, 4, 0), 4, "请先羽化"},
        {wing("g", kOrangeWing, 50, 5, 4, 1), 4, std::nullopt},
        {wing("h", kGreenWing), 5, std::nullopt},
        {wing("i", kOrangeWing), 5, std::nullopt},
        {wing("k", kWhiteWing), 5, "进阶至绿色品质开启"},
    };
    for (const Case& c : cases) {
        wings({c.record});
        const WingDataPool::TabCheck check = WingDataPool::get().checkTabEnabled(c.tab, c.record.uuid);
        EXPECT_EQ(check.enabled, !c.tip) << c.record.uuid << " tab " << c.tab;
        // An open tab has to return an empty tip, not a leftover text.
        EXPECT_EQ(check.tip, c.tip.value_or("")) << c.record.uuid << " tab " << c.tab;
    }
    // A wing without stars in its record has none.
    pkt::InventoryWing bare = wing("j", kOrangeWing);
    // The stars live in exdata, so with the list empty there is no entry to read and tab 4 has to
    // stay shut.
    bare.exdata.clear();
    wings({bare});
    EXPECT_FALSE(WingDataPool::get().checkTabEnabled(4, "j").enabled);
    // For a wing not in the inventory the check locks nothing, on any of the five tabs.
    for (int tab = 1; tab <= 5; ++tab) {
        EXPECT_TRUE(WingDataPool::get().checkTabEnabled(tab, "not-held").enabled) << "tab " << tab;
    }
}

TEST_F(WingPoolTest, TheFeatheringRowsOfAFamilyComeByStar) {
    const auto rows = WingDataPool::get().getWingUpstarCfg(1);
    ASSERT_EQ(rows.size(), 2u);
    // Callers may rely on the order: index 0 holds star 1, index 1 star 2.
    EXPECT_EQ(rows[0]->equip_star, 1);
    EXPECT_EQ(rows[1]->equip_star, 2);
    EXPECT_TRUE(WingDataPool::get().getWingUpstarCfg(7).empty());
}

}  // namespace
