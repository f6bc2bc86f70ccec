/*
 * Tests the explore game's pool without its board: replies go in as packets, and the test itself
 * asks for each hop as the board would. A roll needs a fixed order: first the record, then
 * saveRandomType with 1 or 10, then the reply. The pool brings place, lap and score up to date as
 * soon as the reply arrives; the walk that follows only replays it through start and finish
 * events, which the fixture records. Further tests cover the shop, lap and rank rewards, the high
 * list and the end of play.
 */
#include "game/mysterygames/MysteryGamesFixture.h"

#include "app/global/EVT.h"
#include "app/public/MysteryPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/explore/ExploreEvents.h"

#include <limits>
#include <vector>

namespace mysterygamestest {
namespace {

constexpr std::uint8_t kMove = static_cast<std::uint8_t>(g_xdtmtype::Move);
constexpr std::uint8_t kShop = static_cast<std::uint8_t>(g_xdtmtype::Shop);
// In a reply, a kMove event is followed by an event that holds the steps of the move itself. A
// kShop event raises the record's shop count.
constexpr std::uint8_t kEnc = static_cast<std::uint8_t>(g_xdtmtype::Enc);

// The expected values below build on these numbers: 20 rolls so far, lap 2 and a score of 100. A
// playLeft of 0 gives a record whose play time is over.
pkt::SC_XDTM_OpenDlg exploreInfo(std::uint8_t place, std::int32_t playLeft = 600) {
    pkt::SC_XDTM_OpenDlg info;
    info.endtime = playLeft;
    info.encendtime = 3600;
    info.times = 20;
    info.step = place;
    info.round = 2;
    info.score = 100;
    return info;
}

// A negative step walks backward. Without rewards the event only moves the figure.
pkt::XDTMEvent event(std::uint8_t kind, std::int32_t step, std::vector<pkt::OneReward> rewards = {}) {
    return {kind, 0, step, std::move(rewards)};
}

// The die, shop and summary windows are probes, so none of them moves the pool on; a test decides
// when a spin ends or a hop starts.
class ExplorePoolTest : public MysteryGamesTest {
  protected:
    void SetUp() override {
        MysteryGamesTest::SetUp();
        probeWindow(eUI::UI_ExploreRandom);
        probeWindow(eUI::UI_ExploreBox);
        probeWindow(eUI::UI_ExploreReward);
        EventManager::registEvent(EventHandler([this](const evt::MYSTERY_EXPLORESTEPSTART& hop) {
                                      hops_.push_back(hop.direction);
                                  }),
                                  this);
        EventManager::registEvent(EVT::MYSTERY_EXPLORESTEPFINISH,
                                  EventHandler([this](const EventArgs&) { ++landings_; }), this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::MYSTERY_EXPLORESTEPSTART, this);
        EventManager::removeObjectAllFunc(EVT::MYSTERY_EXPLORESTEPFINISH, this);
        MysteryGamesTest::TearDown();
    }
    ExploreDataPool& pool() { return ExploreDataPool::get(); }
    std::int64_t cells() { return ExploreDataPool::cellCount(); }
    // Plays the walk the way the board does: every hop asks for the next until the landing.
    void walkOut() {
        // The bound of 64 ends the loop if the pool never stops walking.
        for (int guard = 0; guard < 64 && pool().isWalking(); ++guard) {
            const std::size_t before = hops_.size();
            pool().startRandomMove();
            // A call that starts no hop is a landing. Stopping there, even with a move still to
            // come, lets a test look at the pool between the roll and the move after it.
            if (hops_.size() == before) {
                break;
            }
        }
    }
    std::vector<int> hops_;
    int landings_ = 0;
};

TEST_F(ExplorePoolTest, WalksWrapLapsAndScoreOnlyTheirOwnSteps) {
    const std::int64_t n = cells();
    // The cases below reach cell 7 (5 + 2) without meaning to wrap, so the board needs at least
    // seven cells.
    ASSERT_GT(n, 6);
    struct Case {
        const char* what;
        std::uint8_t from;
        std::vector<pkt::XDTMEvent> events;
        std::uint8_t place;
        std::uint32_t laps;
        std::uint32_t gained;
    };
    // Cells run from 1 to N, and 0 is the start point, which a wrap does not count. From N - 1 by
    // 4 the figure treads N, 1, 2 and 3: place 3, one lap, four points. In the move case the roll
    // of 3 leads from 1 to 4 and the move of 2 on to 6, but only the 3 scores.
    const std::vector<Case> cases = {
        {"from N by 3", static_cast<std::uint8_t>(n), {event(kEnc, 3)}, 3, 1, 3},
        {"from N - 1 by 4", static_cast<std::uint8_t>(n - 1), {event(kEnc, 4)}, 3, 1, 4},
        {"backward never wraps", 5, {event(kMove, 2), event(kEnc, -3)}, 4, 0, 2},
        {"a move's cells are walked, not scored", 1, {event(kMove, 3), event(kEnc, 2)}, 6, 0, 3},
        {"start point onto cell 1", 0, {event(kEnc, 1)}, 1, 0, 1},
        // The server's step is a 32-bit number: no move goes further than one lap, which the walk and the
        // roll dial take cell by cell.
        {"the largest step is one lap",
         3,
         {event(kEnc, std::numeric_limits<std::int32_t>::max())},
         3,
         1,
         static_cast<std::uint32_t>(n)},
        {"off a shorter board the first step wraps",
         static_cast<std::uint8_t>(n + 2),
         {event(kEnc, 2)},
         2,
         1,
         2},
        {"the lowest step is one lap back and stops at the start point",
         5,
         {event(kEnc, std::numeric_limits<std::int32_t>::min())},
         0,
         0,
         static_cast<std::uint32_t>(n)},
    };
    for (const Case& c : cases) {
        // A new record for each case puts place, lap and score back, so no case builds on the one
        // before.
        push(PktType::SC_XDTM_OpenDlg, exploreInfo(c.from));
        pool().saveRandomType(1);
        push(PktType::SC_XDTM_RanomStep, pkt::SC_XDTM_RanomStep{c.events});
        // Nothing has been walked yet: the new place is in the record before the first hop.
        EXPECT_EQ(pool().getInfoData()->step, c.place) << c.what;
        EXPECT_EQ(pool().getInfoData()->round, 2 + c.laps) << c.what;
        EXPECT_EQ(pool().getCurScore(), c.gained) << c.what;
        EXPECT_EQ(pool().getInfoData()->score, 100 + c.gained) << c.what;
    }
}

TEST_F(ExplorePoolTest, ASingleRollWalksHopByHopThenLandsAndAsksForTheRecord) {
    push(PktType::SC_XDTM_OpenDlg, exploreInfo(static_cast<std::uint8_t>(cells() - 1)));
    pool().saveRandomType(1);
    push(PktType::SC_XDTM_RanomStep, pkt::SC_XDTM_RanomStep{{event(kEnc, 4, {{4, 40063, 5}})}});
    EXPECT_TRUE(client_->isOpen(eUI::UI_ExploreRandom)) << "the die spins first";
    // Counted before the walk, so that the check below sees only the request made by the landing.
    const std::size_t asked = client_->sentCount(PktType::CS_XDTM_OpenDlg);
    walkOut();
    // The way from N - 1 to cell 3 passes the end of the board, and still takes four hops, not
    // five.
    EXPECT_EQ(hops_, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(landings_, 1);
    EXPECT_EQ(client_->sentCount(PktType::CS_XDTM_OpenDlg), asked + 1);
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(*rewards, (std::vector<RewardEntry>{CommonAwardTips::make(4, 40063, 5)}));
    // No new record has been pushed, so the step from 20 to 21 is the pool's own count.
    EXPECT_EQ(pool().getInfoData()->times, 21);
}

TEST_F(ExplorePoolTest, AMoveLandingOpensTheMoveDialAndWalksTheMoveAfterIt) {
    push(PktType::SC_XDTM_OpenDlg, exploreInfo(2));
    pool().saveRandomType(1);
    push(PktType::SC_XDTM_RanomStep, pkt::SC_XDTM_RanomStep{{event(kMove, 2), event(kEnc, -1)}});
    // The die's window is closed first; finding it open after the walk then proves that the
    // landing opened it again.
    client_->close(eUI::UI_ExploreRandom);
    walkOut();
    EXPECT_EQ(hops_, (std::vector<int>{1, 1}));
    EXPECT_TRUE(client_->isOpen(eUI::UI_ExploreRandom)) << "the move dial";
    EXPECT_EQ(landings_, 1);
    // The second call walks the move: one hop back from cell 4 to cell 3, then the second landing.
    walkOut();
    EXPECT_EQ(hops_, (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(landings_, 2);
    EXPECT_FALSE(pool().isWalking());
}

TEST_F(ExplorePoolTest, ATenRollUsesEveryFreeRollAndMergesItsRewards) {
    auto info = exploreInfo(1);
    info.freetimes = 3;
    push(PktType::SC_XDTM_OpenDlg, info);
    // The reply below has three events only, but times goes up by ten: the saved type decides, not
    // the length of the list.
    pool().saveRandomType(10);
    push(PktType::SC_XDTM_RanomStep,
         pkt::SC_XDTM_RanomStep{{event(kEnc, 2, {{4, 40063, 5}}), event(kShop, 3),
                                 event(kEnc, 1, {{4, 40370, 1}, {4, 40063, 7}})}});
    // All three free rolls are used up by the ten, and none is left over or counted below zero.
    EXPECT_EQ(pool().getInfoData()->freetimes, 0);
    EXPECT_EQ(pool().getInfoData()->times, 30);
    EXPECT_EQ(pool().getInfoData()->shop, 1);
    const auto merged = pool().getRandomEncInfo();
    ASSERT_EQ(merged.size(), 2u);
    // Goods with the same id are added up in the order they first appear: 5 + 7 = 12 of 40063,
    // then the single 40370.
    EXPECT_EQ(merged[0].count, 12u);
    EXPECT_EQ(merged[1].defineid, 40370u);
    pool().endRandom();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ExploreReward));
    EXPECT_TRUE(hops_.empty()) << "a ten-roll jumps";
    pool().closeRewardUI();
    // The shop met on the way is asked for only once the summary has been closed.
    EXPECT_EQ(client_->sentCount(PktType::CS_XDTM_OpenShop), 1u);
}

TEST_F(ExplorePoolTest, ShopSortsByDiscountAndBuyingKeepsTheServersPlace) {
    push(PktType::SC_XDTM_OpenDlg, exploreInfo(1));
    pkt::SC_XDTM_OpenShop shop;
    // The fourth number is the discount, the fifth the price, the sixth the limit and the seventh
    // the amount already bought.
    shop.itemlist = {{4, 1, 1, 3, 95, 3, 0, 4},
                     {4, 2, 1, 3, 10, 3, 0, 2},
                     {4, 3, 1, 8, 10, 3, 0, 1},
                     {4, 4, 1, 0, 10, 3, 0, 5}};
    push(PktType::SC_XDTM_OpenShop, shop);
    std::vector<std::uint8_t> order;
    for (const ExploreShopGoods& goods : pool().getShopList()) {
        order.push_back(goods.pos);
    }
    // The numbers are places in the server's list, counted from 1. The smaller discount value
    // comes first, so 3 stands ahead of 8, and goods with 0, which have no discount, come last.
    // The two goods with 3 come out as 2, 1, although the server sent 1 first.
    EXPECT_EQ(order, (std::vector<std::uint8_t>{2, 1, 3, 4}));
    EXPECT_TRUE(client_->isOpen(eUI::UI_ExploreBox));

    // The purchase names the server's place 1, which is index 1 in the sorted list. Using the
    // place as an index without keeping it would book the wrong goods as soon as the order
    // changed.
    push(PktType::SC_XDTM_BuyGoods, pkt::SC_XDTM_BuyGoods{1, 2});
    // Each piece gives 95 / 10 = 9 points, rounded down, and two give 18. Dividing the total of
    // 190 would give 19.
    EXPECT_EQ(pool().getInfoData()->score, 118u) << "two at 95 add 18";
    EXPECT_EQ(pool().getShopList()[1].item.buyalreay, 2);
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{CommonAwardTips::make(4, 1, 2)}));
    // A place that is not in the list changes nothing and is only logged.
    push(PktType::SC_XDTM_BuyGoods, pkt::SC_XDTM_BuyGoods{9, 1});
    EXPECT_EQ(pool().getInfoData()->score, 118u);
    EXPECT_TRUE(client_->log().contains("goods 9"));
}

TEST_F(ExplorePoolTest, LapRewardsAndRedPoint) {
    auto info = exploreInfo(1);
    info.round = 3;
    // Lap 1 is claimed already, so the red point can come only from lap 3.
    info.getenclist = {1};
    PlayerData::get().level = 59;
    push(PktType::SC_XDTM_OpenDlg, info);
    EXPECT_EQ(red(1), false);
    PlayerData::get().level = 60;
    // getRedState also reports its result to the hub: no packet comes between the new level and
    // the report checked next.
    EXPECT_TRUE(pool().getRedState()) << "lap 3 is reached and unclaimed";
    EXPECT_EQ(red(1), true);
    // Claiming lap 3 leaves no reached lap open, so the point goes out again.
    push(PktType::SC_XDTM_RoundEnc, pkt::SC_XDTM_RoundEnc{3});
    EXPECT_TRUE(pool().getRewardState(3));
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{CommonAwardTips::make(4, 40063, 50)}));
    EXPECT_FALSE(pool().getRedState());
    EXPECT_EQ(red(1), false);
}

