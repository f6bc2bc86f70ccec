// The store over the devserver: the logged-in player opens the item store and buys goods, recruits once and
// ten times, and pays a recharge goods on the desktop road through to the charge success.

#include "game/login/LoginRoadFixture.h"

#include "app/public/PacketEnum.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/MainModule/StartBarUI.h"
#include "app/ui/bag/BagEvents.h"
#include "app/ui/shenjiang_shop/ShopEvents.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"

#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kLiquan = 54;

class StoreRoadTest : public LoginRoadFixture {
  protected:
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ModuleRegistry::require("app/ui/shenjiang_shop/Init");
        chargeMsg::clearPending();
        SdkMgr::clearDesktopPayments();
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([] { return PlayerData::get().getMoney(kLiquan) == 300; }))
            << "the burst's diamonds";
    }
    ShopMgr& shop() { return ShopMgr::get(); }
};

TEST_F(StoreRoadTest, GoodsAreBoughtFromTheItemStoreAndPaidInDiamonds) {
    login();
    sendOpenStore(1);
    ASSERT_TRUE(waitFor([this] { return shop().storeHeld; }));
    ASSERT_NE(shop().storedata.itemById(1), nullptr);
    EXPECT_EQ(shop().storedata.itemById(1)->buytimes, 5);

    std::vector<EventArgs>& refreshed = watch(EVT::REFRESH_STOREONE);
    CSStoreBuyGoods(1, 2);
    ASSERT_TRUE(waitFor([&] { return !refreshed.empty(); }));
    EXPECT_EQ(shop().storedata.itemById(1)->buytimes, 3);
    EXPECT_EQ(shop().storedata.item.front().buytimes, 3) << "the list entry is the new record";
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getMoney(kLiquan) == 260; })) << "two at 20";
}

TEST_F(StoreRoadTest, ASingleAndATenDrawReachTheirResults) {
    login();
    sendOpenStore(0);
    ASSERT_TRUE(waitFor([this] { return shop().zhaojiangdata.has_value(); }));
    ASSERT_NE(shop().pool(PoolType::JiPin), nullptr);

    std::vector<EventArgs>& single = watch(EVT::RECV_ZHAOJIANGRESULT);
    std::vector<EventArgs>& board = watch(EVT::TENRESULT_OPEN);
    sendZhaoJiang(1, PoolType::LiangPin);
    ASSERT_TRUE(waitFor([&] { return !single.empty(); }));
    EXPECT_TRUE(board.empty());

    sendZhaoJiang(2, PoolType::JiPin);
    ASSERT_TRUE(waitFor([&] { return !board.empty(); }));
    const auto heroes = EventPayload::fromArgs<evt::TENRESULT_OPEN>(board.front());
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->heroes.size(), 10U);
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getMoney(kLiquan) == 200; })) << "10 and 90";
}

TEST_F(StoreRoadTest, ARechargeIsPaidOnTheDesktopRoadAndItsSuccessAnnounced) {
    login();
    QueryGoods();
    ASSERT_TRUE(waitFor([this] { return shop().getChargeDataById(2) != nullptr; }));
    const pkt::ChargeGoods goods = *shop().getChargeDataById(2);

    ASSERT_TRUE(requestOrderSerial(goods));
    ASSERT_TRUE(waitFor([] { return !SdkMgr::desktopPayments().empty(); }));
    const SdkMgr::PayOrder& paid = SdkMgr::desktopPayments().front();
    EXPECT_EQ(paid.goods, "dev.product.3000");
    ASSERT_TRUE(server.lastOrder());
    EXPECT_EQ(paid.serial, server.lastOrder()->serial);

    std::vector<EventArgs>& success = watch(EVT::CHARGE_SUCCESS);
    ASSERT_TRUE(server.pushChargeOk(goods.goods));
    ASSERT_TRUE(waitFor([&] { return !success.empty(); }));
    const auto announced = EventPayload::fromArgs<evt::CHARGE_SUCCESS>(success.front());
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->product, "dev.product.3000");
    EXPECT_EQ(announced->goods.first_charge, 1) << "the new record: the first-recharge bonus is used";
}

}  // namespace

namespace {

TEST_F(StoreRoadTest, TheStoreOpensFromTheStartBarAndItsPremiumEntryRecruitsOnce) {
    login();
    const auto bar = client.window<StartBarUI>(eUI::UI_STARTBAR);
    ASSERT_TRUE(bar);
    // The start bar takes touches once the main city's entrance has played.
    client.runFor(2);
    engine::ui::Widget* storeTab = bar->getBtn(6);
    ASSERT_NE(storeTab, nullptr);
    ASSERT_TRUE(engine::ui::tap(*storeTab)) << "the start bar's last tab";
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_STORE); }));
    ASSERT_TRUE(waitFor([this] {
        engine::Node* premium = client.find("//Panel_premium");
        return premium != nullptr && premium->isVisible();
    })) << "the pools arrive and the entries show";

    std::vector<EventArgs>& single = watch(EVT::RECV_ZHAOJIANGRESULT);
    ASSERT_TRUE(client.tap("//Panel_premium"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ZhaoJiang); }));
    client.runFor(1);  // the window's pop-in
    // A free draw when the pool's countdown is over, else a paid single.
    engine::Node* freePanel = client.find("//Panel_free");
    ASSERT_TRUE(client.tap(freePanel != nullptr && freePanel->isVisible() ? "//Panel_free//Button_free"
                                                                          : "//Panel_paid//Button_one"));
    ASSERT_TRUE(waitFor([&] { return !single.empty(); })) << "the draw reaches its result";
}

}  // namespace
