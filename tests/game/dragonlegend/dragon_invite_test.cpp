// The invitations between friends: who is listed, accept and refuse with the accept reply's codes, and the
// invite-friends window's 60-second waits carried across closing it. Then the two matching windows.

#include "game/dragonlegend/DragonWindowFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/TeamBattlePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dragonlegend/DragonAutoMatchUI.h"
#include "app/ui/dragonlegend/DragonInvitationUI.h"
#include "app/ui/dragonlegend/DragonInviteFriendUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

namespace {

// Each test plays the server: it pushes packets through the client, opens or taps a window, then
// reads the rows, the tips and the packets sent. The invitations and the waits live outside the
// windows and outlast them, so SetUp clears what one test could leave to the next. The row helpers
// work by index, so a test first checks listedNames to know which friend stands in which row.
class DragonInviteTest : public DragonWindowFixture {
  protected:
    void SetUp() override {
        DragonWindowFixture::SetUp();
        // The waits are kept here after the window is gone; one left by an earlier test would
        // disable a button in the next.
        DragonInviteFriendUI::carryOver().clear();
        FriendDataPool::get().clear();
        pkt::FriendOne strongest = friendOf("f70", 70);
        strongest.battlevar = 5000;
        // f64 fails on its level alone and "off" on being offline alone, so each filter is tested
        // apart from the other. The strongest friend is added last, so its first place in the
        // invite window comes from sorting and not from the order of adding.
        for (const pkt::FriendOne& one :
             {friendOf("f65", 65), friendOf("f64", 64), friendOf("off", 80, false), strongest}) {
            FriendDataPool::get().addFriend(one);
        }
        client.push(PktType::SC_GetTeam, pkt::SC_GetTeam{.teamtype = 1});
        // The pool drops an invitation that arrives before the invite lists, so even empty lists
        // have to be pushed first.
        client.push(PktType::SC_GetTeamInviteList, pkt::SC_GetTeamInviteList{1, {}, {}, {}});
    }
    // The packet serves both directions: with "me" as the target it is an invitation received,
    // with a friend as the target it answers one the player sent.
    void invitedBy(const std::string& leader) {
        client.push(PktType::SC_TeamInviteOne, pkt::SC_TeamInviteOne{1, "me", 0, leader});
    }
    engine::ui::ListView* list() {
        return dynamic_cast<engine::ui::ListView*>(client.find("//ListView_list"));
    }
    // A missing list gives the same empty vector as a list without rows. Tests that expect no
    // names therefore also check that the window is open or that its "none" picture shows.
    std::vector<std::string> listedNames() {
        std::vector<std::string> names;
        engine::ui::ListView* shown = list();
        for (std::size_t i = 0; shown != nullptr && i < shown->getItemCount(); ++i) {
            names.push_back(
                dynamic_cast<engine::ui::Text*>(engine::ui::findByName(shown->getItem(i), "//Text_name"))
                    ->getString());
        }
        return names;
    }
    // The button's name repeats in each row, so the search starts at the row's item and not at the
    // window.
    engine::ui::Button* inviteButton(std::size_t row) {
        return dynamic_cast<engine::ui::Button*>(
            engine::ui::findByName(list()->getItem(row), "//Button_invite"));
    }
    // A hidden label reads as "", whatever text it still holds, so one comparison covers both the
    // text and the visibility.
    std::string waitText(std::size_t row) {
        const auto* text =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(list()->getItem(row), "//Text_wait"));
        return text->isVisible() ? text->getString() : "";
    }
};

TEST_F(DragonInviteTest, OnlyOnlineFriendsOfLevel65WhoInvitedAreListedOnceEach) {
    for (const char* leader : {"f65", "f64", "off", "f65", "stranger"}) {
        invitedBy(leader);
    }
    // Five invitations from four inviters leave four entries. The pool stores them without
    // filtering; the window drops f64, "off" and "stranger" when it builds its rows.
    EXPECT_EQ(DragonDataPool::get().getRecvList().size(), 4u)
        << "the second invitation of f65 updates its time";
    client.open(eUI::UI_DRAGON_INVITATION);
    client.step();
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"友f65"}));

    DragonDataPool::get().setRefuseInvite(true);
    client.close(eUI::UI_DRAGON_INVITATION);
    client.step();
    client.open(eUI::UI_DRAGON_INVITATION);
    client.step();
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"友f65"}))
        << "the switch only silences the red points";
    EXPECT_FALSE(DragonInvitationUI::hasOnlineFriendInvite());
    DragonDataPool::get().setRefuseInvite(false);
    EXPECT_TRUE(DragonInvitationUI::hasOnlineFriendInvite());

    // One row is left, so the path can only mean f65's button. The row goes at the tap itself: no
    // reply is pushed and no step is run before the checks.
    client.tap("//Button_refuse");
    ASSERT_TRUE(client.lastSent<pkt::CS_TeamDisagreeOne>(PktType::CS_TeamDisagreeOne));
    EXPECT_EQ(client.lastSent<pkt::CS_TeamDisagreeOne>(PktType::CS_TeamDisagreeOne)->targetId, "f65");
    EXPECT_TRUE(listedNames().empty());
    EXPECT_TRUE(client.find("//Image_none")->isVisible());
}

