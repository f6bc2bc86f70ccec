// The recharge sign-in page: the reward set a record selects, the order and the control of each day, the
// tip, claims that took and claims the server refused, and the spacer after the last day.

#include "game/signin/SignInFixture.h"

#include "app/global/EVT.h"
#include "app/public/WelfarePacket.h"
#include "app/ui/activity/ActivityDxDaily.h"

#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

namespace {

// Each entry of days is a {DayIndex, DayState} pair. In these tests state 0 is a day with nothing
// to claim, 1 a claimable one and 2 a claimed one. The reward set defaults to 1, so a test names
// the set when it needs the other.
pkt::SC_ChargeSign record(std::uint32_t today, std::vector<pkt::SC_DaySign> days,
                          std::uint8_t rewardType = 1) {
    pkt::SC_ChargeSign sign;
    sign.CurrIndex = today;
    sign.RewardType = rewardType;
    sign.Mutiple = std::move(days);
    return sign;
}

class RechargeSignInTest : public signintest::SignInTest {
  protected:
    std::shared_ptr<ActivityDxDaily> page() { return openPage<ActivityDxDaily>(ActivityType::AdvancedSign); }
    // Searches depth first, root included, and returns the first TableView met. The result is null
    // when the tree holds none, so callers assert on it before asking for cells.
    static engine::ui::TableView* tableOf(engine::Node& root) {
        if (auto* table = dynamic_cast<engine::ui::TableView*>(&root)) {
            return table;
        }
        for (const auto& child : root.getChildren()) {
            if (auto* found = tableOf(*child)) {
                return found;
            }
        }
        return nullptr;
    }
    // Collects the reward amounts in tree order, so an expected list depends on the order of the
    // slots. A Text_num counts by its own visible flag, and the walk goes on below hidden nodes
    // too. A row without the strip gives an empty list, while a Text_num that is not a Text makes
    // the reference cast throw.
    static std::vector<std::string> counts(engine::Node& row) {
        std::vector<std::string> shown;
        engine::Node* strip = under(row, "ScrollView_scroll");
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (node.getName() == "Text_num" && node.isVisible()) {
                shown.push_back(dynamic_cast<engine::ui::Text&>(node).getString());
            }
            for (const auto& child : node.getChildren()) {
                walk(*child);
            }
        };
        if (strip != nullptr) {
            walk(*strip);
        }
        return shown;
    }
};

TEST_F(RechargeSignInTest, DaysSortClaimableFirstAndShowTheirControl) {
    using Control = ChargeSignRecord::Control;
    // Today is day 4. State 1 comes first, then 0, then 2, with the days ascending inside each
    // group: {1, 5}, {2, 4}, {3}. Day 5 therefore stands second although it is not open yet,
    // because the order follows the state and not the date.
    push(PktType::SC_ChargeSign, record(4, {{1, 1}, {2, 0}, {3, 2}, {4, 0}, {5, 1}}));
    auto sign = page();
    ASSERT_TRUE(sign);
    std::vector<std::uint32_t> order;
    std::vector<Control> controls;
    for (const pkt::SC_DaySign& day : sign->days()) {
        order.push_back(day.DayIndex);
        // controlOf is given the day alone, so the current day it compares with comes from the
        // pushed record: the same state 0 gives None for day 2 and Recharge for day 4.
        controls.push_back(ChargeSignRecord::controlOf(day));
    }
    EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 5, 2, 4, 3}));
    EXPECT_EQ(controls, (std::vector<Control>{Control::Claim, Control::NotOpen, Control::None,
                                              Control::Recharge, Control::Claimed}))
        << "a past claimable day stays claimable, a future one is not open whatever its state, a missed day "
           "shows nothing";
    EXPECT_TRUE(tipOf(ActivityType::AdvancedSign));

    engine::ui::TableView* table = tableOf(*sign);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->numberOfCells(), 6u) << "five days and the spacer";
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    engine::Node* first = table->cellAtIndex(0);
    EXPECT_TRUE(under(*first, "Button_getBtn")->isVisible());
    EXPECT_FALSE(under(*first, "Button_goBtn")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(*first, "Label_condition"))->getString(), "第1天");
}

