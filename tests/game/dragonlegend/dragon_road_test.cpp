// The team battle over the devserver: the automatic queue fills the team by member pushes, the team gets
// ready, starts matching and receives one full 5-against-5 record with its own team on the upper side,
// which the client turns to the lower side before it reads the winner and the rounds won; the log replays
// it without counting it again. Then the same road through the windows, the room's switch, quick
// invitation, kick and ranking, and refused accepts of invitations.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServer.h"

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonFightUI.h"
#include "app/ui/dragonlegend/DragonMsg.h"
#include "app/ui/dragonlegend/DragonTeamUI.h"
#include "app/ui/friend/FriendDataPool.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TouchInput.h"

#include <algorithm>

namespace {

// Drives the team battle from login to the replay of its log, first by sending the requests
// directly, then through the windows, and last with accepts that are refused. Replies and member
// pushes land in the shared DragonDataPool, while the two handlers set up here turn the battle
// events into fights and finished. Each test logs in first, then sends a request and waits until
// the pool, a window or a counter shows its effect, because the next request builds on that state.
class DragonRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        // Both handlers are registered under this, the key by which TearDown removes them.
        EventManager::registEvent(
            EventHandler([this](const evt::DRAGON_START_FIGHT& e) { fights.push_back(e.replay); }), this);
        EventManager::registEvent(EVT::DRAGON_BATTLE_PLAY_FINISH,
                                  EventHandler([this](const EventArgs&) { ++finished; }), this);
    }
    void TearDown() override {
        // The handlers capture this, so they have to go before the fixture is destroyed, or a
        // later event would call into a dead object.
        EventManager::removeObjectAllFunc(EVT::DRAGON_START_FIGHT, this);
        EventManager::removeObjectAllFunc(EVT::DRAGON_BATTLE_PLAY_FINISH, this);
        LoginRoadFixture::TearDown();
    }
    // Static, so that the waiting lambdas can call it without capturing anything.
    static DragonDataPool& pool() { return DragonDataPool::get(); }

    // One entry for each DRAGON_START_FIGHT, true for a replay; the size tells how many battles
    // have started.
    std::vector<bool> fights;
    int finished = 0;
};

