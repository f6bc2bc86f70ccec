// The store over the devserver: the logged-in player opens the item store and buys goods, recruits once and
// ten times, pays a recharge goods on the desktop road through to the charge success, and walks the whole
// road window by window.

#include "devserver/DevServer.h"
#include "devserver/DevServerStore.h"
#include "game/login/LoginRoadFixture.h"

#include "app/global/EVT.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/StoreVipPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/StartBarUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/shenjiang_shop/ResultWindows.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/SpecialCueUI.h"
#include "app/ui/shenjiang_shop/StoreUI.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "app/ui/shopscore/ShopMarket.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"
#include "app/ui/shopscore/ShopScoreUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::int64_t kLiquan = RewardType::liquan;

class StoreRoadTest : public LoginRoadFixture {
  protected:
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        chargeMsg::clearPending();
        SdkMgr::clearDesktopPayments();
        // The recruit flag is the store's own, kept for the run: a draw of an earlier case left it set.
        StoreUI::setIsZhaoJiang(false);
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
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getMoney(kLiquan) == 210; }))
        << "a good-pool token for the single draw, 90 diamonds for the premium ten";
}

TEST_F(StoreRoadTest, ARechargeIsPaidOnTheDesktopRoadAndItsSuccessAnnounced) {
    login();
    QueryGoods();
    ASSERT_TRUE(waitFor([this] { return shop().getChargeDataById(2) != nullptr; }));
    const pkt::ChargeGoods goods = *shop().getChargeDataById(2);

    requestOrderSerial(goods);
    ASSERT_TRUE(waitFor([] { return !SdkMgr::desktopPayments().empty(); }));
    const SdkMgr::PayOrder& paid = SdkMgr::desktopPayments().front();
    EXPECT_EQ(paid.goods, "dev.product.3000");
    ASSERT_TRUE(devserver::store::lastOrder(server));
    EXPECT_EQ(paid.serial, devserver::store::lastOrder(server)->serial);

    std::vector<EventArgs>& success = watch(EVT::CHARGE_SUCCESS);
    ASSERT_TRUE(devserver::store::pushChargeOk(server, goods.goods));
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

// A new player (VIP 0, 300 diamonds) buys the VIP 0 gift from the store's gift tab as a player would: tab,
// then the row's button.
TEST_F(StoreRoadTest, TheVipZeroGiftIsBoughtFromTheGiftTab) {
    login();
    const auto bar = client.window<StartBarUI>(eUI::UI_STARTBAR);
    ASSERT_TRUE(bar);
    client.runFor(2);
    ASSERT_TRUE(engine::ui::tap(*bar->getBtn(6)));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_STORE); }));
    const auto store = client.window<StoreUI>(eUI::UI_STORE);
    ASSERT_TRUE(store);
    ASSERT_TRUE(waitFor([this] { return client.tap("//Button_tab3"); }));
    client.runFor(1);
    ASSERT_FALSE(store->gifts().empty());
    EXPECT_EQ(store->gifts().front(), 0);
    engine::Node* list = client.find("//Panel_giftlist");
    ASSERT_NE(list, nullptr);
    engine::ui::TableView* table = nullptr;
    for (const auto& child : list->getChildren()) {
        table = table != nullptr ? table : dynamic_cast<engine::ui::TableView*>(child.get());
    }
    ASSERT_NE(table, nullptr);
    engine::ui::TableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    engine::Node* buy = engine::ui::findByName(cell, "//Button_buy");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(engine::ui::tap(*buy)) << "the button takes the tap";
    ASSERT_TRUE(waitFor([this] { return server.countReceived(packetId(PktType::CS_StoreBuyVipEnc)) == 1; }))
        << "the purchase is asked for";
    EXPECT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CommonAwardTips); })) << "the pack it gives";
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getMoney(kLiquan) == 240; })) << "the gift's 60";
}

}  // namespace

namespace {

// The whole road a player takes, window by window: the store from the start bar, a single and a ten-draw to
// their result windows, a purchase in a currency shop, and a recharge whose success redraws the recharge
// window's row.
class StoreWholeRoadTest : public StoreRoadTest {
  protected:
    // Runs until the predicate holds, tapping every special-hero window away once it has settled.
    bool runThroughSpecials(const std::function<bool()>& done) {
        return client.runUntil(
            [&] {
                const auto special = client.window<SpecialCueUI>(eUI::UI_SpecialCueUI);
                if (special && special->settled()) {
                    client.tap("//Panel_Root");
                }
                return done() && !client.isOpen(eUI::UI_SpecialCueUI);
            },
            60);
    }
    void openPremium() {
        ASSERT_TRUE(waitFor([this] {
            engine::Node* premium = client.find("//Panel_premium");
            return premium != nullptr && premium->isVisible();
        }));
        // The entry takes touches once the store's entrance has played.
        ASSERT_TRUE(waitFor([this] { return client.tap("//Panel_premium"); }));
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ZhaoJiang); }));
        client.runFor(1);  // the window's pop-in
    }
};

