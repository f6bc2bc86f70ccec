// The bounty arena's pool and messages on the in-memory client: count prices and purchases, the open state
// and the entry by day, hour and level, the countdowns, the challenge's follow-ups, pushes and claims.

#include "game/bountyarena/BountyArenaFixture.h"

#include "app/global/EVT.h"
#include "app/public/BountyArenaPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/peakroad/PeakRoadTables.h"
#include "app/ui/peakroad/PeakroadEvents.h"

#include <gtest/gtest.h>

namespace bountytest {
namespace {

using PeakRoadTables::BuyKind;

// Adds event counting to the fixture. Handlers are registered with the test object as owner, which
// is also the key for removing them.
class PoolTest : public BountyArenaTest {
  protected:
    // Sends base info the way the server does, so the pool's own reply handling runs instead of a
    // field being set.
    void holdInfo(pkt::S2C_GetSubmitArenaData info) { push(PktType::S2C_GetSubmitArenaData, info); }
    // Null while the dialog is not open, so callers assert the pointer before using it.
    std::shared_ptr<CommonBuyTimesUI> buyDialog() {
        return client_->window<CommonBuyTimesUI>(eUI::UI_CommonBuyTimesUI);
    }
    // Looking up an event that has not fired creates its entry with 0. An event that was not
    // passed to countEvents reads 0 as well, so register it before expecting 0.
    int eventCount(EvtId event) { return counts_[static_cast<int>(event)]; }
    // Counting starts at this call. Whether a test calls it before or after holdInfo decides if
    // events of that first reply are included.
    void countEvents(std::initializer_list<EvtId> events) {
        for (EvtId event : events) {
            EventManager::registEvent(
                event, EventHandler([this, event](const EventArgs&) { ++counts_[static_cast<int>(event)]; }),
                this);
        }
    }
    // The map keeps plain integers, so an EvtId is rebuilt from the key for the removal. This runs
    // before the base class drops the client.
    void TearDown() override {
        for (const auto& [event, count] : counts_) {
            EventManager::removeObjectAllFunc(EvtId{event, {}}, this);
        }
        BountyArenaTest::TearDown();
    }
    std::map<int, int> counts_;
};

TEST_F(PoolTest, BoughtCountsCostTheirPurchaseNumbersAndTheLastPriceBeyondTheList) {
    struct Case {
        BuyKind kind;
        std::uint32_t bought;
        std::int64_t count;
        double price;
    };
    // The n-th purchase of the day has its own price. With 4 attacks bought, three more are
    // purchases 5, 6 and 7 at 50, 80 and 80, together 210; after 17 they cost 140 each. Revenge
    // prices rise by 50 up to 350 for the seventh, so seven from zero make 1400, and beyond the
    // list each stays at 350.
    const Case cases[] = {
        {BuyKind::Attack, 4, 3, 50 + 80 + 80},
        {BuyKind::Attack, 17, 3, 140 * 3},
        {BuyKind::Attack, 0, 1, 20},
        {BuyKind::Revenge, 0, 7, 50 + 100 + 150 + 200 + 250 + 300 + 350},
        {BuyKind::Revenge, 20, 2, 700},
    };
    for (const Case& c : cases) {
        // The conditional below yields the field itself, so one assignment fills the counter of
        // the kind under test and the other keeps its default.
        pkt::S2C_SubmitArenaTimeData time = timeData(2);
        (c.kind == BuyKind::Attack ? time.BuyAttackTime : time.BuyRevengeTime) = c.bought;
        holdInfo(baseInfo(100, 100, 0, time));
        EXPECT_EQ(pool().priceFor(c.kind, c.count), c.price) << c.bought << " bought, " << c.count << " more";
    }
}

TEST_F(PoolTest, ThePurchaseDialogPricesFromTheTableAndConfirmsOnlyWhatTheCouponsPay) {
    // The VIP record may be absent, so a default one is put in place before its level is set.
    PlayerData::get().vip = VipRecord{};
    PlayerData::get().vip->level = 3;
    pkt::S2C_SubmitArenaTimeData time = timeData(2);
    time.BuyAttackTime = 4;
    holdInfo(baseInfo(100, 100, 0, time));

    pool().buyNormalTimes();
    client_->step();
    auto dialog = buyDialog();
    ASSERT_TRUE(dialog) << "the buy-times dialog";
    // The dialog starts at a count of 1, so adding 2 gives 3: purchases 5 to 7 for 210 coupons.
    dialog->addBuyCount(2);
    EXPECT_EQ(dialog->buyCount(), 3);
    EXPECT_EQ(dialog->totalPrice(), 210);
    // 3 plus 10 would be 13; the count stops at what the day still allows instead of refusing the
    // step.
    dialog->addBuyCount(10);
    EXPECT_EQ(dialog->buyCount(), 10 - 4) << "the VIP 3 allowance of 10 less the 4 bought";

    setCoupons(100);
    // Back from 6 to 3, which costs 210 again and is now more than the 100 coupons held.
    dialog->addBuyCount(-3);
    // Taken before the tap, so the later comparison shows that this tap sent no purchase.
    const std::size_t sent = client_->sentCount(PktType::C2S_BuySubmitArenaTime);
    ASSERT_TRUE(client_->tap("//Button_buy"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "210 coupons asked, 100 held";
    EXPECT_EQ(client_->sentCount(PktType::C2S_BuySubmitArenaTime), sent) << "nothing is sent";

    client_->close(eUI::UI_ShopGoldNotEnough);
    // Exactly the price of seven revenges, the edge where the coupons just suffice.
    setCoupons(1400);
    pool().buyRevengeTimes();
    client_->step();
    ASSERT_TRUE(buyDialog());
    // No revenge has been bought, so a count of 1 plus 6 covers purchases 1 to 7.
    buyDialog()->addBuyCount(6);
    EXPECT_EQ(buyDialog()->totalPrice(), 1400);
    ASSERT_TRUE(client_->tap("//Button_buy"));
    const auto request = client_->lastSent<pkt::C2S_BuySubmitArenaTime>(PktType::C2S_BuySubmitArenaTime);
    ASSERT_TRUE(request);
    // Type 1 is a revenge purchase; attack purchases use 0.
    EXPECT_EQ(request->Type, 1u);
    EXPECT_EQ(request->Count, 7u);
}

TEST_F(PoolTest, NoPurchaseLeftTodayShowsTheTipAndNoDialog) {
    pkt::S2C_SubmitArenaTimeData time = timeData(0);
    // Without a VIP record set by the test the allowance is 5, so 5 bought leaves nothing. The
    // check comes before the dialog opens, and the player gets a tip instead.
    time.BuyAttackTime = 5;
    holdInfo(baseInfo(100, 100, 0, time));
    pool().buyNormalTimes();
    client_->step();
    EXPECT_TRUE(tipShown("今天购买次数已用完")) << "VIP 0 allows 5 a day";
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonBuyTimesUI));
}

TEST_F(PoolTest, APurchaseReplyChangesTheCountsOnlyWhenTheServerAccepted) {
    countEvents(
        {EVT::PEAKROAD_UPDATEATTACKTIMES, EVT::PEAKROAD_UPDATEREVENGETIMES, EVT::PEAKROAD_UPDATEATKCD});
    // The events are already being counted here, so the 0 expected below also shows that a
    // base-info reply does not announce attack counts.
    holdInfo(baseInfo(100, 100, 0, timeData(2, 1)));
    // The fields are accepted, type, count and the new times. The refused reply carries 5 attacks
    // on purpose: had the pool copied them, the held 2 would change.
    push(PktType::S2C_BuySubmitArenaTime, pkt::S2C_BuySubmitArenaTime{false, 0, 3, timeData(5)});
    EXPECT_EQ(pool().getInfoData()->TimeData.AttackTime, 2u) << "a refused purchase changes nothing";
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATEATTACKTIMES), 0);