TEST_F(DragonRoadTest, AQueuedTeamIsFilledReadiedMatchedAndItsBattleTurnedToItsSide) {
    ASSERT_NE(logInToMainCity(), nullptr);
    const std::string me = PlayerData::get().guid;

    getDragonTeam();
    // The team info is an empty optional until the reply has come.
    ASSERT_TRUE(waitFor([] { return pool().getTeamInfo().has_value(); }));
    // The starting value for the later check: the battle adds 24, which gives 624.
    EXPECT_EQ(pool().getRongyu(), 600);
    EXPECT_EQ(pool().getAtkLeftTimes(), 3);

    reqEnterAutoTeam();
    ASSERT_TRUE(waitFor([] { return pool().getMemberList().size() == 5; })) << "filled by member pushes";
    EXPECT_EQ(pool().getLeaderId(), me);
    EXPECT_EQ(pool().getMemberByPos(5)->name, "玄武");

    reqBattleReady(1);
    ASSERT_TRUE(waitFor([] {
        // all_of is also true for an empty list; the wait for five members above keeps this one
        // from passing on nothing.
        const auto& members = pool().getMemberList();
        return std::all_of(members.begin(), members.end(),
                           [](const pkt::TeamMemberInfo& member) { return member.ready == 1; });
    }));

    reqBeginDragonBattle(1);
    ASSERT_TRUE(waitFor([this] { return fights.size() == 1; }));
    EXPECT_FALSE(fights[0]);
    // Refers to the pool's own battle, so it is read here, before the log is requested and a
    // second battle starts.
    const DragonDataPool::BattleInfo& battle = *pool().getBattleInfo();
    const auto& down = battle.info.downinfo;
    EXPECT_TRUE(std::any_of(down.begin(), down.end(), [&me](const pkt::TeamMemberInfo& m) {
        return m.playerId == me;
    })) << "the player's team is the lower side";
    // Agrees with the rounds below: the lower side won 0+2+2+1+0 = 5, the upper side 1+0+1+0+1 =
    // 3.
    EXPECT_EQ(pool().getWinResutlt(), 2);
    // Gathered into vectors so that one comparison checks the number of fighters, their order and
    // their wins.
    std::vector<int> downWins;
    std::vector<int> upWins;
    for (const auto& fighter : battle.down) {
        downWins.push_back(fighter.wintimes);
    }
    for (const auto& fighter : battle.up) {
        upWins.push_back(fighter.wintimes);
    }
    EXPECT_EQ(downWins, (std::vector<int>{0, 2, 2, 1, 0}));
    EXPECT_EQ(upWins, (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(pool().getAtkTimes(), 1);
    EXPECT_EQ(pool().getRongyu(), 624);
    // The member's own figure is not lowered by the battle, although getAtkTimes has already gone
    // up to 1.
    EXPECT_EQ(pool().getMember(me)->left, 3) << "the battles left as matching started";

    sendTeamBattleBack();
    ASSERT_TRUE(waitFor([this] { return finished == 1; }));

    // The log's reply raises the same DRAGON_START_FIGHT as a live battle; only the replay flag
    // tells them apart.
    SendGamePacket(pkt::CS_GetTeamOneLogInfo{1}, awaits<pkt::SC_GetTeamOneLogInfo>);
    ASSERT_TRUE(waitFor([this] { return fights.size() == 2; }));
    EXPECT_TRUE(fights[1]) << "replayed";
    // The same 1 and 624 as after the live battle: a replay neither uses up an attempt nor pays
    // again.
    EXPECT_EQ(pool().getAtkTimes(), 1);
    EXPECT_EQ(pool().getRongyu(), 624);
    EXPECT_EQ(pool().getWinResutlt(), 2);

    ASSERT_TRUE(idle());
    reqLeaveTeam();
    ASSERT_TRUE(waitFor([] { return pool().getMemberList().empty(); }));
    // Leaving is checked by the empty member list; the team info is checked only after the account
    // change, which resets the optional.
    MainSceneExit::accountChanged();
    EXPECT_FALSE(pool().getTeamInfo().has_value());
}

TEST_F(DragonRoadTest, ThroughTheWindowsATeamIsFormedReadiedMatchedAndItsBattlePlayedToTheDetail) {
    ASSERT_NE(logInToMainCity(), nullptr);
    recordTextTips();
    client.open(eUI::UI_DRAGON_ENTRY);
    ASSERT_TRUE(waitFor([] { return pool().getTeamInfo().has_value(); }));
    ASSERT_TRUE(idle());
    client.tap("//Panel_auto");
    // Waits for the window and the members together, so the order in which they arrive does not
    // matter.
    ASSERT_TRUE(waitFor([this] {
        return client.isOpen(eUI::UI_DRAGON_TEAM) && pool().getMemberList().size() == 5;
    })) << "the queue window gives way to the room, filled by member pushes";
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_AOTU));
    auto room = client.window<DragonTeamUI>(eUI::UI_DRAGON_TEAM);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->role(), DragonTeamUI::MT_TeamLeader);

    client.tap("//CheckBox_open");
    // Status 1 means closed to others, as the tip says: the first tap on the box takes the opening
    // back.
    ASSERT_TRUE(waitFor([] { return pool().getOpenStatus() == 1; }));
    // Guards the back() calls below, which are undefined on an empty vector.
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "取消开放，其他玩家无法匹配进入");
    client.tap("//Button_quickInvite");
    // The stored time has to be there before the second tap, since the one-minute limit is
    // measured from it.
    ASSERT_TRUE(waitFor([] { return pool().getLatestInviteTime() != 0; })) << "answered with its time";
    client.tap("//Button_quickInvite");
    // Only the beginning is compared, because the tip ends with the seconds left, which depend on
    // the running time.
    EXPECT_TRUE(tips.back().starts_with("邀请太频繁")) << tips.back();

    reqKickMemeber("tb-mate-5");
    ASSERT_TRUE(waitFor([] { return pool().getMemberList().size() == 4; }));
    // With four members there is no countdown; it needs the other four ready.
    EXPECT_FALSE(room->countdown());
    reqEnterAutoTeam();
    ASSERT_TRUE(waitFor([] { return pool().getMemberList().size() == 5; }))
        << "the queue fills the slot again";

    // The hub beneath has a ranking button of its own.
    engine::ui::tap(*engine::ui::findByName(room->frameNode.get(), "//Button_rank"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_DRAGON_RANKUI); }));
    client.tap("//Button_PaiHang");
    ASSERT_TRUE(waitFor([this] { return client.text("//Panel_selfPH/Text_rank") == "42"; }))
        << "the player's place from the ranking reply";
    client.close(eUI::UI_DRAGON_RANKUI);

    reqBattleReady(1);
    // The countdown appearing is the sign that a start will be accepted, so the fight button is
    // tapped only after it.
    ASSERT_TRUE(waitFor([&] { return room->countdown().has_value(); })) << "the four others are ready";
    client.tap("//Button_fight");
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_DRAGON_FIGHT); })) << "matched and fought";
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_AOTU_ENEMY)) << "the battle closes the search";
    auto fight = client.window<DragonFightUI>(eUI::UI_DRAGON_FIGHT);
    ASSERT_NE(fight, nullptr);
    EXPECT_FALSE(fight->isReplay());
    // Playing out the rounds gets a limit of its own, 120, instead of that of waitFor.
    ASSERT_TRUE(client.runUntil([&] { return fight->detailShown(); }, 120)) << "every round played";
    ASSERT_TRUE(waitFor([this] { return finished == 1; })) << "the server heard the end once";
    EXPECT_TRUE(client.isOpen(eUI::UI_DRAGON_BATTLEDETAIL));
}

