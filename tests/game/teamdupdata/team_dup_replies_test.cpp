// The reply handlers whose effect hangs on who the player is in the room: the replies are pushed by the
// devserver as the real server would send them, with the player captain of a created room or outside one.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerCharge.h"
#include "devserver/DevServerTeamDup.h"

#include "app/global/EventManager.h"
#include "app/public/PacketEnum.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupEvents.h"
#include "app/ui/GroupDup/GroupDupMsg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Pushes single team-dungeon replies from the devserver into a logged-in client and checks what
// each does to the pool, the match events, the tips and the follow-up requests. A test sets
// `replyHandled_` to the sign that its reply has taken effect and then calls `deliver`, which
// clears the server's request log, pushes, and waits for that sign and for the waiting layer to
// go. Captain tests go through `becomeCaptain` first, since the handlers decide by the held base
// info. The match handlers share `matches_`, which a test clears before it delivers again. The
// last two tests cover buying reward times, where the client checks its own coupons and the server
// checks its own.
class TeamDupRepliesTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        ASSERT_NE(logInToMainCity(), nullptr);
        recordTextTips();
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        role_ = server.roleOf(*session);
        ASSERT_NE(role_, nullptr);
        // Success pushes the kind and failure its negative, so one vector holds both the outcome
        // and the order of events. The handlers capture `this` and are registered under it, so
        // `TearDown` must remove them before the fixture goes.
        EventManager::registEvent(
            EventHandler([this](const evt::GROUPDUP_MATCH_SUCCESS& e) { matches_.push_back(e.kind); }), this);
        EventManager::registEvent(
            EventHandler([this](const evt::GROUPDUP_MATCH_FAILED& e) { matches_.push_back(-e.kind); }), this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::GROUPDUP_MATCH_SUCCESS, this);
        EventManager::removeObjectAllFunc(EVT::GROUPDUP_MATCH_FAILED, this);
    }

    // The waiting layer stands for a request still unanswered. A call made before the request goes
    // out returns at once, so callers first make sure that it was sent.
    bool settled() {
        return waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); });
    }
    // Captain of a room of difficulty 2 by the held base info.
    void becomeCaptain() {
        // The row is chosen before the room is asked for. The creation alone is not enough for the
        // handlers: `isCaptain` reads the base info, so it is requested afterwards and the role
        // asserted.
        GroupDupDataPool::get().setCurDupCfg(gamedata::groupDupRowOf(2));
        reqGroupDupCreateRoom(2);
        ASSERT_TRUE(settled());
        reqInitGroupDupData();
        ASSERT_TRUE(settled());
        ASSERT_TRUE(GroupDupDataPool::get().isCaptain());
    }
    // Pushes the reply and waits until the base-info request it may cause has been answered.
    template <class Reply>
    void deliver(PacketId type, const Reply& reply) {
        // Cleared before the push, so that `refreshes()` counts just the requests this reply
        // causes and not those from `becomeCaptain` or an earlier delivery.
        server.clearReceived();
        ASSERT_TRUE(server.push(packetId(type), reply));
        // The test must have set `replyHandled_`, as calling an empty `std::function` throws. This
        // wait comes before `settled`, which would pass at once while the reply is still on its
        // way.
        ASSERT_TRUE(waitFor([this] { return replyHandled_(); }));
        ASSERT_TRUE(settled());
    }
    // Each base-info request the server has received since the last `clearReceived` counts as one
    // refresh.
    int refreshes() const { return server.countReceived(packetId(PktType::CS_TeamDupMain)); }

    devserver::Character* role_ = nullptr;
    std::vector<int> matches_;
    std::function<bool()> replyHandled_;
};

TEST_F(TeamDupRepliesTest, ASeekPlacesANonCaptainInTheRoomAndOnlyRefreshesACaptain) {
    pkt::SC_TeamDupSeek placed;
    placed.roomdupid = 3;
    placed.guid = "room-42";
    // A player outside a room gets a match event, so the event marks the reply as handled.
    replyHandled_ = [this] { return !matches_.empty(); };
    deliver(PktType::SC_TeamDupSeek, placed);
    GroupDupDataPool& pool = GroupDupDataPool::get();
    EXPECT_EQ(matches_, (std::vector<int>{GroupDupMatchKind::kSeek}));
    ASSERT_TRUE(pool.guidOfRoom);
    EXPECT_EQ(*pool.guidOfRoom, "room-42");
    ASSERT_TRUE(pool.curDupcfg);
    EXPECT_EQ(pool.curDupcfg->defineid, 3);

    // Drops the room and row that the first half placed, so that the captain's half starts without
    // them.
    pool.reset();
    becomeCaptain();
    // A copy, to compare with whatever the pool holds after the second reply.
    const std::string room = *pool.guidOfRoom;
    matches_.clear();
    // No event is expected for a captain, so the base-info request is the sign to wait for. The
    // same `placed` reply names difficulty 3 and "room-42", yet the pool must keep difficulty 2
    // and its own room.
    replyHandled_ = [this] { return refreshes() > 0; };
    deliver(PktType::SC_TeamDupSeek, placed);
    EXPECT_TRUE(matches_.empty()) << "no match event for the captain";
    EXPECT_EQ(*pool.guidOfRoom, room);
    EXPECT_EQ(pool.curDupcfg->defineid, 2);
}

