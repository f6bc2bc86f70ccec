// The night fair's state: opening and closing with top button 46, the close countdown, bought counts, the
// food buffs counting down and dropping out, the refusals' tips and the day change.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/NightFairPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/NightMarket/NightFairDataPool.h"
#include "app/ui/NightMarket/NightFairMsg.h"
#include "app/ui/NightMarket/NightMarket.h"
#include "app/ui/NightMarket/NightMarketEvents.h"

namespace timedevents {
namespace {

// Records what the pool announces as short strings in a single list, so that the tests can check
// the order across different events as well as their number. The pool is driven by pushed replies
// and by running the client's clock.
class NightFairStateTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        EventManager::registEvent(EventHandler([this](const evt::UPDATE_MAIN_TOPBTN& button) {
                                      // Other top buttons use the same event, so only the fair's
                                      // own index is recorded.
                                      if (button.index == NightFairDataPool::kTopButton) {
                                          events_.push_back(button.visible ? "button on" : "button off");
                                      }
                                  }),
                                  this);
        EventManager::registEvent(EVT::NIGHTFAIR_CLOSE,
                                  EventHandler([this](const EventArgs&) { events_.push_back("close"); }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::NIGHTFAIR_BUFFTIME& tick) {
                                      events_.push_back("buff " + std::to_string(tick.index));
                                  }),
                                  this);
        EventManager::registEvent(EVT::UPDATE_FOODBUFF,
                                  EventHandler([this](const EventArgs&) { events_.push_back("rebuilt"); }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::NIGHTFAIR_BUYBACK& bought) {
                                      events_.push_back("bought " + std::to_string(bought.position));
                                  }),
                                  this);
    }
    void TearDown() override {
        // The handlers capture this fixture, so every event registered in the set-up must be
        // listed here; one left behind would write to a destroyed object on the next send. A new
        // handler needs its id added.
        for (EvtId id : {EVT::UPDATE_MAIN_TOPBTN, EVT::NIGHTFAIR_CLOSE, EVT::NIGHTFAIR_BUFFTIME,
                         EVT::UPDATE_FOODBUFF, EVT::NIGHTFAIR_BUYBACK}) {
            EventManager::removeObjectAllFunc(id, this);
        }
        TimedEventsTest::TearDown();
    }
    NightFairDataPool& pool() { return NightFairDataPool::get(); }
    // A server time that many seconds from now (the virtual clock moves with the runs).
    static std::uint32_t at(std::int64_t offset) {
        // The sum is signed and only the result is narrowed, so negative offsets give times in the
        // past: at(-30) is thirty seconds ago.
        return static_cast<std::uint32_t>(GlobalFun::getServerTime() + offset);
    }
    std::vector<std::string> events_;
};

// The open flag and the end time are separate. A reply with the flag set announces the button even
// if the end has passed, and it is the next tick that sends button off and then close.
TEST_F(NightFairStateTest, AFairPastItsEndShowsItsButtonUntilTheFirstTick) {
    push(PktType::SC_NightFairMainRet, pkt::SC_NightFairMainRet{true, at(-30), {}});
    // The fair's countdown stops at 0 although the end lies 30 seconds back, unlike the buffs'
    // countdown, which goes negative.
    EXPECT_EQ(pool().getShowTimeCd(), 0);
    EXPECT_EQ(events_, std::vector<std::string>{"button on"});
    client_->runFor(1.1);
    EXPECT_EQ(events_, (std::vector<std::string>{"button on", "button off", "close"}));
    // Two more ticks add nothing: the closing is announced once per opening, not on each tick past
    // the end.
    client_->runFor(2.1);
    EXPECT_EQ(events_.size(), 3u) << "closed once";
    EXPECT_TRUE(pool().isOpen()) << "the flag keeps its value";

    events_.clear();
    // A new reply with a later end starts the countdown again after a close; 2.1 seconds hold two
    // ticks, so 90 becomes 88.
    push(PktType::SC_NightFairMainRet, pkt::SC_NightFairMainRet{true, at(90), {}});
    EXPECT_EQ(pool().getShowTimeCd(), 90);
    client_->runFor(2.1);
    EXPECT_EQ(pool().getShowTimeCd(), 88);
    // A reply with the flag off closes at once, without waiting for a tick and although its end is
    // still 90 seconds away.
    push(PktType::SC_NightFairMainRet, pkt::SC_NightFairMainRet{false, at(90), {}});
    EXPECT_EQ(events_, (std::vector<std::string>{"button on", "button off", "close"})) << "off before close";
    events_.clear();
    // Asking on entry while the fair is closed announces the closing again, so listeners must cope
    // with a repeated close.
    pool().isOpenNight();
    EXPECT_EQ(events_, (std::vector<std::string>{"button off", "close"})) << "the entry's step";
}

