// A desktop-edition player over the devserver buys first-recharge pack 1 through the payment stand-in; the
// server's push after the payment makes it claimable, and the claim pays out the pack's rewards.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerRecharge.h"

#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/firstRecharge/FirstRechargeDataPool.h"
#include "app/ui/firstRecharge/FirstRechargeEvents.h"
#include "app/ui/firstRecharge/FirstRechargeMainUI.h"
#include "app/ui/firstRecharge/FirstRechargeMsg.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"

namespace {

using RechargeRoadTest = LoginRoadFixture;

// The road runs in two halves on one button: the first press places an order, and the second
// claims the pack once the server has reported the payment. The pack's state moves from NotBought
// through Claimable to Claimed.
TEST_F(RechargeRoadTest, PackOneIsBoughtThroughThePaymentAndClaimedOnceTheServerSaysSo) {
    ASSERT_NE(logInToMainCity(), nullptr);
    FirstRechargeDataPool& pool = FirstRechargeDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.getInfoData().has_value(); })) << "the record comes with the entry";
    QueryGoods();
    // pageGoods(1) stays null until the goods list has arrived, so this wait must come before the
    // dereference below.
    ASSERT_TRUE(waitFor([] { return FirstRechargeDataPool::pageGoods(1) != nullptr; }));
    const std::string goods = FirstRechargeDataPool::pageGoods(1)->goods;

    client.open(eUI::UI_FirstRechargeMainUI);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_FirstRechargeMainUI); }));
    ASSERT_TRUE(idle());
    // The payments are counted against this starting size, so entries already in the list don't
    // disturb the test.
    const std::size_t paidBefore = SdkMgr::desktopPayments().size();
    ASSERT_TRUE(client.tap("//PageView_page/Panel_page1/Button_recharge"));
    ASSERT_TRUE(waitFor([&] { return SdkMgr::desktopPayments().size() == paidBefore + 1; }))
        << "the order answer reaches the desktop payment";
    EXPECT_EQ(SdkMgr::desktopPayments().back().goods, goods);
    EXPECT_TRUE(client.log().contains("desktop payment of goods " + goods))
        << "the payment stand-in logs the goods";
    EXPECT_EQ(pool.pageState(goods), FirstRechargeDataPool::PageState::NotBought);

    // Handing the order to the desktop payment left the pack at NotBought. The state moves after
    // this call makes the server report the payment.
    ASSERT_TRUE(devserver::recharge::payFirstRecharge(server, goods));
    ASSERT_TRUE(
        waitFor([&] { return pool.pageState(goods) == FirstRechargeDataPool::PageState::Claimable; }));
    ASSERT_TRUE(client.tap("//PageView_page/Panel_page1/Button_recharge"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); })) << "the claim pays out";
    EXPECT_EQ(pool.pageState(goods), FirstRechargeDataPool::PageState::Claimed);

    // A second claim of the same pack is refused by the server and shows nothing.
    client.close(eUI::UI_CommonAwardTips);
    pool.setGetID(13);
    int records = 0;
    // The address of records is the owner key for the handler. The handler writes to a local, so
    // it is removed under the same key before the test returns.
    EventManager::registEvent(EVT::FIRSTRECHARGE_UPDATE,
                              EventHandler([&records](const EventArgs&) { ++records; }), &records);
    FirstRechargeMsg::sendFRGetRewardEvent(goods);
    // Waiting for the update shows that the claim was answered. Without it, the missing award
    // window could just mean that the answer was still on its way.
    ASSERT_TRUE(waitFor([&] { return records > 0; })) << "the record follows every claim";
    EventManager::removeObjectAllFunc(EVT::FIRSTRECHARGE_UPDATE, &records);
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonAwardTips));
}

}  // namespace
