// The welfare pages over the devserver: each page's state arrives at the entry to the main scene and sets
// the page's tip; claims and purchases that the server takes update the page and show the reward pop-up;
// refused ones change nothing and show nothing; too few coupons send nothing.

#include "game/welfare/WelfareFixture.h"

#include "app/ResLoadMgr.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/WelfarePacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/MonthCard.h"
#include "app/ui/activity/NewbiesWelfare.h"
#include "app/ui/activity/VipGift.h"
#include "app/ui/activity/Welfare.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "config/Config.h"
#include "engine/base/Clock.h"
#include "engine/ui/Controls.h"
#include "engine/ui/TouchInput.h"
#include "support/TestClient.h"

#include <string>

namespace {

// Gives null both when no week has arrived and when the id is unknown. The result points into the
// live list, so the tests look the record up again after each answer instead of keeping it.
const pkt::WeekBenefitsItem* weekRecord(std::uint32_t id) {
    WelfareData& data = WelfareData::get();
    if (!data.week) {
        return nullptr;
    }
    for (const pkt::WeekBenefitsItem& record : data.week->List) {
        if (record.DefineID == id) {
            return &record;
        }
    }
    return nullptr;
}

// The ids of the visible tasks in display order, read from the client's data; the list's positions
// are resolved through record().
std::vector<std::uint32_t> shownTasks() {
    std::vector<std::uint32_t> ids;
    for (std::size_t position : WelfareData::get().shownTaskList) {
        ids.push_back(WelfareData::get().record(position).DefineID);
    }
    return ids;
}

TEST_F(WelfareServerTest, EnterMainBringsEveryPagesStateAndTips) {
    // Level 4 is handed to the devserver before the login, so the gift state and the level agree
    // when the main scene opens.
    login(4);
    ASSERT_TRUE(WelfareData::get().accepted);
    EXPECT_EQ(WelfareData::get().week->List.size(), 7u);
    EXPECT_EQ(shownTasks(), (std::vector<std::uint32_t>{102, 201, 202}))
        << "day 1 done; one record per chain";
    // A lower bound, since the countdown may already have lost some seconds by now.
    EXPECT_GT(WelfareData::get().leftTime, 262000);
    EXPECT_TRUE(tipped(ActivityType::Welfare)) << "day 2 of the login chain is claimable";

    ASSERT_TRUE(VipGiftData::get().state.has_value());
    EXPECT_TRUE(tipped(ActivityType::VipGift));
    EXPECT_TRUE(MonthCard::checkIsBuyed(1));
    EXPECT_FALSE(MonthCard::checkIsBuyed(3)) << "no days left";
    EXPECT_FALSE(MonthCard::checkIsBuyed(2));
    EXPECT_TRUE(tipped(ActivityType::MonthCard));
    ASSERT_TRUE(NewbiesWelfareData::get().today() != nullptr);
    EXPECT_EQ(NewbiesWelfareData::get().today()->products.size(), 7u) << "day 4";
    EXPECT_TRUE(tipped(ActivityType::NewbiesWelfare));

    auto welfare = page<Welfare>(ActivityType::Welfare);
    ASSERT_TRUE(welfare);
    EXPECT_EQ(welfare->taskView()->getItemCount(), 4u) << "three records and the trailing row";
    auto vip = page<VipGift>(ActivityType::VipGift);
    ASSERT_TRUE(vip);
    // Level 3 is already claimed, so it is missing between 2 and 4; 5 is the preview of the next
    // level.
    EXPECT_EQ(vip->dailyLevels(), (std::vector<std::int64_t>{2, 4, 5}));
    EXPECT_NE(WelfareData::get().timer, 0u) << "the week's countdown runs from the entry to the main scene";
    // Calling the update by hand avoids waiting for the timer. It takes off one second before
    // writing the label, so 90062 shows the text for 90061.
    WelfareData::get().leftTime = 90062;
    welfareUpdateTime();
    EXPECT_EQ(welfare->endTimeLabel()->getString(), "1天1时1分1秒");
    // The first update brings 1 down to 0, and the second must leave it there instead of going to
    // -1.
    WelfareData::get().leftTime = 1;
    welfareUpdateTime();
    welfareUpdateTime();
    EXPECT_EQ(welfare->endTimeLabel()->getString(), "") << "stays empty at 0";
    EXPECT_EQ(WelfareData::get().leftTime, 0);
    EXPECT_TRUE(page<MonthCard>(ActivityType::MonthCard));
    EXPECT_TRUE(page<NewbiesWelfare>(ActivityType::NewbiesWelfare));
}

TEST_F(WelfareServerTest, WeeklyTaskClaimsWithBonusChoiceAndRefusals) {
    login();
    auto welfare = page<Welfare>(ActivityType::Welfare);
    ASSERT_TRUE(welfare);

    // The bonus is worked out on the base amount and added to it: 10 x 0.25 = 2.5, up to 3, gives
    // the 13 expected below. Reading the rewards also closes the pop-up, so the next one opens
    // afresh.
    welfare->claim(102);
    ASSERT_TRUE(answered(PktType::C2S_GetWeekBenefitsReward, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{52, 0, 13}, {4, 40012, 2}})) << "10 at +25 % is 13";
    EXPECT_EQ(weekRecord(102)->CurCount, 1u);
    EXPECT_EQ(shownTasks(), (std::vector<std::uint32_t>{103, 201, 202})) << "the chain moves on to day 3";

