// The returning-player gift: top button 28 and its red point from the pushed record, the claim that counts
// only when the server accepts it, and the window's reward row and period.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/ComebackPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/userReg/UserRegDataPool.h"
#include "app/ui/userReg/UserRegMsg.h"
#include "app/ui/userReg/UserRegUI.h"
#include "config/Config.h"

#include "engine/ui/ScrollView.h"

#include <optional>
#include <vector>

namespace timedevents {
namespace {

// Pushes gift records and claim answers and checks that the button, the red point, the stored
// record and the window agree. gift builds a record, giftRed and topButton read the last signal
// sent, and forgetSignals wipes those signals so that a following check sees only what the step
// under test caused. An empty optional therefore means that no signal was sent, which differs from
// a signal of false. The layout tests use the same records to check the reward row's arithmetic.
class ComebackTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        client_->step();
    }
    static pkt::SC_PlayerComeback gift(std::uint8_t state, std::uint8_t claimed, std::size_t rewards = 2) {
        pkt::SC_PlayerComeback record{};
        record.state = state;
        record.encstate = claimed;
        record.sarttime = static_cast<std::uint32_t>(kNow);
        record.endtime = static_cast<std::uint32_t>(kNow + 6 * kDay);
        for (std::size_t i = 0; i < rewards; ++i) {
            // The counts run 1, 2, 3 and so on, so entries that share an item can still be told
            // apart and their order checked.
            record.enclist.push_back({4, 40101, static_cast<std::uint32_t>(i) + 1});
        }
        return record;
    }
    std::optional<bool> giftRed() const { return red(eUI::UI_UserRegUI); }
};

TEST_F(ComebackTest, TheButtonFollowsTheStateAndTheRedPointTheClaim) {
    const struct {
        std::uint8_t state;
        std::uint8_t claimed;
        bool review;
        std::optional<bool> button;
        // The third row shows that the red point ignores the state: the button is hidden, yet the
        // unclaimed gift still signals true. The fourth shows that the review setting hides the
        // button and sends no red point at all.
        std::optional<bool> redPoint;
    } cases[] = {
        {1, 0, false, true, true},
        {1, 1, false, true, false},
        {0, 0, false, false, true},
        {1, 0, true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        Config::get().IOSTISHEN = c.review;
        // Without this the fourth case would still see the third's signal in place of none.
        forgetSignals();
        push(PktType::SC_PlayerComeback, gift(c.state, c.claimed));
        EXPECT_EQ(topButton(UserRegDataPool::kTopButton), c.button)
            << int(c.state) << int(c.claimed) << c.review;
        EXPECT_EQ(giftRed(), c.redPoint) << int(c.state) << int(c.claimed) << c.review;
    }
    // The setting is global and would carry over into later tests. The loop uses EXPECT and not
    // ASSERT, so a failed case still reaches this line.
    Config::get().IOSTISHEN = false;
}

TEST_F(ComebackTest, TheEntryStepRedrawsTheButtonFromTheKeptRecordAndLeavesItAloneWithoutOne) {
    forgetSignals();
    // No record has been pushed yet, so the entry step has nothing to draw from and must send no
    // signal, not even a false one.
    EnterMainCall::run();
    EXPECT_EQ(topButton(UserRegDataPool::kTopButton), std::nullopt);
    EXPECT_EQ(giftRed(), std::nullopt);
    push(PktType::SC_PlayerComeback, gift(1, 0));
    // The push has already sent both signals; dropping them makes sure that the ones checked below
    // come from the entry step.
    forgetSignals();
    EnterMainCall::run();
    EXPECT_EQ(topButton(UserRegDataPool::kTopButton), true);
    EXPECT_EQ(giftRed(), true);
}

TEST_F(ComebackTest, ARefusedClaimLeavesTheGiftOfferedAndAnAcceptedOneShowsIt) {
    push(PktType::SC_PlayerComeback, gift(1, 0));
    client_->open(eUI::UI_UserRegUI);
    client_->step();
    ASSERT_TRUE(client_->tap("//Button_Get"));
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_PlayerComebackGetEnc), 1u);
    // The refusal must neither raise nor clear the red point, which shows only if earlier signals
    // are gone.
    forgetSignals();
    push(PktType::SC_PlayerComebackGetEnc, pkt::SC_PlayerComebackGetEnc{1});
    ASSERT_TRUE(UserRegDataPool::get().getBaseData().has_value());
    EXPECT_EQ(UserRegDataPool::get().getBaseData()->encstate, 0);
    EXPECT_EQ(giftRed(), std::nullopt);
    EXPECT_FALSE(takePopup().has_value());
    EXPECT_TRUE(client_->find("//Button_Get")->isVisible());
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), UserRegMsg::kClaimFailed);

    // No second tap is made: the stored claim changes on the server's answer, not on the request.
    push(PktType::SC_PlayerComebackGetEnc, pkt::SC_PlayerComebackGetEnc{0});
    EXPECT_EQ(UserRegDataPool::get().getBaseData()->encstate, 1);
    EXPECT_EQ(giftRed(), false);
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards.has_value());
    // The popup takes its rewards from the kept record, since the answer itself carries only a
    // code.
    EXPECT_EQ(*rewards, (std::vector<RewardEntry>{{4, 40101, 1}, {4, 40101, 2}}));
    EXPECT_FALSE(client_->find("//Button_Get")->isVisible());
    EXPECT_TRUE(client_->find("//Image_16")->isVisible());

    push(PktType::SC_PlayerComeback, gift(1, 1));
    EXPECT_EQ(giftRed(), false) << "a later record of the claimed gift keeps it closed";
}

