// The sign-in roulette: which wheel the server's day opens, the red point, the draw-pending rule, the stage
// selection, the spin to the server's slot with its prize, and the record rows.

#include "game/dayevents/DayEventsFixture.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/PacketEnum.h"
#include "app/public/WeekendSignPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/SignInTables.h"
#include "app/ui/roulette/Roulette.h"
#include "app/ui/roulette/RouletteDataPool.h"
#include "app/ui/roulette/RouletteEvents.h"
#include "app/ui/roulette/RouletteNormalMainUI.h"
#include "app/ui/roulette/RouletteRecordUI.h"
#include "app/ui/roulette/RouletteWeekendMainUI.h"
#include "app/ui/roulette/RouletteWindowIds.h"

#include "engine/base/Director.h"

namespace {

using dayevents::DayEventsTest;
using dayevents::kDaySeconds;
using dayevents::kWednesday;

// Each test feeds server packets in through push and reads what comes out: the two counters show
// how often each wheel was told to refresh, and selected_ keeps the stage numbers in the order
// they were sent. GoogleTest builds a new fixture for each test, so all three start empty.
class RouletteTest : public DayEventsTest {
  protected:
    void SetUp() override {
        DayEventsTest::SetUp();
        EventManager::registEvent(EVT::ROULETTE_NORMALUPDATE,
                                  EventHandler([this](const EventArgs&) { ++normalUpdates_; }), this);
        EventManager::registEvent(EVT::ROULETTE_WEEKENDUPDATE,
                                  EventHandler([this](const EventArgs&) { ++weekendUpdates_; }), this);
        EventManager::registEvent(
            EVT::ROULETTE_WEEKENDSELECT,
            EventHandler([this](const EventArgs& args) { selected_.push_back(args.get<int>(0)); }), this);
    }
    void TearDown() override {
        // The handlers capture this, and the fixture is destroyed after each test, so a handler
        // left registered would later write to a dead object. The owner pointer given at
        // registration is what finds them again here.
        for (const EvtId event :
             {EVT::ROULETTE_NORMALUPDATE, EVT::ROULETTE_WEEKENDUPDATE, EVT::ROULETTE_WEEKENDSELECT}) {
            EventManager::removeObjectAllFunc(event, this);
        }
        DayEventsTest::TearDown();
    }
    static void at(std::int64_t time) { engine::Clock::setFixed(static_cast<double>(time)); }
    // Only the second row and the charge vary. The first row stays {1, 0, 1}, so two calls that
    // give different results differ because of the second row or the charge.
    static pkt::SC_SignData signData(std::uint8_t highDone, std::uint8_t highNext, std::uint8_t charge) {
        pkt::SC_SignData data;
        data.list = {{1, 0, 1}, {2, highDone, highNext}};
        data.charge = charge;
        return data;
    }
    int normalUpdates_ = 0;
    int weekendUpdates_ = 0;
    std::vector<int> selected_;
};

TEST_F(RouletteTest, TheArrowStopsInTheMiddleOfTheSlotsEighth) {
    struct Case {
        int slot;
        double degrees;
    };
    // Eight slots share the circle, 45 degrees each, and slots count from one, so the angle is
    // (slot - 1) * 45 + 22.5. Slot 3 gives 90 + 22.5 = 112.5, and slot 8 gives 315 + 22.5 = 337.5.
    for (const Case c : {Case{1, 22.5}, Case{2, 67.5}, Case{3, 112.5}, Case{5, 202.5}, Case{8, 337.5}}) {
        EXPECT_DOUBLE_EQ(RouletteDataPool::stopAngle(c.slot), c.degrees) << "slot " << c.slot;
    }
}

TEST_F(RouletteTest, TheServerDayChoosesTheWheelWithSundayCountedAsSeven) {
    struct Case {
        std::int64_t daysAfterWednesday;
        WindowId window;
    };
    // The offsets stand for Wednesday, Friday, Saturday, Sunday and Monday, so both edges of the
    // weekend are crossed.
    for (const Case c : {Case{0, eUI::UI_RouletteNormalMain}, Case{2, eUI::UI_RouletteNormalMain},
                         Case{3, eUI::UI_RouletteWeekendMain}, Case{4, eUI::UI_RouletteWeekendMain},
                         Case{5, eUI::UI_RouletteNormalMain}}) {
        at(kWednesday + c.daysAfterWednesday * kDaySeconds);
        RouletteDataPool::openEvent();
        client_->step();
        EXPECT_TRUE(client_->isOpen(c.window)) << c.daysAfterWednesday << " days after Wednesday";
        // Neighbouring cases expect the same window, Saturday and Sunday for instance. Without
        // this close, the second of them would pass on the window left by the first.
        client_->close(c.window);
        client_->step();
    }
    // Friday 23:59 in the server's zone is still a weekday, whatever the device's zone says.
    at(kWednesday + 2 * kDaySeconds + 11 * 3600 - 60);
    EXPECT_FALSE(RouletteDataPool::isWeekend());
    // kWednesday is 13:00 in the server's zone, so eleven more hours reach midnight exactly. The
    // first second of Saturday already counts as weekend.
    at(kWednesday + 2 * kDaySeconds + 11 * 3600);
    EXPECT_TRUE(RouletteDataPool::isWeekend());
}

TEST_F(RouletteTest, TheRedPointCountsLuxuryDrawsAndTicketsOnWeekdaysAndUndrawnStagesAtWeekends) {
    const int key = static_cast<int>(eUI::UI_RouletteNormalMain);
    push(PktType::SC_SignData, signData(1, 1, 1));
    EXPECT_EQ(lit(key), false);
    // The button is on while the point is out, so having no draw left does not hide the entry.
    EXPECT_EQ(button(13), true);
    push(PktType::SC_SignData, signData(0, 1, 1));
    EXPECT_EQ(lit(key), true);

    at(kWednesday + 3 * kDaySeconds);
    // Moving the clock sends no packet, so the point has to be worked out again by hand. The
    // weekday data still holds an undrawn luxury draw, yet the point goes out, because at the
    // weekend that data no longer counts.
    RouletteDataPool::showRedPoint();
    EXPECT_EQ(lit(key), false) << "no weekend data yet";
    push(PktType::SC_WeekendSign, pkt::SC_WeekendSign{0, {}});
    EXPECT_EQ(lit(key), true) << "an empty list and no recharge still count";
    push(PktType::SC_WeekendSign, pkt::SC_WeekendSign{0, {1, 2, 3, 4}});
    EXPECT_EQ(lit(key), false);
}

TEST_F(RouletteTest, AfterADrawRequestTheNextDataSendsNoUpdateAndTheOneAfterDoes) {
    push(PktType::SC_WeekendSign, pkt::SC_WeekendSign{60, {}});
    EXPECT_EQ(weekendUpdates_, 1);
    // This is the flag a press on the draw button leaves behind. The next data packet uses it up:
    // its content is stored, as stageDrawn(1) shows, but no update event goes out.
    RouletteDataPool::setChou(true);
    push(PktType::SC_WeekendSign, pkt::SC_WeekendSign{60, {1}});
    EXPECT_EQ(weekendUpdates_, 1);
    EXPECT_TRUE(RouletteDataPool::stageDrawn(1));
    push(PktType::SC_WeekendSign, pkt::SC_WeekendSign{60, {1}});
    EXPECT_EQ(weekendUpdates_, 2);

    const int before = normalUpdates_;
    // The weekend data cleared the flag above, so it is set again here. The same flag holds back
    // the weekday update, whichever wheel is in use.
    RouletteDataPool::setChou(true);
    push(PktType::SC_SignData, signData(0, 1, 1));
    EXPECT_EQ(normalUpdates_, before);
    push(PktType::SC_SignData, signData(0, 1, 1));
    EXPECT_EQ(normalUpdates_, before + 1);
}

TEST_F(RouletteTest, StageSelectionGoesToStageOneThenToTheFirstUndrawnStage) {
    push(PktType::SC_WeekendSign, pkt::SC_WeekendSign{60, {1, 2}});
    RouletteDataPool::selectActivePage();
    // Two events are sent for one call: stage 1 first, then stage 3, since 1 and 2 are drawn. When
    // all four are drawn there is no second event, so the list below holds just 1.
    EXPECT_EQ(selected_, (std::vector<int>{1, 3}));
    selected_.clear();
    push(PktType::SC_WeekendSign, pkt::SC_WeekendSign{60, {1, 2, 3, 4}});
    RouletteDataPool::selectActivePage();
    EXPECT_EQ(selected_, (std::vector<int>{1}));
}

TEST_F(RouletteTest, AWeekdayDrawSpinsToTheServersSlotAndShowsItsPrize) {
    push(PktType::SC_SignData, signData(0, 1, 1));
    RouletteDataPool::openEvent();
    client_->step();
    auto wheel = client_->window<RouletteNormalMainUI>(eUI::UI_RouletteNormalMain);
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(wheel->bindMisses().empty());
    EXPECT_EQ(wheel->drawPicture(), "activity/choujiangtu.png");
    EXPECT_TRUE(wheel->drawLive());
    wheel->pressDraw();
    const auto request = client_->lastSent<pkt::CS_SignUp>(PktType::CS_SignUp);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->signtype, static_cast<std::uint8_t>(SignType::High));
    EXPECT_TRUE(RouletteDataPool::drawPending());

