// The glaze-ball state: points and the chest by the number of results, the open flag and its top button,
// the two countdowns with the settlement day, one timer for repeated replies, the rankings and the chest
// reply.

#include "game/timedevents/glazeball_fixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/public/GlazeBallPacket.h"
#include "app/ui/wubao/GlazeBallEvents.h"

#include <string>

namespace timedevents {
namespace {

// Pushes server replies at the glaze-ball data pool and checks three things: the state it keeps,
// the events it sends and the state of top button 36. SetUp counts plain events in fired_ and
// keeps the results of each draw reply in draws_, so a test can assert both what changed and how
// often listeners heard of it. Time moves either through tick, which steps the countdown by hand,
// or through the client's clock, which runs the pool's own timer.
class GlazeBallStateTest : public GlazeBallTest {
  protected:
    void SetUp() override {
        GlazeBallTest::SetUp();
        // The id is captured by value, so each handler counts under its own key. Reading fired_
        // for an event that never came creates the entry at 0, which lets tests compare without
        // checking for it first.
        for (EvtId id : kCounted) {
            EventManager::registEvent(id, EventHandler([this, id](const EventArgs&) { ++fired_[id]; }), this);
        }
        EventManager::registEvent(
            EventHandler([this](const evt::GLAZEBALL_CHOU_BACK& reply) { draws_.push_back(reply.results); }),
            this);
    }
    // The handlers hold a raw pointer to this fixture. Left registered, they would run against a
    // destroyed object when a later test sends the same events.
    void TearDown() override {
        for (EvtId id : kCounted) {
            EventManager::removeObjectAllFunc(id, this);
        }
        EventManager::removeObjectAllFunc(EVT::GLAZEBALL_CHOU_BACK, this);
        GlazeBallTest::TearDown();
    }
    // Calls the pool directly and leaves the client's clock alone, so a test can stop on an exact
    // second.
    static void tick(int times) {
        for (int i = 0; i < times; ++i) {
            ActivityGlazeBallDataPool::get().updateTime();
        }
    }
    static pkt::FiveBaoLiuLISort entry(const std::string& id) {
        pkt::FiveBaoLiuLISort row{};
        row.playerid = id;
        row.name = id;
        return row;
    }

    static constexpr EvtId kCounted[] = {EVT::GLAZEBALL_CLOSE, EVT::GLAZEBALL_UPDATE_TIME,
                                         EVT::GLAZEBALL_UPDATE_RANK, EVT::GLAZEBALL_UPDATE_RANKUI,
                                         EVT::GLAZEBALL_MAIN_MSG};
    std::map<EvtId, int> fired_;
    // One inner list for each draw reply heard: an empty inner list means a reply without results,
    // an empty outer list means no reply at all.
    std::vector<std::vector<pkt::Onepos>> draws_;
};

TEST_F(GlazeBallStateTest, ADrawReplyAddsPointsByItsResultCountAndTenOrNoneArmTheChest) {
    struct Case {
        std::size_t results;
        std::uint32_t points;
        bool chest;
    };
    // Each pass starts again from 50 points, so the totals are 150, 1050 and 1050: a reply without
    // results scores like ten. The chest flag is cleared as well, so a true can only come from
    // this reply. The last pass leaves 1050, which the refusal below relies on.
    for (const Case& c : {Case{1, 100, false}, Case{10, 1000, true}, Case{0, 1000, true}}) {
        push(PktType::SC_BallMian, wheel(1, 5 * kDay, 50));
        ActivityGlazeBallDataPool::get().setJiHuoState(0);
        pkt::SC_WuBaoChouJiang reply{};
        for (std::size_t i = 0; i < c.results; ++i) {
            reply.rewardlist.push_back(hit(1, 9));
        }
        draws_.clear();
        push(PktType::SC_WuBaoChouJiang, reply);
        EXPECT_EQ(ActivityGlazeBallDataPool::get().getCurJifen(), 50 + c.points) << c.results << " results";
        EXPECT_EQ(ActivityGlazeBallDataPool::get().getJiHuoState(), c.chest) << c.results << " results";
        ASSERT_EQ(draws_.size(), 1u);
        EXPECT_EQ(draws_[0].size(), c.results);
    }
    // The refusal carries two results on purpose: they must add no points and must not reach the
    // listeners.
    pkt::SC_WuBaoChouJiang refused{};
    refused.errorcode = 3;
    refused.rewardlist = {hit(2, 1), hit(3, 1)};
    draws_.clear();
    push(PktType::SC_WuBaoChouJiang, refused);
    EXPECT_EQ(ActivityGlazeBallDataPool::get().getCurJifen(), 1050u) << "a refusal adds nothing";
    ASSERT_EQ(draws_.size(), 1u) << "the window still hears of it";
    EXPECT_TRUE(draws_[0].empty());
}

TEST_F(GlazeBallStateTest, TheOpenFlagDrivesTheTopButtonAndTheCountdown) {
    ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
    push(PktType::SC_BallMian, wheel(2, 5 * kDay));
    EXPECT_EQ(topButton(36), true);
    EXPECT_FALSE(pool.timerRunning()) << "open without a countdown";
    push(PktType::SC_BallMian, wheel(1, 0));
    EXPECT_EQ(topButton(36), true) << "nothing left to count, shown all the same";
    EXPECT_FALSE(pool.timerRunning());
    // The closing reply still fills the eight slots and counts as a main message, the third after
    // the two open ones, while the close event comes for this reply alone.
    push(PktType::SC_BallMian, wheel(0, 5 * kDay));
    EXPECT_EQ(topButton(36), false);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_CLOSE], 1);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_MAIN_MSG], 3);
    EXPECT_EQ(pool.getPostList().size(), 8u);
}

