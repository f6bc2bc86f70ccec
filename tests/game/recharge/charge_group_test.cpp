// The group recharge: top button 29 and its red point from every state reply, the window's tiers, claim and
// countdown, and the ways it closes.

#include "game/recharge/RechargeFixture.h"

#include "app/public/ChargeGroupPacket.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chargeGroup/ChargeGroupMsg.h"
#include "app/ui/chargeGroup/ChargeGroupUI.h"
#include "config/Config.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace rechargetest {
namespace {

// Builds a running event whose three tiers have fixed id ranges: the first counts up from 1, the
// second is 4 and 5, the third counts up from 6. groupState(3600, {0, 1, 1}, {1, 2}) gives ids 1
// to 3 and then 6 and 7, with 7 at state 2, claimable. endTime is the number of seconds left, not
// a point in time.
pkt::SC_ChargeGroupMain groupState(std::uint32_t endTime, std::vector<std::int32_t> one,
                                   std::vector<std::int32_t> three = {}) {
    pkt::SC_ChargeGroupMain reply;
    reply.CGState = 1;
    reply.EndTime = endTime;
    std::int32_t id = 1;
    for (const std::int32_t state : one) {
        reply.OneList.push_back({id++, state, 0});
    }
    // The same in every reply: 12 and 100 players, one below its needed count and one exactly at
    // it.
    reply.TwoList = {{4, 1, 12}, {5, 1, 100}};
    id = 6;
    for (const std::int32_t state : three) {
        reply.ThreeList.push_back({id++, state, 25});
    }
    return reply;
}

// Adds access to the group recharge window and its table cells, and counts state requests from a
// baseline, so a request sent on entering the scene does not disturb the numbers.
class ChargeGroupTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        baseRequests_ = client_->sentCount(PktType::CS_ChargeGroupMain);
    }
    void TearDown() override {
        // Config and the tier rows outlive a single test, so review mode and old entries would
        // leak into the next one if they were not put back here.
        Config::get().IOSTISHEN = false;
        // The rows keep the last entries for the run; a test starts without them.
        for (int tier = 1; tier <= ChargeGroup::kTiers; ++tier) {
            for (RechargeRewardRow* row : ChargeGroup::tierRows(tier)) {
                row->defineId = 0;
                row->rewardState = -1;
                row->chargeCount = 0;
            }
        }
        RechargeTest::TearDown();
    }
    // Null when the window did not open, which callers assert before using it.
    std::shared_ptr<ChargeGroupUI> openWindow() {
        client_->open(eUI::UI_ChargeGroupUI);
        client_->step();
        return client_->window<ChargeGroupUI>(eUI::UI_ChargeGroupUI);
    }
    // Searches inside one cell, because every row has nodes of the same names. Null when the table
    // or the cell is missing.
    engine::Node* cellNode(ChargeGroupUI& window, std::size_t index, const char* name) {
        engine::ui::TableView* table = window.table();
        if (table == nullptr || table->cellAtIndex(index) == nullptr) {
            return nullptr;
        }
        return engine::ui::findByName(table->cellAtIndex(index), name);
    }
    // State requests since the test began (the entry may have sent one).
    std::size_t stateRequests() { return client_->sentCount(PktType::CS_ChargeGroupMain) - baseRequests_; }

    std::size_t baseRequests_ = 0;
};

// 90061 s is 25 × 3600 + 60 + 1, so it reads as 25 hours, 1 minute, 1 second and does not roll
// over into a day.
TEST(ChargeGroupCountdown, AllThreePartsAreAlwaysWrittenAndHoursAreNotCapped) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {90061, "25小时1分1秒"}, {59, "0小时0分59秒"}, {3600, "1小时0分0秒"}, {0, "0小时0分0秒"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ChargeGroup::countdownText(seconds), text) << seconds;
    }
}