    pkt::S2C_SubmitArenaTimeData after = timeData(5, 1);
    // An accepted reply replaces the whole time data, so the recovery countdown moves along with
    // the count and gets its own event.
    after.AttackResumeTime = 90;
    push(PktType::S2C_BuySubmitArenaTime, pkt::S2C_BuySubmitArenaTime{true, 0, 3, after});
    EXPECT_EQ(pool().getInfoData()->TimeData.AttackTime, 5u);
    EXPECT_EQ(pool().getAtkTime(), 90);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATEATTACKTIMES), 1);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATEATKCD), 1);
    // Type 1 announces the revenge counts rather than the attack counts.
    push(PktType::S2C_BuySubmitArenaTime, pkt::S2C_BuySubmitArenaTime{true, 1, 1, timeData(5, 2)});
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATEREVENGETIMES), 1);
}

// The open flag follows the level and the day, whatever base-info replies come; a reply used to leave it
// on for a level-50 player or on a Wednesday.
TEST_F(PoolTest, TheOpenFlagFollowsLevelAndDayAfterABaseInfoReply) {
    struct Case {
        const char* why;
        std::int64_t level;
        std::int64_t when;
        bool open;
        bool entry;
    };
    const Case cases[] = {
        {"level 50 on a Tuesday", 50, kTuesday1300, false, false},
        {"level 60 on a Wednesday", 60, kWednesday1300, false, false},
        {"level 60 on a Tuesday", 60, kTuesday1300, true, true},
    };
    for (const Case& c : cases) {
        // Pool and entry are both reset, so a flag or entry left by the previous case cannot
        // decide this one.
        pool().reset();
        FenZhengquickEntry::reset();
        FenZhengquickEntry::onModuleLoad();
        // Level and clock must be in place before the reply, because handling the reply is what
        // works out the flag and the entry.
        PlayerData::get().level = c.level;
        setClock(c.when);
        holdInfo(baseInfo(100, 100, 0));
        EXPECT_EQ(pool().getIsOpen(), c.open) << c.why;
        EXPECT_EQ(quickEntryShown(), c.entry) << c.why;
    }
}

