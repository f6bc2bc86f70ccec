// The ruins over the devserver: the entry opens the map with twelve targets, a won challenge opens the next
// targets and scores, a lost one does not, the boxes open once a target from 10 on is beaten, and a reset
// starts a new run. Each role keeps its own run on the server.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerCharge.h"
#include "devserver/DevServerRuins.h"

#include "support/ProbeWindow.h"

#include "app/public/AncientRuinsPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace {

// Plays whole ruins runs from the client's requests to the devserver's replies and reads the
// outcome from the client's data pool and from the server's wallet. SetUp fixes the clock, probes
// the two windows and logs in, so both tests start in the main city. A challenge reads the state
// already held, so the entry request has to be answered before the first one. The long test is one
// chain: each step relies on the targets beaten, boxes opened and resets used by the steps above
// it.
constexpr std::int64_t kNow = 1798606800;

class RuinsRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        probeWindow(eUI::UI_AncientRuinsMainUI);
        probeWindow(eUI::UI_CommonAwardTips);
        role_ = logInToMainCity();
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies may use role_
        // without checking it.
        ASSERT_NE(role_, nullptr);
    }
    // Static, so that wait conditions can call it without capturing the fixture.
    static AncientRuinsDataPool& pool() { return AncientRuinsDataPool::get(); }
    // Challenges the target and waits for the new state that follows the reply.
    void challenge(std::uint32_t target) {
        // Read before sending, since the wait below ends when the count differs from this one. A
        // state must already be held, because the optional is dereferenced unchecked.
        const std::uint32_t before = pool().getInfoData()->BattleCount;
        AncientRuinsMsg::sendVoidBattleFieldChanllengeEvent(target);
        ASSERT_TRUE(idle());
        ASSERT_TRUE(waitFor([before] { return pool().getInfoData()->BattleCount != before; })) << target;
    }
    // Targets count from 1 and the list from 0, so target 3 is element 2. A number outside the
    // list throws from at(). The value 1 marks a target open to challenge, 2 a beaten one.
    std::uint8_t passed(std::uint32_t target) { return pool().getInfoData()->Target.at(target - 1).Passed; }

    // Not owned. Its guid names the role whose next challenge the server lets fail.
    devserver::Character* role_ = nullptr;
};