TEST_F(ChargeGroupTest, TopButtonAndRedPointFollowEveryStateReply) {
    push(PktType::SC_ChargeGroupMain, groupState(3600, {0, 1, 1}, {1, 2}));
    EXPECT_EQ(topButton(ChargeGroup::kTopButton), true);
    EXPECT_EQ(red(eUI::UI_ChargeGroupUI), true) << "a claimable tier-3 entry";

    // State 3 is an entry already claimed, so replacing the 2 with a 3 has to put the red point
    // out.
    push(PktType::SC_ChargeGroupMain, groupState(3600, {0, 1, 1}, {1, 3}));
    EXPECT_EQ(red(eUI::UI_ChargeGroupUI), false) << "nothing at state 2";

    // Without this the false recorded above would still be there, and the nullopt check below
    // could not tell an ignored reply from an old signal.
    forgetSignals();
    pkt::SC_ChargeGroupMain failed = groupState(3600, {2});
    // The reply still carries an entry at state 2, which would light the red point if the code
    // read on after the error.
    failed.errorcode = 5;
    push(PktType::SC_ChargeGroupMain, failed);
    EXPECT_EQ(topButton(ChargeGroup::kTopButton), false);
    EXPECT_EQ(red(eUI::UI_ChargeGroupUI), std::nullopt) << "the rest of a failed reply is not read";

    pkt::SC_ChargeGroupMain stopped = groupState(3600, {2});
    stopped.CGState = 0;
    push(PktType::SC_ChargeGroupMain, stopped);
    EXPECT_EQ(topButton(ChargeGroup::kTopButton), false);
}

TEST_F(ChargeGroupTest, TheWindowDrawsTheTiersAndPaysAClaimWithoutTheDailyScore) {
    const auto window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(stateRequests(), 1U) << "the window asks for the state";
    EXPECT_TRUE(client_->find("//Button_return")->isVisible()) << "the window has a way out";
    clearCover();
    // Tier 1 gets one entry of each kind: id 1 claimed (3), id 2 not reached (0), id 3 claimable
    // (2). Tier 3 has id 6 claimable.
    push(PktType::SC_ChargeGroupMain, groupState(90061, {3, 0, 2}, {2}));
    EXPECT_EQ(client_->text("//Text_timeCD"), "25小时1分1秒");
    EXPECT_TRUE(window->isShowRedPoint(1));
    EXPECT_FALSE(window->isShowRedPoint(2));
    EXPECT_TRUE(window->isShowRedPoint(3));
    EXPECT_FALSE(client_->find("//CheckBox_1/Image_redPoint")->isVisible()) << "the selected tab shows none";
    EXPECT_TRUE(client_->find("//CheckBox_3/Image_redPoint")->isVisible());

    ASSERT_NE(cellNode(*window, 0, "//Label_name"), nullptr);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(cellNode(*window, 0, "//Label_name"))->getString(), "充值30元");
    EXPECT_TRUE(cellNode(*window, 0, "//Image_got")->isVisible());
    EXPECT_TRUE(cellNode(*window, 1, "//Button_go")->isVisible());
    engine::Node* get = cellNode(*window, 2, "//Button_get");
    ASSERT_NE(get, nullptr);
    ASSERT_TRUE(get->isVisible());

    // Taps at the button's own world position, since a lookup by name from the root could land on
    // another row's button.
    ASSERT_TRUE(client_->tapAt(get->convertToWorldSpaceAR({0, 0})));
    const auto claim = client_->lastSent<pkt::CS_ChargeGroupGetReward>(PktType::CS_ChargeGroupGetReward);
    ASSERT_TRUE(claim);
    // The tap was in the cell at index 2 of the first tier, whose id is 3, so the claim carries
    // the tier number and the entry's id, not the cell index.
    EXPECT_EQ(claim->ListIndex, 1);
    EXPECT_EQ(claim->DefineId, 3);
    clearCover();
    // A non-zero code is a refusal. The request count stays at the 1 from opening the window.
    push(PktType::SC_ChargeGroupGetReward, pkt::SC_ChargeGroupGetReward{4});
    EXPECT_FALSE(takePopup()) << "a refused claim shows nothing";
    EXPECT_EQ(stateRequests(), 1U);

    push(PktType::SC_ChargeGroupGetReward, pkt::SC_ChargeGroupGetReward{0});
    EXPECT_EQ(stateRequests(), 2U) << "a paid claim asks for the state";
    const auto popup = takePopup();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->size(), 2U) << "the daily-score entry between the two is left out";
    for (const RewardEntry& reward : *popup) {
        EXPECT_NE(reward.type, static_cast<int>(RewardType::DaliyScore));
    }
}