    // Day 3's condition is not met: the server refuses, nothing changes and nothing pops up.
    welfare->claim(103);
    ASSERT_TRUE(answered(PktType::C2S_GetWeekBenefitsReward, 2));
    // The number of shows adds up over the whole test, so 1 here is still the pop-up of task 102.
    // answered() waits a moment longer after the request, which gives a wrong second pop-up time
    // to appear.
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), 1u);
    EXPECT_EQ(weekRecord(103)->CurCount, 0u);

    // Choose one: the chooser gets both options; the second is sent and only it pops up.
    welfare->claim(201);
    // The chooser opens within the claim itself, so no wait is needed, and the request count stays
    // at the two sent for 102 and 103.
    EXPECT_EQ(shows(eUI::UI_SevenDayChoiseUI), 1u);
    EXPECT_EQ(received(PktType::C2S_GetWeekBenefitsReward), 2u) << "nothing is sent before the choice";
    // Stands in for the player's pick, as the chooser is a probe here. Options count from 1, so 2
    // is the second; the event carries the activity kind to say which page asked.
    EventManager::sendEvent(evt::SEVEN_CHOISERESULT{ActivityType::Welfare, 2});
    ASSERT_TRUE(answered(PktType::C2S_GetWeekBenefitsReward, 3));
    const auto sent =
        server.lastReceived<pkt::C2S_GetWeekBenefitsReward>(packetId(PktType::C2S_GetWeekBenefitsReward));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Seaoect, 2u);
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{4, 40002, 5}}));
    // 0 means nothing chosen. Left at 2, the old choice could go out with the next claim.
    EXPECT_EQ(welfare->choiceIndex(), 0u) << "the choice starts over";
    // No task is claimable any more: 102 is taken, 103's condition is unmet, and 201 has used up
    // the one time its condition was fulfilled.
    EXPECT_FALSE(tipped(ActivityType::Welfare)) << "201 claimed once of two, and its condition once";
}

TEST_F(WelfareServerTest, DiscountPurchasesPayTheTierPriceAndTooFewCouponsSendNothing) {
    login();
    auto welfare = page<Welfare>(ActivityType::Welfare);
    ASSERT_TRUE(welfare);
    // Switches to the discount tab, as a tap on its box would.
    welfare->checkBoxEvent(2);
    EXPECT_EQ(welfare->discountView()->getItemCount(), 3u);

    // Set on both sides, because the client checks its own balance before sending and the server
    // checks its own before selling. Exactly 100 covers the full price and leaves 0.
    setCoupons(100);
    welfare->buy(301);
    ASSERT_TRUE(answered(PktType::C2S_GetWeekBenefitsReward, 1));
    EXPECT_EQ(weekRecord(301)->DisCountFactor, 4u);
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{4, 40012, 5}}));
    // The new balance may arrive apart from the purchase's answer, so it is waited for. The next
    // purchase relies on it being 0.
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getUnbind() == 0; })) << "the full price of 100 paid";

    welfare->buy(302);
    // The check happens in the client before anything is sent, so the dialog is there at once and
    // the request count stays at 1.
    EXPECT_EQ(shows(eUI::UI_ShopGoldNotEnough), 1u);
    EXPECT_EQ(received(PktType::C2S_GetWeekBenefitsReward), 1u) << "30 coupons short: nothing sent";
}