TEST_F(TeamDupRepliesTest, SeekAndCancelRepliesSendTheirKind) {
    struct Case {
        bool seek;
        std::uint8_t errorcode;
        int event;
    };
    // A non-zero error code turns into a failure event, which the handlers record as a negative
    // kind: a cancel with code 3 gives `-kCancel`, with code 0 `kCancel`.
    const std::vector<Case> cases{{true, 1, -GroupDupMatchKind::kSeek},
                                  {false, 0, GroupDupMatchKind::kCancel},
                                  {false, 3, -GroupDupMatchKind::kCancel}};
    for (const Case& c : cases) {
        matches_.clear();
        replyHandled_ = [this] { return !matches_.empty(); };
        if (c.seek) {
            pkt::SC_TeamDupSeek reply;
            reply.errorcode = c.errorcode;
            deliver(PktType::SC_TeamDupSeek, reply);
        } else {
            deliver(PktType::SC_TeamDupCancelSeek, pkt::SC_TeamDupCancelSeek{c.errorcode});
        }
        EXPECT_EQ(matches_, (std::vector<int>{c.event})) << int{c.errorcode};
    }
    EXPECT_FALSE(GroupDupDataPool::get().guidOfRoom) << "a failed seek places nobody";
}

TEST_F(TeamDupRepliesTest, AKickLeavesTheCaptainInAndTakesTheRemovedMemberOut) {
    becomeCaptain();
    GroupDupDataPool& pool = GroupDupDataPool::get();
    // The captain and the removed member both ask for the base info again, so this one condition
    // serves both deliveries; `deliver` clears the count in between.
    replyHandled_ = [this] { return refreshes() > 0; };
    deliver(PktType::SC_TeamDupKickOther, pkt::SC_TeamDupKickOther{0});
    EXPECT_TRUE(pool.guidOfRoom);
    EXPECT_TRUE(pool.curDupcfg);
    EXPECT_FALSE(tipShown(GroupDupMsg::kKicked));

    // The removed member: outside the room by the held base info.
    pool.setBaseInfo(pkt::SC_TeamDupMain{});
    // Gives the pool a room to lose. The row is still held from `becomeCaptain`, so both checks
    // after the kick see a real change from set to empty.
    pool.setRoomUuid("room-other");
    deliver(PktType::SC_TeamDupKickOther, pkt::SC_TeamDupKickOther{0});
    EXPECT_FALSE(pool.guidOfRoom);
    EXPECT_FALSE(pool.curDupcfg);
    EXPECT_TRUE(tipShown(GroupDupMsg::kKicked));
}

TEST_F(TeamDupRepliesTest, RefusedAcceptancesTipAndChangeNothing) {
    struct Case {
        std::uint8_t errorcode;
        const char* tip;
    };
    GroupDupDataPool& pool = GroupDupDataPool::get();
    for (const Case& c : {Case{1, GroupDupMsg::kRoomGone}, Case{2, GroupDupMsg::kRoomFull}}) {
        // Without this the tip of the case before would still be in the list when the next one is
        // checked.
        tips.clear();
        // `c` is captured by reference, which holds because `deliver` finishes inside the same
        // pass of the loop.
        replyHandled_ = [this, &c] { return tipShown(c.tip); };
        // The reply carries a usable difficulty and room id even when it refuses, so the empty
        // pool afterwards shows that the error code decides.
        deliver(PktType::SC_TeamDupInviteAgree, pkt::SC_TeamDupInviteAgree{c.errorcode, 2, "room-5"});
        EXPECT_FALSE(pool.guidOfRoom);
        EXPECT_FALSE(pool.curDupcfg);
    }
}

