// The recharge-gated shop and the unlimited-resources window: the limit labels as a table, the shop locked
// until the server's cumulative recharge arrives, the pass's claim at most once a second, and the state push
// switching the window's controls.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/public/CommonPacketNightFair.h"
#include "app/public/InfiniteResourcePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/WuXianZiYuanUI.h"
#include "app/ui/activity/WuXiangShopUI.h"
#include "app/ui/activity/WxShopData.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Builds a row with just the fields the rules are tested on. The id is fixed at 1, which is what
// the purchase entry {1, 1} further down refers to.
gamedata::ShopGoodsRow wxGood(std::int64_t cond, std::int64_t maxbuy, std::int64_t totalmaxbuy) {
    gamedata::ShopGoodsRow row;
    row.defineid = 1;
    row.cond = cond;
    row.maxbuy = maxbuy;
    row.totalmaxbuy = totalmaxbuy;
    return row;
}

// Calls the rules directly with hand-made rows, so no client, window or server is involved.
TEST(WuXiangShopRules, LimitLabelByRemainingAndCheck) {
    struct Case {
        gamedata::ShopGoodsRow row;
        std::optional<double> left;
        bool ok;
        int reason;
        std::string text;
    };
    // The cases fix which text wins. With 2 left, a failed check still shows its reason: 1 names
    // the recharge of 100, 3 the total cap. A passed check shows the count for the day, and 0 left
    // turns it into the daily cap's text. Without any cap and with the check passed the label is
    // empty.
    const Case cases[] = {
        {wxGood(100, 0, 0), std::nullopt, false, 1, "累充100元可购买"},
        {wxGood(100, 0, 0), std::nullopt, true, 0, ""},
        {wxGood(100, 3, 0), 0.0, true, 0, "今日已达购买上限"},
        {wxGood(100, 0, 1), 2.0, false, 3, "已达购买上限"},
        {wxGood(100, 3, 0), 2.0, false, 1, "累充100元可购买"},
        {wxGood(100, 3, 0), 2.0, true, 0, "今日可买2次"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WuXiangShopRules::limitText(c.row, c.left, c.ok, c.reason), c.text);
    }
    // No cap at all gives nullopt, which is different from 0 left. A total cap of 5 with no entry
    // gives 5. A daily cap of 3 with the entry {1, 1} gives 1, so the entry's value is taken as
    // what is left and is not subtracted, which would give 2.
    EXPECT_EQ(WuXiangShopRules::remaining(wxGood(1, 0, 0), {}), std::nullopt);
    EXPECT_EQ(WuXiangShopRules::remaining(wxGood(1, 0, 5), {}), 5.0) << "no VIP multiplier";
    EXPECT_EQ(WuXiangShopRules::remaining(wxGood(1, 3, 0), {{1, 1}}), 1.0);
    EXPECT_EQ(WuXiangShopRules::refusal(1, 100, 0), "需再充值100元可购买！");
    EXPECT_EQ(WuXiangShopRules::refusal(4, 100, 0), "超过购买次数!");
}

class WuXiangRoadTest : public ActivityPagesTest {
  protected:
    // Gives the text a player would see in the cell at a zero-based index. A missing cell, a
    // missing label and a hidden label all come back as an empty string.
    std::string limitOf(WuXiangShopUI& shop, std::size_t index) {
        engine::Node* cell = shop.goodsList()->getItem(index);
        auto* limit =
            cell != nullptr ? dynamic_cast<engine::ui::Text*>(cell->getChildByName("Text_limit")) : nullptr;
        return limit != nullptr && limit->isVisible() ? limit->getString() : "";
    }
};

TEST_F(WuXiangRoadTest, TheShopUnlocksWithTheServersRechargeAmount) {
    login();
    // The recharge amount lives in a shared object and can hold a value from earlier, so it is set
    // to 0 before the window opens. That makes the first label start out locked.
    WxShopData::get().chargecount = 0;
    client.open(eUI::UI_WUXIANGSHOP_MIANUI);
    auto shop = client.window<WuXiangShopUI>(eUI::UI_WUXIANGSHOP_MIANUI);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->threshold(1), 100);
    ASSERT_GT(shop->goodsList()->getItemCount(), 0u);
    EXPECT_EQ(limitOf(*shop, 0), "累充100元可购买") << "before the reply";
    // The cell's tag carries the id of its good, which is what buy expects, so the test need not
    // know which good is listed first.
    shop->buy(shop->goodsList()->getItem(0)->getTag());
    EXPECT_EQ(lastTip(), "需再充值100元可购买！");

    ASSERT_TRUE(answered(PktType::CS_InfiniteShopMain, 1)) << "opening asks for the recharge";
    EXPECT_EQ(WxShopData::get().chargecount, 150);
    EXPECT_NE(limitOf(*shop, 0), "累充100元可购买") << "150 yuan unlock the first tab";
    shop->showTab(2);
    ASSERT_GT(shop->goodsList()->getItemCount(), 0u);
    // rfind with start position 0 matches only at the beginning, so this is a prefix check. It
    // proves that 150 is too little for the second tab without fixing that tab's own amount.
    EXPECT_EQ(limitOf(*shop, 0).rfind("累充", 0), 0u) << "the second tab needs more";

    // The event is well formed but names another shop type. The window has to compare that type
    // before it shows an award.
    EventManager::sendEvent(
        evt::BUYOK_MARKET_SHOP{1, 0, std::nullopt, static_cast<std::int64_t>(toInt(ShopType::GMSHOP))});
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), 0u) << "another shop's reply";
}

TEST_F(WuXiangRoadTest, ThePassClaimsOnceASecondAndFollowsTheStatePush) {
    login();
    client.open(eUI::UI_WUXIANZIYUAN_UI);
    auto pass = client.window<WuXianZiYuanUI>(eUI::UI_WUXIANZIYUAN_UI);
    ASSERT_TRUE(pass);
    EXPECT_TRUE(pass->buyButton()->isVisible());
    EXPECT_FALSE(pass->claimButton()->isVisible());

    // The state is pushed straight into the client's game session without any request before it,
    // so the switch of the buttons can only come from the push.
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    server.send(*session, packetId(PktType::SC_InfiniteUnbindMain), pkt::SC_InfiniteUnbindMain{true});
    ASSERT_TRUE(waitFor([&] { return pass->claimButton()->isVisible(); })) << "the push switches at once";
    EXPECT_FALSE(pass->buyButton()->isVisible());

    // Both taps fall at the start of the one-second lock. After 0.5 s one request has arrived, and
    // after a further 0.7 s, 1.2 s in all, the lock is over and the third tap makes the count 2.
    // The second tap's result is not checked, because only the number of requests matters.
    ASSERT_TRUE(client.tap("//Button_get"));
    client.tap("//Button_get");
    client.runFor(0.5);
    EXPECT_EQ(received(PktType::CS_InfiniteUnbindGet), 1u) << "the second tap within the second";
    client.runFor(0.7);
    ASSERT_TRUE(client.tap("//Button_get"));
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_InfiniteUnbindGet) == 2; }));
}

}  // namespace
