// The strengthen and refine pages' decisions: the row a press pays, the checks before a send, the refine
// levels the held stones reach, the stone split and the timing of a held slot.

#include "game/wing/WingFixture.h"

#include "app/public/BagPacket.h"
#include "app/ui/wing/WingRules.h"

namespace {

using namespace wingtest;
using WingRules::QhRefusal;
using WingRulesTest = WingTest;

// A breakthrough is due when the level is a multiple of ten that tplevel has not caught up with.
// Until it is paid, the press stays on the current level instead of moving to the next row.
TEST_F(WingRulesTest, ThePressPaysTheBreakthroughWhenOneIsDue) {
    struct Case {
        std::int64_t level;
        std::int64_t tplevel;
        std::int64_t rowLevel;
        std::int64_t rowBreakthrough;
    };
    // The row's breakthrough is a 0/1 mark, not the running count that tplevel holds. At 10/0 the
    // press pays row 10 with mark 1, and at 10/1 it moves on to row 11. At 20/2 nothing is left to
    // buy, yet the last breakthrough row comes back rather than null.
    const Case cases[] = {{0, 0, 1, 0}, {9, 0, 10, 0}, {10, 0, 10, 1}, {10, 1, 11, 0}, {20, 2, 20, 1}};
    for (const Case& c : cases) {
        const bag::WingsQianghuaRow* row = WingRules::chooseQhRow(c.level, c.tplevel);
        ASSERT_NE(row, nullptr) << c.level << "/" << c.tplevel;
        EXPECT_EQ(row->level, c.rowLevel) << c.level << "/" << c.tplevel;
        EXPECT_EQ(row->breakthrough, c.rowBreakthrough) << c.level << "/" << c.tplevel;
    }
    EXPECT_EQ(WingRules::chooseQhRow(25, 2), nullptr) << "past the tables";
}

TEST_F(WingRulesTest, APressIsCheckedForCostsTopsAndThePlayersLevel) {
    // One piece of item 40007 is one short of the two a breakthrough takes, so the first case
    // fails on the item alone.
    client.push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateone", {{40007, 1, 0}}});
    struct Case {
        std::uint32_t level;
        std::uint32_t tplevel;
        std::int64_t playerLevel;
        double bind;
        bool busy;
        QhRefusal expected;
    };
    // An ordinary step needs the wing's level to be below twice the player's: 11 passes for a
    // player of level 6, 12 does not. The first case has level 10 against 2 * 5 and still reports
    // the item, because a breakthrough skips that rule.
    const Case cases[] = {
        {10, 0, 5, 1e6, false, QhRefusal::item},         // the breakthrough takes two of the item
        {9, 0, 5, 1e6, false, QhRefusal::none},          // 9 < 10, twice the player's level
        {10, 1, 5, 1e6, false, QhRefusal::playerLevel},  // 10 is not below 10
        {12, 1, 6, 1e6, false, QhRefusal::playerLevel}, {11, 1, 6, 1e6, false, QhRefusal::none},
        {11, 1, 6, 1199, false, QhRefusal::coins},  // the step to 12 costs 1200
        {11, 1, 6, 1200, false, QhRefusal::none},   // the balance equal to the cost suffices
        {3, 0, 99, 1e6, true, QhRefusal::busy},
    };
    for (const Case& c : cases) {
        const pkt::InventoryWing record = wing("p", kOrangeWing, c.level, c.tplevel);
        const bag::WingsQianghuaRow* row = WingRules::chooseQhRow(c.level, c.tplevel);
        const QhRefusal got = WingRules::checkStrengthen({&record, row, c.busy, c.bind, c.playerLevel});
        EXPECT_EQ(got, c.expected) << "level " << c.level << "/" << c.tplevel << " player " << c.playerLevel;
    }
    // With two pieces held the item no longer stops the press, so the level rule is the one left
    // that could refuse it.
    client.push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateone", {{40007, 2, 0}}});
    const pkt::InventoryWing due = wing("p", kOrangeWing, 10, 0);
    EXPECT_EQ(WingRules::checkStrengthen({&due, WingRules::chooseQhRow(10, 0), false, 1e6, 5}),
              QhRefusal::none)
        << "a breakthrough is not bound to the player's level";
    // The chooser returns a row for 20/2, so the top has to be recognised from the wing's own
    // levels. A null row has its own refusal, noRow, checked last.
    const pkt::InventoryWing top = wing("p", kOrangeWing, 20, 2);
    EXPECT_EQ(WingRules::checkStrengthen({&top, WingRules::chooseQhRow(20, 2), false, 1e6, 99}),
              QhRefusal::maxLevel);
    EXPECT_EQ(WingRules::refusalTip(QhRefusal::maxLevel), "已达到最大强化等级");
    EXPECT_EQ(WingRules::refusalTip(QhRefusal::playerLevel), "Vashtor，您的等级不足无法强化。");
    EXPECT_EQ(WingRules::checkStrengthen({&due, nullptr, false, 1e6, 5}), QhRefusal::noRow);
}

TEST_F(WingRulesTest, TheHeldStonesReachSoManyLevels) {
    // Rows need 10, 20 and 40 (the highest refine level is 3).
    struct Case {
        std::int64_t jllevel;
        std::int64_t jlexp;
        WingRules::Stones held;
        std::int64_t levels;
    };
    // The needs add up to 10, 30 and 70 from level 0, and jlexp counts toward them. Stones are
    // worth 1, 3, 9 and 27 by grade, so from level 2 five of grade 3 give 45, enough for the
    // remaining 40. Reaching a need exactly is enough.
    const Case cases[] = {
        {0, 2, {0, 20, 0, 0}, 2},  // 62: 10 and 30 reached, 70 not
        {0, 0, {9, 0, 0, 0}, 0},  {0, 0, {10, 0, 0, 0}, 1},
        {0, 0, {0, 0, 0, 9}, 3},  // never past the highest level
        {2, 0, {0, 0, 5, 0}, 1},  {3, 0, {0, 0, 0, 9}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WingRules::maxAddLevel(c.jllevel, c.jlexp, 5, c.held), c.levels)
            << c.jllevel << "/" << c.jlexp;
    }
}

TEST_F(WingRulesTest, StonesAreSplitCheapestGradeFirstRoundingEachGradeUp) {
    struct Case {
        std::int64_t jllevel;
        std::int64_t jlexp;
        std::int64_t add;
        WingRules::Stones held;
        WingRules::Stones use;
    };
    // The missing amount is the sum of the needs of the added levels less jlexp, here 20 + 40 - 20
    // = 40. When jlexp already exceeds the need, as 12 does 10, the result is a valid split of no
    // stones, not a failure.
    const Case cases[] = {
        // 40 missing: all ten of grade 1, all five of grade 2, then 15 / 9 rounded up is two of grade 3.
        {1, 20, 2, {10, 5, 2, 1}, {10, 5, 2, 0}},
        {0, 0, 1, {20, 5, 2, 1}, {10, 0, 0, 0}},  // grade 1 covers it
        {0, 0, 1, {0, 5, 2, 1}, {0, 4, 0, 0}},    // 10 / 3 rounded up
        {0, 0, 3, {0, 0, 0, 3}, {0, 0, 0, 3}},    // 70 / 27 rounded up
        {0, 12, 1, {5, 5, 5, 5}, {0, 0, 0, 0}},   // the gathered experience covers it
    };
    for (const Case& c : cases) {
        const auto got = WingRules::splitStones(c.jllevel, c.jlexp, 5, c.add, c.held);
        ASSERT_TRUE(got) << c.jllevel << " +" << c.add;
        EXPECT_EQ(*got, c.use) << c.jllevel << " +" << c.add;
    }
    EXPECT_FALSE(WingRules::splitStones(2, 0, 5, 2, {9, 9, 9, 9})) << "past the highest refine level";
    // Adding no levels yields no split at all, unlike the case above whose split is all zeros.
    EXPECT_FALSE(WingRules::splitStones(0, 0, 5, 0, {9, 9, 9, 9}));
}

TEST_F(WingRulesTest, AHeldSlotFeedsOnTheFourthFrameThenEveryThird) {
    WingRules::StoneHold hold;
    hold.begin(100, 100);
    std::vector<int> fed;
    for (int frame = 1; frame <= 13; ++frame) {
        if (hold.frame()) {
            fed.push_back(frame);
        }
    }
    // Three silent frames come first, so a short tap does not feed by way of the hold; after that
    // the period is three frames.
    EXPECT_EQ(fed, (std::vector<int>{4, 7, 10, 13}));
    EXPECT_TRUE(hold.move(112, 112)) << "17 points away";
    // The distance runs from the point given to begin, not from the previous move: (100, 121) is
    // only 15 from (112, 112) but 21 from (100, 100).
    EXPECT_FALSE(hold.move(100, 121)) << "21 points away stops it";
    EXPECT_FALSE(hold.frame());
    hold.begin(0, 0);
    hold.end();
    // Six frames go past the fourth, where a hold still running would feed.
    for (int frame = 1; frame <= 6; ++frame) {
        EXPECT_FALSE(hold.frame()) << "released";
    }
}

}  // namespace