    // The last field is the slot the server picked, 3 here. It fixes both the final angle, 2 * 45
    // + 22.5 = 112.5, and the prize, which is enclist[2] because the list counts from zero.
    push(PktType::SC_SignUpOk, pkt::SC_SignUpOk{0, 2, 3});
    EXPECT_TRUE(wheel->spin().spinning());
    EXPECT_TRUE(wheel->shielded());
    ASSERT_TRUE(client_->runUntil([&] { return !wheel->spin().spinning(); }, 10)) << "the spin ends headless";
    EXPECT_FLOAT_EQ(wheel->arrowRotation(), 112.5F);
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips)) << "the prize waits half a second";
    // 0.6 s is just past the half second for which the prize is held back after the spin ends.
    client_->runFor(0.6);
    const auto* band = RouletteDataPool::bandFor(30);
    ASSERT_NE(band, nullptr);
    const auto& prize = band->enclist[2];
    EXPECT_EQ(
        takeAwards(),
        (std::vector<RewardEntry>{{static_cast<int>(prize.enctype), static_cast<int>(prize.id), prize.num}}));
    EXPECT_FALSE(wheel->shielded());
    // No new SC_SignData has been pushed since the request, so the button goes dead on the
    // strength of the SC_SignUpOk reply alone.
    EXPECT_FALSE(wheel->drawLive()) << "the luxury draw was counted";
}

