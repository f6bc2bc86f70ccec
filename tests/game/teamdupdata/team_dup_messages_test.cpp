// The team dungeon's messages over the devserver: the base info, room creation (and its refusal) and
// closing, reward-time purchases, pushed invitations and the account switch.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerCharge.h"
#include "devserver/DevServerTeamDup.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/TeamDupPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupMsg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TeamDupMessagesTest : public LoginRoadFixture {
  protected:
    // The order matters: the session exists once the login is through, and the role is looked up
    // from the session. A failed assertion here keeps the test body from running, so the tests use
    // both pointers unchecked.
    void SetUp() override {
        ASSERT_NE(logInToMainCity(), nullptr);
        recordTextTips();
        session_ = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session_, nullptr);
        role_ = server.roleOf(*session_);
        ASSERT_NE(role_, nullptr);
        // Registered under `this`, the key by which TearDown removes it. The handler captures the
        // fixture, so it must not stay registered after the fixture is gone.
        EventManager::registEvent(EVT::GROUPDUP_INVITATION_TIPS,
                                  EventHandler([this](const EventArgs&) { ++invitationTips_; }), this);
    }
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::GROUPDUP_INVITATION_TIPS, this); }

    // A reference into the devserver's own state for this role. What a test writes here reaches
    // the client with a later reply, so it has to be set before the request.
    devserver::TeamDupRole& held() { return devserver::teamdup::roleState(server, role_->guid); }
    // Waits for the waiting layer to go. It also holds at once when no layer is up, so it belongs
    // directly after a request.
    bool settled() {
        return waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); });
    }
    // Requests the base info and looks at the pool after the wait, not before, when the reply
    // could still be on its way.
    bool baseInfoArrived() {
        reqInitGroupDupData();
        return settled() && GroupDupDataPool::get().baseInfo.has_value();
    }

    devserver::Session* session_ = nullptr;
    devserver::Character* role_ = nullptr;
    int invitationTips_ = 0;
};

TEST_F(TeamDupMessagesTest, TheBaseInfoIsHeldWholeAndRefreshedAfterAPurchase) {
    // Set ahead of the request, so that the reply carries them into the pool.
    held().rwtimes = 2;
    held().score = 640;
    ASSERT_TRUE(baseInfoArrived());
    GroupDupDataPool& pool = GroupDupDataPool::get();
    EXPECT_EQ(pool.getLeftTimes(), 2u);
    EXPECT_EQ(pool.baseInfo->score, 640u);
    EXPECT_EQ(pool.getBuyTimes(), 0u);
    EXPECT_TRUE(pool.baseInfo->team.empty());

    // Two times cost 100 + 250 coupons, within VIP 2's allowance.
    server.characterTemplate().vip.level = 2;
    devserver::RoleState* wallet = server.roleState(*session_);
    ASSERT_NE(wallet, nullptr);
    // Exactly the price, 100 + 250 = 350, so the balance checked at the end must be 0.
    wallet->money[devserver::charge::kCoupons] = 350;
    reqGroupDupBuyRewardTimes(2);
    ASSERT_TRUE(waitFor([&pool] { return pool.getBuyTimes() == 2; })) << "the reply asks for the base info";
    // The 2 times held before plus the 2 bought. The wait above ends once the refreshed base info
    // is in, so this reads the new count.
    EXPECT_EQ(pool.getLeftTimes(), 4u);
    EXPECT_EQ(wallet->money[devserver::charge::kCoupons], 0);
}

TEST_F(TeamDupMessagesTest, ACreatedRoomIsEnteredAsCaptainAndLeftWhenClosed) {
    ASSERT_TRUE(baseInfoArrived());
    GroupDupDataPool& pool = GroupDupDataPool::get();
    // The row is chosen before the request, as a refused creation or a closed room clears it
    // again.
    pool.setCurDupCfg(gamedata::groupDupRowOf(2));
    reqGroupDupCreateRoom(2);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(pool.guidOfRoom);
    EXPECT_EQ(*pool.guidOfRoom, held().room);
    // Asked for again, because the base info held so far dates from before the room.
    ASSERT_TRUE(baseInfoArrived());
    EXPECT_TRUE(pool.isCaptain());

    reqGroupDupCloseRoom(*pool.guidOfRoom);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(pool.guidOfRoom);
    EXPECT_FALSE(pool.curDupcfg);
    // The room and the row are gone once the close has settled, but the team empties with a later
    // base info, hence a second wait.
    ASSERT_TRUE(waitFor([&pool] { return pool.baseInfo->team.empty(); }))
        << "leaving refreshes the base info";
    EXPECT_FALSE(pool.isCaptain());
}

