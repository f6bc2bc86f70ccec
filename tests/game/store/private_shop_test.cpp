// The private refresh shop: the refresh rule, the free-refresh countdown, goods badges and the purchase roads
// (essence at once, coupons through the confirm dialog).

#include "game/store/StoreFixture.h"

#include "app/global/CoreHooks.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopUnbindPurchaseUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/shenjiang_shop/ShenJiangShopUI.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "support/ProbeWindow.h"

namespace {

// The function takes its inputs as plain numbers in the order free refreshes, paid refreshes left,
// tokens, essence and the essence price, so the rule is tested without a window or a server reply.
TEST(PrivateShopRules, TheRefreshRuleAndTheFreeRefreshCountdown) {
    using R = ShenJiangShopUI::Refresh;
    struct Case {
        const char* name;
        std::int64_t freetimes, refreshtimes, tokens;
        double essence;
        R action;
    };
    // The order of precedence shows in the rows. A free refresh wins even with 0 paid ones left.
    // Without one, a paid allowance of 0 ends in NoneLeft, whatever is held (4 tokens and 1000
    // essence here). After that, one token or essence up to the price of 100 pays, so 100 gives
    // Paid and 99 gives BuyTokens.
    const Case cases[] = {
        {"free stock, no paid refresh left", 3, 0, 0, 0, R::Free},
        {"one token, no essence", 0, 5, 1, 0, R::Paid},
        {"essence enough, no token", 0, 5, 0, 100, R::Paid},
        {"neither token nor essence", 0, 5, 0, 99, R::BuyTokens},
        {"tokens but no paid refresh left", 0, 0, 4, 1000, R::NoneLeft},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShenJiangShopUI::refreshAction(c.freetimes, c.refreshtimes, c.tokens, c.essence, 100),
                  c.action)
            << c.name;
    }
    // The arguments are hour, minute and second. All three times count down to 12:00: 10:30 is 90
    // minutes short of it, 5400 s, so 11:00 is passed over as no refresh hour. 11:59:59 leaves 1,
    // the last second before the refresh.
    EXPECT_EQ(ShenJiangShopUI::secondsToFreeRefresh(10, 30, 0), 5400);
    EXPECT_EQ(ShenJiangShopUI::secondsToFreeRefresh(11, 30, 0), 1800);
    EXPECT_EQ(ShenJiangShopUI::secondsToFreeRefresh(11, 59, 59), 1);
}

// Drives the real shop window through pushed server replies, with probe windows in place of the
// dialogs that it opens.
class PrivateShopTest : public StoreTest {
  protected:
    // The base set-up runs first, since the probes are registered on what it builds. The guide
    // hook is answered with true. A probe keeps the arguments it was opened with, which the coupon
    // test reads back later.
    void SetUp() override {
        StoreTest::SetUp();
        CoreHooks::get().isGuideLoaded = [] { return true; };
        probeWindow(eUI::UI_ShopUnbindPurchase);
        probeWindow(eUI::UI_CommonAwardTips);
        probeWindow(eUI::UI_CommonUIShowTips);
    }
    // Pushes an opening reply with three goods that differ in the fields under test. Goods 1 cost
    // 30 of money type 2, goods 2 cost 20 of money type 1, and goods 3 carry buycd 1, so they
    // count as bought. The last field picks the badge: 1 for the suggestion, 2 for the discount.
    void openShop(std::uint8_t kind, std::uint8_t freetimes, std::uint32_t refreshtimes) {
        pkt::SC_OpenShop shop;
        shop.shoptype = kind;
        shop.freetimes = freetimes;
        shop.refreshtimes = refreshtimes;
        shop.refreshmoney = 100;
        // pos, itemtype, defineid, num, moneytype, money, buycd, tuijiantype
        shop.item = {
            {1, 4, 40002, 2, 2, 30, 0, 1}, {2, 4, 40003, 1, 1, 20, 0, 2}, {3, 4, 40202, 1, 2, 10, 1, 0}};
        shop.isrefresh = 0;
        push(PktType::S2C_OpenShop, shop);
        client_.step();
    }
    // A missing node and a hidden node both give false, so an EXPECT_FALSE on this also passes
    // when the path names nothing.
    bool shown(std::string_view path) {
        engine::Node* node = client_.find(path);
        return node != nullptr && node->isVisible();
    }
};

