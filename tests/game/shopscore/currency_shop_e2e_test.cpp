// A currency shop over the devserver: the purchase counts arrive at entry, the arena prestige shop opens from
// its reply on the asked tab, and a purchase pays prestige and redraws the goods' cell.

#include "game/login/LoginRoadFixture.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shopscore/ShopMarket.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"
#include "app/ui/shopscore/ShopScoreUI.h"

#include <gtest/gtest.h>

namespace {

// Logs an account in against the devserver, opens the arena shop and compares the window, the
// player's prestige and the stored shop data after a purchase. Both tests start with login(),
// which leaves the purchase counts loaded, the prestige at 1000 and the screen free for taps.
// Replies come later than the calls that ask for them, so waitFor stands between an action and the
// values read after it.
class CurrencyShopRoadTest : public LoginRoadFixture {
  protected:
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([] { return ShopScoreDataMgr::get().ServerDataList.has_value(); }))
            << "SC_ShopDataInit at entry";
        ASSERT_TRUE(waitFor([] { return PlayerData::get().getSW() == 1000; }));
        // The entry's own awaited asks (the spending list) hold the waiting layer over the screen.
        ASSERT_TRUE(idle());
    }
    std::shared_ptr<ShopScoreUI> shop() { return client.window<ShopScoreUI>(eUI::UI_SHOPSCORE); }
};

TEST_F(CurrencyShopRoadTest, TheArenaShopOpensFromItsReplyAndAPurchaseRedrawsTheCell) {
    login();
    openMarket(toInt(Enum_Shop::shengwang));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SHOPSCORE); }));
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->shopType(), ShopType::Arena);
    EXPECT_EQ(shop()->subType(), 1);
    EXPECT_EQ(shop()->shownGoods(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(shop()->buyLineOf(1), "今日剩余购买次数：5");
    EXPECT_TRUE(shop()->canPress(1));

    ASSERT_TRUE(client.tap("//Button_exchange")) << "the first cell's buy button";
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ShopPurchaseUI); }));
    // Fifty asked is cut to 1000 / 200 = 5, and the day's remainder is 5 as well.
    const PurchaseQuote quote = shop()->calPrice(50, {});
    EXPECT_EQ(quote.count, 5) << "1000 prestige pays five at 200";
    ASSERT_TRUE(client.tap("//Button_buy")) << "the dialog's one piece";
    ASSERT_TRUE(waitFor([this] { return shop()->buyLineOf(1) == "今日剩余购买次数：4"; }));
    // Prestige and buy line are waited for separately, so neither has to change first: 1000 - 200
    // = 800.
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getSW() == 800; }));
    // Called directly, without the dialog, to buy two at once: 800 - 2 × 200 = 400, and the
    // remainder goes from 4 to 2.
    shop()->purchase(2, {});
    ASSERT_TRUE(waitFor([this] { return shop()->buyLineOf(1) == "今日剩余购买次数：2"; }));
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getSW() == 400; }));
    ASSERT_NE(ShopMarket::get().leftOf(ShopType::Arena, 1), nullptr);
    EXPECT_EQ(*ShopMarket::get().leftOf(ShopType::Arena, 1), 2);
    // The market counts down what is left (5 - 3 = 2) while this record counts up what was bought
    // (1 + 2 = 3).
    ASSERT_NE(ShopScoreDataMgr::get().record(ShopType::Arena), nullptr);
    EXPECT_EQ(ShopScoreDataMgr::get().record(ShopType::Arena)->buylist.at(1).num, 3u) << "the count update";
}

TEST_F(CurrencyShopRoadTest, TheRewardTabIsShownWhenAsked) {
    login();
    openMarket(toInt(Enum_Shop::shengwang), 2);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SHOPSCORE); }));
    EXPECT_EQ(shop()->subType(), 2);
    EXPECT_EQ(shop()->shownGoods(), (std::vector<std::int64_t>{3, 4}));
}

}  // namespace
