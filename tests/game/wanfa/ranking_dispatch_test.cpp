/*
 * These tests push SC_GetSortData replies through the client and check where each ranking list
 * lands, judged by the stored list, the windows opened and the events raised. The sort type in the
 * reply's index picks the feature. Some features keep the list in a data pool, while the tower and
 * the team dungeon are checked through what they hand on: an event argument and a window argument.
 * Order matters in several tests, because some windows depend on which replies came earlier. The
 * last test covers the other direction, the request and whether it waits for its reply.
 */
#include "game/wanfa/WanFaFixture.h"

#include "app/global/EVT.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsWindowIds.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/famousPerson/FamousPersonData.h"
#include "app/ui/famousPerson/FamousPersonWindowIds.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangdongWindowIds.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/pub/PubDataPool.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"
#include "app/ui/redPackets/RedPackets.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "app/ui/wanfa/WanFaMsg.h"

#include <functional>

namespace wanfatest {
namespace {

// Builds a reply from a raw number, so a test can also send an index such as 99 that it does not
// take from SortType. The names keep their order, which stands for the rank order.
pkt::SC_GetSortData reply(std::int32_t index, std::vector<std::string> names) {
    pkt::SC_GetSortData msg;
    msg.index = index;
    for (std::string& name : names) {
        pkt::SortData entry;
        // The id is built before the name is moved out on the next line; the other way round it
        // would read a moved-from string. For "a" the id is "id-a".
        entry.playerid = "id-" + name;
        entry.name = std::move(name);
        msg.sortlist.push_back(std::move(entry));
    }
    return msg;
}

pkt::SC_GetSortData reply(SortType type, std::vector<std::string> names) {
    return reply(toIndex(type), std::move(names));
}

std::vector<std::string> namesOf(const std::vector<pkt::SortData>& list) {
    std::vector<std::string> names;
    for (const pkt::SortData& entry : list) {
        names.push_back(entry.name);
    }
    return names;
}

std::vector<std::string> namesOf(const std::vector<ArenaRankEntry>& list) {
    std::vector<std::string> names;
    for (const ArenaRankEntry& entry : list) {
        names.push_back(entry.name);
    }
    return names;
}

// A reply that was never stored reads as an empty list here. A test that compares against names
// therefore fails with a readable difference instead of dereferencing an empty optional.
std::vector<std::string> namesOf(const std::optional<pkt::SC_GetSortData>& msg) {
    return msg ? namesOf(msg->sortlist) : std::vector<std::string>{};
}

// Adds the three ranking events to the base fixture's recorder, so each test can count them and
// read their arguments.
class RankingDispatchTest : public WanFaTest {
  protected:
    void SetUp() override {
        WanFaTest::SetUp();
        events_.listen({EVT::ARENA_UPDATERANKLIST, EVT::SJZD_ROLERANKMSG_NEW, EVT::REDPACKETS_UPDATERANK});
    }
};

// Where each ranking's list ends up, read back from its feature.
struct Route {
    SortType type;
    // A callable rather than a value, because the list has to be read after the reply was pushed
    // and not when the table is built.
    std::function<std::vector<std::string>()> kept;
    // The exact windows this one reply should open; an empty vector means that it must open none.
    std::vector<WindowId> opens;
};

// The rows run in sequence against the same data, so their order is part of the test. BattleVar
// opens its window only because Level filled the other list one row earlier, and swapping the two
// would move the expected window to the Level row.
TEST_F(RankingDispatchTest, EachSortTypeReachesTheFeatureThatAsked) {
    const std::vector<Route> routes{
        {SortType::Level, [] { return namesOf(FamousPersonData::get().getRankingLevelList()); }, {}},
        // The level list arrived just before: with both lists filled the ranking window opens.
        {SortType::BattleVar,
         [] { return namesOf(FamousPersonData::get().getRankingPowerList()); },
         {eUI::UI_FamousPersonRanking}},
        {SortType::Arena, [] { return namesOf(ArenaDataPool::get().getRankingList()); }, {}},
        {SortType::SubmitArena, [] { return namesOf(PeakRoadDataPool::get().getRankList()); }, {}},
        {SortType::XDTMScore, [] { return namesOf(ExploreDataPool::get().getNormalList()); }, {}},
        {SortType::HSDBScore, [] { return namesOf(MatchDataPool::get().getNormalList()); }, {}},
        {SortType::SMJGScore, [] { return namesOf(PubDataPool::get().getNormalList()); }, {}},
        {SortType::YHZJScore, [] { return namesOf(MysteryWellDataPool::get().getNormalList()); }, {}},
        {SortType::RPCharge, [] { return namesOf(RedPacketsDataPool::getRankList(1)); }, {}},
        {SortType::RPReceive, [] { return namesOf(RedPacketsDataPool::getRankList(2)); }, {}},
        {SortType::VoidBattleField,
         [] { return namesOf(AncientRuinsDataPool::get().getRankList()); },
         {eUI::UI_AncientRuinsRankUI}},
        {SortType::SMKD_1,
         [] { return namesOf(KuangDongDataPoll::get().getDroopRankinfo()); },
         {eUI::UI_KuangDongRankUI}},
        {SortType::SMKD_2, [] { return namesOf(KuangDongDataPoll::get().getMiddleRankinfo()); }, {}},
        {SortType::SMKD_3, [] { return namesOf(KuangDongDataPoll::get().getHighRankinfo()); }, {}},
    };
    for (const Route& route : routes) {
        const std::string name = std::string(sortTypeName(route.type));
        // The names carry the sort type, so a list that ended up in another feature shows up in
        // the failure text. Two entries are sent so that a reversed order is noticed too.
        push(PktType::SC_GetSortData, reply(route.type, {name + "-first", name + "-second"}));
        EXPECT_EQ(route.kept(), (std::vector<std::string>{name + "-first", name + "-second"}))
            << name << " reply did not reach its feature in rank order";
        // Taking the ids also empties the record, so each pass sees just the windows opened by its
        // own reply.
        EXPECT_EQ(takeOpenedIds(), route.opens) << name << " opened the wrong windows";
    }
    EXPECT_EQ(events_.count(EVT::ARENA_UPDATERANKLIST), 1u) << "the arena ranking window redraws once";
    // An assertion that stops the test, since the next two lines index into the recorded calls.
    ASSERT_EQ(events_.count(EVT::REDPACKETS_UPDATERANK), 2u);
    // The event's argument is the same number that selects the list in getRankList: 1 for
    // RPCharge, 2 for RPReceive. The order follows the table above.
    EXPECT_EQ(events_.calls(EVT::REDPACKETS_UPDATERANK)[0].get<int>(0), 1);
    EXPECT_EQ(events_.calls(EVT::REDPACKETS_UPDATERANK)[1].get<int>(0), 2);
}

TEST_F(RankingDispatchTest, TheTowerRankingOpensItsWindowThenHandsItTheReply) {
    // Both towers' ranking buttons ask without waiting; either way the reply opens the same window.
    for (int round = 0; round < 2; ++round) {
        push(PktType::SC_GetSortData, reply(SortType::SJZD, {"a", "me"}));
        // Round 0 opens the window and gives one id. In round 1 the window is already there, so no
        // new opening is recorded although it is still shown.
        EXPECT_EQ(takeOpenedIds().size(), round == 0 ? 1u : 0u) << "a single window, raised the second time";
        EXPECT_TRUE(client_.isShown(eUI::UI_SJZDNEW_ROLERANKUI));
    }
    ASSERT_EQ(events_.count(EVT::SJZD_ROLERANKMSG_NEW), 2u);
    // Reads the second event, the one sent while the window was already up, to show that a
    // repeated reply is handed over as well.
    const auto sent = events_.calls(EVT::SJZD_ROLERANKMSG_NEW)[1].get<pkt::SC_GetSortData>(0);
    EXPECT_EQ(namesOf(sent.sortlist), (std::vector<std::string>{"a", "me"}));
}

TEST_F(RankingDispatchTest, TheTeamDungeonRankingIsTheWindowsArgument) {
    push(PktType::SC_GetSortData, reply(SortType::TeamDupScore, {"x", "me"}));
    const std::vector<Opened> opened = takeOpened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].id, eUI::UI_GROUPDUP_RANKUI);
    // The list is read from the arguments the window was opened with, so the window can draw
    // without asking a data pool.
    EXPECT_EQ(namesOf(opened[0].args.get<pkt::SC_GetSortData>(0).sortlist),
              (std::vector<std::string>{"x", "me"}));
}

