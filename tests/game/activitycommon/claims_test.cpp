// What the rows' buttons send: doubled sign-ins and the ask-first box, made-up days, exchanges with the
// quantity purchase (and the coupon check before anything is sent), choose-one rewards, tier-card previews
// one at a time, the claim reply's reward pop-up, the tip after a claim, and a refused claim.

#include "game/activitycommon/CommonFixture.h"

#include "app/public/ActivityPagePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/sevenDay/SevenDay.h"

#include <cmath>

namespace {

using namespace commontest;

using Show = EncTabShowType;
using T = ActivityType;

// In a sign-in the row fields have their own meaning: exchange of the first row is the VIP level
// from which the reward doubles. In the made-up day, discount is the VIP level needed and param
// the price in coupons.
pkt::ActivityOneItem signIn(std::uint8_t doubleAt, std::uint32_t discount = 0, std::uint32_t price = 0) {
    return activity(400, T::Login,
                    {row({.no = 1,
                          .show = Show::GetEnc,
                          .reward = {reward(52, 0, 100)},
                          .total = 1,
                          .exchange = doubleAt}),
                     row({.no = 2,
                          .show = Show::Exchange,
                          .reward = {reward(52, 0, 100)},
                          .param = price,
                          .total = 1,
                          .discount = discount})});
}

// The doubling level is 2. VIP 3 and VIP 2 send num 2 at once, which shows that the level itself
// is included, while VIP 1 is asked first and ends with num 1.
TEST_F(CommonTest, ADoubledSignInAsksPlayersBelowItsVipLevel) {
    const struct {
        std::int64_t vip;
        bool asks;
        std::int32_t sent;
    } cases[] = {{3, false, 2}, {2, false, 2}, {1, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vip);
        setVip(c.vip, 50);
        hold({signIn(2)});
        engine::Node* day = cell(400, 0);
        // No cell exists on the first pass, so the page is built then. Later passes go on with the
        // page that is already there.
        if (day == nullptr) {
            page(400);
            day = cell(400, 0);
        }
        const std::size_t before = claims();
        tapIn(day, "Button_getBtn");
        if (c.asks) {
            ASSERT_EQ(claims(), before) << "asked first";
            ASSERT_TRUE(client_->isOpen(eUI::UI_CommonUIMsgBox));
            const auto box = openedWith(eUI::UI_CommonUIMsgBox).get<CommonUIMsBox::Args>(0);
            // VIP 2 stands at 120 and 50 are recharged, so 70 are missing, and 70 / 10 gives 7.
            // The 120.0 keeps the division in floating point: with 55 recharged the result would
            // be 6.5, rounded up to 7, where integer division would give 6.
            const auto coin = static_cast<std::int64_t>(std::ceil((120.0 - 50) / 10));
            EXPECT_EQ(box.text, gamedata::getConsStr(110963, {coin, 2})) << "VIP 2 at 120, 50 recharged";
            EXPECT_EQ(box.kind, 2);
            box.confirm();
            client_->step();
            EXPECT_TRUE(client_->isOpen(eUI::UI_CHARGE)) << "Yes only opens the recharge window";
            EXPECT_EQ(claims(), before);
            // Declining is what sends the single sign-in. The same copied arguments serve for both
            // answers, first the one that sends nothing and then this one.
            box.cancel();
        }
        // Both roads meet here with exactly one new claim, whether it went out at the press or
        // after the box was declined.
        ASSERT_EQ(claims(), before + 1);
        EXPECT_EQ(lastClaim()->num, c.sent);
        EXPECT_EQ(lastClaim()->encno, 0U);
        // The next pass presses the same button, so the windows and the waiting layer of this one
        // must be out of the way.
        client_->close(eUI::UI_CommonUIMsgBox);
        client_->close(eUI::UI_CHARGE);
        dropWaiting();
    }
}

// The checks come in order. VIP 2 is below the 4 needed, so the coupons are not looked at yet. At
// VIP 4 the price of 50 is asked, and 30 coupons are too few.
TEST_F(CommonTest, AMadeUpDayChecksTheVipLevelThenTheCoupons) {
    setVip(2);
    hold({signIn(0, 4, 50)});
    page(400);
    tapIn(cell(400, 1), "Button_BuQian");
    ASSERT_TRUE(client_->isOpen(eUI::UI_CommonUIMsgBox));
    auto box = openedWith(eUI::UI_CommonUIMsgBox).get<CommonUIMsBox::Args>(0);
    EXPECT_EQ(box.text, gamedata::getConsStr(110965, {4}));
    box.confirm();
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_CHARGE));
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonNewMessage)) << "a VIP level too low is only offered recharge";
    client_->close(eUI::UI_CommonUIMsgBox);

    setVip(4);
    setCoupons(30);
    tapIn(cell(400, 1), "Button_BuQian");
    ASSERT_TRUE(client_->isOpen(eUI::UI_CommonNewMessage));
    auto ask = openedWith(eUI::UI_CommonNewMessage).get<CommonNewMessageBox::Args>(0);
    EXPECT_EQ(ask.text, gamedata::getConsStr(110964, {50}));
    ask.confirm();
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(claims(), 0U) << "nothing is sent without the coupons";

    // The same confirm() is called again on arguments copied while the player had 30 coupons. It
    // now sends the claim, so the balance is read at the moment of confirming and not when the box
    // opens.
    setCoupons(60);
    ask.confirm();
    ASSERT_EQ(claims(), 1U);
    EXPECT_EQ(lastClaim()->no, 2U);
}

