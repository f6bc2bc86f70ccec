// The old tower's extreme challenge over the devserver: the open reply fills the pool, a first win moves
// the attack on, a purchase and a numeric-attribute push change the counts, and another account finds the
// pool empty.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerOldTower.h"

#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/wanfa/WanFaMsg.h"

#include <gtest/gtest.h>

namespace {

// Logs a fresh role into the main city before each test. The tests then work from both ends: they
// write the server's tower record, found by the role's guid, and read back what the client's pool
// made of the replies.
class OldTowerRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        role_ = logInToMainCity();
        // A fatal failure in SetUp skips the test body, so no test dereferences a null role.
        ASSERT_NE(role_, nullptr);
    }
    SJZDData& data() { return SJZDData::get(); }

    devserver::Character* role_ = nullptr;
};

TEST_F(OldTowerRoadTest, AFirstWinMovesTheAttackOnAndTheCountsFollowTheServer) {
    devserver::OldTowerRole& tower = devserver::oldtower::roleState(server, role_->guid);
    tower.todaylevel = 10;
    // Position 2 is the highest won. Position 3 needs a floor above 9 and today's is 10, so it can
    // be attacked; with one of three attempts used, two are left.
    tower.hadpos = 2;
    tower.hadatk = 1;

    SendGamePacket(pkt::CS_OpenSjzd{});
    ASSERT_TRUE(waitFor([this] { return data().getMaxLevel() == 10; })) << "the open reply arrives";
    EXPECT_EQ(data().getCurAtkIndex(), 3u) << "position 3 opens after floor 9";
    EXPECT_EQ(data().getChallengeCount(), 2);

    // The server counts the win as a second attempt: 3 + 0 bought - 2 used leaves 1. The attack
    // index stays at 3 because floor 10 is not above the 12 that position 4 needs.
    SendCS_Sjzd_Jxtz(static_cast<std::uint16_t>(data().getCurAtkIndex()));
    ASSERT_TRUE(idle());
    EXPECT_EQ(data()._jxtz.passLevel, 3u);
    EXPECT_EQ(data().getCurAtkIndex(), 3u) << "position 4 needs a floor above 12";
    EXPECT_EQ(data().getChallengeCount(), 1);
    ASSERT_NE(ChapterDataPool::get().getDupResult(), nullptr);
    ASSERT_EQ(ChapterDataPool::get().getDupResult()->Items.size(), 1u);
    EXPECT_EQ(ChapterDataPool::get().getDupResult()->Items[0].DefineID, 30001u) << "position 3's reward";

    SendCS_Sjzd_JxtzBuyTimes();
    ASSERT_TRUE(idle());
    EXPECT_EQ(data().getAlreadyBuyCount(), 1u);
    // The next price is 30 + 10 x 1 bought, and the attempts become 3 + 1 - 2 = 2.
    EXPECT_EQ(data().getBuyPrice(), 40);
    EXPECT_EQ(data().getChallengeCount(), 2);

    // The server's own count of used attempts, as a numeric attribute: taken, not yet recounted.
    pkt::SC_PlayerNumericAttr used{};
    used.Enum = PlayerNumericAttr::SJZDJxtzHadAtk;
    used.Value = 4;
    ASSERT_TRUE(server.push(packetId(PktType::SC_PlayerNumericAttr), used));
    ASSERT_TRUE(waitFor([this] { return data()._jxtz.challengCount == 4u; }));
    // A recount would give 3 + 1 - 4 = 0, but the push alone starts none. The red point works from
    // the raw counts and is already off.
    EXPECT_EQ(data().getChallengeCount(), 2);
    EXPECT_FALSE(data().checkShowRedPoint());

    MainSceneExit::accountChanged();
    EXPECT_EQ(data().getMaxLevel(), 0u);
    EXPECT_EQ(data()._jxtz.passLevel, 0u);
    EXPECT_EQ(data().getChallengeCount(), 0);
    EXPECT_FALSE(data()._jxtz.challengCount.has_value()) << "another account must not see these counts";
}

TEST_F(OldTowerRoadTest, AnAttemptWithoutAnyLeftIsALossThatCountsNothing) {
    devserver::OldTowerRole& tower = devserver::oldtower::roleState(server, role_->guid);
    tower.todaylevel = 10;
    tower.hadpos = 1;
    tower.hadatk = 3;
    ASSERT_TRUE(devserver::oldtower::pushOpen(server, role_->guid));
    // An empty pool also reports 0 attempts, so the count means something only once the reply has
    // set isInit.
    ASSERT_TRUE(waitFor([this] { return data().isInit; }));
    ASSERT_EQ(data().getChallengeCount(), 0);

    SendCS_Sjzd_Jxtz(2);
    ASSERT_TRUE(idle());
    EXPECT_EQ(data()._jxtz.passLevel, 1u);
    // The refused attempt is not added to the three used ones, and position 1 stays the highest
    // won.
    EXPECT_EQ(data()._jxtz.challengCount, 3u);
    EXPECT_EQ(data().getChallengeCount(), 0);
}

}  // namespace
