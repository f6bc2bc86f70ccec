// The level purchase and badge windows: the count's range, the level cap, prices against the coupons, the
// buttons held during a purchase (and given back on a refusal), and the badge choice's checks.

#include "game/velkaris/VelkarisFixture.h"

#include "app/public/VelkarPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/velkaris/VelkarisBuyLevelUI.h"

#include "engine/ui/Button.h"

#include <initializer_list>

namespace velkaristest {
namespace {

// Drives the level and badge purchase windows by taps on widget paths and pushed server answers,
// then checks the texts, the tips and the requests sent. The setup puts probes in place of three
// message windows and fills the wallet with 1000, so a price check passes unless a test lowers the
// balance. Main data must reach the pool before a window opens, because the level and badge come
// from there. Refusals are proved by counting the requests before a tap and again after it. The
// badge test runs on the same fixture under an alias.
class LevelPurchase : public VelkarisTest {
  protected:
    void SetUp() override {
        VelkarisTest::SetUp();
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopGoldNotEnough, eUI::UI_CommonUIMsgBox, eUI::UI_CommonNewMessage}) {
            probeWindow(probe);
        }
        PlayerData::get().MoneyBag[MoneyType::unbind] = 1000;
    }
    // Experience is set to 100 a level, the exact start of that level in the sample table. The
    // result is a raw pointer taken from a temporary handle, so it may be null and must not be
    // used once the window has gone.
    VelkarisBuyLevelUI* open(std::uint8_t lv, std::uint8_t senior = 1) {
        pool().setMainBaseData(mainData(lv, 100U * lv, senior));
        client_->open(eUI::UI_VELKARIS_BUYLEVELUI);
        client_->step();
        clearCover();
        return client_->window<VelkarisBuyLevelUI>(eUI::UI_VELKARIS_BUYLEVELUI).get();
    }
    // Counts every level purchase sent since the client started, so tests compare it with an
    // earlier reading.
    std::size_t purchases() { return client_->sentCount(PktType::CS_VelkarBuyLv); }
};

TEST_F(LevelPurchase, TheCountStopsAtTheLevelsLeft) {
    VelkarisBuyLevelUI* window = open(35);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->levelCap(), 40);
    // The count starts at 1, so four taps reach 5, which is exactly 40 - 35.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(client_->tap("//Button_add01"));
    }
    EXPECT_EQ(window->count(), 5);
    EXPECT_EQ(client_->text("//Label_count"), "5");
    EXPECT_EQ(client_->text("//Panel_BuyItem_3//Text_Money"), "100") << "20 a level";
    // Empties the tips gathered so far, so the next reading holds only what the refused tap shows.
    takeTips();
    // A sixth level would mean 35 + 6 = 41, one above the cap, so the count stays at 5 and a tip
    // explains why.
    ASSERT_TRUE(client_->tap("//Button_add01"));
    client_->step();
    EXPECT_EQ(window->count(), 5);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"购买后会超过等级上限"});
    clearCover();
    // Four taps already bring 5 down to 1; the two extra ones prove that the count never drops
    // below 1.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(client_->tap("//Button_subtract01"));
    }
    EXPECT_EQ(window->count(), 1);
}

TEST_F(LevelPurchase, ABundleBeyondTheCapWarnsAndIsNotSent) {
    VelkarisBuyLevelUI* window = open(35);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client_->text("//Panel_BuyItem_1/Label_desc"),
              "当前等级为35级，购买后直接升至45级,已超过等级上限无法购买");
    EXPECT_EQ(client_->text("//Panel_BuyItem_1//Text_OldMoney"), "原价:200");
    // The discount makes the bundle cost 200 x 0.75 = 150, the limit that the coupon test checks
    // from both sides.
    EXPECT_EQ(client_->text("//Panel_BuyItem_1//Text_ZheKou"), "7.5折");
    // The lower bound is exclusive: from 35 the list begins with level 36. Levels 41 to 45 add
    // nothing and cause no error.
    const std::vector<VlkReward> upToCap = window->rangeRewards(35, 45);
    EXPECT_EQ(upToCap, window->rangeRewards(35, 40)) << "the list stops at the cap";
    const std::size_t sent = purchases();
    // The wallet of 1000 covers the price of 150, so only the level cap can be what stops this
    // request.
    ASSERT_TRUE(client_->tap("//Button_Buy_10"));
    client_->step();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"购买提示：购买后会超过等级上限，无法购买"});
    EXPECT_EQ(purchases(), sent);
}

