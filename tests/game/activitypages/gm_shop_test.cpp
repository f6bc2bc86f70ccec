// The VIP-level shop: purchases left by the row and the server's count, and the window taking only the GM
// shop's purchase replies.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/GmShopMainUI.h"

namespace {

class GmShopRulesTest : public RepoTablesTest {};

// Builds a row in memory, so that the limits under test do not depend on the goods in the tables.
// A limit of 0 means there is none.
gamedata::ShopGoodsRow gmGood(std::int64_t id, std::int64_t maxbuy, std::int64_t totalmaxbuy) {
    gamedata::ShopGoodsRow row;
    row.defineid = id;
    row.cond = gamedata::VIPGMFIRST + 1;
    row.maxbuy = maxbuy;
    row.totalmaxbuy = totalmaxbuy;
    return row;
}

TEST_F(GmShopRulesTest, PurchasesLeftComeFromTheServerOnceItNamesTheGood) {
    // The server's count replaces the row's limit in both directions: good 7 has 0 left despite a
    // daily limit of 2, and good 8 has 3 left, above its limit of 2. Goods 1 to 3 are not in the
    // map and fall back to the row.
    const std::map<std::int64_t, double> left{{7, 0}, {8, 3}};
    EXPECT_EQ(GmShopRules::remaining(gmGood(1, 0, 0), left, 13), std::nullopt) << "no limit";
    EXPECT_EQ(GmShopRules::remaining(gmGood(2, 2, 0), left, 13), 2.0) << "the daily limit, multiplier 1";
    EXPECT_EQ(GmShopRules::remaining(gmGood(3, 0, 5), left, 13), 5.0)
        << "the total limit without a daily one";
    EXPECT_EQ(GmShopRules::remaining(gmGood(7, 2, 0), left, 13), 0.0);
    EXPECT_EQ(GmShopRules::remaining(gmGood(8, 2, 0), left, 13), 3.0);
}

class GmShopWindowTest : public ActivityPagesTest {};

TEST_F(GmShopWindowTest, AnotherShopsPurchaseReplyIsNotTakenAsTheGmShops) {
    login(gamedata::VIPGMFIRST + 2);
    // Set before the window opens, because the window's map is expected to hold these 2 purchases
    // of good 1 from the start.
    GmShopData::get().buylist = {pkt::OneBuyItem{1, 2}};
    client.open(eUI::UI_GMSHOP_MIANUI);
    auto shop = client.window<GmShopMainUI>(eUI::UI_GMSHOP_MIANUI);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->tab(), 1);
    ASSERT_FALSE(shop->shownGoods().empty());
    EXPECT_EQ(shop->remainingMap().at(1), 2);

    // Both replies name good 1, so only the shop type in the last field can decide whether the map
    // changes.
    EventManager::sendEvent(
        evt::BUYOK_MARKET_SHOP{1, 0, std::nullopt, static_cast<std::int64_t>(toInt(ShopType::JTSD))});
    EXPECT_EQ(shop->remainingMap().at(1), 2) << "the guild shop's reply is not the GM shop's";
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), 0u);
    EventManager::sendEvent(
        evt::BUYOK_MARKET_SHOP{1, 1, std::nullopt, static_cast<std::int64_t>(toInt(ShopType::GMSHOP))});
    EXPECT_EQ(shop->remainingMap().at(1), 1);
}

}  // namespace
