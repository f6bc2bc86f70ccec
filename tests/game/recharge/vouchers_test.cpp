// The vouchers: prices from the list's discounts, the five goods of the buy window and its hand-over to the
// official payment, the payment result by product name, the local refusal of an empty claim, the menu's
// platform rule and the log.

#include "game/recharge/RechargeFixture.h"

#include "app/public/CommonPacketRecharge.h"
#include "app/public/VoucherPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/daijinquan/DaiJinQuanBuyUI.h"
#include "app/ui/daijinquan/DaiJinQuanLogUI.h"
#include "app/ui/daijinquan/DaiJinQuanMsg.h"
#include "app/ui/daijinquan/DaijinquanWindowIds.h"
#include "app/ui/shopscore/OfficialCharge.h"

#include "engine/platform/Native.h"

#include <string>
#include <vector>

namespace rechargetest {
namespace {

// Goods are numbered from 1 and worth 100 times their number, except the second: it is worth 30
// and has a `first` of 0, so it takes the first-purchase factor. The factors count in
// ten-thousandths, so 8000 is 80 percent.
pkt::SC_DJQList voucherList(std::size_t goods) {
    pkt::SC_DJQList list;
    list.djqopen = 1;
    list.djqdiscount = 8000;
    list.djqfirstdiscount = 7500;
    for (std::size_t i = 0; i < goods; ++i) {
        const auto n = static_cast<std::uint32_t>(i + 1);
        list.djqlist.push_back({n, "djq_" + std::to_string(n), i == 1 ? 30U : 100U * n, 100U * n,
                                static_cast<std::uint8_t>(i == 1 ? 0 : 1)});
    }
    return list;
}

class VouchersTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        // The payment window is replaced by a probe, so a test can read the arguments it was
        // opened with.
        probeWindow(eUI::UI_OfficialCharge);
        // This data is shared and outlives a test. It is emptied before and after each one, so a
        // test that sets no list has no goods.
        GDaiJInQuanData() = pkt::SC_DJQList{};
        PlayerData::get().name = "Walker";
    }
    void TearDown() override {
        // The target platform is global too; a test that switches it must not leave it changed for
        // the next.
        engine::Native::get().setTargetPlatform(engine::TargetPlatform::Linux);
        GDaiJInQuanData() = pkt::SC_DJQList{};
        RechargeTest::TearDown();
    }
};

TEST(VoucherPrice, TheDiscountedPriceIsTakenUpToTheNextWholeYuan) {
    struct Case {
        std::uint32_t worth;
        std::uint32_t factor;
        std::uint32_t yuan;
    };
    // 30 at 7500 is 22.5 and becomes 23, 648 at 9999 is 647.94 and becomes 648. Even the smallest
    // fraction costs one yuan, but a worth of 0 stays 0 and an exact result such as 80 is not
    // raised.
    for (const Case& c : std::vector<Case>{
             {100, 8000, 80}, {30, 7500, 23}, {1, 1, 1}, {0, 9000, 0}, {99, 10000, 99}, {648, 9999, 648}}) {
        EXPECT_EQ(DaiJinQuan::price(c.worth, c.factor), c.yuan) << c.worth << " x " << c.factor;
    }
    // The first-purchase factor applies to goods whose `first` is 0.
    const pkt::SC_DJQList list = voucherList(2);
    EXPECT_EQ(DaiJinQuan::priceOf(list.djqlist[0], list), 80U);
    EXPECT_EQ(DaiJinQuan::priceOf(list.djqlist[1], list), 23U);
}

TEST_F(VouchersTest, TheBuyWindowOffersFiveGoodsAndHandsOnlyTheNameToThePayment) {
    // Seven goods are more than the window has options for. The list has to be in place before the
    // window opens.
    GDaiJInQuanData() = voucherList(7);
    client_->open(eUI::UI_DAIJINQUAN_BUY);
    client_->step();
    const auto window = client_->window<DaiJinQuanBuyUI>(eUI::UI_DAIJINQUAN_BUY);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client_->text("//Text_money1"), "100");
    EXPECT_EQ(client_->text("//Text_money5"), "500");
    ASSERT_TRUE(window->chosen());
    EXPECT_EQ(window->chosen()->defineid, 1U) << "option 1 is chosen at once";
    EXPECT_EQ(client_->text("//Text_money"), "80元");

    // The second good is worth 30 at the first-purchase factor, hence 23. The mark is a single
    // node that moves to become a child of the tapped button.
    ASSERT_TRUE(client_->tap("//Button_11_2"));
    EXPECT_EQ(client_->text("//Text_money"), "23元");
    EXPECT_EQ(client_->find("//Image_chose")->getParent(), client_->find("//Button_11_2"));

    ASSERT_TRUE(client_->tap("//Button_10"));
    client_->step();
    const auto probe = client_->window<ProbeWindowUI>(eUI::UI_OfficialCharge);
    ASSERT_NE(probe, nullptr);
    // The good chosen last is handed over by name with a worth of 0, although this window has just
    // shown 23 as its price.
    const pkt::ChargeGoods goods = probe->opened.get<OfficialCharge::Args>(0);
    EXPECT_EQ(goods.goods, "djq_2");
    EXPECT_EQ(goods.worth_money, 0U) << "the payment window prices the goods itself";
    EXPECT_FALSE(client_->isOpen(eUI::UI_DAIJINQUAN_BUY));
}

