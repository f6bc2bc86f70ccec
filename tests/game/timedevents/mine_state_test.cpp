// The mine's state and messages: the open flag and the cave at login, the countdown refreshes, dropped
// refusals, the weekly re-fetch on the server's Monday, and the count prices of both maps.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/global/EVT.h"
#include "app/public/MysteryMinePacket.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongEvents.h"
#include "app/ui/kuangdong/KuangDongLiuLiDataPoll.h"
#include "app/ui/kuangdong/KuangDongMap.h"
#include "app/ui/kuangdong/KuangDongMsg.h"
#include "app/ui/kuangdong/KuangDongTables.h"
#include "app/ui/kuangdong/KuangdongWindowIds.h"

#include "support/ProbeWindow.h"

namespace timedevents {
namespace {

// Drives the mine and cave data pools with pushed replies and checks the stored values, the
// packets sent in answer and the events raised, then checks the price table and the lock rule
// directly. Replies that carry a non-zero code are mostly dropped, but the mine state itself is
// stored whatever its code, since the open flag comes from it. Packet counts add up over a test,
// so the tests take a count before the step they measure and compare against it. Positions run
// from 1, six to a row, so the M in this map stands at 15.
constexpr const char* kOpenMap = "RRRRRR RRRRRR RRMRRR RRRRRR RRRRRR ERRRRL";

class MineStateTest : public TimedEventsTest {
  protected:
    KuangDongDataPoll& mine() { return KuangDongDataPoll::get(); }
    KuangDongLiuLiDataPoll& cave() { return KuangDongLiuLiDataPoll::get(); }
};

TEST_F(MineStateTest, AClosedMineIsStoredAndRefusedUntilTheServerOpensIt) {
    EXPECT_TRUE(mine().getIsOpen());
    EXPECT_FALSE(mine().checkRedpoint());
    EXPECT_FALSE(mine().getSMKDData());

    int redraws = 0;
    // The handler is registered with the test as its owner and captures a local counter by
    // reference, so it has to be removed by that owner before the test body ends.
    EventManager::registEvent(EVT::KUANGDONG_UPDATMAP, EventHandler([&](const EventArgs&) { ++redraws; }),
                              this);
    // A non-zero code closes the mine, yet the map and layer that come with it are still kept and
    // one redraw is raised.
    pkt::SC_SMMine closed = mineState(kOpenMap);
    closed.errorcode = 1;
    push(PktType::SC_SMMine, closed);
    EXPECT_FALSE(mine().getIsOpen());
    ASSERT_TRUE(mine().getSMKDData());
    EXPECT_EQ(mine().getCurLayer(), 3u) << "stored whatever its code";
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(mine().checkRedpoint());

    // The last two arguments are the digs and attacks left. With 0 and 1 the red point lights,
    // with 0 and 0 it goes out, so either count alone can matter while the mine is open.
    push(PktType::SC_SMMine, mineState(kOpenMap, 0, 1));
    EXPECT_TRUE(mine().getIsOpen());
    EXPECT_TRUE(mine().checkRedpoint()) << "an attack left is enough";
    push(PktType::SC_SMMine, mineState(kOpenMap, 0, 0));
    EXPECT_FALSE(mine().checkRedpoint());
    EventManager::removeObjectAllFunc(EVT::KUANGDONG_UPDATMAP, this);
}

TEST_F(MineStateTest, ALoginInsideTheCaveFetchesItsStateWithoutOpeningIt) {
    probeWindow(eUI::UI_LiuLiDongMainUI);
    pkt::SC_SMMine inside = mineState(kOpenMap);
    // This flag in the mine state is what makes the client ask for the cave by itself. Such a
    // request carries position 0, unlike a touch on an entry cell, which sends that cell's
    // position.
    inside.LiuliState = 1;
    push(PktType::SC_SMMine, inside);
    const auto entry = client_->lastSent<pkt::CS_LiuliEnter>(PktType::CS_LiuliEnter);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Pos, 0) << "no position";
    pkt::SC_LiuliEnter state;
    state.DiggLastNum = 4;
    state.MapData = mineMap(kOpenMap);
    // The reply fills the cave's counts but opens no window, because nobody has set the enter
    // state. The same reply pushed again after setEnterState(true) does open it.
    push(PktType::SC_LiuliEnter, state);
    EXPECT_FALSE(client_->isOpen(eUI::UI_LiuLiDongMainUI));
    EXPECT_EQ(cave().getLiuLiState(), 1);
    EXPECT_EQ(cave().getDiggNum(), 4u);