TEST_F(TeamDupMessagesTest, ARefusedCreationClearsTheRowAndTipsTheWait) {
    ASSERT_TRUE(baseInfoArrived());
    // 125 seconds are 2 × 60 + 5, which the tip must show as 00:02:05.
    held().createWait = 125;
    GroupDupDataPool& pool = GroupDupDataPool::get();
    pool.setCurDupCfg(gamedata::groupDupRowOf(1));
    reqGroupDupCreateRoom(1);
    ASSERT_TRUE(settled());
    // The row was set just before the request, so finding none shows that the refusal cleared it.
    EXPECT_FALSE(pool.curDupcfg);
    EXPECT_FALSE(pool.guidOfRoom);
    EXPECT_TRUE(tipShown("创建房间失败, 请00:02:05后创建。"));
}

TEST_F(TeamDupMessagesTest, PushedInvitationsMergeByInviterAndClosedRoomsStillTip) {
    GroupDupDataPool& pool = GroupDupDataPool::get();
    pkt::SC_TeamDupInviteSys first;
    first.guid = "room-7";
    first.sendpid = "friend-1";
    first.sendpname = "<b>朋友</b>";
    first.dupid = 1;
    // A copy keeps the inviter friend-1 and changes the room and dungeon, so it must replace the
    // first invitation instead of adding a second.
    pkt::SC_TeamDupInviteSys again = first;
    again.guid = "room-8";
    again.dupid = 3;
    pkt::SC_TeamDupInviteSys closed = first;
    closed.sendpid = "friend-2";
    // An empty guid stands for a room already closed. This one has an inviter of its own, so if it
    // were stored the list would hold two entries.
    closed.guid.clear();
    for (const pkt::SC_TeamDupInviteSys* push : {&first, &closed, &again}) {
        ASSERT_TRUE(devserver::teamdup::pushInvitation(server, *push));
    }
    // The list has one entry after the first push already, so its size cannot tell when all three
    // have arrived; the count of tips can.
    ASSERT_TRUE(waitFor([this] { return invitationTips_ == 3; })) << "every push tips, stored or not";
    ASSERT_EQ(pool.recvedInvitationList.size(), 1u);
    EXPECT_EQ(pool.recvedInvitationList[0].guid, "room-8");
    EXPECT_EQ(pool.recvedInvitationList[0].dupid, 3u);
    // The name is held with its markup exactly as sent.
    EXPECT_EQ(pool.recvedInvitationList[0].sendpname, "<b>朋友</b>");
}

TEST_F(TeamDupMessagesTest, AnotherAccountFindsNoInvitationRoomOrBaseInfo) {
    // Base info, a chosen row, a room and an invitation are all put in place first, so that
    // finding them empty after the switch proves they were cleared.
    ASSERT_TRUE(baseInfoArrived());
    GroupDupDataPool& pool = GroupDupDataPool::get();
    pool.setCurDupCfg(gamedata::groupDupRowOf(2));
    reqGroupDupCreateRoom(2);
    ASSERT_TRUE(settled());
    pkt::SC_TeamDupInviteSys invitation;
    invitation.guid = "room-7";
    invitation.sendpid = "friend-1";
    invitation.dupid = 1;
    ASSERT_TRUE(devserver::teamdup::pushInvitation(server, invitation));
    ASSERT_TRUE(waitFor([&pool] { return !pool.recvedInvitationList.empty(); }));
    ASSERT_TRUE(pool.guidOfRoom);

    // Called directly and checked without a wait: the pool must be empty by the time the call
    // returns.
    MainSceneExit::accountChanged();
    EXPECT_TRUE(pool.recvedInvitationList.empty()) << "the next account must not accept these";
    EXPECT_FALSE(pool.guidOfRoom);
    EXPECT_FALSE(pool.curDupcfg);
    EXPECT_FALSE(pool.baseInfo);
    EXPECT_FALSE(pool.battleResult);
}

}  // namespace