// Each entry is stall, position and count, in a grid of 4 stalls by 6 positions. Stall 5 and
// position 7 lie just outside it.
TEST_F(NightFairStateTest, BoughtCountsFillTheGridAndRefusalsTip) {
    push(PktType::SC_NightFairMainRet,
         pkt::SC_NightFairMainRet{true, at(600), {{1, 1, 3}, {4, 6, 2}, {5, 1, 9}, {1, 7, 9}}});
    EXPECT_EQ(pool().getTimeByPos(1, 1), 3u);
    EXPECT_EQ(pool().getTimeByPos(4, 6), 2u);
    EXPECT_EQ(pool().getTimeByPos(5, 1), 0u) << "outside the grid: logged and dropped";
    // A later list is merged into the grid, not put in its place, so (1, 1) still holds 3.
    push(PktType::SC_NightFairMainRet, pkt::SC_NightFairMainRet{true, at(600), {{1, 2, 1}}});
    EXPECT_EQ(pool().getTimeByPos(1, 1), 3u) << "counts not in the list keep their value";

    // The count in the reply is the new total and is stored as it is, not added. A result other
    // than 0 leaves the stored 24 alone, even though the refusals below carry 30.
    push(PktType::SC_NightFairBuyRet, pkt::SC_NightFairBuyRet{0, {2, 5, 24}});
    EXPECT_EQ(pool().getTimeByPos(2, 5), 24u);
    EXPECT_EQ(events_.back(), "bought 5");
    push(PktType::SC_NightFairBuyRet, pkt::SC_NightFairBuyRet{1, {2, 5, 30}});
    push(PktType::SC_NightFairBuyRet, pkt::SC_NightFairBuyRet{7, {2, 5, 30}});
    EXPECT_EQ(pool().getTimeByPos(2, 5), 24u);
    push(PktType::SC_NightFairMixRet, pkt::SC_NightFairMixRet{1, {}});
    push(PktType::SC_NightFairMixRet, pkt::SC_NightFairMixRet{2, {}});
    // The comparison covers the whole list, so the successful purchase above must add no tip while
    // no stall window is open.
    EXPECT_EQ(tips_, (std::vector<std::string>{NightFairMsg::kNoMoney, NightFairMsg::kNoGoods,
                                               NightFairMsg::kBadRecipe, NightFairMsg::kTooFew}));
}

// The countdown steps on the timers' shared one-second tick, which other timers of the started client set
// going earlier: its first step comes within a second, not a second after the reply.
TEST_F(NightFairStateTest, AnEndedBuffDropsOutAndTheRunningOneMovesUp) {
    const std::uint32_t end = at(4);
    // Each entry is a buff id and its end time. Buff 3 ended five seconds ago but is still listed
    // until the first tick removes it.
    push(PktType::SC_NightFairBuffRet, pkt::SC_NightFairBuffRet{{{3, at(-5)}, {5, end}}});
    EXPECT_EQ(pool().getBuffID(), (std::vector<std::int64_t>{3, 5}));
    EXPECT_EQ(pool().getCDTime(1), -5) << "not clamped";
    EXPECT_EQ(BagServices::get().nightFairBuffIds(), (std::vector<std::int64_t>{3, 5}))
        << "the formation's hook";
    ASSERT_TRUE(client_->runUntil([this] { return !events_.empty(); }, 1.1));
    // In that tick the ended buff sends no countdown event. The running one still reports its old
    // position 2, and only then is the list rebuilt, which moves it to position 1.
    EXPECT_EQ(events_, (std::vector<std::string>{"buff 2", "rebuilt"}));
    EXPECT_EQ(pool().getBuffID(), std::vector<std::int64_t>{5});
    EXPECT_EQ(pool().getCDTime(1), static_cast<std::int64_t>(end) - GlobalFun::getServerTime())
        << "re-read from the server clock";

    events_.clear();
    // The last buff has at most four seconds left and drops out on a tick after that, so six
    // seconds are enough. Its removal also clears the arrays and stops the timer.
    ASSERT_TRUE(client_->runUntil([this] { return !pool().hasBuffArrays(); }, 6)) << "the last buff ended";
    EXPECT_GE(GlobalFun::getServerTime(), static_cast<std::int64_t>(end)) << "not before its end";
    EXPECT_TRUE(pool().getBuffID().empty());
    EXPECT_FALSE(pool().buffTimerRunning());
    EXPECT_EQ(events_.back(), "rebuilt");
}

// An empty reply still counts as having the arrays, unlike the state after the last buff has run
// out. With nothing to count down, neither a buff tick nor a rebuild is sent.
TEST_F(NightFairStateTest, AnEmptyBuffListCountsNothing) {
    push(PktType::SC_NightFairBuffRet, pkt::SC_NightFairBuffRet{});
    EXPECT_TRUE(pool().hasBuffArrays());
    EXPECT_TRUE(pool().getBuffID().empty());
    client_->runFor(2.1);
    EXPECT_TRUE(events_.empty());
}

TEST_F(NightFairStateTest, ADayChangeAsksForTheFairWithTheWaitingLayer) {
    // The start of the client may already have asked for the fair, so the test compares with the
    // count before the event instead of expecting exactly one.
    const std::size_t before = client_->sentCount(PktType::CS_NightFairMain);
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_NightFairMain), before + 1);
    EXPECT_TRUE(client_->isShown(eUI::UI_WAITINGLAYER));
}

}  // namespace
}  // namespace timedevents