TEST_F(VouchersTest, WithoutGoodsTheBuyWindowOffersNothing) {
    client_->open(eUI::UI_DAIJINQUAN_BUY);
    client_->step();
    EXPECT_EQ(client_->text("//Text_money"), "");
    // The results of both taps are left unchecked on purpose: whether a button can be tapped
    // without goods is open, and only the payment window staying shut counts.
    client_->tap("//Button_11_1");
    client_->tap("//Button_10");
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_OfficialCharge));
}

TEST_F(VouchersTest, APaymentResultIsMatchedByProductName) {
    GDaiJInQuanData() = voucherList(3);
    // The name finds the third good, and the tip reports 300. The last field, the order text, does
    // not appear in the tip.
    push(PktType::SC_ChargeOk_DJQ, pkt::SC_ChargeOk_DJQ{"djq_3", 300, "../../order/1"});
    ASSERT_EQ(tips_.size(), 1U);
    EXPECT_EQ(tips_[0], "代金券充值成功!,获得300代金券!");
    push(PktType::SC_ChargeOk_DJQ, pkt::SC_ChargeOk_DJQ{"other", 6, "2"});
    EXPECT_EQ(tips_.size(), 1U) << "a product not in the list shows nothing";
}

TEST_F(VouchersTest, AClaimBelowOneYuanIsRefusedHere) {
    // Half a yuan is more than nothing but less than the smallest claim, so the limit lies at one
    // yuan and not at zero.
    PlayerData::get().MoneyBag[MoneyType::djqenc] = 0.5;
    client_->open(eUI::UI_DAIJINQUAN_GOANDGET);
    client_->step();
    ASSERT_TRUE(client_->tap("//Button_1"));
    ASSERT_EQ(tips_.size(), 1U);
    EXPECT_EQ(tips_[0], "额，很遗憾没有可领取的代金券哦！");
    EXPECT_EQ(client_->sentCount(PktType::CS_GetDJQEnc), 0U);

    // The refusal left the window open, so the same button can be tapped again with a larger
    // balance.
    PlayerData::get().MoneyBag[MoneyType::djqenc] = 50;
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_1"));
    EXPECT_EQ(client_->sentCount(PktType::CS_GetDJQEnc), 1U);
    clearCover();
    // The amount in the tip is the one from the reply, and only the reply closes the window, not
    // the tap.
    push(PktType::SC_GetDJQEncRet, pkt::SC_GetDJQEncRet{50});
    EXPECT_EQ(tips_.back(), "获得50代金券!");
    EXPECT_FALSE(client_->isOpen(eUI::UI_DAIJINQUAN_GOANDGET));
}

TEST_F(VouchersTest, TheMenuAsksForTheListOnlyOnAndroidAndWindows) {
    const std::vector<std::pair<engine::TargetPlatform, std::size_t>> cases = {
        {engine::TargetPlatform::Linux, 0},
        {engine::TargetPlatform::IPhone, 0},
        {engine::TargetPlatform::Android, 1},
        {engine::TargetPlatform::Windows, 1}};
    for (const auto& [platform, asked] : cases) {
        engine::Native::get().setTargetPlatform(platform);
        // The count is never reset between passes, so only the difference belongs to this
        // platform.
        const std::size_t before = client_->sentCount(PktType::CS_DJQListQuest);
        client_->open(eUI::UI_DAIJINQUAN_MENU);
        client_->step();
        EXPECT_EQ(client_->sentCount(PktType::CS_DJQListQuest) - before, asked) << static_cast<int>(platform);
        // Closed again so that the next pass really opens the menu, since opening is what sends
        // the request.
        client_->close(eUI::UI_DAIJINQUAN_MENU);
        clearCover();
    }
    // The rest runs on a platform that does not ask for the list: the account entry works from the
    // player data alone.
    engine::Native::get().setTargetPlatform(engine::TargetPlatform::Linux);
    PlayerData::get().MoneyBag[MoneyType::djq] = 120;
    client_->open(eUI::UI_DAIJINQUAN_MENU);
    client_->step();
    ASSERT_TRUE(client_->tap("//Button_1"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_DAIJINQUAN_MENU)) << "the menu closes as it opens an entry";
    EXPECT_TRUE(client_->isOpen(eUI::UI_DAIJINQUAN_ACCOUNT));
    EXPECT_EQ(client_->text("//Text_Account"), "Walker");
    EXPECT_EQ(client_->text("//Text_quan"), "120元");
}

TEST_F(VouchersTest, TheLogListsTheRecordsInTheOrderSent) {
    client_->open(eUI::UI_DAIJINQUAN_LOG);
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_GetDJQLog), 1U);
    clearCover();
    push(PktType::SC_GetDJQLogRet,
         pkt::SC_GetDJQLogRet{{{30, 1798600000}, {-20, 1798500000}, {5, 1798700000}}});
    const auto window = client_->window<DaiJinQuanLogUI>(eUI::UI_DAIJINQUAN_LOG);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->records().size(), 3U);
    EXPECT_EQ(window->records()[0].djq, 30);
    EXPECT_EQ(window->records()[1].djq, -20);
    // Only that some text comes out is checked; the form of the date is left open.
    EXPECT_FALSE(DaiJinQuanLogUI::logTime(1798600000).empty());
}

}  // namespace
}  // namespace rechargetest