// A tap on a tab selects its box alone and shows its panel; a tap on the open tab keeps it selected.
TEST_F(WelfareServerTest, WeeklyTabsSelectTheirBoxAndPanel) {
    login();
    auto welfare = page<Welfare>(ActivityType::Welfare);
    ASSERT_TRUE(welfare);
    // page() just creates the page and does not put it on screen. A tap needs it in the scene, and
    // the high order keeps it above whatever else is there.
    GameScene::current()->addChild(welfare, 100000);
    client.step();
    // Looked up by name on each call; the cast gives null if the node is missing or is no check
    // box, which the assertion after it catches before the loop dereferences it.
    const auto box = [&](int tab) {
        return dynamic_cast<engine::ui::CheckBox*>(under(*welfare, "CheckBox_" + std::to_string(tab)));
    };
    ASSERT_TRUE(box(1) && box(2));
    // Switch to the second tab, tap it again while open, then go back. The repeated 2 matters
    // because a check box toggles on a tap, so the page has to select it again.
    for (const int tab : {2, 2, 1}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(engine::ui::tap(*box(tab)));
        EXPECT_EQ(welfare->tab(), tab);
        EXPECT_EQ(box(1)->isSelected(), tab == 1);
        EXPECT_EQ(box(2)->isSelected(), tab == 2);
        EXPECT_EQ(under(*welfare, "Panel_task")->isVisible(), tab == 1);
        EXPECT_EQ(under(*welfare, "Panel_discount")->isVisible(), tab == 2);
    }
    // The scene outlives this test's use of the page, so the page is taken out again.
    welfare->removeFromParent();
}

TEST_F(WelfareServerTest, VipGiftPopsUpOnlyForClaimsTheStateShowsTaken) {
    login(4);
    auto vip = page<VipGift>(ActivityType::VipGift);
    ASSERT_TRUE(vip);

    // Two claims in a row without waiting: the first is still under way, so the second is dropped
    // in the client and the server receives one request.
    vip->claimDay(2);
    vip->claimDay(4);
    ASSERT_TRUE(answered(PktType::CS_GetActivityVipEnc, 1));
    EXPECT_EQ(received(PktType::CS_GetActivityVipEnc), 1u) << "a second claim while one is under way";
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{52, 0, 90000}}));
    // Level 2 is gone once claimed. Level 4 remains although its claim was attempted, since that
    // one was never sent.
    EXPECT_EQ(vip->dailyLevels(), (std::vector<std::int64_t>{4, 5}));

    // Level 3 was claimed already: the server sends the state back unchanged, and no pop-up shows.
    vip->claimDay(3);
    ASSERT_TRUE(answered(PktType::CS_GetActivityVipEnc, 2));
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), 1u);

    // The refused claim must not block the page: this request goes out as the third, which shows
    // that the wait for an answer also ends when the state comes back unchanged.
    vip->claimDay(4);
    ASSERT_TRUE(answered(PktType::CS_GetActivityVipEnc, 3));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{52, 0, 150000}, {4, 40012, 10}}));
    EXPECT_TRUE(VipGiftRules::dailyDone(*VipGiftData::get().state, 4));
}

