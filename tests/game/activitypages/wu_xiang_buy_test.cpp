// Buying in the recharge-gated shop and the unlimited-resources pass: a good's cost list reaches the purchase
// dialog entry by entry up to the first empty one; a good that would not fit its bag opens only the bag's own
// notice; the pass's buy button pays the server's goods of mark 37 and changes nothing before the push.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/public/InfiniteResourcePacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/WuXianZiYuanUI.h"
#include "app/ui/activity/WuXiangShopUI.h"
#include "app/ui/activity/WxShopData.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"

namespace {

// The helpers here return values, and gtest's ASSERT macros only compile in void functions, so a
// failure inside them is recorded with EXPECT and the test runs on. Each test therefore checks the
// returned window itself before it uses it.
class WuXiangBuyTest : public ActivityPagesTest {
  protected:
    // Returns once the server's first answer to the recharge request is in, so that buy afterwards
    // works with the server's recharge amount and not with the state before the reply. The result
    // is null if the window did not open.
    std::shared_ptr<WuXiangShopUI> openShop() {
        client.open(eUI::UI_WUXIANGSHOP_MIANUI);
        auto shop = client.window<WuXiangShopUI>(eUI::UI_WUXIANGSHOP_MIANUI);
        EXPECT_TRUE(answered(PktType::CS_InfiniteShopMain, 1));
        return shop;
    }
    // Reads the record out of the first argument the probe was opened with. It needs probeWindow
    // to have been called for the dialog, and gives nullopt while no dialog is open, which is how
    // a test proves that buy stopped earlier.
    std::optional<PurchaseRecord> purchaseRecord() {
        auto dialog = client.window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI);
        if (!dialog) {
            return std::nullopt;
        }
        return dialog->opened.get<ShopPurchaseUI::Args>(0).record;
    }
};

TEST_F(WuXiangBuyTest, EachGoodHandsItsOwnCostListToThePurchaseDialog) {
    login();
    probeWindow(eUI::UI_ShopPurchaseUI);
    setMoney(51, 10000);
    setMoney(RewardType::bind, 100000);
    auto shop = openShop();
    ASSERT_TRUE(shop);
    struct Case {
        std::int64_t goods;
        std::vector<std::pair<std::int64_t, double>> costs;
    };
    // Good 1 has a single cost and good 4 has two. The vectors are compared whole, so an empty
    // entry carried over after the last real cost would fail as surely as a wrong amount.
    for (const Case& c : {Case{1, {{51, 200}}}, Case{4, {{51, 500}, {52, 1000}}}}) {
        shop->buy(c.goods);
        const auto record = purchaseRecord();
        ASSERT_TRUE(record) << "goods " << c.goods;
        std::vector<std::pair<std::int64_t, double>> costs;
        for (const PurchaseCost& cost : record->costType) {
            costs.emplace_back(cost.rewardtype, cost.num);
        }
        EXPECT_EQ(costs, c.costs) << "goods " << c.goods;
        // The dialog has to be gone before the next good is bought, otherwise purchaseRecord could
        // still read the record of good 1 while good 4 is being checked.
        client.close(eUI::UI_ShopPurchaseUI);
        client.step();
    }
}

TEST_F(WuXiangBuyTest, AGoodThatWouldNotFitItsBagOpensOnlyTheBagsNotice) {
    login();
    probeWindow(eUI::UI_ShopPurchaseUI);
    auto shop = openShop();
    ASSERT_TRUE(shop);
    const std::int64_t limit = InventoryData::get().getBagLimit(ItemShowType::partner);
    std::vector<pkt::InventoryPartner> heroes;
    // Fills the partner bag to exactly its limit. Each hero has its own uuid, "full-0" up to
    // "full-" plus limit - 1, so no two entries share an identity.
    for (std::int64_t i = 0; i < limit; ++i) {
        pkt::InventoryPartner hero;
        hero.defineid = 21002;
        hero.uuid = "full-" + std::to_string(i);
        heroes.push_back(hero);
    }
    InventoryData::get().onRecvPartnerList("updateall", heroes);
    std::size_t notices = 0;
    // The handler holds a reference to the local counter, so it is taken out again before the
    // counter goes out of scope. Being registered only around buy, it counts that one purchase
    // alone.
    const EventHandler full([&notices](const evt::INVENTORY_BAG_FULL&) { ++notices; });
    EventManager::registEvent(full);
    shop->buy(4);
    EventManager::unregistEvent(full);
    EXPECT_EQ(notices, 1u);
    EXPECT_FALSE(purchaseRecord()) << "no purchase dialog";
    EXPECT_EQ(lastTip(), "") << "and no refusal tip of the shop's own";
}

TEST_F(WuXiangBuyTest, ThePassIsPaidWithTheServersGoodsAndMovesOnlyOnThePush) {
    login();
    client.open(eUI::UI_WUXIANZIYUAN_UI);
    auto pass = client.window<WuXianZiYuanUI>(eUI::UI_WUXIANZIYUAN_UI);
    ASSERT_TRUE(pass);
    QueryGoods();
    // The goods list comes in asynchronously after QueryGoods, and the purchase needs its entry
    // 37, so buy must not run before the entry can be found.
    ASSERT_TRUE(waitFor([] { return ShopMgr::get().getChargeDataById(37) != nullptr; }))
        << "the recharge goods list arrived";
    // The payments are reached through a static call and not through this test's client, so the
    // test measures growth from the present size and does not expect an absolute count.
    const std::size_t paid = SdkMgr::desktopPayments().size();
    pass->buy();
    ASSERT_TRUE(waitFor([&] { return SdkMgr::desktopPayments().size() == paid + 1; }));
    EXPECT_EQ(SdkMgr::desktopPayments().back().goods, "dev.infinite.pass");
    EXPECT_TRUE(pass->buyButton()->isVisible()) << "nothing moves before the server's state";
    EXPECT_FALSE(pass->claimButton()->isVisible());
}

}  // namespace