TEST_F(RouletteTest, TheWeekendWheelDrawsAnAttainedStageAndRefusesADrawnOne) {
    at(kWednesday + 3 * kDaySeconds);
    push(PktType::SC_WeekendSign, pkt::SC_WeekendSign{60, {1}});
    RouletteDataPool::openEvent();
    client_->step();
    auto wheel = client_->window<RouletteWeekendMainUI>(eUI::UI_RouletteWeekendMain);
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(wheel->bindMisses().empty());
    EXPECT_EQ(wheel->stage(), 2) << "the first undrawn stage";
    EXPECT_EQ(RouletteWeekendMainUI::stageProgress(), 33);
    wheel->pressDraw();
    const auto request = client_->lastSent<pkt::CS_WeekendSign>(PktType::CS_WeekendSign);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->no, 2U);
    EXPECT_TRUE(wheel->covered());
    push(PktType::SC_WeekendSignRet, pkt::SC_WeekendSignRet{8});
    // The data packet arrives while the wheel is still busy with the reply's slot 8. It marks
    // stage 2 as drawn, but the wheel must still finish at 7 * 45 + 22.5 = 337.5 degrees and pay
    // out before it moves on.
    push(PktType::SC_WeekendSign, pkt::SC_WeekendSign{60, {1, 2}});
    ASSERT_TRUE(client_->runUntil([&] { return !wheel->spin().spinning(); }, 10));
    EXPECT_FLOAT_EQ(wheel->arrowRotation(), 337.5F);
    client_->runFor(0.6);
    EXPECT_EQ(takeAwards().size(), 1U);
    // The cover outlasts the prize. About 2.2 s after the spin has ended it is gone and the wheel
    // has gone on to stage 3, the next undrawn one.
    client_->runFor(1.6);
    EXPECT_FALSE(wheel->covered());
    EXPECT_EQ(wheel->stage(), 3);

    wheel->selectStage(1);
    wheel->pressDraw();
    // The count is still the one request sent for stage 2, so the press on stage 1 sent nothing.
    EXPECT_EQ(client_->sentCount(PktType::CS_WeekendSign), 1U) << "a drawn stage is not drawn again";
    wheel->selectStage(4);
    wheel->pressDraw();
    EXPECT_TRUE(client_->isOpen(eUI::UI_CHARGE)) << "an unattained stage leads to recharge";
}

TEST_F(RouletteTest, RecordListsComeInTwoAndTheSecondOpensTheWindowWithNamesEscaped) {
    const pkt::WeekendSignRecord record{"<b>Lucky</b>", 5, static_cast<std::uint32_t>(kWednesday), 4,
                                        40100,          2};
    // The packet's first field tells the two lists apart, and getRecordList takes the same number.
    // The window waits for the second packet, so that both lists are there when it opens.
    push(PktType::SC_WeekendRecord, pkt::SC_WeekendRecord{1, {record}});
    EXPECT_FALSE(client_->isOpen(eUI::UI_RouletteRecord));
    push(PktType::SC_WeekendRecord, pkt::SC_WeekendRecord{0, {}});
    EXPECT_TRUE(client_->isOpen(eUI::UI_RouletteRecord)) << "even an empty second list opens it";
    EXPECT_EQ(RouletteDataPool::getRecordList(1).size(), 1U);
    // The record keeps the player's name as it was received, and the escaping happens while the
    // markup is built. Unescaped, a name holding tags would be read as part of the markup.
    const std::string markup = RouletteRecordUI::recordMarkup(record);
    EXPECT_EQ(markup.find("<b>"), std::string::npos) << markup;
    EXPECT_NE(markup.find("&lt;b&gt;Lucky"), std::string::npos) << markup;
    EXPECT_NE(markup.find("12-30-13:00:00:"), std::string::npos) << markup;
}

}  // namespace