TEST_F(PrivateShopTest, TheOpeningReplyShowsTheShopWithItsGoodsAndBadges) {
    openShop(PrivateShopType::Normal, 3, 0);
    ASSERT_TRUE(client_.isOpen(eUI::UI_SHENJINAG));
    EXPECT_TRUE(shown("//Panel_goods1//Image_suggest"));
    EXPECT_TRUE(shown("//Panel_goods2//Image_discount"));
    EXPECT_TRUE(shown("//Panel_goods3//Image_got")) << "bought";
    EXPECT_FALSE(shown("//Panel_goods4")) << "three goods, three cells";
    EXPECT_FALSE(shown("//Button_marks")) << "the normal shop has no mark list";
    EXPECT_TRUE(shown("//Text_countdown")) << "below the cap the countdown runs";

    // The shop was opened with 3 free and 0 paid refreshes, so this press takes the free road of
    // the refresh rule.
    ASSERT_TRUE(client_.tap("//Button_refresh"));
    EXPECT_EQ(client_.sentCount(PktType::CS_ShopRefresh), 1u)
        << "free stock refreshes with no paid refresh left";
}

TEST_F(PrivateShopTest, EssenceGoodsBuyAtOnceAndCouponGoodsAskFirst) {
    // Both balances cover their goods, 100 against 30 and 100 against 20, so a lack of money can't
    // be what holds back a purchase here.
    PlayerData::get().MoneyBag[MoneyType::jh] = 100;
    PlayerData::get().MoneyBag[RewardType::unbind] = 100;
    openShop(PrivateShopType::Normal, 10, 2);
    EXPECT_TRUE(shown("//Text_full")) << "a full stock shows the full label";
    ASSERT_TRUE(client_.tap("//Panel_goods1//Button_buy"));
    const auto sent = client_.lastSent<pkt::CS_ShopBuyGoods>(PktType::CS_ShopBuyGoods);
    ASSERT_TRUE(sent.has_value()) << "essence goods go at once";
    EXPECT_EQ(sent->pos, 1);
    // The test plays the server: position 1 was bought and 70 is the balance left, 100 less the
    // price of 30. The bought mark and the award window are checked after this reply.
    push(PktType::SC_ShopBuyGoodsOk, pkt::SC_ShopBuyGoodsOk{PrivateShopType::Normal, 1, 70});
    client_.step();
    EXPECT_TRUE(shown("//Panel_goods1//Image_got"));
    EXPECT_TRUE(client_.isOpen(eUI::UI_CommonAwardTips));

    ASSERT_TRUE(client_.tap("//Panel_goods2//Button_buy"));
    // The count is still 1 from the essence goods, so the second tap has sent nothing yet.
    EXPECT_EQ(client_.sentCount(PktType::CS_ShopBuyGoods), 1u) << "coupon goods wait for the confirm dialog";
    ASSERT_TRUE(client_.isOpen(eUI::UI_ShopUnbindPurchase));
    const auto dialog = client_.window<ProbeWindowUI>(eUI::UI_ShopUnbindPurchase);
    ASSERT_TRUE(dialog);
    // The probe has no buttons of its own, so the test does the confirming: it takes the host and
    // the extras from the opening arguments and calls the host back with a count of 1.
    const auto args = dialog->opened.get<ShopUnbindPurchaseUI::Args>(0);
    args.host->purchase(1, args.extras);
    const auto second = client_.lastSent<pkt::CS_ShopBuyGoods>(PktType::CS_ShopBuyGoods);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->pos, 2) << "the remembered cell";
}

}  // namespace

namespace {

// The mark list is pushed before the window opens, so the window starts with one row and the hint
// hidden. The hint node is looked up once and read again after the removal, which works because
// the window stays open throughout.
TEST_F(PrivateShopTest, UnmarkingTheLastMarkedItemShowsTheEmptyHint) {
    push(PktType::SC_MarkItemList, pkt::SC_MarkItemList{{40301}});
    client_.step();
    ASSERT_TRUE(client_.open(eUI::UI_TianQiShopComMark));
    client_.step();
    engine::Node* empty = client_.find("//Text_empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isVisible());
    ASSERT_TRUE(client_.tap("//Button_remove"));
    const auto sent = client_.lastSent<pkt::CS_MarkItem>(PktType::CS_MarkItem);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->id, 40301u);
    push(PktType::SC_MarkItem, pkt::SC_MarkItem{0, 40301});
    client_.step();
    EXPECT_TRUE(empty->isVisible()) << "the list is empty now";
    EXPECT_EQ(client_.find("//Button_remove"), nullptr) << "the row went with it";
}

}  // namespace