TEST_F(WelfareServerTest, VipWeeklyGiftsCheckTheCouponsAndRefusedBuysShowNothing) {
    login(5);
    auto vip = page<VipGift>(ActivityType::VipGift);
    ASSERT_TRUE(vip);
    // Collects the ids in page order. Level 4's gift is already bought this week, so it comes
    // after 3 and 5.
    std::vector<std::int64_t> rows;
    for (const VipGiftRow& row : vip->weeklyRows()) {
        rows.push_back(row.defineid);
    }
    EXPECT_EQ(rows, (std::vector<std::int64_t>{3, 5, 4}));

    // Less than the price of 250 on both sides, so the purchase stops in the client.
    setCoupons(100);
    vip->buyWeek(3);
    EXPECT_EQ(shows(eUI::UI_ShopGoldNotEnough), 1u);
    EXPECT_EQ(received(PktType::CS_GetActivityVipEnc), 0u) << "250 coupons needed";

    setCoupons(1000);
    vip->buyWeek(3);
    ASSERT_TRUE(answered(PktType::CS_GetActivityVipEnc, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{4, 40003, 10}, {4, 40002, 10}}));

    // The client sends this one although the gift is bought; it is the server that refuses. The
    // pop-up count therefore stays at the 1 from level 3.
    vip->buyWeek(4);
    ASSERT_TRUE(answered(PktType::CS_GetActivityVipEnc, 2));
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), 1u) << "bought already this week: refused";
}

TEST_F(WelfareServerTest, CardClaimPopsUpOnceAndOnlyWhenTaken) {
    login();
    auto card = page<MonthCard>(ActivityType::MonthCard);
    ASSERT_TRUE(card);
    card->updateUI();
    // slotAction tells what the slot's button would do: 2 opens the purchase, 1 claims today's
    // reward.
    EXPECT_EQ(card->slotAction(1), 2) << "the lifetime card has no days left: buy";
    EXPECT_EQ(card->slotAction(2), 1);

    // Slots and card numbers differ: the button of slot 2 claims for card 1, as the check on
    // checkIsCollect(1) shows.
    card->press(2);
    ASSERT_TRUE(answered(PktType::CS_ActivityYueKaGetEnc, 1));
    // The claim is visible just through the card list the server sends back, so the test waits for
    // that state before it reads the pop-up.
    ASSERT_TRUE(waitFor([] { return MonthCard::checkIsCollect(1); }));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{51, 0, 200}, {95, 0, 200000}}));
    EXPECT_FALSE(tipped(ActivityType::MonthCard));

    // Claimed today already: the server answers with the same list; no pop-up.
    MonthCard::getReward(1);
    ASSERT_TRUE(answered(PktType::CS_ActivityYueKaGetEnc, 2));
    // The pending mark has to be cleared by a refusal too, not just by a claim that was taken.
    EXPECT_FALSE(MonthCardData::get().pending);
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), 1u);

    // Slot 1 has action 2, so this opens the recharge window and sends no claim; the request count
    // stays at 2.
    card->press(1);
    EXPECT_EQ(shows(eUI::UI_CHARGE), 1u) << "buying a card is the recharge window's business";
    EXPECT_EQ(received(PktType::CS_ActivityYueKaGetEnc), 2u);
}

TEST_F(WelfareServerTest, BeginnerPurchasesThroughTheDialog) {
    login();
    auto beginner = page<NewbiesWelfare>(ActivityType::NewbiesWelfare);
    ASSERT_TRUE(beginner);
    ASSERT_EQ(beginner->products().size(), 7u);

    beginner->openPurchase(1);
    auto dialog = client.window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI);
    ASSERT_TRUE(dialog);
    // The purchase dialog is a probe that keeps the arguments it was opened with. The test then
    // calls the host in them as the real dialog would.
    const ShopPurchaseUI::Args args = dialog->opened.get<ShopPurchaseUI::Args>(0);
    ASSERT_TRUE(args.record);
    EXPECT_EQ(args.record->buyTimes, 2) << "limit 3 on day 4, one bought";
    ASSERT_TRUE(args.host);
    // Two pieces at 250 each make 500; the empty second argument means no further options are
    // passed.
    EXPECT_EQ(args.host->calPrice(2, {}).totals, (std::vector<double>{500}));

    setCoupons(100);
    // 500 are needed and 100 are there, so the not-enough dialog shows and no request is sent.
    args.host->purchase(2, {});
    EXPECT_EQ(shows(eUI::UI_ShopGoldNotEnough), 1u);
    EXPECT_EQ(received(PktType::C2S_BeginnerBonusBuy), 0u);

    setCoupons(5000);
    beginner->openPurchase(2);
    // The window is fetched anew because the dialog was opened again for another product and now
    // carries that product's arguments.
    client.window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI)
        ->opened.get<ShopPurchaseUI::Args>(0)
        .host->purchase(2, {});
    ASSERT_TRUE(answered(PktType::C2S_BeginnerBonusBuy, 1));
    // Two bought at 10 items each arrive as one reward entry of 20.
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{4, 40003, 20}}));
    EXPECT_EQ(NewbiesWelfareData::get().remaining(NewbiesWelfareData::get().today()->products[1]), 1);

    // Past the limit: refused, nothing recorded, nothing shown.
    beginner->openPurchase(1);
    // Three are asked for while two are left. The host passes the count on unchecked, so the
    // refusal comes from the server, and the product still has 2 left afterwards.
    client.window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI)
        ->opened.get<ShopPurchaseUI::Args>(0)
        .host->purchase(3, {});
    ASSERT_TRUE(answered(PktType::C2S_BeginnerBonusBuy, 2));
    EXPECT_EQ(NewbiesWelfareData::get().remaining(NewbiesWelfareData::get().today()->products[0]), 2);
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), 1u);
}