TEST_F(StoreWholeRoadTest, FromTheStartBarThroughBothDrawsAShopPurchaseAndARecharge) {
    login();
    ASSERT_TRUE(waitFor([] { return ShopScoreDataMgr::get().ServerDataList.has_value(); }))
        << "the purchase counts at entry";
    const auto bar = client.window<StartBarUI>(eUI::UI_STARTBAR);
    ASSERT_TRUE(bar);
    client.runFor(2);
    ASSERT_TRUE(engine::ui::tap(*bar->getBtn(6)));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_STORE); }));

    // One draw, the new role's free one: the result reveals the hero, a rare one celebrated, and its close
    // button returns to the store.
    openPremium();
    ASSERT_TRUE(client.tap("//Panel_free//Button_free"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ZhaoJiangResult); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_ZhaoJiang));
    ASSERT_TRUE(runThroughSpecials([this] {
        const auto result = client.window<ZhaoJiangResultUI>(eUI::UI_ZhaoJiangResult);
        return result && result->againEnabled();
    }));
    EXPECT_EQ(client.text("//Panel_name//Label_name"), "青云剑客");
    ASSERT_TRUE(client.tap("//Panel_bottom//Button_close"));
    EXPECT_FALSE(client.isOpen(eUI::UI_ZhaoJiangResult));
    EXPECT_FALSE(StoreUI::isZhaoJiang());

    // Ten draws: revealed one by one on the board, then a tap closes it.
    openPremium();
    ASSERT_TRUE(client.tap("//Panel_paid//Button_ten"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_TenResultUI); }));
    ASSERT_TRUE(runThroughSpecials([this] {
        const auto board = client.window<TenResultUI>(eUI::UI_TenResultUI);
        return board && board->stage() == TenResultUI::Stage::ShowEnd;
    }));
    EXPECT_EQ(client.window<TenResultUI>(eUI::UI_TenResultUI)->revealed(), 10U);
    ASSERT_TRUE(client.tap("//Panel_Root"));
    EXPECT_FALSE(client.isOpen(eUI::UI_TenResultUI));
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getMoney(kLiquan) == 210; })) << "the free draw and 90";

    // A currency shop: its reply opens it and a purchase redraws the goods' cell.
    openMarket(toInt(Enum_Shop::shengwang));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SHOPSCORE); }));
    const auto market = client.window<ShopScoreUI>(eUI::UI_SHOPSCORE);
    ASSERT_TRUE(market);
    ASSERT_EQ(market->buyLineOf(1), "今日剩余购买次数：5");
    ASSERT_TRUE(client.tap("//Button_exchange"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ShopPurchaseUI); }));
    ASSERT_TRUE(client.tap("//Button_buy"));
    ASSERT_TRUE(waitFor([&] { return market->buyLineOf(1) == "今日剩余购买次数：4"; }));
    client.close(eUI::UI_SHOPSCORE);

    // A recharge from the store's button: the desktop road pays it and the charge success redraws its row.
    ASSERT_TRUE(client.tap("//Button_charge"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CHARGE); }));
    auto* goods = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_goods"));
    ASSERT_TRUE(waitFor([&] { return goods->getItemCount() == 2; })) << "the shown goods of the devserver";
    engine::Node* row = goods->getItem(1);
    ASSERT_TRUE(engine::ui::findByName(row, "//Image_first")->isVisible());
    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(row, "//Button_buy")));
    ASSERT_TRUE(waitFor([] { return !SdkMgr::desktopPayments().empty(); }));
    EXPECT_EQ(SdkMgr::desktopPayments().front().goods, "dev.product.3000");
    ASSERT_TRUE(devserver::store::pushChargeOk(server, "dev.product.3000"));
    // Found again each time: a goods list that comes meanwhile rebuilds the rows.
    ASSERT_TRUE(waitFor([&] {
        engine::Node* fresh = goods->getItemCount() == 2 ? goods->getItem(1) : nullptr;
        return fresh != nullptr && !engine::ui::findByName(fresh, "//Image_first")->isVisible();
    })) << "the row is redrawn from the new record";
    EXPECT_EQ(shop().getChargeDataById(2)->first_charge, 1);
}

// The arena-points shop, as the season arena's shop button opens it: the first goods' cell shows its price,
// and buying it takes that much of the arena points and puts the goods in the role's bag.
TEST_F(StoreRoadTest, TheArenaPointsShopTakesThePriceItsCellShows) {
    login();
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getMoney(RewardType::jingji) == 500; }))
        << "the fixture's arena points";
    openMarket(toInt(Enum_Shop::jingji));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SHOPSCORE); }));
    client.runFor(1);
    const std::string price = client.text("//Label_price1");
    ASSERT_FALSE(price.empty()) << "the first cell's price";
    devserver::RoleState* role = server.roleState(*server.latestSession(devserver::Side::Game));
    ASSERT_NE(role, nullptr);
    const std::uint32_t potions = role->items[40100];
    ASSERT_TRUE(client.tap("//Button_exchange"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ShopPurchaseUI); }));
    ASSERT_TRUE(client.tap("//Button_buy"));
    ASSERT_TRUE(waitFor([this] { return server.countReceived(packetId(PktType::CS_MarketBuyGoods)) == 1; }));
    EXPECT_TRUE(waitFor([&] {
        return PlayerData::get().getMoney(RewardType::jingji) == 500 - std::stod(price);
    })) << "the shown "
        << price;
    EXPECT_DOUBLE_EQ(role->money[RewardType::jingji], 500 - std::stod(price));
    EXPECT_EQ(role->items[40100], potions + 1) << "goods 1 delivers one 40100";
}

}  // namespace