// The row lists its costs before its gains, and exchange says how many entries are costs. Here 20
// coupons buy three of item 40005. A limit of 1 makes the exchange a one-time one.
pkt::ActivityOneItem shop(std::uint8_t limit, std::uint32_t left = 5) {
    return activity(410, T::Exchange,
                    {row({.no = 1,
                          .show = Show::Exchange,
                          .reward = {reward(RewardType::unbind, 0, 20), reward(4, 40005, 3)},
                          .total = 5,
                          .left = left,
                          .limit = limit,
                          .exchange = 1})});
}

TEST_F(CommonTest, AnExchangeOffersWhatTheRowAndTheCouponsAllow) {
    setCoupons(60);
    hold({shop(0)});
    page(410);
    tapIn(cell(410, 0), "Button_btn");
    const auto dialog = client_->window<ShopPurchaseUI>(eUI::UI_ShopPurchaseUI);
    ASSERT_TRUE(dialog) << "a coupon exchange buys a quantity";
    // Asking for 50 more is cut to the smaller of two bounds: the row has 5 left and 60 / 20
    // coupons pay for 3. Taking one off then leaves 2, which is the number the claim must carry.
    dialog->addUseCount(50);
    EXPECT_EQ(dialog->count(), 3) << "60 coupons cover 3 of 5";
    dialog->addUseCount(-1);
    ASSERT_TRUE(client_->tap("//Button_buy"));
    ASSERT_TRUE(lastClaim());
    EXPECT_EQ(lastClaim()->num, 2);
    EXPECT_EQ(lastClaim()->encno, 0U);

    // The reply confirms two exchanges. The gain shown is 3 * 2 = 6 without the coupon cost, and
    // the row's remainder falls from 5 to 3.
    claimReply(410, 1, 0, 2);
    ASSERT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips));
    const auto shownRewards = openedWith(eUI::UI_CommonAwardTips).get<CommonAwardTips::Args>(0).rewards;
    EXPECT_EQ(shownRewards, (std::vector<RewardEntry>{{4, 40005, 6}})) << "the gain, times the count";
    EXPECT_EQ(pool().getCommonActItem(410, 1)->left, 3U);
    EXPECT_EQ(textIn(cell(410, 0), "Label_leftTime"), "3/5") << "the row redrawn";
}