// The store review switch is part of the configuration the boot reads before anything loads, so the month
// card page, which registers as its module loads, is already held back then; the pages that register with
// their data neither register nor take it. The entry's state is the devserver fixture's.
TEST(WelfareReviewTest, StoreReviewModeRegistersNothingAndTakesNoData) {
    // A client of its own instead of the fixture, because the switch has to be set between
    // creating the client and loading the modules. Set after loadAll, it would be too late for the
    // month card page.
    TestClient client(TestClient::Phase::Login);
    Config::get().IOSTISHEN = true;
    ResLoadMgr::loadAll();
    client.connectGameServer();
    client.enterMainScene();
    // As the entry to the main scene builds the list.
    g_addActivityToList();

    // These are well-formed states with something to show, so that their absence later comes from
    // the switch and not from empty data. The week ends 262861 seconds ahead, a little over three
    // days.
    pkt::S2C_GetWeekBenefitsData week;
    week.EndTime = static_cast<std::uint32_t>(engine::Clock::nowSeconds()) + 262861;
    week.List.resize(1);
    week.List[0].DefineID = 101;
    week.List[0].TabNum = 1;
    week.List[0].Type = 1;
    week.List[0].MaxCount = 1;
    client.push(PktType::S2C_GetWeekBenefitsData, week);
    pkt::SC_ActivityVipEnc vip;
    vip.daybuylist = {3};
    vip.weekbuylist = {4};
    vip.weekresettime = 90061;
    client.push(PktType::SC_ActivityVipEnc, vip);
    // Card 1 has 12 days left and would count as bought in normal operation; card 3 has none.
    client.push(PktType::SC_ActivityYueKa, pkt::SC_ActivityYueKa{{{12, 0, 1}, {0, 0, 3}}});
    pkt::S2C_BeginnerBonusData beginner;
    beginner.ServerDay = 4;
    beginner.CreateDay = 4;
    client.push(PktType::S2C_BeginnerBonusData, beginner);
    // Gives the client a step to handle the pushed packets before the checks for missing data.
    client.step();

    EXPECT_FALSE(WelfareData::get().week.has_value());
    EXPECT_FALSE(VipGiftData::get().state.has_value());
    EXPECT_FALSE(MonthCard::checkIsBuyed(1));
    EXPECT_FALSE(NewbiesWelfareData::get().data.has_value());
    // Neither a registered page nor a list entry may exist: the entry is what carries the tip, and
    // the registration is what lets the page be made.
    for (const ActivityType kind : {ActivityType::Welfare, ActivityType::VipGift, ActivityType::MonthCard,
                                    ActivityType::NewbiesWelfare}) {
        EXPECT_FALSE(isActivityPageRegistered(kind)) << toInt(kind);
        EXPECT_EQ(ActivityDataPool::get().findEntry(toInt(kind)), nullptr) << toInt(kind);
    }
}

}  // namespace
