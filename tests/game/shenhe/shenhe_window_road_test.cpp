// The soul-master card windows over the devserver, as a player goes: the hub leads to the altar, five paid
// summons reveal their cards in order; the hub leads to the charts, a chapter-1 chart is activated with the
// held cards and the gain tip and the formation show its first row; a refused star frees the list; the master
// shop sells a card; another account's hub shows none of it.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServer.h"

#include "app/global/EventManager.h"
#include "app/public/PlayerPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenHe/ShenHeAltarShowUI.h"
#include "app/ui/shenHe/ShenHeAltarUI.h"
#include "app/ui/shenHe/ShenHeBattleChartListUI.h"
#include "app/ui/shenHe/ShenHeBattleChartUI.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeShopUI.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"

namespace {

class ShenHeWindowRoadTest : public LoginRoadFixture {
  protected:
    devserver::RoleState& wallet() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
    void give(std::int64_t type, double amount) {
        wallet().money[type] += amount;
        server.push(packetId(PktType::S2C_PlayerMoneyModify),
                    pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(type), amount});
    }
    static std::int64_t held(std::uint32_t card) {
        return InventoryData::get().GetItemCount(ItemShowType::shenhe, card);
    }
};

TEST_F(ShenHeWindowRoadTest, APlayerActivatesAChartSummonsFiveAndBuysInTheShop) {
    ASSERT_NE(logInToMainCity(), nullptr);
    client.open(eUI::UI_SHENHE_MAINUI);
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_SHENHE_MAINUI); }));

    // Charts: the hub asks for the state, chapter 1 opens, chart 1001 takes the held 44001 and 44002.
    ASSERT_TRUE(client.tap("//Button_chart"));
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_SHENHE_BATTLECHARTUI) && held(44002) == 1; }));
    ASSERT_TRUE(idle());
    auto charts = client.window<ShenHeBattleChartUI>(eUI::UI_SHENHE_BATTLECHARTUI);
    ASSERT_TRUE(charts);
    ASSERT_TRUE(waitFor([&] { return !charts->openChapters().empty(); }));
    EXPECT_EQ(charts->openChapters(), std::vector<std::int64_t>{1});
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();
    charts->enterChapter(1);
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_SHENHE_BATTLECHART_LIST_UI); }));
    auto list = client.window<ShenHeBattleChartListUI>(eUI::UI_SHENHE_BATTLECHART_LIST_UI);
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->entries().empty());
    EXPECT_EQ(list->entries().front().defineid, 1001) << "the one chart whose cards are all held";
    list->press(1001);
    ASSERT_TRUE(waitFor([&] { return !list->blocked(); }));
    EXPECT_EQ(list->lastGain(), (std::vector<std::string>{"斗阵图初阵已激活", "攻击 + 50"}));
    EXPECT_EQ(FormationRuntimeMgr::get().getClientSheHeAttr().find("atk")->second, 50);
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), before);

    // A star needs the cards again: the server refuses and the list is free again, no new tip.
    ASSERT_TRUE(idle());
    list->press(1001);
    EXPECT_TRUE(list->blocked());
    ASSERT_TRUE(waitFor([&] { return !list->blocked(); }));
    EXPECT_EQ(list->lastGain().front(), "斗阵图初阵已激活");
    client.close(eUI::UI_SHENHE_BATTLECHART_LIST_UI);
    client.close(eUI::UI_SHENHE_BATTLECHARTUI);

    // The altar: five paid summons, revealed in the server's order.
    give(RewardType::liquan, 7000);
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_SHENHE_MAINUI); }));
    ASSERT_TRUE(idle()) << "the chart window asked again when the list closed";
    ASSERT_TRUE(client.tap("//Button_altar"));
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_SHENHE_ALTAR_UI); }));
    ASSERT_TRUE(client.tap("//Button_five"));
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_SHENHE_ALTARSHOW_UI); }));
    auto shown = client.window<ShenHeAltarShowUI>(eUI::UI_SHENHE_ALTARSHOW_UI);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(waitFor([&] { return shown->shownCards().size() == 5; }));
    EXPECT_EQ(shown->shownCards(), (std::vector<std::int64_t>{44001, 44002, 44003, 44002, 44001}));
    EXPECT_EQ(client.text("//Label_title"), "成功购买50000银币和250斗武石，并赠送5个神核");
    EXPECT_TRUE(client.window<ShenHeAltarUI>(eUI::UI_SHENHE_ALTAR_UI)->buttonsTouchable());
    client.close(eUI::UI_SHENHE_ALTARSHOW_UI);
    client.close(eUI::UI_SHENHE_ALTAR_UI);

    // The master shop: goods 2, two 44002 for 150 soul crystals.
    give(RewardType::soulcrystal, 200);
    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_shop"));
    ASSERT_TRUE(waitFor([&] {
        return client.isShown(eUI::UI_SHENHE_SHOPUI) &&
               ShenHeDataPool::get().getShenHeShopBaseData().has_value();
    }));
    const std::int64_t water = held(44002);
    auto shop = client.window<ShenHeShopUI>(eUI::UI_SHENHE_SHOPUI);
    ASSERT_TRUE(shop);
    shop->buy(1);
    ASSERT_TRUE(waitFor([&] { return held(44002) == water + 2; }));
    EXPECT_TRUE(waitFor([&] { return client.find("//Panel_goods2//Image_bought")->isVisible(); }));
    client.close(eUI::UI_CommonAwardTips);
    client.close(eUI::UI_SHENHE_SHOPUI);

    // Another account: the hub starts from nothing.
    EXPECT_EQ(client.text("//Label_jihuo"), "1");
    MainSceneExit::accountChanged();
    client.close(eUI::UI_SHENHE_MAINUI);
    client.open(eUI::UI_SHENHE_MAINUI);
    client.step();
    EXPECT_EQ(client.text("//Label_jihuo"), "0");
    EXPECT_EQ(client.text("//Label_zhentuzhi"), "0");
}

}  // namespace