TEST_F(CommonTest, AOneTimeOrUnaffordableExchangeOpensNoDialog) {
    setCoupons(60);
    // With a limit of 1 there is no quantity to choose, so the press sends num 1 straight away.
    hold({shop(1)});
    page(410);
    tapIn(cell(410, 0), "Button_btn");
    EXPECT_FALSE(client_->isOpen(eUI::UI_ShopPurchaseUI));
    ASSERT_EQ(claims(), 1U);
    EXPECT_EQ(lastClaim()->num, 1);
    dropWaiting();

    // One coupon short of the price of 20, the closest balance that must still be refused.
    setCoupons(19);
    EventManager::sendEvent(evt::ACTIVITY_UPDATEACTIVITY{410});
    engine::ui::Widget* button = dynamic_cast<engine::ui::Widget*>(in(cell(410, 0), "Button_btn"));
    ASSERT_TRUE(button);
    // The coupons fell after the row was drawn: the press itself checks them.
    UIExtends::setBtnStateEnable(button, true);
    tapIn(cell(410, 0), "Button_btn");
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(claims(), 1U) << "nothing sent";
}

// The claim names the chosen reward by its place in the whole reward list, costs included and
// counted from 1. In row 1 the first choice after two costs is place 3. In row 2 the second choice
// after one cost is place 3 too.
TEST_F(CommonTest, AChooseOneExchangeClaimsTheChosenRewardsPlace) {
    setCoupons(100);
    PlayerData::get().MoneyBag[RewardType::bind] = 100;
    hold({activity(
        420, T::Exchange,
        {row({.no = 1,
              .show = Show::Exchange,
              .reward = {reward(52, 0, 10), reward(52, 0, 5), reward(4, 40003, 1), reward(4, 40004, 1)},
              .total = 3,
              .left = 3,
              .gettype = 1,
              .exchange = 2}),
         row({.no = 2,
              .show = Show::Exchange,
              .reward = {reward(RewardType::unbind, 0, 30), reward(4, 40003, 2), reward(4, 40004, 4)},
              .total = 9,
              .left = 9,
              .gettype = 1,
              .exchange = 1})})});
    page(420);
    tapIn(cell(420, 0), "Button_btn");
    ASSERT_TRUE(client_->isOpen(eUI::UI_SevenDayChoiseUI));
    EXPECT_EQ(choiceOptions_, (std::vector<ChoiceReward>{{4, 40003, 1}, {4, 40004, 1}})) << "the gains only";
    // The chooser's result is an event that others can send as well, told apart by its key. An
    // answer under key 7 must not start a claim here.
    EventManager::sendEvent(evt::SEVEN_CHOISERESULT{std::int64_t{7}, 1});
    EXPECT_EQ(claims(), 0U) << "another chooser's answer";
    EventManager::sendEvent(evt::SEVEN_CHOISERESULT{std::int64_t{ActivityCommon::kChoiceKey}, 1});
    ASSERT_EQ(claims(), 1U);
    EXPECT_EQ(lastClaim()->encno, 3U) << "after the two costs";
    // The reply carries the place back, and the pop-up picks that one entry from the row. With
    // place 0 it would show the gains together.
    claimReply(420, 1, 3, 1);
    EXPECT_EQ(openedWith(eUI::UI_CommonAwardTips).get<CommonAwardTips::Args>(0).rewards,
              (std::vector<RewardEntry>{{4, 40003, 1}}))
        << "only the chosen reward";

    client_->close(eUI::UI_CommonAwardTips);
    tapIn(cell(420, 1), "Button_btn");
    EventManager::sendEvent(evt::SEVEN_CHOISERESULT{std::int64_t{ActivityCommon::kChoiceKey}, 2});
    const auto dialog = client_->window<ShopPurchaseUI>(eUI::UI_ShopPurchaseUI);
    ASSERT_TRUE(dialog) << "a coupon choice buys a quantity of the chosen reward";
    // The limit comes from the coupons: 100 cover a price of 30 three times, with 10 over,
    // although the row has 9 left.
    dialog->addUseCount(50);
    EXPECT_EQ(dialog->count(), 3) << "100 coupons cover 3";
    ASSERT_TRUE(client_->tap("//Button_buy"));
    EXPECT_EQ(lastClaim()->no, 2U);
    EXPECT_EQ(lastClaim()->encno, 3U);
    EXPECT_EQ(lastClaim()->num, 3);
}

