// The rules of the heart-method windows on the sample tables: tab states and button checks of the
// strengthen window, the refine locks, the detail window's covers and switch check, the privilege cards.

#include "HeartMethodFixture.h"

#include "app/ui/xinfaSystem/XinfaRules.h"

namespace heartmethodtest {
namespace {

using xinfa::LevelState;

// The breakthrough count decides what a level means. Level 100 asks for a breakthrough after the
// first one but is Maxed after the second, and level 50 stops only a method that has broken
// through zero times.
TEST(HeartMethodLevels, StatesAtTheBreakthroughPoints) {
    struct Case {
        std::int64_t level;
        std::int64_t breach;
        LevelState state;
    };
    for (const Case& c : {Case{49, 0, LevelState::LevelUp}, Case{50, 0, LevelState::Breakthrough},
                          Case{51, 1, LevelState::LevelUp}, Case{100, 1, LevelState::Breakthrough},
                          Case{99, 2, LevelState::LevelUp}, Case{100, 2, LevelState::Maxed}}) {
        EXPECT_EQ(xinfa::levelState(c.level, c.breach), c.state)
            << "level " << c.level << " break " << c.breach;
    }
    // The argument is the number of breakthroughs already made, so 0 announces the second
    // attribute and 1 the third. At 2 nothing is left to unlock, and the tip line says so.
    EXPECT_EQ(xinfa::unlockText(0), "突破解锁：心法第二条属性");
    EXPECT_EQ(xinfa::unlockText(1), "突破解锁：心法第三条属性");
    EXPECT_EQ(xinfa::tipLine(2), "已解锁所有属性条目！");
}

TEST(HeartMethodLevels, ButtonChecksInTheirOrder) {
    // The arguments are level, breakthroughs made, material held and material needed. Holding
    // exactly the needed 5 passes, while at level 50 a full stock does not help, because the
    // breakthrough comes first.
    EXPECT_EQ(xinfa::levelUpRefusal(49, 0, 4, 5), "材料不足");
    EXPECT_EQ(xinfa::levelUpRefusal(49, 0, 5, 5), std::nullopt);
    EXPECT_EQ(xinfa::levelUpRefusal(50, 0, 5, 5), "请先突破");
    // Diamonds are checked before the material.
    EXPECT_EQ(xinfa::breakthroughRefusal(50, 0, 499, 500, 0, 2), "钻石不足");
    // After level and breakthroughs come diamonds held and needed, then material held and needed.
    // With 500 of 500 diamonds the check goes on to the material, where 1 of 2 refuses.
    EXPECT_EQ(xinfa::breakthroughRefusal(50, 0, 500, 500, 1, 2), "材料不足");
    // Both costs are met here, so the refusal can only come from level 49 lying below the
    // breakthrough point of 50.
    EXPECT_EQ(xinfa::breakthroughRefusal(49, 0, 500, 500, 2, 2), "请先升到指定等级");
    EXPECT_EQ(xinfa::breakthroughRefusal(100, 1, 1000, 1000, 4, 4), std::nullopt);
}

TEST_F(HeartMethodTest, AttributeLinesShowFractionsAsPercentages) {
    EXPECT_EQ(xinfa::attributeLine(1, 10), "攻击:+200") << "100 + 10 × 10";
    EXPECT_EQ(xinfa::attributeLine(3, 10), "暴击:+2%") << "(0.01 + 10 × 0.001) × 100";
    // The value is the whole amount and the gain is what one level adds. By the rule of the lines
    // above, 650 less 3 × 50 leaves a base of 500.
    const auto amount = xinfa::amountOf(2, 3);
    ASSERT_TRUE(amount.has_value());
    EXPECT_DOUBLE_EQ(amount->value, 650);
    EXPECT_DOUBLE_EQ(amount->gain, 50);
}

TEST(HeartMethodRefine, LocksSlotListCoversAndCost) {
    using Rows = std::vector<pkt::HearSystype>;
    // The second number of a row tells whether it is in effect and the third is its slot. The
    // first is the attribute id that the slot list below repeats.
    const Rows three{{11, 1, 1}, {12, 0, 2}, {13, 0, 3}};
    struct Case {
        Rows rows;
        std::vector<bool> locks;
        std::vector<std::int16_t> slots;
        std::vector<bool> covered;
        std::int64_t costRow;
    };
    // A slot entry is the row's id when free, 0 when locked and -1 when there is no such row. The
    // cost row is the number of locks plus one, so two locks give row 3. The last free row is
    // covered, which keeps at least one row open to the refine; a single row is therefore covered
    // from the start, even with an empty lock list.
    const Case cases[] = {
        {three, {false, false, false}, {11, 12, 13}, {false, false, false}, 1},
        {three, {true, false, false}, {0, 12, 13}, {false, false, false}, 2},
        // Two locked: the free row's box is covered, the locked ones stay free to clear.
        {three, {true, true, false}, {0, 0, 13}, {false, false, true}, 3},
        {Rows{{11, 1, 1}, {12, 1, 2}}, {false, false}, {11, 12, -1}, {false, false}, 1},
        {Rows{{11, 1, 1}, {12, 1, 2}}, {false, true}, {11, 0, -1}, {true, false}, 2},
        {Rows{{11, 1, 1}}, {}, {11, -1, -1}, {true}, 1},
    };
    for (const Case& c : cases) {
        const xinfa::RefinePlan plan = xinfa::refinePlan(c.rows, c.locks);
        EXPECT_EQ(plan.slots, c.slots);
        EXPECT_EQ(plan.covered, c.covered);
        EXPECT_EQ(plan.costRow, c.costRow);
    }
}

TEST(HeartMethodSwitch, CoversTipsAndTheSwitchCheck) {
    using Rows = std::vector<pkt::HearSystype>;
    const Rows oneAndTwo{{11, 1, 1}, {12, 1, 2}, {13, 0, 3}};
    const std::vector<bool> all(3, true);
    // The arguments after the rows are breakthroughs, bought privileges and whether the waiting
    // time still runs. One breakthrough covers every row even though a privilege is held.
    EXPECT_EQ(xinfa::switchCovers(oneAndTwo, 1, 1, false), all);
    EXPECT_EQ(xinfa::coverTip(1, 1, false), "心法第二次突破后可切换属性");
    EXPECT_EQ(xinfa::switchCovers(oneAndTwo, 2, 0, false), all);
    EXPECT_EQ(xinfa::coverTip(2, 0, false), "开通特权才可切换！");
    EXPECT_EQ(xinfa::coverTip(2, 2, false), "所有属性都已生效！");
    EXPECT_EQ(xinfa::switchCovers(oneAndTwo, 2, 1, true), all);
    EXPECT_EQ(xinfa::coverTip(2, 1, true), "属性切换还需要再等待一段时间才可进行");

    // One privilege: slot 3 is covered while two rows are in effect; clearing slot 2 uncovers it.
    EXPECT_EQ(xinfa::switchCovers(oneAndTwo, 2, 1, false), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(xinfa::coverTip(2, 1, false), "请先取消要替换的属性");
    Rows working = oneAndTwo;
    // Clearing a row changes only the working copy. The untouched rows stay as the baseline that
    // switchAllowed compares with.
    working[1].useing = 0;
    EXPECT_EQ(xinfa::switchCovers(working, 2, 1, false), (std::vector<bool>{false, false, false}));
    working[2].useing = 1;
    EXPECT_TRUE(xinfa::switchAllowed(working, oneAndTwo, 1)) << "slots 1 and 3 in effect, a change";
    working = oneAndTwo;
    EXPECT_FALSE(xinfa::switchAllowed(working, oneAndTwo, 1)) << "cleared and ticked again is no change";

    pkt::SC_HeartSystemMainRet record;
    record.buytype = {{1, 1, 0}, {2, 0, 0}};
    EXPECT_EQ(xinfa::boughtPrivileges(record), 1) << "an activation awaiting payment is not bought";
}

TEST_F(HeartMethodTest, PrivilegeCards) {
    using xinfa::CardAction;
    // The flag says that another offer of the same price is waiting for payment. It blocks a card
    // only before its activation: a card that itself awaits payment still leads to the recharge
    // window.
    EXPECT_EQ(xinfa::cardAction(XinfaDataPool::kNone, true), CardAction::SamePriceWaiting);
    EXPECT_EQ(xinfa::cardAction(XinfaDataPool::kNone, false), CardAction::Activate);
    EXPECT_EQ(xinfa::cardAction(XinfaDataPool::kAwaitingPayment, true), CardAction::OpenRecharge);
    EXPECT_EQ(xinfa::cardAction(XinfaDataPool::kActive, false), CardAction::AlreadyActive);
    // Days are rounded up, so 86400 seconds are one day, one second more already shows two, and
    // only zero seconds show none.
    EXPECT_EQ(xinfa::daysLeft(86400), 1);
    EXPECT_EQ(xinfa::daysLeft(86401), 2);
    EXPECT_EQ(xinfa::daysLeft(0), 0);
    EXPECT_EQ(xinfa::priceText(tequanType::ZZType), "30元");
    EXPECT_EQ(xinfa::priceText(tequanType::HGType), "50元") << "whatever row 2 of the table holds";
}

}  // namespace
}  // namespace heartmethodtest