TEST_F(GlazeBallStateTest, TheLastDayIsTheSettlementAndTheEndClosesTheEvent) {
    ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
    // The shown countdown leaves out the last day: kDay + 2 seconds remaining show as 2. Two ticks
    // bring it to 0 with the flag still 1, and the third moves the flag to 2.
    push(PktType::SC_BallMian, wheel(1, kDay + 2));
    EXPECT_EQ(pool.getShowTimeCd(), 2);
    tick(2);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_UPDATE_TIME], 2);
    EXPECT_EQ(pool.getOpenflag(), 1);
    tick(1);
    EXPECT_EQ(pool.getOpenflag(), 2) << "the shown countdown is out";
    EXPECT_EQ(fired_[EVT::GLAZEBALL_UPDATE_TIME], 2) << "no change to show";

    // With 3 seconds remaining the shown countdown is held at 0 instead of going negative, while
    // the real one runs on and closes the event at the third tick.
    push(PktType::SC_BallMian, wheel(1, 3));
    EXPECT_EQ(pool.getShowTimeCd(), 0) << "within the last day from the start";
    tick(2);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_CLOSE], 0);
    tick(1);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_CLOSE], 1);
    EXPECT_EQ(topButton(36), false);
    EXPECT_EQ(pool.getOpenflag(), 0);
    tick(3);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_CLOSE], 1) << "ends once";
}

TEST_F(GlazeBallStateTest, TwoMainRepliesLeaveOneCountdown) {
    push(PktType::SC_BallMian, wheel(1, 5 * kDay));
    push(PktType::SC_BallMian, wheel(1, 5 * kDay));
    EXPECT_TRUE(ActivityGlazeBallDataPool::get().timerRunning());
    // The extra 0.1 second leaves room for the third tick. Two timers running side by side would
    // have taken off 6 seconds.
    client_->runFor(3.1);
    EXPECT_EQ(ActivityGlazeBallDataPool::get().getTimeCd(), 5 * kDay - 3) << "one second a tick, not two";
}

TEST_F(GlazeBallStateTest, OwnRankIsThePlaceOfThePlayersIdAndOnlyTheOrdinaryListSignals) {
    ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
    pkt::SC_FiveBaoLiuLISort ordinary{};
    ordinary.utype = 1;
    for (int i = 1; i <= 6; ++i) {
        ordinary.FiveBaoLiuLISortList.push_back(entry("rival-" + std::to_string(i)));
    }
    // The player comes after six rivals, so the rank counted from 1 is 7.
    ordinary.FiveBaoLiuLISortList.push_back(entry("role-me"));
    pkt::SC_FiveBaoLiuLISort elite = ordinary;
    elite.utype = 2;
    push(PktType::SC_FiveBaoLiuLISort, elite);
    EXPECT_EQ(pool.getHighRank(), 7);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_UPDATE_RANK] + fired_[EVT::GLAZEBALL_UPDATE_RANKUI], 0);
    push(PktType::SC_FiveBaoLiuLISort, ordinary);
    EXPECT_EQ(pool.getNormalRank(), 7);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_UPDATE_RANK], 1);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_UPDATE_RANKUI], 1);
    // Without the player's row the rank falls back to 0 instead of keeping 7. The list still
    // signals the ranking window, but the own-rank event stays at one.
    ordinary.FiveBaoLiuLISortList.pop_back();
    push(PktType::SC_FiveBaoLiuLISort, ordinary);
    EXPECT_EQ(pool.getNormalRank(), 0);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_UPDATE_RANK], 1);
    EXPECT_EQ(fired_[EVT::GLAZEBALL_UPDATE_RANKUI], 2);
}

TEST_F(GlazeBallStateTest, ANewDayAsksForTheStateAndTheChestReplyPaysOrTellsOfTheEnd) {
    // Compared against a starting count, since requests may already have gone out before the new
    // day.
    const std::size_t asked = client_->sentCount(PktType::CS_BallMian);
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    EXPECT_EQ(client_->sentCount(PktType::CS_BallMian), asked + 1);

    push(PktType::SC_OpenWuBaoBaoXiang, pkt::SC_OpenWuBaoBaoXiang{0, {4, 40369, 1}});
    const auto popup = takePopup();
    ASSERT_TRUE(popup.has_value());
    ASSERT_EQ(popup->size(), 1u);
    EXPECT_EQ((*popup)[0].defineid, 40369);
    // The same reward comes with code 2, so it is the code, not the reward's presence, that
    // decides between popup and tip.
    push(PktType::SC_OpenWuBaoBaoXiang, pkt::SC_OpenWuBaoBaoXiang{2, {4, 40369, 1}});
    EXPECT_FALSE(takePopup().has_value());
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), GlazeBallMsg::kEnded);
}

}  // namespace
}  // namespace timedevents