TEST_F(RuinsRoadTest, AWinOpensTheNextTargetsALossDoesNotAndTheBoxesFollowTarget10) {
    // Seven challenges follow (1, 3 twice, 5, 7, 9 and 10), so eight a day leave one over.
    devserver::ruins::state(server).dailyBattles = 8;
    // The state that answers the entry opens the map only while this flag is set.
    pool().setEntryAncient(true);
    AncientRuinsMsg::sendEntryVoidBattleFieldEvent();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_AncientRuinsMainUI); }));
    ASSERT_TRUE(pool().getInfoData());
    ASSERT_EQ(pool().getInfoData()->Target.size(), 12u);
    EXPECT_EQ(pool().getTargetIndex(), 1);

    challenge(1);
    EXPECT_TRUE(pool().getIsWin());
    EXPECT_EQ(pool().getChallenge().enemyData.Name, "遗迹守卫1");
    EXPECT_EQ(pool().getChallenge().Award.size(), 2u);
    EXPECT_EQ(passed(1), 2);
    EXPECT_EQ(passed(3), 1);
    // Kept to show that the lost challenge below adds nothing.
    const std::uint32_t score = pool().getInfoData()->CurScore;
    EXPECT_GT(score, 0u);

    devserver::ruins::loseNextChallenge(server, role_->guid);
    challenge(3);
    EXPECT_FALSE(pool().getIsWin());
    EXPECT_TRUE(pool().getChallenge().Award.empty());
    EXPECT_EQ(passed(3), 1) << "a loss beats nothing";
    EXPECT_EQ(pool().getInfoData()->CurScore, score);

    // Target 3 again, this time won, then every second one: the even targets stay unbeaten, and
    // four more wins below 10 still unlock no box.
    for (const std::uint32_t target : {3u, 5u, 7u, 9u}) {
        challenge(target);
        EXPECT_FALSE(pool().getLocalInfo().isCanGetReward) << target;
    }
    challenge(10);
    EXPECT_TRUE(pool().getLocalInfo().isCanGetReward);

    // The server's own balance, so the checks on it show what the server charged, not what the
    // client believes.
    devserver::RoleState* wallet = server.roleState(*server.latestSession(devserver::Side::Game));
    ASSERT_NE(wallet, nullptr);
    // One coupon short of the second box's price, and enough to show that the first box takes
    // nothing.
    wallet->money[devserver::charge::kCoupons] = 59;
    // The request names the box to open, which is the opened count plus one: 0 + 1 here.
    AncientRuinsMsg::sendVoidBattleFieldGetBoxRewardEvent(pool().getLocalInfo().rewardBoxCount + 1);
    ASSERT_TRUE(idle());
    EXPECT_EQ(pool().getLocalInfo().rewardBoxCount, 1);
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(wallet->money[devserver::charge::kCoupons], 59) << "the first box is free";
    client.close(eUI::UI_CommonAwardTips);

    // The second costs 60 coupons: refused with 59, opened with 60.
    AncientRuinsMsg::sendVoidBattleFieldGetBoxRewardEvent(2);
    // A refusal changes no count that could be waited for, so the traffic is left to settle before
    // the count is read.
    ASSERT_TRUE(idle());
    EXPECT_EQ(pool().getLocalInfo().rewardBoxCount, 1);
    wallet->money[devserver::charge::kCoupons] = 60;
    AncientRuinsMsg::sendVoidBattleFieldGetBoxRewardEvent(2);
    ASSERT_TRUE(waitFor([] { return pool().getLocalInfo().rewardBoxCount == 2; }));
    EXPECT_EQ(wallet->money[devserver::charge::kCoupons], 0);

    // The free reset: a new run, whose first state is also the previous one.
    const std::uint32_t cycle = pool().getInfoData()->CycleTime;
    // Sent directly, past the client's own question and balance check, so the server alone
    // decides. A changed CycleTime marks the new run.
    AncientRuinsMsg::sendVoidBattleFieldResetEvent();
    ASSERT_TRUE(waitFor([cycle] { return pool().getInfoData()->CycleTime != cycle; }));
    EXPECT_EQ(pool().getLocalInfo().resetFreeCount, 0);
    EXPECT_EQ(pool().getPreInfoData()->CycleTime, pool().getInfoData()->CycleTime);
    EXPECT_EQ(pool().getLocalInfo().rewardBoxCount, 0);
    EXPECT_EQ(passed(1), 1);

    // The paid reset costs 50 diamonds: refused with 49, taken with 50.
    wallet->money[devserver::charge::kDiamonds] = 49;
    const std::uint32_t paidCycle = pool().getInfoData()->CycleTime;
    // A refused reset brings no new run to wait for. Counting the request on the server proves it
    // arrived; otherwise the unchanged cycle below would also hold for a request still under way.
    const int resets = server.countReceived(packetId(PktType::C2S_VoidBattleFieldReset));
    AncientRuinsMsg::sendVoidBattleFieldResetEvent();
    ASSERT_TRUE(waitFor(
        [&] { return server.countReceived(packetId(PktType::C2S_VoidBattleFieldReset)) == resets + 1; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(pool().getInfoData()->CycleTime, paidCycle);
    wallet->money[devserver::charge::kDiamonds] = 50;
    AncientRuinsMsg::sendVoidBattleFieldResetEvent();
    ASSERT_TRUE(waitFor([paidCycle] { return pool().getInfoData()->CycleTime != paidCycle; }));
    EXPECT_EQ(wallet->money[devserver::charge::kDiamonds], 0);
}

}  // namespace

namespace {

TEST_F(RuinsRoadTest, ASecondAccountGetsItsOwnRunAndHoldsNothingOfTheFirsts) {
    devserver::Account* second = server.accounts().byName("white001");
    ASSERT_NE(second, nullptr);
    // The role exists before the login, so the second account can go straight to the main city.
    server.accounts().createRole(*second, 1, "后来者", 1, static_cast<std::uint32_t>(kNow));
    // The opening flag is not set: here only the state is needed, which challenge() reads.
    AncientRuinsMsg::sendEntryVoidBattleFieldEvent();
    ASSERT_TRUE(idle());
    challenge(1);
    ASSERT_EQ(passed(1), 2);
    // Set on purpose and left unused, so that finding it cleared after the switch means something.
    pool().setEntryAncient(true);

    client.enterLoginScene();
    const devserver::Character* other = logInToMainCity("white001", "135790");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->guid, role_->guid);
    // Checked before the second account asks for its own run, since that reply fills the pool
    // again.
    EXPECT_FALSE(pool().getInfoData()) << "the first account's run is gone with the switch";
    EXPECT_FALSE(pool().getIsWin());
    EXPECT_FALSE(pool().getEntryAncient());

    AncientRuinsMsg::sendEntryVoidBattleFieldEvent();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([] { return pool().getInfoData().has_value(); }));
    EXPECT_EQ(passed(1), 1) << "the server keeps the second role's own run";
    EXPECT_EQ(pool().getInfoData()->CurScore, 0u);
}

}  // namespace
