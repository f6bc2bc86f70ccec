/*
 * Checks the match game's prices, result tables and data pool by pushing server packets into a
 * test client, then reading back pool state, sent requests, open windows, hub notices and red
 * points. The pool keeps the last info record: draw replies adjust it, two countdowns run it down,
 * and the claim and draw-again paths read it, so tests of those paths begin by pushing one. A draw
 * reply does not name its kind, so setCurType has to come before it. The pool is reached through a
 * static get(), which makes its state common to the tests and the windows.
 */
#include "game/mysterygames/MysteryGamesFixture.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/public/MysteryPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/match/MatchEvents.h"
#include "app/ui/mystery/match/MatchTables.h"
#include "app/ui/mystery/match/MysteryPrice.h"
#include "app/ui/mystery/pub/PubDataPool.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/wanfa/Wanfa.h"

#include <tuple>

namespace mysterygamestest {
namespace {

// Both countdowns start together rather than one after the other, so claimLeft has to be larger
// than playLeft if any claim time is to remain once play ends.
pkt::SC_HSDB_OpenDlg matchInfo(std::int32_t playLeft, std::int32_t claimLeft = 3600) {
    pkt::SC_HSDB_OpenDlg info;
    info.endtime = playLeft;
    info.encendtime = claimLeft;
    info.score = 500;
    info.normalsortno = 7;
    info.normalunbind = 1000;
    info.highunbind = 9000;
    return info;
}

class MatchPoolTest : public MysteryGamesTest {
  protected:
    MatchDataPool& pool() { return MatchDataPool::get(); }
    std::size_t draws() { return client_->sentCount(PktType::CS_HSDB_Random); }
};

TEST(MysteryPriceTest, PricesThePaidDrawsOfEachLadder) {
    TestClient client;
    struct Case {
        std::int64_t row, made, offset, freeLeft, single, ten;
    };
    // Paid numbers start at made - offset + 1, but not below 1, and run for 10 - freeLeft draws.
    // With 98 made and offset 5 they are 94-103: seven at 10 and three at 15 give 115. The high
    // row rises from 100 to 150 after number 10, so 10-19 cost 100 + 9 × 150 = 1450. The single
    // price is that of the first number, until ten or more free draws bring both prices to 0.
    const Case cases[] = {
        {MysteryPrice::kMatchNormalRow, 2, 5, 3, 10, 70},    // paid numbers 1-7
        {MysteryPrice::kMatchNormalRow, 98, 5, 0, 10, 115},  // 94-103 cross into the 15 band
        {MysteryPrice::kMatchHighRow, 10, 1, 0, 100, 1450},  // 10-19
        {MysteryPrice::kMatchHighRow, 0, 1, 1, 100, 900},    // 1-9, the single ignores the free draw
        {MysteryPrice::kMatchNormalRow, 0, 5, 12, 0, 0},     // more free than ten
        {MysteryPrice::kMatchNormalRow, 0, 5, 10, 0, 0},
        {MysteryPrice::kMatchNormalRow, 3, 5, 0, 10, 100},  // below the offset the index starts at 1
        {MysteryPrice::kExploreRow, 30, 5, 0, 20, 200},     // 26-35
        {MysteryPrice::kExploreRow, 50, 5, 2, 20, 190},     // 8 paid, 46-53: 5 × 20 + 3 × 30
        {3, 0, 5, 0, 0, 0},                                 // no such row
    };
    for (const Case& c : cases) {
        const MysteryPrices prices = MysteryPrice::qzmzCost(c.row, c.made, c.offset, c.freeLeft);
        EXPECT_EQ(prices, (MysteryPrices{c.single, c.ten}))
            << "row " << c.row << " made " << c.made << " free " << c.freeLeft;
    }
    EXPECT_TRUE(client.log().contains("qzmzprice has no row 3"));
}

TEST(MatchTablesTest, ResultsMapToTheirRowAndCell) {
    TestClient client;
    // Kind 2 rows follow the seven of kind 1, so its result 4 is row 4 + 7 = 11. Prize results
    // light the cell after their number, 7 on cell 8. Results above 100 stand for a pool share
    // instead: 150 has no row (0 here), sits on cell 1 and yields 150 - 100 = 50.
    const std::tuple<int, std::uint32_t, std::int64_t, int, std::uint32_t> cases[] = {
        {1, 1, 1, 2, 0}, {1, 7, 7, 8, 0},    {2, 4, 11, 5, 0},
        {2, 1, 8, 2, 0}, {1, 120, 0, 1, 20}, {2, 150, 0, 1, 50},
    };
    for (const auto& [kind, result, row, cell, share] : cases) {
        const HsdbRow* prize = MatchTables::prizeRow(kind, result);
        EXPECT_EQ(prize == nullptr ? 0 : prize->defineid, row) << kind << "/" << result;
        EXPECT_EQ(MatchTables::cellOf(result), cell) << result;
        EXPECT_EQ(MatchTables::poolShareOf(result), share) << result;
    }
}

TEST_F(MatchPoolTest, DrawRepliesPredictCountsScoreAndPool) {
    auto info = matchInfo(600);
    info.freetimesnormal = 2;
    info.freetimeshigh = 1;
    push(PktType::SC_HSDB_OpenDlg, info);

    pool().setCurType(1);
    push(PktType::SC_HSDB_Random, pkt::SC_HSDB_Random{1200, 9100, {4}});
    EXPECT_EQ(pool().getOneResult(), 4u);
    EXPECT_EQ(pool().getInfoData()->freetimesnormal, 1);
    EXPECT_EQ(pool().getInfoData()->normaltimes, 1u);
    // The reply carries the two pools and the results but no score or counts; the pool works those
    // out itself. A normal draw adds 10, so 500 becomes 510.
    EXPECT_EQ(pool().getInfoData()->score, 510u);
    EXPECT_EQ(pool().getInfoData()->normalunbind, 1200u);

    pool().setCurType(2);
    push(PktType::SC_HSDB_Random, pkt::SC_HSDB_Random{1200, 8000, {3, 150, 7, 120, 1, 2, 4, 5, 6, 7}});
    // Only the results above 100 add up here: 150 gives 50 and 120 gives 20.
    EXPECT_EQ(pool().getAllCum(), 70u);
    EXPECT_EQ(pool().getTenResult().size(), 10u);
    // Ten draws against one free draw stop at 0 instead of going negative, while hightimes counts
    // all ten, the free one included.
    EXPECT_EQ(pool().getInfoData()->freetimeshigh, 0);
    EXPECT_EQ(pool().getInfoData()->hightimes, 10u);
    // A high draw is worth 100 points: 510 + 10 × 100.
    EXPECT_EQ(pool().getInfoData()->score, 1510u);
    EXPECT_EQ(pool().getInfoData()->highunbind, 8000u);
    EXPECT_TRUE(client_->isOpen(eUI::UI_MatchTen));
}

TEST_F(MatchPoolTest, CountdownsEndPlayOpenTheHubAndSettleAfterTwoMinutes) {
    EventManager::sendEvent(EVT::ENTER_MAIN);
    // The other games' own settle notices would be counted too.
    ExploreDataPool::get().reset();
    PubDataPool::get().reset();
    MysteryWellDataPool::get().reset();
    push(PktType::SC_HSDB_OpenDlg, matchInfo(3, 200));
    // Zeroed after the push, so notices caused by the record itself are not counted.
    hubUpdates_ = 0;
    client_->runFor(3.5);
    EXPECT_EQ(pool().getEndtime(), 0);
    EXPECT_TRUE(client_->isOpen(eUI::UI_MysteryMain));
    EXPECT_EQ(hubUpdates_, 2) << "the hub's top-button check, then the redraw";
    // The claim countdown ran during play as well: 200 - 3 = 197.
    EXPECT_EQ(pool().getTime(), 197) << "the label shows the claim countdown after play";

    // Play ended at 3 s, so the settle notice is due at 123 s. This run stops at 122.5 s, just
    // short of it, and the next one reaches 123.5 s.
    client_->runFor(119);
    EXPECT_EQ(hubUpdates_, 2);
    client_->runFor(1);
    EXPECT_EQ(hubUpdates_, 3) << "once, 120 s after play";
    client_->runFor(10);
    EXPECT_EQ(hubUpdates_, 3);
    EXPECT_GT(ticks_[2], 120);

    client_->enterLoginScene();
    client_->step();
    const std::int64_t before = pool().getEncendtime();
    client_->runFor(10);
    EXPECT_EQ(pool().getEncendtime(), before) << "standing still while away";
    client_->connectGameServer();
    client_->enterMainScene();
    EventManager::sendEvent(EVT::ENTER_MAIN);
    client_->runFor(2.5);
    // 2.5 s hold two or three whole ticks depending on where the first one falls, hence a range
    // instead of an exact value.
    EXPECT_LT(pool().getEncendtime(), before - 1) << "counting again from the entry";
    EXPECT_GE(pool().getEncendtime(), before - 3);
}

TEST_F(MatchPoolTest, RedPointFollowsFreeDrawsThenTheClaimFromLevelSixty) {
    auto info = matchInfo(600);
    info.freetimesnormal = 1;
    PlayerData::get().level = 59;
    push(PktType::SC_HSDB_OpenDlg, info);
    EXPECT_EQ(red(2), false);
    PlayerData::get().level = 60;
    // The level is written straight into the player data, so the red point has to be worked out
    // again by hand.
    pool().showRedPoint();
    EXPECT_EQ(red(2), true);

    // With play over, free draws no longer matter: the point needs both an unclaimed reward and
    // claim time left, and the pushes below take away one of these at a time.
    info = matchInfo(0, 100);
    info.getenc = 1;
    push(PktType::SC_HSDB_OpenDlg, info);
    EXPECT_EQ(red(2), true);
    info.getenc = 0;
    push(PktType::SC_HSDB_OpenDlg, info);
    EXPECT_EQ(red(2), false);
    info.getenc = 1;
    info.encendtime = 0;
    push(PktType::SC_HSDB_OpenDlg, info);
    EXPECT_EQ(red(2), false) << "closed";
}

TEST_F(MatchPoolTest, DrawingAgainNeedsTheTenTotal) {
    auto info = matchInfo(600);
    info.normaltimes = 2;
    info.freetimesnormal = 3;
    push(PktType::SC_HSDB_OpenDlg, info);
    pool().setCurType(1);
    // againRandom takes no arguments; it repeats the kind and count stored by these two calls. Two
    // draws made and three free leave paid numbers 1-7 at 10 each, so 70 is the exact limit.
    pool().saveRandomInfo(10);
    setCoupons(69);
    pool().againRandom();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(draws(), 0u);

    setCoupons(70);
    pool().againRandom();
    const auto sent = client_->lastSent<pkt::CS_HSDB_Random>(PktType::CS_HSDB_Random);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->tp, 1);
    EXPECT_EQ(sent->times, 10);
}

TEST_F(MatchPoolTest, RecordsAreKeptPerKindOldestFirst) {
    pkt::SC_HSDB_GetRecord reply;
    reply.tp = 2;
    // The third field is the time and sets the order; the rows arrive as 300, 100, 200 to prove
    // that the pool sorts them.
    reply.recordlist = {{"c", 1, 300, 4, 40063, 1}, {"a", 1, 100, 4, 40063, 1}, {"b", 1, 200, 4, 40063, 1}};
    push(PktType::SC_HSDB_GetRecord, reply);
    ASSERT_EQ(pool().getHighRecord().size(), 3u);
    EXPECT_EQ(pool().getHighRecord()[0].name, "a");
    EXPECT_EQ(pool().getHighRecord()[2].name, "c");
    EXPECT_TRUE(pool().getNormalRecord().empty());
}

TEST_F(MatchPoolTest, RankRewardShowsOnlyOnceTheRecordConfirmsTheClaimAndRankingsOpenTheWindow) {
    writeRankRewards();
    auto info = matchInfo(0, 100);
    info.normalsortno = 1;
    info.highsortno = 1;
    info.getenc = 1;
    push(PktType::SC_HSDB_OpenDlg, info);
    // -1 is a value the event does not send in this test, so it shows that no event came.
    int claimed = -1;
    EventManager::registEvent(
        EventHandler([&](const evt::MYSTERY_MATCHUPDATEBTNSTATE& state) { claimed = state.getenc; }), this);
    // The hub's claim reply tells nothing: a record still holding the reward means the server refused.
    MysteryDataPool::get().setGetType(g_qzmztype::HSDB);
    push(PktType::SC_VTMZ_GetEnc, pkt::SC_VTMZ_GetEnc{});
    EXPECT_EQ(client_->sentCount(PktType::CS_HSDB_OpenDlg), 1u);
    push(PktType::SC_HSDB_OpenDlg, info);
    EXPECT_FALSE(takePopup()) << "refused: no popup";
    EXPECT_EQ(claimed, -1);

    // The second round is confirmed: getenc falls from 1 to 0 after the claim reply, and that
    // change brings both the popup and the button event.
    push(PktType::SC_VTMZ_GetEnc, pkt::SC_VTMZ_GetEnc{});
    info.getenc = 0;
    push(PktType::SC_HSDB_OpenDlg, info);
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->size(), 6u);
    EXPECT_EQ(rewards->front(), CommonAwardTips::make(4, 40063, 50));
    EXPECT_EQ(rewards->back(), CommonAwardTips::make(4, 40063, 90));
    EXPECT_EQ(claimed, 0);
    claimed = -1;
    // With getenc already 0 the claim reply asks for no new record, so the request count stays at
    // 2.
    push(PktType::SC_VTMZ_GetEnc, pkt::SC_VTMZ_GetEnc{});
    EXPECT_FALSE(MysteryDataPool::get().claimAwaitingInfo()) << "nothing left to claim";
    EXPECT_EQ(client_->sentCount(PktType::CS_HSDB_OpenDlg), 2u);
    push(PktType::SC_HSDB_OpenDlg, info);
    EXPECT_FALSE(takePopup());
    EXPECT_EQ(claimed, -1);
    // The handler holds a reference to the local claimed, so it must be removed before this test
    // returns.
    EventManager::removeObjectAllFunc(EVT::MYSTERY_MATCHUPDATEBTNSTATE, this);

    pool().openRankWind();
    EXPECT_EQ(client_->sentCount(PktType::CS_WanFaSortData), 1u);
    // The window waits for the list: openRankWind only sends the request and notes the wish, then
    // the arriving list opens the window and clears the wish.
    pool().setNormalList(pkt::SC_GetSortData{toIndex(SortType::HSDBScore), {}});
    EXPECT_TRUE(client_->isOpen(eUI::UI_MysterRank));
    EXPECT_FALSE(pool().rankWindowWanted());
}

TEST_F(MatchPoolTest, ThePoolOutlivesTheMainSceneAndGoesWithTheAccount) {
    push(PktType::SC_HSDB_OpenDlg, matchInfo(600));
    client_->enterLoginScene();
    client_->step();
    EXPECT_TRUE(pool().getInfoData());
    // Leaving the scene keeps the record; only the account change drops it.
    MainSceneExit::accountChanged();
    EXPECT_FALSE(pool().getInfoData());
}

}  // namespace
}  // namespace mysterygamestest