TEST_F(PoolTest, TheEntryOpensTheWindowOnlyOnAContestDayWithBaseInfo) {
    struct Case {
        const char* why;
        std::int64_t when;
        bool held;
        std::int64_t tip;
        bool opens;
        bool asks;
    };
    // A tip of 0 means that no tip may appear. Text 8077 serves both the time before noon and the
    // afternoon without base info; what tells them apart is that only the latter asks the server.
    // On a Wednesday nothing happens at all, even with base info held.
    const Case cases[] = {
        {"Wednesday with base info", kWednesday1300, true, 0, false, false},
        {"Tuesday before noon", kTuesday1100, false, 8077, false, false},
        {"Tuesday evening", kTuesday2030, false, 8080, false, false},
        {"Tuesday afternoon without base info", kTuesday1300, false, 8077, false, true},
        {"Tuesday afternoon with base info", kTuesday1300, true, 0, true, true},
    };
    for (const Case& c : cases) {
        pool().reset();
        tips_.clear();
        setClock(c.when);
        if (c.held) {
            holdInfo(baseInfo(100, 100, 0));
        }
        // Counted after the optional reply and right before openEvent, so the difference belongs
        // to the opening alone.
        const std::size_t asked = client_->sentCount(PktType::C2S_GetSubmitArenaData);
        pool().openEvent();
        client_->step();
        EXPECT_EQ(client_->isOpen(eUI::UI_PeakRoadMain), c.opens) << c.why;
        // Checks both directions: a tip where one is expected, and silence where none is.
        EXPECT_EQ(!tips_.empty(), c.tip != 0) << c.why;
        if (c.tip != 0) {
            EXPECT_TRUE(tipShown(text(c.tip))) << c.why;
        }
        EXPECT_EQ(client_->sentCount(PktType::C2S_GetSubmitArenaData) > asked, c.asks)
            << c.why << " (the window asks for base info when it opens)";
        client_->close(eUI::UI_PeakRoadMain);
        client_->step();
    }
}

TEST_F(PoolTest, TheHubWithoutBaseInfoAsksForItOnlyDuringTheContestHours) {
    for (const auto& [when, asks] : std::vector<std::pair<std::int64_t, bool>>{
             {kTuesday1100, false}, {kTuesday1300, true}, {kTuesday2030, false}}) {
        // A fresh baseline per round, since requests from earlier rounds stay in the count.
        const std::size_t before = client_->sentCount(PktType::C2S_GetSubmitArenaData);
        setClock(when);
        pool().showRedPoint();
        EXPECT_EQ(client_->sentCount(PktType::C2S_GetSubmitArenaData) > before, asks) << when;
        // The flag depends on level and day, not on the hour, so it is on in the morning and in
        // the evening too.
        EXPECT_TRUE(pool().getIsOpen());
        EXPECT_FALSE(quickEntryShown()) << "no base info: no entry yet";
    }
    // Read after the evening round. The afternoon's four requests being the last ones sent also
    // shows that the evening added none.
    const auto order = client_->sentIds();
    const std::vector<std::uint16_t> expected{
        packetId(PktType::C2S_GetSubmitArenaData), packetId(PktType::C2S_GetSubmitArenaPlayer),
        packetId(PktType::CS_GetSortData), packetId(PktType::C2S_GetSubmitArenaRecord)};
    // Guards the step back of four from the end in the next check.
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector<std::uint16_t>(order.end() - 4, order.end()), expected)
        << "base info, opponents, ranking, records";
}