TEST_F(LevelPurchase, RewardListsTakeTheBadgeTrackOnlyWithABadge) {
    VelkarisBuyLevelUI* window = open(0, 0);
    ASSERT_NE(window, nullptr);
    const VlkJiangLiRow* row = VelkarisTables::rewards(1);
    std::vector<VlkReward> freeOnly = VelkarisTables::trackLevel(row, 0, 1);
    const auto& two = VelkarisTables::trackLevel(row, 0, 2);
    freeOnly.insert(freeOnly.end(), two.begin(), two.end());
    EXPECT_EQ(window->rangeRewards(0, 2), freeOnly);
    // The badge changes in the pool while the window stays open, and the next call must already
    // see it, so the window may not keep its own copy of the badge.
    pool().setMainBaseData(mainData(0, 0, 2));
    std::vector<VlkReward> both;
    // The order here is level by level, free track (0) before badge track (1). The pool's
    // claimable list differs: it gives the whole free track first.
    for (int lv = 1; lv <= 2; ++lv) {
        for (int track = 0; track < 2; ++track) {
            const auto& rewards = VelkarisTables::trackLevel(row, track, lv);
            both.insert(both.end(), rewards.begin(), rewards.end());
        }
    }
    EXPECT_EQ(window->rangeRewards(0, 2), both) << "each level's badge rewards after its free ones";
}

TEST_F(LevelPurchase, ShortCouponsOpenTheNotEnoughWindowAndSendNothing) {
    open(3);
    // One coupon short of the bundle's 150.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 149;
    const std::size_t sent = purchases();
    ASSERT_TRUE(client_->tap("//Button_Buy_10"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(purchases(), sent);
    // Exactly the price is enough. The window is not reopened, so the balance has to be read at
    // the tap.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 150;
    client_->close(eUI::UI_ShopGoldNotEnough);
    client_->step();
    ASSERT_TRUE(client_->tap("//Button_Buy_10"));
    ASSERT_EQ(purchases(), sent + 1);
    const auto request = client_->lastSent<pkt::CS_VelkarBuyLv>(PktType::CS_VelkarBuyLv);
    ASSERT_TRUE(request.has_value());
    // Type 2 marks the fixed bundle of ten; the purchase by count sends type 1 with the chosen
    // number.
    EXPECT_EQ(request->buytype, 2);
    EXPECT_EQ(request->buylv, 10);
}

TEST_F(LevelPurchase, TheButtonsWaitForTheAnswerAndComeBackOnARefusalToo) {
    VelkarisBuyLevelUI* window = open(3);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(client_->tap("//Button_add01"));
    ASSERT_TRUE(client_->tap("//Panel_BuyItem_3//Button_Buy"));
    const auto request = client_->lastSent<pkt::CS_VelkarBuyLv>(PktType::CS_VelkarBuyLv);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->buytype, 1);
    EXPECT_EQ(request->buylv, 2);
    EXPECT_FALSE(window->buttonsOn());

    // A first field other than 0 is a refusal, and the level stays at 3.
    push(PktType::SC_VelkarBuyLv, pkt::SC_VelkarBuyLv{1, 3});
    EXPECT_TRUE(window->buttonsOn()) << "a refusal gives the buttons back";
    EXPECT_EQ(window->count(), 2) << "and keeps the choice";
    clearCover();

    ASSERT_TRUE(client_->tap("//Panel_BuyItem_3//Button_Buy"));
    EXPECT_FALSE(window->buttonsOn());
    // Success with the new level, 3 + 2 = 5. Unlike a refusal it resets the count to 1, and the
    // bundle text is worked out again as 5 + 10 = 15.
    push(PktType::SC_VelkarBuyLv, pkt::SC_VelkarBuyLv{0, 5});
    EXPECT_TRUE(window->buttonsOn());
    EXPECT_EQ(window->count(), 1);
    EXPECT_EQ(client_->text("//Panel_BuyItem_1/Label_desc"),
              "当前等级为5级，购买后直接升至15级,可直接解锁以下奖励:");
}

TEST_F(LevelPurchase, ReachingTheTopLevelClosesTheWindow) {
    // 30 + 10 lands exactly on the cap of 40, which is allowed; with no level left to buy, the
    // answer closes the window.
    open(30);
    ASSERT_TRUE(client_->tap("//Button_Buy_10"));
    push(PktType::SC_VelkarBuyLv, pkt::SC_VelkarBuyLv{0, 40});
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_BUYLEVELUI));
}