// The first tier can be claimed and previewed, while the second leads to the recharge window. The
// cases use the pair to see how one card's preview holds up the other.
pkt::ActivityOneItem tiers() {
    return activity(430, T::ContinueChong,
                    {row({.no = 1,
                          .show = Show::GetEnc,
                          .reward = {reward(4, 40005, 10), reward(52, 0, 500)},
                          .param = 2,
                          .total = 2,
                          .left = 2,
                          .limit = 10}),
                     row({.no = 2,
                          .show = Show::Jump,
                          .reward = {reward(4, 40005, 30)},
                          .param = 5,
                          .total = 5,
                          .limit = 20,
                          .exchange = 1})});
}

TEST_F(CommonTest, APreviewIsAskedOnceAndTurnsTheCard) {
    hold({tiers()});
    page(430);
    engine::Node* card = cell(430, 0);
    // The panel is part of the name because the front and the turned side of a card both hold a
    // Text_Tip, and a bare name would not say which side is meant.
    EXPECT_TRUE(pressable(card, "Panel_curShow//Button_getBtn"));
    EXPECT_TRUE(pressable(card, "Panel_curShow//Button_previewBtn"));
    EXPECT_EQ(textIn(card, "Panel_curShow//Text_Tip"), gamedata::getConsStr(7630, {10}));
    EXPECT_TRUE(pressable(cell(430, 1), "Button_center_chongzhi")) << "the last tier has nothing to preview";
    EXPECT_FALSE(shown(cell(430, 1), "Button_previewBtn"));

    // The first press sends the request and raises the busy flag, so the second one sends nothing.
    // The flag stays up from the request until the card has finished turning.
    tapIn(card, "Button_previewBtn");
    tapIn(card, "Button_previewBtn");
    EXPECT_EQ(client_->sentCount(PktType::CS_LianChongYuLan), 1U);
    EXPECT_TRUE(common().previewBusy());
    tapIn(card, "Panel_curShow//Button_getBtn");
    EXPECT_EQ(claims(), 0U) << "every tier button waits for the card";

    // The reply names activity 430 and row 1. Its 3 goes into the condition text and its 15 is
    // shown as "15%" on the turned side.
    push(PktType::SC_LianChongGetYuLan, pkt::SC_LianChongYuLanResult{430, 1, 3, 15, {reward(4, 40005, 15)}});
    // Long enough for the whole turn. After 0.2 seconds, as the case on redrawing shows, the card
    // is still moving and the flag still up.
    client_->runFor(0.6);
    EXPECT_FALSE(common().previewBusy());
    EXPECT_FALSE(shown(card, "Panel_curShow"));
    EXPECT_TRUE(shown(card, "Panel_nextShow"));
    EXPECT_EQ(textIn(card, "Panel_nextShow//Label_condition"), gamedata::getConsStr(7629, {3}));
    EXPECT_EQ(textIn(card, "Panel_nextShow//Text_Tip"), "15%");

    tapIn(card, "Button_backBtn");
    client_->runFor(0.6);
    EXPECT_TRUE(shown(card, "Panel_curShow"));
    EXPECT_FALSE(common().previewBusy());

    // Activity 430 has rows 1 and 2, so a reply for row 9 has no card to turn. The flag must not
    // wait for a turn that will not come, as it would block the tier buttons.
    push(PktType::SC_LianChongGetYuLan, pkt::SC_LianChongYuLanResult{430, 9, 3, 15, {}});
    EXPECT_FALSE(common().previewBusy()) << "a reply for no row clears the flag";
}