TEST_F(DragonRoadTest, AcceptingAFullOrDepartedRoomIsRefusedWithItsTip) {
    ASSERT_NE(logInToMainCity(), nullptr);
    recordTextTips();
    getDragonTeam();
    reqInviteList();
    // Both replies have to be in before the invitations are added by hand below.
    ASSERT_TRUE(waitFor([] { return pool().getTeamInfo() && pool().getInviteRecvInfo(); }));
    struct Case {
        const char* leader;
        const char* tip;
    };
    for (const Case& c : {Case{"tb-leader-full", "好友房间已满，无法进入"},
                          Case{"tb-leader-gone", "好友已离开房间，无法进入"}}) {
        SCOPED_TRACE(c.leader);
        // The invitation holds only an id and a number; the friend record under the same id
        // supplies the name and level.
        pkt::FriendOne leader;
        leader.playerid = c.leader;
        leader.name = c.leader;
        leader.level = 70;
        leader.offlinetime = -1;
        leader.typeid_ = 1;
        FriendDataPool::get().addFriend(leader);
        pool().addRecvOne({c.leader, 1});
        // A refused accept leaves the window open, so it is closed first and the second case
        // starts with a newly opened one.
        client.close(eUI::UI_DRAGON_INVITATION);
        client.open(eUI::UI_DRAGON_INVITATION);
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_DRAGON_INVITATION); }));
        client.tap("//Button_accept");
        // The tips are not cleared between the cases; as the two texts differ, the second case
        // cannot pass on the first one's tip.
        ASSERT_TRUE(waitFor([&] { return !tips.empty() && tips.back() == c.tip; }));
        EXPECT_TRUE(client.isOpen(eUI::UI_DRAGON_INVITATION)) << "stays open";
        // A refusal still uses up the invitation: it leaves the pool's list as well as the rows on
        // screen.
        EXPECT_TRUE(pool().getRecvList().empty());
        EXPECT_EQ(dynamic_cast<engine::ui::ListView*>(client.find("//ListView_list"))->getItemCount(), 0u);
    }
}

}  // namespace