TEST_F(RankingDispatchTest, TheHallOfFameOpensOnlyWhenBothListsHoldAPlayer) {
    push(PktType::SC_GetSortData, reply(SortType::Level, {}));
    // The strong list is filled here while the level list is still empty, so the condition fails
    // on one side only.
    push(PktType::SC_GetSortData, reply(SortType::BattleVar, {"strong"}));
    EXPECT_TRUE(takeOpenedIds().empty()) << "an empty level list keeps the ranking window shut";

    // No second BattleVar reply is sent. The window opens because the earlier list was kept and
    // the check also runs when the level list is the last to arrive.
    push(PktType::SC_GetSortData, reply(SortType::Level, {"old"}));
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_FamousPersonRanking});
}

TEST_F(RankingDispatchTest, TheMineWindowOpensOnTheFirstOfItsThreeReplies) {
    push(PktType::SC_GetSortData, reply(SortType::SMKD_1, {"deep"}));
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_KuangDongRankUI});
    push(PktType::SC_GetSortData, reply(SortType::SMKD_2, {"middle"}));
    push(PktType::SC_GetSortData, reply(SortType::SMKD_3, {"high"}));
    // Covers both pushes above, since the first reply's window was already taken.
    EXPECT_TRUE(takeOpenedIds().empty());
    // The three lists are compared after all replies are in, which would reveal a later reply
    // overwriting another depth's list.
    EXPECT_EQ(namesOf(KuangDongDataPoll::get().getDroopRankinfo()), std::vector<std::string>{"deep"});
    EXPECT_EQ(namesOf(KuangDongDataPoll::get().getMiddleRankinfo()), std::vector<std::string>{"middle"});
    EXPECT_EQ(namesOf(KuangDongDataPoll::get().getHighRankinfo()), std::vector<std::string>{"high"});
}