TEST_F(TeamDupRepliesTest, AClosedRoomAtTheStartTipsAndLeaves) {
    becomeCaptain();
    GroupDupDataPool& pool = GroupDupDataPool::get();
    replyHandled_ = [this] { return tipShown(GroupDupMsg::kRoomClosed); };
    deliver(PktType::SC_TeamDupBeginBattle, pkt::SC_TeamDupBeginBattle{2});
    EXPECT_FALSE(pool.guidOfRoom);
    EXPECT_FALSE(pool.curDupcfg);
    // `deliver` waited for the tip alone, so the base-info request gets its own wait.
    EXPECT_TRUE(waitFor([this] { return refreshes() > 0; }));
}

TEST_F(TeamDupRepliesTest, BuyingPastTheAllowanceTipsAndShortCouponsSendNothing) {
    // The sample VIP table gives no team-dungeon allowance: nothing is left to buy today.
    ASSERT_EQ(groupDupBuyAllowance(PlayerData::get().getVipLevel()), 0);
    GroupDupMsg::tryBuyRewardTimes();
    EXPECT_TRUE(tipShown(GroupDupMsg::kBuyTimesUsedUp));
    EXPECT_FALSE(client.isShown(eUI::UI_CommonBuyTimesUI));

    server.clearReceived();
    // One coupon more than the client holds is the smallest price that must be turned down. The
    // shortage window opens and no purchase request reaches the server.
    GroupDupMsg::confirmBuyRewardTimes(PlayerData::get().getUnbind() + 1, 1);
    EXPECT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ShopGoldNotEnough); }));
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_TeamDupBuyTimes)), 0);
}

TEST_F(TeamDupRepliesTest, RewardTimesAreBoughtThroughTheBuyTimesDialogAndTheServerChargesThem) {
    // VIP 3 may buy three a day, on both sides; the server holds 400 coupons.
    PlayerData::get().vip = VipRecord{};
    PlayerData::get().vip->level = 3;
    server.characterTemplate().vip.level = 3;
    // The client holds 1000 and the server 400, so a price of 750 passes the client's check and is
    // refused by the server. Equal amounts would stop the purchase before it was sent.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 1000;
    devserver::RoleState* held = server.roleState(*server.latestSession(devserver::Side::Game));
    ASSERT_NE(held, nullptr);
    held->money[devserver::charge::kCoupons] = 400;
    reqInitGroupDupData();
    ASSERT_TRUE(settled());
    // Read after the base info has arrived, as the base for the count after the purchase.
    const std::uint32_t left = GroupDupDataPool::get().getLeftTimes();

    GroupDupMsg::tryBuyRewardTimes();
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CommonBuyTimesUI); }));
    EXPECT_EQ(client.text("//Label_priceValue"), "100");
    // The dialog opens at one purchase for 100. This tap makes it two for 350, the next three for
    // 100 + 250 + 400 = 750, and the third changes nothing, as three is the day's allowance.
    ASSERT_TRUE(client.tap("//Button_add01"));
    EXPECT_EQ(client.text("//Label_priceValue"), "350") << "100 + 250";
    ASSERT_TRUE(client.tap("//Button_add01"));
    ASSERT_TRUE(client.tap("//Button_add01"));
    EXPECT_EQ(client.text("//Label_priceValue"), "750") << "no more than the allowance of 3";
    ASSERT_TRUE(client.tap("//Button_buy"));
    // First the request must have reached the server, then `settled` waits for its answer.
    // Checking the coupons earlier would find 400 whether or not the server refuses.
    ASSERT_TRUE(waitFor([this] { return server.countReceived(packetId(PktType::CS_TeamDupBuyTimes)) == 1; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(held->money[devserver::charge::kCoupons], 400) << "750 is more than the server holds: refused";
    EXPECT_EQ(GroupDupDataPool::get().getBuyTimes(), 0u);

    // The refused purchase left the bought count at 0, so prices start again from the day's first:
    // two cost 350, and 400 - 350 leaves 50.
    GroupDupMsg::tryBuyRewardTimes();
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CommonBuyTimesUI); }));
    ASSERT_TRUE(client.tap("//Button_add01"));
    ASSERT_TRUE(client.tap("//Button_buy"));
    ASSERT_TRUE(waitFor([] { return GroupDupDataPool::get().getBuyTimes() == 2; }))
        << "the base info follows";
    EXPECT_EQ(held->money[devserver::charge::kCoupons], 50);
    EXPECT_EQ(GroupDupDataPool::get().getLeftTimes(), left + 2);
}

}  // namespace
