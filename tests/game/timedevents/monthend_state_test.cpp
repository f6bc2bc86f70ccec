// The month-end draw's state: top button 27 by the end time, the red point by the draw item and the
// claimable boxes, and the draw and claim replies.

#include "game/timedevents/monthend_fixture.h"

#include "app/global/EventManager.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MonthEndDraw/MonthEndDrawEvents.h"

namespace timedevents {
namespace {

// Follows the month-end draw from pushed replies to the signals they cause: the top button, the
// red point and two events for the window. The handlers registered in SetUp collect what those
// events carry, so a test can tell a reply that was dropped from one that was passed on. The bag
// is filled before the state is pushed, because the red point is worked out from the items held at
// that moment. Draws made and boxes claimed then move it further.
class MonthEndStateTest : public MonthEndTest {
  protected:
    void SetUp() override {
        MonthEndTest::SetUp();
        EventManager::registEvent(
            EventHandler([this](const evt::REFRESH_MONTH_REWARD& draw) { draws_.push_back(draw.reply); }),
            this);
        EventManager::registEvent(EventHandler([this](const evt::REFRESH_MONTH_COUNT_REWARD& claim) {
                                      claims_.push_back(claim.rewards);
                                  }),
                                  this);
    }
    // Both handlers capture this, so they are removed before the fixture goes away.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::REFRESH_MONTH_REWARD, this);
        EventManager::removeObjectAllFunc(EVT::REFRESH_MONTH_COUNT_REWARD, this);
        MonthEndTest::TearDown();
    }
    // Empty means no red point signal was seen, which differs from a signal that turned it off.
    std::optional<bool> lit() const { return red(evt::RedPointKey{eUI::UI_MonthEndDrawUI}); }

    std::vector<pkt::SC_XYCJ_RandomEncRet> draws_;
    std::vector<std::vector<pkt::OneReward>> claims_;
};

TEST_F(MonthEndStateTest, NothingShowsBeforeTheFirstState) {
    forgetSignals();
    // Runs just the one login step, looked up by its name, to show that it signals nothing while
    // no state has arrived.
    for (const EnterMainCall::Step& step : EnterMainCall::steps()) {
        if (step.name == "MonthEndDrawDataPool.showRedPoint") {
            step.run();
        }
    }
    EXPECT_FALSE(topButton(27).has_value());
    EXPECT_FALSE(lit().has_value());
}

TEST_F(MonthEndStateTest, TheRedPointFollowsTheDrawItemAndTheBoxesAndTheButtonTheEndTime) {
    struct Case {
        const char* what;
        std::uint32_t held;
        std::uint32_t draws;
        std::int64_t endsIn;
        int claimed;
        bool button;
        bool red;
    };
    // A single draw costs 1 item and the first box needs 10 draws. So 1 item lights the point, 0
    // items with 9 draws do not, and 10 draws do until that box is claimed. An end time one second
    // past hides the button but leaves the red point evaluated.
    const Case cases[] = {
        {"exactly one draw's items", 1, 0, kDay, 0, true, true},
        {"one item less, no box reached", 0, 9, kDay, 0, true, false},
        {"a box needing exactly the draws made", 0, 10, kDay, 0, true, true},
        {"that box claimed", 0, 10, kDay, 1, true, false},
        {"ended, still evaluated", 1, 0, -1, 0, false, true},
    };
    for (const Case& c : cases) {
        holdDrawItems(c.held);
        // Signals of the previous case are dropped, so an unchanged answer cannot pass on an old
        // value.
        forgetSignals();
        push(PktType::SC_XYCJ_OpenDlg, state(c.draws, c.endsIn, c.claimed));
        EXPECT_EQ(topButton(27), c.button) << c.what;
        EXPECT_EQ(lit(), c.red) << c.what;
    }
}

TEST_F(MonthEndStateTest, ADrawSetsTheDrawsMadeAndGoesWholeToTheWindow) {
    holdDrawItems(0);
    push(PktType::SC_XYCJ_OpenDlg, state(9));
    EXPECT_EQ(lit(), false);
    // The first field is the new total of draws, 10, and the second the prize cell, 5. With no
    // items held, only the total reaching the first box can light the point.
    push(PktType::SC_XYCJ_RandomEncRet, pkt::SC_XYCJ_RandomEncRet{10, 5, {{4, 40063, 5}}});
    EXPECT_EQ(MonthEndDrawDataPool::get().getDrawTimes(), 10u);
    EXPECT_EQ(lit(), true) << "the first box is reached";
    ASSERT_EQ(draws_.size(), 1u);
    EXPECT_EQ(draws_[0].no, 5u);
}

TEST_F(MonthEndStateTest, OnlyAGrantedClaimOfAKnownBoxChangesItAndCarriesItsContent) {
    holdDrawItems(0);
    // 30 draws reach the boxes at 10 and 30, so two claims are open and the red point has to
    // outlast the first of them.
    push(PktType::SC_XYCJ_OpenDlg, state(30));
    push(PktType::SC_XYCJ_GetEncRet, pkt::SC_XYCJ_GetEncRet{1, 2, 1});
    EXPECT_EQ(MonthEndDrawDataPool::get().getTimesEncList()[1].isget, 0) << "refused";
    push(PktType::SC_XYCJ_GetEncRet, pkt::SC_XYCJ_GetEncRet{0, 9, 1});
    EXPECT_TRUE(claims_.empty()) << "no such box";
    push(PktType::SC_XYCJ_GetEncRet, pkt::SC_XYCJ_GetEncRet{0, 2, 1});
    EXPECT_EQ(MonthEndDrawDataPool::get().getTimesEncList()[1].isget, 1);
    ASSERT_EQ(claims_.size(), 1u);
    // The reply names only the box. Its two rewards come from the box list stored with the state.
    EXPECT_EQ(claims_[0].size(), 2u);
    EXPECT_EQ(lit(), true) << "box 1 is still open";
    push(PktType::SC_XYCJ_GetEncRet, pkt::SC_XYCJ_GetEncRet{0, 1, 1});
    // With boxes 1 and 2 claimed, the next one needs 100 draws and no item is held, so nothing is
    // left to light the point.
    EXPECT_EQ(lit(), false);
}

}  // namespace
}  // namespace timedevents
