// The team battle over the devserver: the automatic queue fills the team by member pushes, the team gets
// ready, starts matching and receives one full 5-against-5 record with its own team on the upper side,
// which the client turns to the lower side before it reads the winner and the rounds won; the log replays
// it without counting it again.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServer.h"

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/TeamPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonMsg.h"

#include <algorithm>

namespace {

class DragonRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        EventManager::registEvent(
            EventHandler([this](const evt::DRAGON_START_FIGHT& e) { fights.push_back(e.replay); }), this);
        EventManager::registEvent(EVT::DRAGON_BATTLE_PLAY_FINISH,
                                  EventHandler([this](const EventArgs&) { ++finished; }), this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::DRAGON_START_FIGHT, this);
        EventManager::removeObjectAllFunc(EVT::DRAGON_BATTLE_PLAY_FINISH, this);
        LoginRoadFixture::TearDown();
    }
    static DragonDataPool& pool() { return DragonDataPool::get(); }

    std::vector<bool> fights;
    int finished = 0;
};

TEST_F(DragonRoadTest, AQueuedTeamIsFilledReadiedMatchedAndItsBattleTurnedToItsSide) {
    ASSERT_NE(logInToMainCity({"app/ui/bag/Init", DragonMsg::kModule}), nullptr);
    const std::string me = PlayerData::get().guid;

    getDragonTeam();
    ASSERT_TRUE(waitFor([] { return pool().getTeamInfo().has_value(); }));
    EXPECT_EQ(pool().getRongyu(), 600);
    EXPECT_EQ(pool().getAtkLeftTimes(), 3);

    reqEnterAutoTeam();
    ASSERT_TRUE(waitFor([] { return pool().getMemberList().size() == 5; })) << "filled by member pushes";
    EXPECT_EQ(pool().getLeaderId(), me);
    EXPECT_EQ(pool().getMemberByPos(5)->name, "玄武");

    reqBattleReady(1);
    ASSERT_TRUE(waitFor([] {
        const auto& members = pool().getMemberList();
        return std::all_of(members.begin(), members.end(),
                           [](const pkt::TeamMemberInfo& member) { return member.ready == 1; });
    }));

    reqBeginDragonBattle(1);
    ASSERT_TRUE(waitFor([this] { return fights.size() == 1; }));
    EXPECT_FALSE(fights[0]);
    const DragonDataPool::BattleInfo& battle = *pool().getBattleInfo();
    const auto& down = battle.info.downinfo;
    EXPECT_TRUE(std::any_of(down.begin(), down.end(), [&me](const pkt::TeamMemberInfo& m) {
        return m.playerId == me;
    })) << "the player's team is the lower side";
    EXPECT_EQ(pool().getWinResutlt(), 2);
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
    EXPECT_EQ(pool().getMember(me)->left, 3) << "the battles left as matching started";

    sendTeamBattleBack();
    ASSERT_TRUE(waitFor([this] { return finished == 1; }));

    SendGamePacket(pkt::CS_GetTeamOneLogInfo{1}, awaits<pkt::SC_GetTeamOneLogInfo>);
    ASSERT_TRUE(waitFor([this] { return fights.size() == 2; }));
    EXPECT_TRUE(fights[1]) << "replayed";
    EXPECT_EQ(pool().getAtkTimes(), 1);
    EXPECT_EQ(pool().getRongyu(), 624);
    EXPECT_EQ(pool().getWinResutlt(), 2);

    ASSERT_TRUE(idle());
    reqLeaveTeam();
    ASSERT_TRUE(waitFor([] { return pool().getMemberList().empty(); }));
    MainSceneExit::accountChanged();
    EXPECT_FALSE(pool().getTeamInfo().has_value());
}

}  // namespace
