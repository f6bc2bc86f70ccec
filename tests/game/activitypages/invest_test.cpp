// The mining investment: its stage and step rules, and the road over the devserver: a coupon stage bought,
// started, stopped at step 3 with the goods offer bought; a refused end; a recharge stage chosen before the
// recharge goods list arrived, then paid.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/public/HeroStorePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityKuangshi.h"
#include "app/ui/activity/ActivityKuangshiBuyUI.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

namespace {

using Op = InvestOperationType;

TEST(InvestRules, TheNextStageIsTheFirstNotCompleted) {
    struct Case {
        std::vector<std::uint32_t> completed;
        std::uint32_t next;
    };
    // With nothing completed the result is 2, the third argument, and not stage 1. Stages 2 and 3
    // done leave 1, and all three done give 4, one past the last stage.
    const Case cases[] = {{{}, 2}, {{2, 3}, 1}, {{1}, 2}, {{1, 2, 3}, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(KuangshiRules::nextStage(c.completed, 3, 2), c.next) << c.completed.size();
    }
    EXPECT_EQ(KuangshiRules::rechargeGoodsId(1, 6), 21);
    EXPECT_EQ(KuangshiRules::rechargeGoodsId(1, 648), 27);
    EXPECT_EQ(KuangshiRules::rechargeGoodsId(2, 128), 31);
    EXPECT_EQ(KuangshiRules::rechargeGoodsId(2, 100), std::nullopt)
        << "a price outside the list pays nothing";
}

TEST(InvestRules, ShortStepsAreFourSecondsAndLongStepsChangeAtNoon) {
    // 13 seconds hold three full steps of 4, so the step is 3; the remaining second is a quarter
    // of the next one. 25 seconds would make 6 steps and are cut to 5.
    EXPECT_EQ(KuangshiRules::stepOf(13, 4), 3);
    EXPECT_DOUBLE_EQ(KuangshiRules::segmentFraction(1, 3, 13, 0), 0.25)
        << "the fourth segment a quarter grown";
    EXPECT_EQ(KuangshiRules::stepOf(25, 4), 5) << "at most five steps";
    constexpr std::int64_t midnight = 1798560000;  // 00:00 in the server's zone
    const std::int64_t nine = midnight + 9 * 3600;
    const std::int64_t fifteen = midnight + 15 * 3600;
    // Long steps are counted from the last noon before the start, not from the start itself, so
    // every project changes step at noon whatever hour it began.
    EXPECT_EQ(KuangshiRules::baseTime(2, nine), midnight - 12 * 3600) << "before noon: the day before's noon";
    EXPECT_EQ(KuangshiRules::baseTime(2, fifteen), midnight + 12 * 3600);
    // Started at 09:00: step 0 until 12:00 that day, half grown at 10:30.
    const double atTenThirty = static_cast<double>(nine + 5400 - KuangshiRules::baseTime(2, nine));
    // 10:30 is 22.5 hours after the base, less than one day, so the step is still 0.
    EXPECT_EQ(KuangshiRules::stepOf(atTenThirty, 86400), 0);
    // The first segment grows from the real start and not from the base: 1.5 of the 3 hours
    // between 09:00 and noon give 0.5.
    EXPECT_NEAR(KuangshiRules::segmentFraction(2, 0, atTenThirty, nine), 0.5, 1e-9);
    const double atNoon = static_cast<double>(midnight + 12 * 3600 - KuangshiRules::baseTime(2, nine));
    // Noon is exactly 86400 seconds after the base, and the boundary already belongs to the new
    // step.
    EXPECT_EQ(KuangshiRules::stepOf(atNoon, 86400), 1);
    // Each rate is compared with the one before it, and step 1 with the starting rate of 1. So 1.2
    // rose, 0.9 fell, the second 0.9 counts as risen because it did not drop, and 1.5 and 2.0
    // rose.
    const std::vector<double> rates{1.2, 0.9, 0.9, 1.5, 2.0};
    std::vector<bool> kinds;
    for (int step = 1; step <= 5; ++step) {
        kinds.push_back(KuangshiRules::rose(rates, step));
    }
    EXPECT_EQ(kinds, (std::vector<bool>{true, false, true, true, true})) << "0.9 after 0.9 holds";
    EXPECT_DOUBLE_EQ(KuangshiRules::rateAt(rates, 0), 1);
}

class InvestRoadTest : public ActivityPagesTest {
  protected:
    // The page is refreshed only after page() has put it on the running scene, where its frame
    // updates run. Null when no page was made.
    std::shared_ptr<ActivityKuangshi> openPage() {
        auto made = page<ActivityKuangshi>(ActivityType::ActivityKuangshi);
        if (made) {
            made->updateUI();
        }
        return made;
    }
    static InvestEntry* entry(std::uint8_t type, std::uint32_t id) {
        return ActivityKuangshiData::get().entry(type, id);
    }
    // Buys stage 1 of short project 1 with coupons and starts it.
    void buyAndStart(ActivityKuangshi& kuangshi) {
        // An ASSERT that fails in this helper ends only the helper; the calling test goes on with
        // its next line.
        setCoupons(1000);
        kuangshi.projectClick(1, 1);
        ASSERT_TRUE(confirm()) << "a coupon stage asks first";
        ASSERT_TRUE(answered(PktType::C2S_InvestWant, 1));
        // Paid but not yet running. The same button first starts the stage and later stops it, and
        // the state decides which packet a press sends.
        ASSERT_EQ(entry(1, 1)->operationType, Op::InvestStateNoStart);
        EXPECT_TRUE(kuangshi.button()->isVisible());
        kuangshi.pressButton();
        ASSERT_TRUE(answered(PktType::C2S_InvestStart, 1));
        ASSERT_EQ(entry(1, 1)->operationType, Op::InvestStateNoStop);
    }
};

TEST_F(InvestRoadTest, AStageRunsToStepThreeAndItsGoodsOfferIsBought) {
    login();
    ASSERT_TRUE(isActivityPageRegistered(ActivityType::ActivityKuangshi))
        << "the info reply registers the page";
    auto kuangshi = openPage();
    ASSERT_TRUE(kuangshi);
    ASSERT_NE(kuangshi->cell(1, 1), nullptr);
    buyAndStart(*kuangshi);
    EXPECT_TRUE(kuangshi->lineRunning());
    // With steps of 4 seconds, step 3 begins 12 seconds after the start, inside the limit of 20.
    ASSERT_TRUE(client.runUntil([&] { return kuangshi->jinduStep() == 3; }, 20));
    kuangshi->pressButton();
    EXPECT_TRUE(kuangshi->clicksBlocked());
    ASSERT_TRUE(answered(PktType::C2S_InvestEnd, 1));
    const auto sent = server.lastReceived<pkt::CS_InvestEnd>(packetId(PktType::C2S_InvestEnd));
    ASSERT_TRUE(sent);
    // The client reports the step it stopped at; step 3 is the one that pays the rate of 1.5.
    EXPECT_EQ(sent->rateStage, 3);
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{RewardType::unbind, 50002, 180}})) << "1.5 × 120";
    EXPECT_EQ(entry(1, 1)->operationType, Op::InvestDoneGetAward);
    auto dialog = client.window<ActivityKuangshiBuyUI>(eUI::UI_KuangshiBuyUI);
    ASSERT_TRUE(dialog) << "the goods offer opens";
    EXPECT_EQ(dialog->offer().price, 100);
    EXPECT_EQ(dialog->offer().priceoff, 50);

    // 49 and 50 lie on either side of what the offer costs. The page checks the balance before
    // sending, so the first try leaves no packet, and the dialog stays usable for the second.
    setCoupons(49);
    dialog->buy();
    EXPECT_EQ(shows(eUI::UI_ShopGoldNotEnough), 1u);
    EXPECT_EQ(received(PktType::C2S_InvestBuyGoods), 0u);
    setCoupons(50);
    dialog->buy();
    ASSERT_TRUE(answered(PktType::C2S_InvestBuyGoods, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{4, 40012, 5}}));
    EXPECT_FALSE(client.isShown(eUI::UI_KuangshiBuyUI));
    EXPECT_FALSE(ActivityKuangshiData::get().pendingOffer);
    // Buying the offer closes the round: the state returns to None, and stage 2 is next, as
    // nextStage gives for a completed stage 1.
    EXPECT_EQ(entry(1, 1)->operationType, Op::None);
    EXPECT_EQ(entry(1, 1)->subid, 2u) << "the project moves on";
    // Clicks stay blocked beyond the purchase reply, so the end of the block has to be waited for.
    ASSERT_TRUE(client.runUntil([&] { return !kuangshi->clicksBlocked(); }, 2)) << "after the slide";
}