TEST_F(DragonInviteTest, AcceptRepliesRemoveTheInvitationAndCloseOnlyOnSuccess) {
    struct Case {
        int err;
        const char* tip;
        bool open;
    };
    // Code 3 has no tip and yet leaves the window open like 2 and 4; only 0 closes it. The
    // invitation is gone after each of the four, so each pass has to invite again.
    for (const Case& c : {Case{2, "好友已离开房间，无法进入", true}, Case{4, "好友房间已满，无法进入", true},
                          Case{3, "", true}, Case{0, "", false}}) {
        SCOPED_TRACE(c.err);
        // Code 3 expects no tip and runs right after code 4, whose tip must not be the one read.
        tips.clear();
        client.close(eUI::UI_DRAGON_INVITATION);
        client.step();
        invitedBy("f70");
        client.open(eUI::UI_DRAGON_INVITATION);
        client.step();
        ASSERT_EQ(listedNames(), (std::vector<std::string>{"友f70"}));
        client.tap("//Button_accept");
        ASSERT_TRUE(client.lastSent<pkt::CS_RequestTeam>(PktType::CS_RequestTeam));
        EXPECT_EQ(client.lastSent<pkt::CS_RequestTeam>(PktType::CS_RequestTeam)->leaderId, "f70");
        // The cast is needed because braces do not allow an int variable to narrow to a byte.
        client.push(PktType::SC_RequestTeam, pkt::SC_RequestTeam{1, "f70", static_cast<std::uint8_t>(c.err)});
        client.step();
        EXPECT_EQ(lastTip(), c.tip);
        EXPECT_TRUE(DragonDataPool::get().getRecvList().empty());
        EXPECT_EQ(client.isOpen(eUI::UI_DRAGON_INVITATION), c.open);
        if (c.open) {
            EXPECT_TRUE(listedNames().empty()) << "rebuilt without it";
        }
    }
}

TEST_F(DragonInviteTest, AnInvitedFriendWaitsSixtySecondsAlsoWhileTheWindowIsClosed) {
    client.open(eUI::UI_DRAGON_INVITE);
    client.step();
    ASSERT_EQ(listedNames(), (std::vector<std::string>{"友f70", "友f65"}))
        << "online friends, the strongest first";
    ASSERT_TRUE(inviteButton(0)->isEnabled());
    engine::ui::tap(*inviteButton(0));
    client.step();
    ASSERT_TRUE(client.lastSent<pkt::CS_TeamInviteOne>(PktType::CS_TeamInviteOne));
    EXPECT_EQ(client.lastSent<pkt::CS_TeamInviteOne>(PktType::CS_TeamInviteOne)->targetId, "f70");
    client.push(PktType::SC_TeamInviteOne, pkt::SC_TeamInviteOne{1, "f70", 0, "me"});
    // 60 − 20.1 leaves 39.9 seconds, shown as 40: the wait is rounded up. The extra tenth keeps
    // the check clear of the moment the text changes.
    client.runFor(20.1);
    EXPECT_EQ(waitText(0), "等待40秒");
    EXPECT_FALSE(inviteButton(0)->isEnabled());
    EXPECT_TRUE(inviteButton(1)->isEnabled()) << "the other friend was not invited";

    client.tap("//Button_close");
    // The clock runs on while the window is closed: 20.1 + 15 leaves 24.9, shown as 25 once the
    // window is open again.
    client.runFor(15);
    client.open(eUI::UI_DRAGON_INVITE);
    client.step();
    EXPECT_EQ(waitText(0), "等待25秒") << "60 − 20 open − 15 closed";
    EXPECT_FALSE(inviteButton(0)->isEnabled());
    // 35.1 + 25.2 = 60.3 seconds, just past the end of the wait, with the window open this time.
    client.runFor(25.2);
    EXPECT_TRUE(inviteButton(0)->isEnabled());
    EXPECT_EQ(waitText(0), "");

    engine::ui::tap(*inviteButton(1));
    client.push(PktType::SC_TeamInviteOne, pkt::SC_TeamInviteOne{1, "f65", 0, "me"});
    client.runFor(1);
    client.tap("//Button_close");
    // Here the wait runs out while the window is closed: 1 + 60 seconds have passed at the
    // reopening, so the kept wait must not disable the button again.
    client.runFor(60);
    client.open(eUI::UI_DRAGON_INVITE);
    client.step();
    EXPECT_TRUE(inviteButton(1)->isEnabled()) << "reopened a minute later";
}