TEST_F(CommonTest, ARedrawInTheMiddleOfATurnFreesTheOtherCards) {
    hold({tiers()});
    page(430);
    tapIn(cell(430, 0), "Button_previewBtn");
    push(PktType::SC_LianChongGetYuLan, pkt::SC_LianChongYuLanResult{430, 1, 3, 15, {reward(4, 40005, 15)}});
    client_->runFor(0.2);
    ASSERT_TRUE(common().previewBusy()) << "turning";
    // The redraw interrupts the turn, so its normal end cannot be relied on to lower the flag. The
    // redraw has to do that itself, or the other cards would stay blocked.
    EventManager::sendEvent(evt::ACTIVITY_UPDATEONEINFO{430});
    client_->step();
    EXPECT_FALSE(common().previewBusy()) << "the turn the redraw cut short waits no more";
    EXPECT_TRUE(shown(cell(430, 0), "Panel_nextShow")) << "the card kept its turned state";
    // Pressing the other tier shows that the cards are usable again and not merely that the flag
    // reads false.
    tapIn(cell(430, 1), "Button_center_chongzhi");
    EXPECT_TRUE(client_->isOpen(eUI::UI_CHARGE));
}

TEST_F(CommonTest, AClaimedTierShowsAllItsRewardsAndTheTipGoes) {
    hold({tiers()});
    // The tip is kept on the list entry, so the activity must be listed before checkCommenActTip()
    // can mark it. This case adds it by hand, as hold() alone is not relied on for the entry.
    pool().addActivityToList(430, toInt(T::ContinueChong));
    pool().checkCommenActTip();
    ASSERT_TRUE(pool().findEntry(430)->tip);
    page(430);
    tapIn(cell(430, 0), "Panel_curShow//Button_getBtn");
    ASSERT_EQ(claims(), 1U);
    // Without a chosen place the pop-up shows both rewards of the row. Row 1 was the one claimable
    // tier and row 2 only leads to recharging, so the tip goes out with this claim.
    claimReply(430, 1, 0, 1);
    EXPECT_EQ(openedWith(eUI::UI_CommonAwardTips).get<CommonAwardTips::Args>(0).rewards,
              (std::vector<RewardEntry>{{4, 40005, 10}, {52, 0, 500}}));
    EXPECT_FALSE(pool().findEntry(430)->tip) << "no claimable row left";
}

TEST_F(CommonTest, ARefusedClaimShowsNothingAndFetchesTheActivity) {
    hold({activity(440, T::LeiChong,
                   {row({.no = 1, .show = Show::GetEnc, .reward = {reward(52, 0, 100)}, .total = 1})})});
    page(440);
    tapIn(cell(440, 0), "Button_getBtn");
    ASSERT_EQ(claims(), 1U);
    // Taken after the page is built and before the reply, so that the difference of one belongs to
    // the refusal alone.
    const std::size_t fetches = client_->sentCount(PktType::CS_ActivityDataList);
    // The -1 marks the refusal. The client does not settle the row by itself but asks for activity
    // 440 again.
    claimReply(440, 1, -1, 1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips));
    ASSERT_EQ(client_->sentCount(PktType::CS_ActivityDataList), fetches + 1) << "the server's rows";
    EXPECT_EQ(client_->lastSent<pkt::CS_ActivityDataList>(PktType::CS_ActivityDataList)->avtid, 440U);
    // The server answers with the same unclaimed row. The button must become pressable again, so a
    // refused claim can be repeated once the fresh row is in.
    push(PktType::SC_ActivityDataOne,
         pkt::SC_ActivityDataOne{
             activity(440, T::LeiChong,
                      {row({.no = 1, .show = Show::GetEnc, .reward = {reward(52, 0, 100)}, .total = 1})}),
             1});
    EXPECT_TRUE(pressable(cell(440, 0), "Button_getBtn")) << "the row the server still offers";
}

}  // namespace