TEST_F(InvestRoadTest, ARefusedEndLetsTheProjectsBeClickedAgain) {
    login();
    auto kuangshi = openPage();
    ASSERT_TRUE(kuangshi);
    buyAndStart(*kuangshi);
    // The server no longer holds the stage as running: it refuses the end.
    const std::string guid = server.roleOf(*server.latestSession(devserver::Side::Game))->guid;
    // Only the server's record is emptied. The client still believes the stage is running and
    // therefore sends the end request.
    pages().roles[guid].invest.investRecord.clear();
    kuangshi->pressButton();
    ASSERT_TRUE(answered(PktType::C2S_InvestEnd, 1));
    EXPECT_FALSE(kuangshi->clicksBlocked());
    EXPECT_EQ(entry(1, 1)->operationType, Op::InvestStateNoStop) << "a refusal changes no state";
    // The tip is the proof that the click got through, as a blocked click would not reach the
    // check that refuses project 2.
    kuangshi->projectClick(1, 2);
    EXPECT_TRUE(tipShown(GlobalFun::getConsStr(154026)))
        << "clicks are taken again: the second project is refused";
}

TEST_F(InvestRoadTest, ARechargeStageBeforeTheGoodsListTellsAndAsksForTheList) {
    login();
    auto kuangshi = openPage();
    ASSERT_TRUE(kuangshi);
    // Emptied by hand to put the client back to the moment before the goods list arrives. The
    // queries are counted before the click, since login may have sent some already.
    ShopMgr::get().chargelist.clear();
    const std::size_t queries = received(PktType::CS_ChargeQueryGoods);
    kuangshi->projectClick(1, 3);
    ASSERT_TRUE(answered(PktType::C2S_InvestWant, 1)) << "no other choice waits: sent at once";
    // The choice is recorded as unpaid even though the goods list is missing, so a later payment
    // still finds its stage.
    EXPECT_EQ(entry(1, 3)->operationType, Op::InvestSelNoCharge);
    EXPECT_TRUE(tipShown(GlobalFun::getConsStr(154039)));
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_ChargeQueryGoods) > queries; }));

    // The payment happens on the server's side, and the client learns of it from the server. The
    // state then skips the confirm box of a coupon stage and goes straight to ready to start.
    ASSERT_TRUE(pages().payInvestment());
    ASSERT_TRUE(waitFor([&] { return entry(1, 3)->operationType == Op::InvestStateNoStart; }));
    EXPECT_EQ(kuangshi->selected(), (std::optional<InvestKey>{InvestKey{1, 3}}));
    EXPECT_TRUE(kuangshi->button()->isVisible());
    // The first payment used up the waiting choice, so a second one finds nothing to pay and
    // returns false.
    ASSERT_TRUE(pages().payInvestment() == false) << "nothing waits any more";
}

}  // namespace
