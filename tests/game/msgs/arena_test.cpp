/*
 * Feeds arena replies to the client and checks what ArenaDataPool keeps, which events go out and
 * which requests follow. Within a case the packets build on each other: a later reply meets the
 * state left by an earlier one, which shows what it replaces and what it leaves alone. An event is
 * counted only if the case began to listen for it before the push.
 */
#include "game/msgs/MsgsFixture.h"

#include "app/global/CoreHooks.h"
#include "app/public/ArenaPacket.h"
#include "app/public/ChapterPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/arena/ArenaEvents.h"

namespace {

pkt::ArenaPlayerInfo player(const std::string& id, std::uint32_t rank) {
    pkt::ArenaPlayerInfo info;
    info.PlayerID = id;
    info.Rank = rank;
    info.Name = "n" + id;
    info.Power = 1234.5;
    info.Model = 22001;
    return info;
}

class ArenaTest : public MsgsTest {
  protected:
    ArenaDataPool& pool() { return ArenaDataPool::get(); }
};

TEST_F(ArenaTest, TheChallengeListCarriesTheOwnRank) {
    events_.listen(EVT::ARENA_UPDATELIST);
    pkt::S2C_ArenaPlayerList list;
    // The middle entry carries the guid set by the fixture, so its rank of 12 becomes the own
    // rank.
    list.List = {player("rival", 10), player("me", 12), player("robot", 15)};
    list.List[2].Robot = true;
    push(PktType::S2C_ArenaPlayerList, list);

    ASSERT_EQ(pool().getObjectList().size(), 3u);
    EXPECT_EQ(pool().getObjectList()[0].guid, "rival") << "the reply's order is kept";
    EXPECT_EQ(pool().getObjectList()[0].fight, 1234.5);
    EXPECT_EQ(pool().getObjectList()[0].id, 22001u);
    EXPECT_TRUE(pool().getObjectList()[2].isRobot);
    EXPECT_EQ(pool().getDataInfo().myCount, 12u);
    EXPECT_EQ(pool().getDataInfo().fightCost, ArenaDataPool::kFightCost);
    EXPECT_EQ(events_.count(EVT::ARENA_UPDATELIST), 1u);

    list.List = {player("rival", 3)};
    push(PktType::S2C_ArenaPlayerList, list);
    EXPECT_EQ(pool().getDataInfo().myCount, 12u) << "a list without the own entry keeps the own rank";
    // This reply sets the own rank without any list: 12 becomes 9.
    push(PktType::S2C_ArenaRank, pkt::S2C_ArenaRank{9});
    EXPECT_EQ(pool().getDataInfo().myCount, 9u);
}

TEST_F(ArenaTest, AnInvalidChallengeAsksForANewList) {
    bool waiting = true;
    // The two hooks share one flag: the waiting layer counts as visible until the hide hook clears
    // it.
    CoreHooks::get().isWaitingLayerVisible = [&] { return waiting; };
    CoreHooks::get().hideWaitingLayer = [&] { waiting = false; };

    push(PktType::S2C_ArenaBattleInValid, pkt::S2C_ArenaBattleInValid{});
    // Compares the whole list of sent ids, so a repeated or additional request would fail as well.
    EXPECT_EQ(sentSinceStart(), (std::vector<std::uint16_t>{packetId(PktType::C2S_ArenaPlayerList)}));
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::S2C_ArenaPlayerList)) << "the new list is awaited";
    EXPECT_TRUE(client_.isShown(eUI::UI_CommonUIShowTips));
}

TEST_F(ArenaTest, ChallengeRepliesAndTheBestRankCue) {
    events_.listen(EVT::ARENA_RESULTFIGHT);
    pkt::S2C_ArenaEnterBattle played;
    // With CleanUp left unset this is a played challenge: the result is stored and no result event
    // fires. The sweep below does the reverse, firing the event while its rank of 99 does not
    // replace the 5.
    played.WinFlag = 1;
    played.PostRank = 5;
    push(PktType::S2C_ArenaEnterBattle, played);
    ASSERT_TRUE(pool().getBattleInfo().result.has_value());
    EXPECT_EQ(pool().getBattleInfo().result->PostRank, 5u);
    EXPECT_EQ(events_.count(EVT::ARENA_RESULTFIGHT), 0u);

    pkt::S2C_ArenaEnterBattle sweep;
    sweep.CleanUp = true;
    sweep.PostRank = 99;
    push(PktType::S2C_ArenaEnterBattle, sweep);
    EXPECT_EQ(pool().getBattleInfo().result->PostRank, 5u) << "a sweep is not a played challenge";
    EXPECT_EQ(events_.count(EVT::ARENA_RESULTFIGHT), 1u);

    pkt::S2C_ArenaHighestRankReward cue;
    cue.OrgHighestRank = 30;
    cue.NewHighestRank = 5;
    push(PktType::S2C_ArenaHighestRankReward, cue);
    ASSERT_TRUE(pool().getCurInfo().has_value());
    EXPECT_EQ(pool().getCurInfo()->NewHighestRank, 5u);
}

TEST_F(ArenaTest, ANewDayAsksWhetherTheServerBossIsOpen) {
    events_.listen({EVT::LOOKDOWNSERVICE_END, EVT::LOOKDOWNSERVICE_STATE});
    // The notice sends the end event and the query at once; whether the boss is open arrives later
    // as a separate reply.
    push(PktType::S2C_DupDataNeedUpdate, pkt::S2C_DupDataNeedUpdate{});
    EXPECT_EQ(client_.sentCount(PktType::CS_LookDownService_Open), 1u);
    EXPECT_EQ(events_.count(EVT::LOOKDOWNSERVICE_END), 1u);

    push(PktType::SC_LookDownService_Open, pkt::SC_LookDownService_Open{1});
    EXPECT_TRUE(pool().getIsOpen());
    push(PktType::SC_LookDownService_Open, pkt::SC_LookDownService_Open{2});
    EXPECT_FALSE(pool().getIsOpen()) << "only 1 means open";
    // Both replies send the state event, the open one and the closed one, hence two.
    EXPECT_EQ(events_.count(EVT::LOOKDOWNSERVICE_STATE), 2u);
}

}  // namespace