TEST_F(ExplorePoolTest, HighListIsTheNormalEntriesAboveTheThreshold) {
    pkt::SC_GetSortData reply;
    reply.sortlist.resize(3);
    reply.sortlist[0].name = "a";
    reply.sortlist[0].value = 2000;
    reply.sortlist[1].name = "b";
    // This entry marks the edge: 1888 is still left out, while 2000 is in. The high list is drawn
    // from the normal reply and needs no packet of its own.
    reply.sortlist[1].value = 1888;
    reply.sortlist[2].name = "c";
    reply.sortlist[2].value = 1500;
    pool().setNormalList(reply);
    ASSERT_EQ(pool().getHighList().size(), 1u);
    EXPECT_EQ(pool().getHighList()[0].name, "a");
}

TEST_F(ExplorePoolTest, TheRankRewardShowsOnceTheRecordSaysItWasClaimed) {
    writeRankRewards();
    auto info = exploreInfo(1, 0);
    info.normalsortno = 1;
    info.highsortno = 1;
    info.getenc = 1;
    push(PktType::SC_XDTM_OpenDlg, info);
    int state = -1;
    // The handler refers to a local variable, so it is removed at the end of the test, before
    // state goes out of scope.
    EventManager::registEvent(
        EventHandler([&](const evt::MYSTERY_EXPLORESETRUNSTATE& run) { state = run.state; }), this);
    // The hub's claim: its reply asks for the record again, which tells whether the claim was granted.
    MysteryDataPool::get().setGetType(g_qzmztype::XDTM);
    // The reply is empty and does not say which game it belongs to; the type set just before tells
    // the pool to ask for the explore record.
    push(PktType::SC_VTMZ_GetEnc, pkt::SC_VTMZ_GetEnc{});
    EXPECT_EQ(client_->sentCount(PktType::CS_XDTM_OpenDlg), 1u);
    // The grant is not certain yet, so no reward may show at this point.
    EXPECT_FALSE(takePopup());
    // getenc going from 1 to 0 is what marks the claim as granted.
    info.getenc = 0;
    push(PktType::SC_XDTM_OpenDlg, info);
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{CommonAwardTips::make(4, 40063, 30),
                                                     CommonAwardTips::make(4, 40370, 3)}));
    EXPECT_EQ(state, 0);
    EventManager::removeObjectAllFunc(EVT::MYSTERY_EXPLORESETRUNSTATE, this);
}

TEST_F(ExplorePoolTest, ExplorePlayEndsClosesTheBoardAndOpensTheHub) {
    EventManager::sendEvent(EVT::ENTER_MAIN);
    // Two seconds of play are left, and the 2.5 seconds run below go past the end.
    push(PktType::SC_XDTM_OpenDlg, exploreInfo(1, 2));
    int pages = 0;
    EventManager::registEvent(EVT::MYSTERY_EXPLOREUPDATEPAGEINFO,
                              EventHandler([&](const EventArgs&) { ++pages; }), this);
    client_->runFor(2.5);
    // Exactly one event: ticks after the end must not announce it again.
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(client_->isOpen(eUI::UI_MysteryMain));
    EXPECT_GE(ticks_[1], 2);
    EventManager::removeObjectAllFunc(EVT::MYSTERY_EXPLOREUPDATEPAGEINFO, this);
}

}  // namespace
}  // namespace mysterygamestest