TEST_F(ComebackTest, OneRewardIsCentredInTheRowsFrameAndThePeriodHasNoLeadingZeros) {
    pkt::SC_PlayerComeback record = gift(1, 0, 1);
    GlobalFun::TimeData first{2026, 3, 1, 12, 0, 0};
    GlobalFun::TimeData last{2026, 3, 7, 12, 0, 0};
    record.sarttime = static_cast<std::uint32_t>(GlobalFun::getTimeVal(first));
    record.endtime = static_cast<std::uint32_t>(GlobalFun::getTimeVal(last));
    push(PktType::SC_PlayerComeback, record);
    client_->open(eUI::UI_UserRegUI);
    client_->step();
    EXPECT_EQ(client_->text("//Text_23_0"), "2026年3月1日 - 2026年3月7日");
    auto* row = dynamic_cast<engine::ui::ScrollView*>(client_->find("//ScrollView_reward"));
    ASSERT_NE(row, nullptr);
    // The layout's frame is 560 wide at x 40 and the template 100 wide.
    EXPECT_FLOAT_EQ(row->getContentSize().width, 110);
    EXPECT_FLOAT_EQ(row->getPositionX(), 40 + (560 - 110) / 2.0f);
    EXPECT_FALSE(row->isTouchEnabled());
}

TEST_F(ComebackTest, ManyRewardsKeepTheFrameAndOverflowItUnscrolled) {
    push(PktType::SC_PlayerComeback, gift(1, 0, 6));
    client_->open(eUI::UI_UserRegUI);
    client_->step();
    auto* row = dynamic_cast<engine::ui::ScrollView*>(client_->find("//ScrollView_reward"));
    ASSERT_NE(row, nullptr);
    // Six rewards need 10 of margin, five gaps of 10 and six items of 100, 660 in all. That is
    // more than 560, so the row keeps the frame's width and only the inner container grows.
    EXPECT_FLOAT_EQ(row->getContentSize().width, 560);
    EXPECT_FLOAT_EQ(row->getInnerContainerSize().width, 10 + 10 * 5 + 100 * 6);
}

}  // namespace
}  // namespace timedevents