TEST_F(DragonInviteTest, AFriendInTheTeamIsNotInvitedAgain) {
    client.push(PktType::SC_MemberMemberList,
                pkt::SC_MemberMemberList{1, "me", {member("me", 1), member("f70", 2)}});
    client.open(eUI::UI_DRAGON_INVITE);
    client.step();
    // Row 0 is f70. A friend in the team stays listed with a working button, and the tap is
    // answered by a tip instead of a request.
    engine::ui::tap(*inviteButton(0));
    EXPECT_EQ(lastTip(), "好友已经在队伍里");
    EXPECT_EQ(client.sentCount(PktType::CS_TeamInviteOne), 0u);
}

TEST_F(DragonInviteTest, TheQueueWindowCountsItsWaitAndClosesOnItsAnswers) {
    struct Case {
        const char* what;
        std::function<void(TestClient&)> answer;
        const char* tip;
        bool open;
    };
    // In the reply the second field repeats the request's flag, 1 to join and 2 to leave, and the
    // third is nonzero on failure. Only a successful join keeps the window open; a member list
    // closes it too, since the wait for a team is then over.
    const std::vector<Case> cases{
        {"joined",
         [](TestClient& c) {
             c.push(PktType::SC_RequestAutoTeam, pkt::SC_RequestAutoTeam{1, 1, 0});
         },
         "", true},
        {"left",
         [](TestClient& c) {
             c.push(PktType::SC_RequestAutoTeam, pkt::SC_RequestAutoTeam{1, 2, 0});
         },
         "", false},
        {"join failed",
         [](TestClient& c) {
             c.push(PktType::SC_RequestAutoTeam, pkt::SC_RequestAutoTeam{1, 1, 1});
         },
         "加入匹配队列失败", false},
        {"leave failed",
         [](TestClient& c) {
             c.push(PktType::SC_RequestAutoTeam, pkt::SC_RequestAutoTeam{1, 2, 1});
         },
         "离开匹配队列失败", false},
        {"placed in a team",
         [](TestClient& c) {
             c.push(PktType::SC_MemberMemberList, pkt::SC_MemberMemberList{1, "x", {}});
         },
         "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tips.clear();
        client.close(eUI::UI_DRAGON_AOTU);
        client.step();
        // Counted after the close, so that whatever closing may send is not taken for the join
        // request that opening sends.
        const std::size_t joins = client.sentCount(PktType::CS_RequestAutoTeam);
        client.open(eUI::UI_DRAGON_AOTU);
        client.step();
        EXPECT_EQ(client.sentCount(PktType::CS_RequestAutoTeam), joins + 1);
        EXPECT_EQ(client.lastSent<pkt::CS_RequestAutoTeam>(PktType::CS_RequestAutoTeam)->flag, 1);
        c.answer(client);
        client.step();
        EXPECT_EQ(lastTip(), c.tip);
        EXPECT_EQ(client.isOpen(eUI::UI_DRAGON_AOTU), c.open);
    }
    client.open(eUI::UI_DRAGON_AOTU);
    client.step();
    // The time spent is rounded down, 59.8 to 59, unlike the invite window's remaining wait, which
    // is rounded up.
    client.runFor(59.8);
    EXPECT_EQ(client.text("//Text_time"), "已用时：59秒");
    client.tap("//Button_cancel");
    EXPECT_EQ(client.lastSent<pkt::CS_RequestAutoTeam>(PktType::CS_RequestAutoTeam)->flag, 2);
    EXPECT_EQ(dragonWaitText(59.9), "已用时：59秒");
}

TEST_F(DragonInviteTest, TheEnemySearchShowsEachMembersBattlesLeftAndClosesOnCancelOrBattle) {
    std::vector<pkt::TeamMemberInfo> members{member("me", 1), member("a", 2), member("b", 3), member("c", 4),
                                             member("d", 5)};
    // The leader's id is none of the five members, so the player is an ordinary member and gets no
    // cancel button.
    holdTeam(members, "lead");
    // The array holds the battles left by position. The player's own panel ignores its entry, 9,
    // and shows the pool's count: three a day with none bought or fought. Panels 2 and 3 show the
    // entries 0 and 2.
    client.push(PktType::SC_TeamBattleBegin, pkt::SC_TeamBattleBegin{1, 1, 0, {9, 0, 2, 0, 1}});
    client.open(eUI::UI_DRAGON_AOTU_ENEMY);
    client.step();
    EXPECT_EQ(client.text("//Panel_member1/Text_left"), "3") << "the player's own battles left";
    EXPECT_EQ(client.text("//Panel_member2/Text_left"), "0");
    EXPECT_EQ(client.text("//Panel_member3/Text_left"), "2");
    EXPECT_FALSE(client.find("//Button_cancel")->isVisible()) << "only the leader cancels";
    client.push(PktType::SC_TeamBattleBegin, pkt::SC_TeamBattleBegin{1, 0, 0, {}});
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_AOTU_ENEMY)) << "the leader cancelled";
}

}  // namespace