TEST_F(RechargeSignInTest, TheSecondSetShowsAndPaysRowDayPlusThirty) {
    push(PktType::SC_ChargeSign, record(5, {{5, 1}}, 2));
    auto sign = page();
    ASSERT_TRUE(sign);
    engine::ui::TableView* table = tableOf(*sign);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(counts(*table->cellAtIndex(0)), (std::vector<std::string>{"x200", "x2", "x1"})) << "row 35";
    // The rewards are read from row 5 + 30 = 35, but the request still carries the plain day 5.
    // The offset belongs to the reward table and must not reach the server.
    engine::ui::tap(*under(*table->cellAtIndex(0), "Button_getBtn"));
    client_->step();
    const auto sent = client_->lastSent<pkt::CS_ChargeSignReward>(PktType::CS_ChargeSignReward);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->DayIndex, 5u);

    // The reply is built from a result code alone, 0 for a claim that took, so the day to mark has
    // to be remembered from the request.
    push(PktType::SC_ChargeSignReward, pkt::SC_ChargeSignReward{0});
    const auto awards = takeAwards();
    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(awards[0].count, 200);
    EXPECT_EQ(awards[2].defineid, 40200);
    EXPECT_EQ(sign->days().back().DayState, 2u);
    EXPECT_FALSE(tipOf(ActivityType::AdvancedSign)) << "nothing left to claim and today is recharged";
}

TEST_F(RechargeSignInTest, AClaimThatTookMovesTheDayLastAndARefusedOneChangesNothing) {
    push(PktType::SC_ChargeSign, record(3, {{1, 1}, {2, 1}, {3, 0}}));
    auto sign = page();
    ASSERT_TRUE(sign);
    sign->signUp(2);
    // A non-zero result is a refusal: it raises a tip, pays nothing and leaves both the states and
    // the order as they were.
    push(PktType::SC_ChargeSignReward, pkt::SC_ChargeSignReward{3});
    EXPECT_TRUE(takeAwards().empty());
    EXPECT_TRUE(tipShown(text(112301)));
    EXPECT_EQ(sign->days().front().DayIndex, 1u);
    EXPECT_EQ(sign->days()[1].DayIndex, 2u);
    EXPECT_EQ(sign->days()[1].DayState, 1u) << "still claimable";

    // Day 1 goes from state 1 to 2 and drops behind day 3, which is still 0, so 1, 2, 3 becomes 2,
    // 3, 1. It also shows that a refused claim does not block the next one.
    sign->signUp(1);
    push(PktType::SC_ChargeSignReward, pkt::SC_ChargeSignReward{0});
    EXPECT_EQ(takeAwards().size(), 2u);
    std::vector<std::uint32_t> order;
    for (const pkt::SC_DaySign& day : sign->days()) {
        order.push_back(day.DayIndex);
    }
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 3, 1}));
    EXPECT_TRUE(tipOf(ActivityType::AdvancedSign)) << "day 2 is still claimable";
}

TEST_F(RechargeSignInTest, AReplyAfterThePageWasDroppedStillMarksTheDay) {
    push(PktType::SC_ChargeSign, record(1, {{1, 1}}));
    auto sign = page();
    ASSERT_TRUE(sign);
    sign->signUp(1);
    // Both steps are needed to drop the page, since this shared_ptr would keep it alive after the
    // activity centre lets go. The reply must then find the claimed day outside the page object.
    sign.reset();
    EventManager::sendEvent(EVT::ACTIVITY_REMOVEPAGE);
    push(PktType::SC_ChargeSignReward, pkt::SC_ChargeSignReward{0});
    EXPECT_EQ(takeAwards().size(), 2u);
    EXPECT_EQ(ChargeSignRecord::get()->Mutiple[0].DayState, 2u);
}

}  // namespace