TEST_F(RankingDispatchTest, ALaterReplyReplacesTheListWhereItLives) {
    push(PktType::SC_GetSortData, reply(SortType::Arena, {"one", "two"}));
    // An empty list must clear the two stored names and still raise the event, hence two events in
    // total. Skipping empty replies would leave the old ranking on display.
    push(PktType::SC_GetSortData, reply(SortType::Arena, {}));
    EXPECT_TRUE(ArenaDataPool::get().getRankingList().empty()) << "an empty ranking is routed like any other";
    EXPECT_EQ(events_.count(EVT::ARENA_UPDATERANKLIST), 2u);
}

TEST_F(RankingDispatchTest, RepliesNobodyAskedForAreLoggedAndDropped) {
    // Two indexes are named sort types that no feature here keeps, and two are bare numbers, 0 and
    // 99. All four must take the same path.
    for (const std::int32_t index : {toIndex(SortType::NormalDupStar), toIndex(SortType::EliteDupStar),
                                     std::int32_t{0}, std::int32_t{99}}) {
        // Cleared in each pass, otherwise the line logged for the first index would satisfy the
        // check for the rest.
        client_.log().clear();
        push(PktType::SC_GetSortData, reply(index, {"nobody"}));
        EXPECT_TRUE(client_.log().contains("dropped")) << "sort type " << index << " left no log line";
    }
    EXPECT_TRUE(takeOpenedIds().empty());
    // The counts are unsigned, so a sum of zero proves that each of the three is zero.
    EXPECT_EQ(events_.count(EVT::ARENA_UPDATERANKLIST) + events_.count(EVT::SJZD_ROLERANKMSG_NEW) +
                  events_.count(EVT::REDPACKETS_UPDATERANK),
              0u);
    EXPECT_TRUE(FamousPersonData::get().getRankingLevelList().empty());
    EXPECT_TRUE(ExploreDataPool::get().getNormalList().empty());
    EXPECT_TRUE(MatchDataPool::get().getNormalList().empty());
    EXPECT_TRUE(PubDataPool::get().getNormalList().empty());
    EXPECT_TRUE(MysteryWellDataPool::get().getNormalList().empty());
}

TEST_F(RankingDispatchTest, ARequestNamesItsSortTypeAndWaitsUnlessToldNot) {
    // The request without a wait goes first, while no reply is being awaited. After the waiting
    // request below, the target would no longer be 0.
    Rankings::requestSortData(SortType::SJZD, false);
    EXPECT_EQ(client_.lastSent<pkt::CS_GetSortData>(PktType::CS_GetSortData)->index, toIndex(SortType::SJZD));
    EXPECT_EQ(getTargetRetCmd(), 0) << "the towers' ranking buttons do not wait";

    // Leaving out the second argument means waiting, so the awaited command becomes the reply's
    // packet id.
    Rankings::requestSortData(SortType::VoidBattleField);
    EXPECT_EQ(client_.lastSent<pkt::CS_GetSortData>(PktType::CS_GetSortData)->index,
              toIndex(SortType::VoidBattleField));
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_GetSortData));
}

}  // namespace
}  // namespace wanfatest