TEST_F(PoolTest, TheCountdownsTickAndTheEndOfTheDayClosesTheWindowButKeepsTheFlag) {
    countEvents({EVT::PEAKROAD_UPDATECD, EVT::PEAKROAD_UPDATEATKCD, EVT::PEAKROAD_UPDATESCORECD});
    // Three countdowns of different length, 3 s for the contest, 2 s for the attack and 1 s for
    // the revenge, so each second ends another one.
    pkt::S2C_SubmitArenaTimeData time = timeData(3, 1, 3);
    time.AttackResumeTime = 2;
    time.RevengeResumeTime = 1;
    holdInfo(baseInfo(100, 100, 0, time));
    EventManager::sendEvent(EVT::ENTER_MAIN);
    pool().openEvent();
    client_->step();
    ASSERT_TRUE(client_->isOpen(eUI::UI_PeakRoadMain));
    ASSERT_TRUE(quickEntryShown());
    const std::size_t timeRequests = client_->sentCount(PktType::C2S_SubmitArenaTimeData);

    // The extra 0.05 s carries the run past the one-second tick instead of stopping right on it.
    client_->runFor(1.05);
    EXPECT_EQ(pool().getTime(), 2);
    EXPECT_EQ(pool().getRevTime(), 0);
    EXPECT_EQ(client_->sentCount(PktType::C2S_SubmitArenaTimeData), timeRequests + 1)
        << "the revenge count is back";
    // About 3.1 s have passed in total, which is three ticks. The contest event fired on each of
    // them and the attack event twice, until its countdown ran out. No reply is pushed here, so
    // nothing refills the countdowns.
    client_->runFor(2.05);
    EXPECT_EQ(pool().getTime(), 0);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATECD), 3);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATEATKCD), 2);
    // Still fires on the third tick, although the revenge countdown ended with the first.
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATESCORECD), 3);
    EXPECT_EQ(client_->sentCount(PktType::C2S_SubmitArenaTimeData), timeRequests + 2)
        << "and the attack count";
    EXPECT_FALSE(client_->isOpen(eUI::UI_PeakRoadMain)) << "the day's contest is over";
    EXPECT_FALSE(quickEntryShown());
    EXPECT_TRUE(pool().getIsOpen()) << "the end of the time does not clear the flag";
    // A fourth second must neither go below zero nor send the event again.
    client_->runFor(1.05);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATECD), 3) << "a spent countdown stays";
}

TEST_F(PoolTest, AWonRevengeAvengesEveryRecordOfThatAttackerTwoSecondsLater) {
    holdInfo(baseInfo(100, 100, 0));
    // Registered after holdInfo, so the single base-info event expected below comes from the
    // challenge reply.
    countEvents({EVT::PEAKROAD_ATKWIN, EVT::PEAKROAD_UPDATEATKREDPOINT, EVT::PEAKROAD_UPDATEBASEINFO,
                 EVT::PEAKROAD_UPDATEREVENGETIMES});
    push(PktType::S2C_GetSubmitArenaRecord,
         pkt::S2C_GetSubmitArenaRecord{{record("r1", "A", 100), record("r2", "B", 50), record("r3", "A", 200),
                                        record("r4", "A", 300)}});
    pkt::S2C_SubmitArenaChallenge reply;
    reply.TargetID = "A";
    // A filled RecordUUID makes this a revenge and not a plain attack. It names r4 alone, yet r1
    // and r3 are marked as well because they share attacker A; B's r2 stays open.
    reply.RecordUUID = "r4";
    reply.Sucess = true;
    reply.BaseData = {3, 150, 260, 410};
    reply.TimeData = timeData(4, 2);
    push(PktType::S2C_SubmitArenaChallenge, reply);
    EXPECT_EQ(pool().getInfoData()->BaseData.MobileBounty, 260u) << "the base data at once";
    EXPECT_EQ(pool().getInfoData()->TimeData.RevengeTime, 2u);
    EXPECT_FALSE(pool().getEnemyInfo().List[0].Revenge) << "not before the battle has begun";
    // The follow-ups wait two seconds after the reply; 2.1 s takes the run just past them.
    client_->runFor(2.1);
    std::vector<bool> avenged;
    for (const auto& item : pool().getEnemyInfo().List) {
        avenged.push_back(item.Revenge);
    }
    // The extra parentheses keep the commas of the braces inside one macro argument.
    EXPECT_EQ(avenged, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(eventCount(EVT::PEAKROAD_ATKWIN), 0) << "a revenge marks no card";
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATEATKREDPOINT), 1);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATEBASEINFO), 1);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATEREVENGETIMES), 1);
}