    // The player's own touch on the entry opens the cave with the reply.
    cave().setEnterState(true);
    push(PktType::SC_LiuliEnter, state);
    EXPECT_TRUE(client_->isOpen(eUI::UI_LiuLiDongMainUI));
}

TEST_F(MineStateTest, CountdownsReachingZeroInOneSecondAskForTwoRefreshes) {
    pkt::SC_SMMine state = mineState(kOpenMap);
    // Both countdowns start at 2. The first run of 1.2 seconds takes them to 1, and the second,
    // 2.4 seconds in all, takes them to zero together. Each countdown sends its own request, so
    // the count rises by 2 and the requests are not merged.
    state.DiggSec = 2;
    state.AttackSec = 2;
    push(PktType::SC_SMMine, state);
    const std::size_t before = client_->sentCount(PktType::CS_RefreshCount);
    client_->runFor(1.2);
    EXPECT_EQ(mine().getDiggTime(), 1);
    EXPECT_EQ(client_->sentCount(PktType::CS_RefreshCount), before);
    client_->runFor(1.2);
    EXPECT_EQ(client_->sentCount(PktType::CS_RefreshCount), before + 2);

    // The fields are digs left, dig countdown, attacks left and attack countdown. The reply
    // overwrites the values that were counted down locally.
    push(PktType::SC_RefreshCount, pkt::SC_RefreshCount{7, 30, 2, 0});
    EXPECT_EQ(mine().getDiggNum(), 7u);
    EXPECT_EQ(mine().getDiggTime(), 30);
    EXPECT_EQ(mine().getAttackime(), 0);
}

TEST_F(MineStateTest, RefusedRepliesChangeNothingAndTheTopLayerTips) {
    push(PktType::SC_SMMine, mineState(kOpenMap));
    // The cell's last field is its state, so 1 marks it as done. The same cell is sent with both
    // replies, which leaves the code as the only reason for the different outcomes.
    const pkt::SC_Gezi floor{1, 1, 1};
    push(PktType::SC_SMMineDigg, pkt::SC_SMMineDigg{1, 1, floor});
    EXPECT_EQ(mine().getSMKDData()->MapData[0].GeziState, 0) << "a refused dig";
    push(PktType::SC_SMMineDigg, pkt::SC_SMMineDigg{0, 1, floor});
    EXPECT_EQ(mine().getSMKDData()->MapData[0].GeziState, 1);

    // Taken before the refused moves, so one comparison after both of them shows that neither
    // fetched anything. Only code 0 raises the count, since the next layer's map has to come from
    // the server.
    const std::size_t fetches = client_->sentCount(PktType::CS_SMMine);
    push(PktType::SC_SMMineNextLayer, pkt::SC_SMMineNextLayer{2, 31, {2, 1, 0}});
    EXPECT_EQ(tips_, std::vector<std::string>{KuangDongMsg::kTopLayer});
    push(PktType::SC_SMMineNextLayer, pkt::SC_SMMineNextLayer{3, 31, {2, 1, 0}});
    EXPECT_EQ(tips_.size(), 1u) << "other codes show nothing";
    EXPECT_EQ(client_->sentCount(PktType::CS_SMMine), fetches);
    push(PktType::SC_SMMineNextLayer, pkt::SC_SMMineNextLayer{0, 31, {2, 1, 1}});
    EXPECT_EQ(client_->sentCount(PktType::CS_SMMine), fetches + 1) << "the new layer is fetched";

    push(PktType::SC_SMMineBuyCount, pkt::SC_SMMineBuyCount{1, 9, 9});
    EXPECT_EQ(mine().getDiggBuyCont(), 0u);
    const std::size_t refreshes = client_->sentCount(PktType::CS_RefreshCount);
    // The reply carries the totals bought so far, 46 digs and 20 attacks, and these replace the
    // stored ones. It does not carry the counts left, which is why a refresh is requested after
    // it.
    push(PktType::SC_SMMineBuyCount, pkt::SC_SMMineBuyCount{0, 46, 20});
    EXPECT_EQ(mine().getDiggBuyCont(), 46u);
    EXPECT_EQ(mine().getAttackBuyCont(), 20u);
    EXPECT_EQ(client_->sentCount(PktType::CS_RefreshCount), refreshes + 1);

    push(PktType::SC_LiulGiveUp, pkt::SC_LiulGiveUp{1, 2});
    EXPECT_EQ(cave().getLiuLiState(), 0) << "the mine state's value stays";
    push(PktType::SC_LiulGiveUp, pkt::SC_LiulGiveUp{0, 2});
    EXPECT_EQ(cave().getLiuLiState(), 2);
}

TEST_F(MineStateTest, TheWeeklyFetchFollowsTheServersMonday) {
    struct Case {
        const char* what;
        std::int64_t time;
        bool fetches;
    };
    // kNow is a Wednesday 13:00 in the server's zone (UTC+8).
    const Case cases[] = {
        {"Wednesday", kNow, false},
        {"Monday afternoon", kNow - 2 * kDay, true},
        {"Monday 02:00 (still Sunday in UTC)", kNow - 2 * kDay - 11 * 3600, true},
        {"Sunday 23:00 (Monday in UTC+9)", kNow - 2 * kDay - 14 * 3600, false},
    };
    for (const Case& c : cases) {
        engine::Clock::setFixed(static_cast<double>(c.time));
        // Counted afresh for each case, because fetches of earlier cases stay in the total.
        const std::size_t before = client_->sentCount(PktType::CS_SMMine);
        EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
        client_->step();
        EXPECT_EQ(client_->sentCount(PktType::CS_SMMine), before + (c.fetches ? 1 : 0)) << c.what;
    }
}

TEST_F(MineStateTest, EveryCountIsChargedAtTheBandOfTheCountAfterThePurchase) {
    using KuangDongTables::MineMap;
    constexpr int digg = KuangDongTables::kBuyDigg;
    constexpr int attack = KuangDongTables::kBuyAttack;
    struct Case {
        MineMap map;
        int buyType;
        std::int64_t bought;
        std::int64_t n;
        std::int64_t price;
    };
    // The whole purchase is charged at one price, found from bought plus n. With 45 digs bought, 5
    // more reach 50 and cost 5 * 1000, while 6 more reach 51 and cost 6 * 2000, so the first five
    // are not charged at the cheaper band. One more after 500 digs passes the cap and gives 0,
    // which means no price, not a free dig.
    const Case cases[] = {
        {MineMap::Mine, digg, 45, 5, 5000},    {MineMap::Mine, digg, 45, 6, 12000},
        {MineMap::Mine, digg, 45, 10, 20000},  {MineMap::Mine, digg, 0, 1, 1000},
        {MineMap::Mine, digg, 499, 1, 512000}, {MineMap::Mine, digg, 500, 1, 0},
        {MineMap::Mine, attack, 20, 1, 2000},  {MineMap::Mine, attack, 19, 1, 1000},
        {MineMap::Cave, digg, 45, 6, 12000},   {MineMap::Cave, attack, 180, 20, 20 * 512000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KuangDongTables::buyPrice(c.map, c.buyType, c.bought, c.n), c.price)
            << c.bought << " bought, " << c.n << " more of type " << c.buyType;
    }
    EXPECT_EQ(KuangDongTables::buyCap(MineMap::Mine, digg), 500);
    EXPECT_EQ(KuangDongTables::buyCap(MineMap::Mine, attack), 200);
    EXPECT_EQ(KuangDongTables::buyCap(MineMap::Cave, attack), 200);
}

TEST(MineMap, AStandingMonsterLocksItsEightNeighboursOnly) {
    // A monster at 8 (row 1, column 1) and one beaten at 36.
    const std::vector<pkt::SC_Gezi> map = mineMap("RRRRRR RMRRRR RRRRRR RRRRRR RRRRRR RRRRRm");
    // With six columns the neighbours of 8 lie at distances 1, 5, 6 and 7 on both sides, which
    // gives these eight positions.
    for (int pos : {1, 2, 3, 7, 9, 13, 14, 15}) {
        EXPECT_TRUE(KuangDongMap::isLocked(map, pos)) << pos;
    }
    // The monster's own cell 8 stays open or it could never be fought. Cells 30 and 35 touch the
    // monster at 36, which locks nothing because it is already beaten.
    for (int pos : {4, 8, 10, 16, 19, 30, 35}) {
        EXPECT_FALSE(KuangDongMap::isLocked(map, pos)) << pos;
    }
    // Border cells have fewer neighbours and do not wrap to the next row.
    const std::vector<pkt::SC_Gezi> edge = mineMap("RRRRRR MRRRRR RRRRRR RRRRRR RRRRRR RRRRRR");
    // The monster at 7 is in the first column. Plain arithmetic would take 7 - 1 = 6 and 7 + 5 =
    // 12 as neighbours, although both lie in the last column, so the rule has to compare columns
    // too.
    EXPECT_FALSE(KuangDongMap::isLocked(edge, 6)) << "the row above's last column";
    EXPECT_FALSE(KuangDongMap::isLocked(edge, 12));
    EXPECT_TRUE(KuangDongMap::isLocked(edge, 1));
}

}  // namespace
}  // namespace timedevents