TEST_F(LevelPurchase, NothingIsBoughtOnceTheSemesterIsOver) {
    pkt::SC_VelkarMain main = mainData(3, 300, 1);
    // Claims ended one second ago. The main data is built by hand because open() would overwrite
    // it with its own.
    main.encendtime = static_cast<std::uint32_t>(kNow - 1);
    pool().setMainBaseData(main);
    client_->open(eUI::UI_VELKARIS_BUYLEVELUI);
    client_->step();
    clearCover();
    takeTips();
    const std::size_t sent = purchases();
    // Level 3 and 1000 coupons would otherwise allow the bundle, so the refusal comes from the
    // date alone.
    ASSERT_TRUE(client_->tap("//Button_Buy_10"));
    client_->step();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"活动学期已结束"});
    EXPECT_EQ(purchases(), sent);
}

using BadgeWindow = LevelPurchase;

TEST_F(BadgeWindow, OffersDecideTheButtonsAndTheBoughtMark) {
    pool().setMainBaseData(mainData(3, 300));
    client_->open(eUI::UI_VELKARIS_BUYMONEYUI);
    client_->step();
    clearCover();
    EXPECT_EQ(client_->text("//Panel_BuyItem_1//Text_Money"), "30元");
    EXPECT_EQ(client_->text("//Panel_BuyItem_2//Text_Money"), "50元");
    EXPECT_TRUE(client_->find("//Panel_BuyItem_1//Button_Buy")->isVisible());
    EXPECT_TRUE(client_->find("//Panel_BuyItem_2//Button_Buy")->isVisible());
    EXPECT_TRUE(client_->find("//Panel_BuyItem_2/Panel_icon4")->isVisible()) << "badge 2 shows four rewards";
    EXPECT_FALSE(client_->find("//Panel_BuyItem_1/Panel_icon4")->isVisible()) << "badge 1 three";
    EXPECT_EQ(client_->text("//Panel_BuyItem_1/Panel_icon3/Text_num"), "x500");
    EXPECT_FALSE(client_->find("//Panel_BuyItem_1/Panel_icon1/Text_num")->isVisible())
        << "no count for an item";

    const std::size_t sent = client_->sentCount(PktType::CS_BuySenior);
    ASSERT_TRUE(client_->tap("//Panel_BuyItem_1//Button_Buy"));
    EXPECT_EQ(client_->sentCount(PktType::CS_BuySenior), sent + 1);
    EXPECT_EQ(client_->lastSent<pkt::CS_BuySenior>(PktType::CS_BuySenior)->id, 1);
    clearCover();

    // Badge 1 chosen and awaiting its payment: another choice asks first, then meets the same-price rule.
    push(PktType::SC_BuySenior, pkt::SC_BuySenior{0, {{1, 0, 0}}});
    // The offer's second field is 0, chosen but unpaid, so a tap now opens a confirmation instead
    // of sending a request.
    ASSERT_TRUE(client_->tap("//Panel_BuyItem_1//Button_Buy"));
    auto box = client_->window<ProbeWindowUI>(eUI::UI_CommonNewMessage);
    ASSERT_NE(box, nullptr);
    // The probe keeps the arguments it was opened with, so the test reads the text from them and
    // runs the confirm callback itself.
    const auto change = box->opened.get<CommonNewMessageBox::Args>(0);
    EXPECT_EQ(change.text, "确定更换");
    change.confirm();
    client_->step();
    auto message = client_->window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->opened.get<CommonUIMsBox::Args>(0).text,
              "存在其他同价格的充值激活功能，请先进行前一功能激活，或等待时间结束。");
    EXPECT_EQ(client_->sentCount(PktType::CS_BuySenior), sent + 1);
    client_->close(eUI::UI_CommonUIMsgBox);
    client_->close(eUI::UI_CommonNewMessage);
    client_->step();

    // Badge 1 bought: its mark shows, the window closes with the tip; reopened, badge 2 is refused.
    push(PktType::SC_BuySenior, pkt::SC_BuySenior{0, {{1, 1, 0}}});
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_BUYMONEYUI));
    client_->open(eUI::UI_VELKARIS_BUYMONEYUI);
    client_->step();
    clearCover();
    EXPECT_TRUE(client_->find("//Panel_BuyItem_1/Text_yijihuo")->isVisible());
    EXPECT_FALSE(client_->find("//Panel_BuyItem_1//Button_Buy")->isVisible());
    EXPECT_TRUE(client_->find("//Panel_BuyItem_2//Button_Buy")->isVisible());
    // The button of badge 2 stays visible after badge 1 is bought; the refusal comes only at the
    // tap, as a message and without a request.
    ASSERT_TRUE(client_->tap("//Panel_BuyItem_2//Button_Buy"));
    message = client_->window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->opened.get<CommonUIMsBox::Args>(0).text, "该功能已激活");
    EXPECT_EQ(client_->sentCount(PktType::CS_BuySenior), sent + 1);
}

}  // namespace
}  // namespace velkaristest