TEST_F(PoolTest, ALostChallengeChangesOnlyTheTimesAndAWonAttackAsksForOpponentsAtTheEnd) {
    holdInfo(baseInfo(100, 100, 0));
    countEvents({EVT::PEAKROAD_ATKWIN, EVT::PEAKROAD_UPDATEBASEINFO});
    pkt::S2C_SubmitArenaChallenge lost;
    lost.TargetID = "x";
    // Figures that would show at once if a lost fight's base data were taken over; the fixed
    // bounty must stay at 100 while the attack count drops to 1.
    lost.BaseData = {1, 9999, 9999, 9999};
    lost.TimeData = timeData(1);
    push(PktType::S2C_SubmitArenaChallenge, lost);
    client_->runFor(2.1);
    EXPECT_EQ(pool().getInfoData()->BaseData.FixBounty, 100u);
    EXPECT_EQ(pool().getInfoData()->TimeData.AttackTime, 1u);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_ATKWIN), 0);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_UPDATEBASEINFO), 1) << "the base-info redraw follows every reply";

    // A copy of the lost reply with an empty RecordUUID, thus a won attack: this one does mark a
    // card.
    pkt::S2C_SubmitArenaChallenge won = lost;
    won.Sucess = true;
    won.ExtraFixBounty = 30;
    const std::size_t asked = client_->sentCount(PktType::C2S_GetSubmitArenaPlayer);
    push(PktType::S2C_SubmitArenaChallenge, won);
    client_->runFor(2.1);
    EXPECT_EQ(eventCount(EVT::PEAKROAD_ATKWIN), 1);
    EXPECT_EQ(client_->sentCount(PktType::C2S_GetSubmitArenaPlayer), asked) << "not when the reply arrives";
    // Stands for the closing of the result window, the moment at which the pool requests the next
    // opponents.
    pool().fightEnd();
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::C2S_GetSubmitArenaPlayer), asked + 1) << "when the result closes";
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonNewMessage)) << "the extra fixed bounty is told";
}

TEST_F(PoolTest, TheFixedBountyPushAddsOnlyToHeldBaseInfo) {
    // This push must not be saved up either: after the second one the fixed bounty is 100 + 50 =
    // 150, not 200.
    push(PktType::S2C_AddAllPlayerFixBounty, pkt::S2C_AddAllPlayerFixBounty{50});
    EXPECT_FALSE(pool().getInfoData()) << "dropped before base info";
    holdInfo(baseInfo(100, 100, 0));
    push(PktType::S2C_AddAllPlayerFixBounty, pkt::S2C_AddAllPlayerFixBounty{50});
    EXPECT_EQ(pool().getInfoData()->BaseData.FixBounty, 150u);
}

TEST_F(PoolTest, AClaimReplyMarksTheThresholdAndShowsItsRewards) {
    // The highest bounty decides which thresholds are reached, here 10000 against a current total
    // of 200.
    holdInfo(baseInfo(100, 100, 10000));
    EXPECT_TRUE(pool().getRedState()) << "7500 and 9000 reached";
    push(PktType::S2C_GetSubmitArenaReward, pkt::S2C_GetSubmitArenaReward{7500});
    EXPECT_TRUE(pool().getScoreRewardState(7500));
    // The probe recorded the arguments the pool opened the pop-up with, so the rewards can be
    // compared without drawing them.
    auto popup = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(popup);
    const auto rewards = popup->opened.get<CommonAwardTips::Args>(0).rewards;
    EXPECT_EQ(rewards, (std::vector<RewardEntry>{{52, 0, 300000}, {4, 40017, 60}}));
    client_->close(eUI::UI_CommonAwardTips);
    push(PktType::S2C_GetSubmitArenaReward, pkt::S2C_GetSubmitArenaReward{9000});
    EXPECT_FALSE(pool().getRedState()) << "both claimed";

    // The pop-up for 9000 is closed first, otherwise it would still be open when the check for
    // 1234 looks.
    client_->close(eUI::UI_CommonAwardTips);
    push(PktType::S2C_GetSubmitArenaReward, pkt::S2C_GetSubmitArenaReward{1234});
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips)) << "a threshold without a row shows nothing";
}

TEST_F(PoolTest, ThePoolOutlivesTheMainSceneButNotTheAccount) {
    holdInfo(baseInfo(100, 100, 0));
    client_->enterLoginScene();
    client_->step();
    EXPECT_TRUE(pool().getInfoData()) << "leaving the main scene keeps it";
    // Called directly, since returning to the login scene alone must not clear the pool.
    MainSceneExit::accountChanged();
    EXPECT_FALSE(pool().getInfoData()) << "another account starts clean";
}

}  // namespace
}  // namespace bountytest