TEST_F(ChargeGroupTest, TierCountsTurnGreenAtTheNeededPlayers) {
    const auto window = openWindow();
    ASSERT_NE(window, nullptr);
    clearCover();
    push(PktType::SC_ChargeGroupMain, groupState(600, {0}));
    // Switches the table to the second tier. The cells are fetched after this, as they show the
    // selected tier.
    window->onFuncEvent(2);
    auto* first = dynamic_cast<engine::ui::Text*>(cellNode(*window, 0, "//Label_num"));
    auto* second = dynamic_cast<engine::ui::Text*>(cellNode(*window, 1, "//Label_num"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getString(), "(12/50)");
    EXPECT_EQ(second->getString(), "(100/100)");
    EXPECT_NE(first->getTextColor().g, second->getTextColor().g) << "red below the count, green from it";
}

TEST_F(ChargeGroupTest, TheWindowClosesWhenTheEventStopsOrItsCountdownEnds) {
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    clearCover();
    // Three seconds left: still open after 2.5 s, closed after 3.5 s.
    push(PktType::SC_ChargeGroupMain, groupState(3, {1}));
    client_->runFor(2.5);
    EXPECT_TRUE(client_->isOpen(eUI::UI_ChargeGroupUI));
    client_->runFor(1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_ChargeGroupUI)) << "the countdown reached 0";
    // One request from opening and one from the countdown's end. Reopening makes the third, and
    // the reply with no time left the fourth.
    EXPECT_EQ(stateRequests(), 2U) << "and the state is asked again";

    window = openWindow();
    clearCover();
    push(PktType::SC_ChargeGroupMain, groupState(0, {1}));
    EXPECT_FALSE(client_->isOpen(eUI::UI_ChargeGroupUI)) << "a running event with no time left";
    EXPECT_EQ(stateRequests(), 4U);

    window = openWindow();
    clearCover();
    pkt::SC_ChargeGroupMain stopped = groupState(600, {1});
    // With 600 s still on the clock, the state alone has to close the window; a value other than 1
    // is not running.
    stopped.CGState = 2;
    push(PktType::SC_ChargeGroupMain, stopped);
    EXPECT_FALSE(client_->isOpen(eUI::UI_ChargeGroupUI));

    window = openWindow();
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_return"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_ChargeGroupUI));
}

TEST_F(ChargeGroupTest, ReviewModeHidesTheParticipationTab) {
    // Set before the window opens, so it is in force while the tabs are built; TearDown clears it.
    Config::get().IOSTISHEN = true;
    const auto window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(client_->find("//CheckBox_2")->isVisible());
    EXPECT_TRUE(client_->find("//CheckBox_1")->isVisible());
    EXPECT_TRUE(client_->find("//CheckBox_3")->isVisible());
}

TEST_F(ChargeGroupTest, TheRowsKeepTheLastEntriesAcrossOpenings) {
    openWindow();
    clearCover();
    // Longer than the tier: the extra entry is ignored.
    push(PktType::SC_ChargeGroupMain, groupState(600, {3, 2, 1, 2}));
    client_->close(eUI::UI_ChargeGroupUI);
    client_->step();
    // No reply is pushed after this opening, so what the cells show can come only from the rows
    // kept since the first window.
    const auto window = openWindow();
    ASSERT_NE(window, nullptr);
    const auto& rows = window->tierRows(1);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0]->rewardState, 3);
    // The third of the four pushed states. The fourth, 2, has no row and must not overwrite this
    // one.
    EXPECT_EQ(rows[2]->rewardState, 1);
    EXPECT_TRUE(cellNode(*window, 0, "//Image_got")->isVisible()) << "drawn before its own reply";
}

}  // namespace
}  // namespace rechargetest
