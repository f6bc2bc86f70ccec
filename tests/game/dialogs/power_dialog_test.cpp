// The stamina and energy purchase dialog: tiered prices by purchase number, the buy and use buttons, and
// the events that refresh or close it.

#include "DialogsFixture.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

namespace dialogtest {
namespace {

// The store data lives in the ShopMgr singleton, not in the dialog. A test therefore calls stock
// before opening, and a later call reaches an open dialog by way of an event.
class PowerDialogTest : public DialogsTest {
  protected:
    // The store sells the item as store item 7, at a flat 50 unless told.
    void stock(std::int64_t defineid, std::int64_t total, std::int64_t buytimes, double priceoff = 1,
               std::int64_t flatPrice = 50) {
        // Replaces the whole item list, so the store sells one item at a time. The dialog gets the
        // number of the next purchase from the last two values, as total - buytimes + 1: 10 and 10
        // give purchase 1, 10 and 9 purchase 2, 20 and 12 purchase 9. A buytimes of -1 means no
        // limit.
        ShopMgr::get().storedata.item = {
            StoreItem{7, defineid, flatPrice, RewardType::commodity, total, buytimes}};
        ShopMgr::get().storedata.priceoff = priceoff;
    }
    std::shared_ptr<ShopPurchasePowerUI> dialog() {
        return window<ShopPurchasePowerUI>(eUI::UI_ShopPurchasePower);
    }
    // Counts over the life of the client, not per dialog, so a test that loops over cases has to
    // compare with the count taken before its press.
    std::size_t buysSent() { return client().sentCount(PktType::CS_StoreBuyGoods); }
};

// calPrice is static and takes all it needs as arguments, so the price rule is checked here
// without a store or an open dialog.
TEST_F(PowerDialogTest, PriceFollowsThePurchaseNumber) {
    struct Case {
        const char* name;
        std::int64_t defineid;
        std::int64_t purchase;
        double priceoff;
        std::int64_t price;
    };
    // 40003 has the tiers 10, 20, 30, 40, 50; 40002 has none and costs the flat 50.
    const std::vector<Case> cases = {
        {"first purchase", kStaminaItem, 1, 1, 10},
        {"third purchase", kStaminaItem, 3, 1, 30},
        {"past the list: its last entry", kStaminaItem, 9, 1, 50},
        {"discount rounds down", kStaminaItem, 2, 0.75, 15},
        {"no tiers: the flat price with the discount", kEnergyItem, 4, 0.8, 40},
        {"a list without a discount is no discount", kEnergyItem, 1, 0, 50},
    };
    // Past the fifth tier the last one goes on applying, so purchase 9 costs 50. The discount is a
    // factor on the tier or the flat price: 20 * 0.75 = 15 and 50 * 0.8 = 40. A factor of 0 counts
    // as 1; multiplied as it stands, it would make the item free.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 50 is the flat price. The stamina item has tiers and ignores it, which is why its
        // first purchase comes out at 10.
        EXPECT_EQ(ShopPurchasePowerUI::calPrice(c.defineid, 50, c.purchase, c.priceoff), c.price);
    }
}

TEST_F(PowerDialogTest, ShowsTheCurrentPriceAndRefreshesAfterEachPurchase) {
    give(kStaminaItem, 2);
    stock(kStaminaItem, 10, 10);
    setMoney(RewardType::liquan, 500);
    client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = kStaminaItem});
    EXPECT_EQ(text("Label_price"), "10") << "nothing bought yet: purchase 1";
    EXPECT_EQ(text("Label_buyNum"), "10");
    EXPECT_EQ(text("Label_ownNum"), "2");
    EXPECT_EQ(text("Label_itemValue"), "使用后增加25点体力");
    EXPECT_EQ(text("Label_tips"), "体力不足，可使用体力丹或购买体力丹");
    // The discount mark belongs to a factor below 1; stock leaves the factor at 1 here.
    EXPECT_FALSE(visible("Image_zhekou"));

    ASSERT_TRUE(tap("Button_buy"));
    // The request names the store's item number, 7, and not the item's defineid. One press buys
    // one unit.
    const auto sent = client().lastSent<pkt::CS_StoreBuyGoods>(PktType::CS_StoreBuyGoods);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->id, 7u);
    EXPECT_EQ(sent->num, 1u);
    // The store's buy reply replaces the record and announces it; the bag got the item.
    stock(kStaminaItem, 10, 9);
    // give sets the held count and does not add to it: the label goes from 2 to 3 here and down to
    // 1 after the later give of 1. Store record and bag both have to be in place before the event,
    // since the dialog reads them when the event arrives.
    give(kStaminaItem, 3);
    EventManager::sendEvent(EVT::REFRESH_STOREONE, 7);
    EXPECT_EQ(text("Label_price"), "20") << "purchase 2";
    EXPECT_EQ(text("Label_buyNum"), "9");
    EXPECT_EQ(text("Label_ownNum"), "3");
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "购买成功");
    EXPECT_TRUE(client().isOpen(eUI::UI_ShopPurchasePower)) << "it stays for more purchases";

    // A use elsewhere updates the owned count.
    give(kStaminaItem, 1);
    EventManager::sendEvent(EVT::USE_COMMODITY_ITEM);
    EXPECT_EQ(text("Label_ownNum"), "1");
}

// 20 a day with 12 left means 8 are used, so the next is purchase 9. The tiers end at five, so it
// takes the last one before the discount.
TEST_F(PowerDialogTest, TieredPriceFromAPartlyUsedDay) {
    stock(kStaminaItem, 20, 12, 0.8);
    client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = kStaminaItem});
    EXPECT_EQ(dialog()->currentPrice(), 40) << "purchase 9 costs the fifth entry, 50, times 0.8";
    EXPECT_TRUE(visible("Image_zhekou"));
}

TEST_F(PowerDialogTest, BuyRefusesWithoutPurchasesLeftOrMoney) {
    // Nothing is left to buy while 500 diamonds would pay for it, so the refusal can come only
    // from the purchase count.
    stock(kStaminaItem, 10, 0);
    setMoney(RewardType::liquan, 500);
    client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = kStaminaItem});
    ASSERT_TRUE(tap("Button_buy"));
    EXPECT_EQ(buysSent(), 0u);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "今日购买次数已用完");
    client().close(eUI::UI_ShopPurchasePower);

    stock(kStaminaItem, 10, 10);
    // Coupons do not buy store goods: the store prices them in diamonds.
    setMoney(RewardType::unbind, 500);
    setMoney(RewardType::liquan, 49);
    client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = kStaminaItem});
    // One below the first tier of 10, so the refusal now comes from the money, with all 10
    // purchases left.
    setMoney(RewardType::liquan, 9);
    client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = kStaminaItem});
    ASSERT_TRUE(tap("Button_buy"));
    EXPECT_EQ(buysSent(), 0u) << "the diamonds are below the price of 10";
    // The window about the shortage opens on top; the purchase dialog stays so that the player can
    // go on after topping up.
    EXPECT_TRUE(client().isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_TRUE(client().isOpen(eUI::UI_ShopPurchasePower));
}

// Each failing or passing amount lies on the other side of the record's own price, so a check
// against the wrong price would turn the first two results around. With 8 of 10 left the next is
// purchase 3, at 30, and exactly 30 diamonds are enough.
TEST_F(PowerDialogTest, TheDiamondsAreCheckedAgainstThePriceTheButtonShows) {
    struct Case {
        const char* name;
        std::int64_t buytimes;  // of 10
        std::int64_t flatPrice;
        double diamonds;
        bool sends;
    };
    // 40003's tiers are 10, 20, 30, 40, 50; the store record's own price is not what this purchase costs.
    const std::vector<Case> cases = {
        {"purchase 1 costs 10: 20 diamonds pay it, below the record's 50", 10, 50, 20, true},
        {"purchase 3 costs 30: 20 diamonds do not, above the record's 5", 8, 5, 20, false},
        {"exactly the price", 8, 5, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stock(kStaminaItem, 10, c.buytimes, 1, c.flatPrice);
        setMoney(RewardType::liquan, c.diamonds);
        client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = kStaminaItem});
        // The fixture is not rebuilt between these cases, so the requests of earlier ones are
        // still counted.
        const std::size_t before = buysSent();
        ASSERT_TRUE(tap("Button_buy"));
        EXPECT_EQ(buysSent() - before, c.sends ? 1u : 0u);
        EXPECT_EQ(client().isOpen(eUI::UI_ShopGoldNotEnough), !c.sends);
        if (c.sends) {
            // The store's answer takes the waiting layer down.
            client().push(PktType::SC_StoreBuyOk, pkt::SC_StoreBuyOk{});
        }
        // Both windows are closed whatever the case did, so that the next one opens with its own
        // store data and its check on the shortage window does not see an old one.
        client().close(eUI::UI_ShopGoldNotEnough);
        client().close(eUI::UI_ShopPurchasePower);
    }
}

TEST_F(PowerDialogTest, UnlimitedPurchasesHideTheRemainingLine) {
    // A limit of -1 hides the panel with the remaining count instead of showing a number in it.
    stock(kEnergyItem, 0, -1);
    setMoney(RewardType::liquan, 500);
    client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = kEnergyItem});
    EXPECT_FALSE(visible("Panel_buy"));
    ASSERT_TRUE(tap("Button_buy"));
    // The waiting layer stands over the dialog until the store answers.
    client().push(PktType::SC_StoreBuyOk, pkt::SC_StoreBuyOk{});
    // Without a limit the second press is accepted just like the first; the test leaves the money
    // at 500, which covers the flat 50 each time.
    ASSERT_TRUE(tap("Button_buy"));
    EXPECT_EQ(buysSent(), 2u);
}

TEST_F(PowerDialogTest, UseNeedsOneOwned) {
    stock(kSmallTruce, 0, -1);
    client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = kSmallTruce});
    EXPECT_EQ(text("Label_tips"), "免战期间不会被其他玩家抢夺");
    // With none held, the button answers with a tip that names the item, and no request goes out.
    ASSERT_TRUE(tap("Button_use"));
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "您还没有小免战牌");
    EXPECT_EQ(client().sentCount(PktType::C2S_InventoryUseItem), 0u);

    // Owned: the inventory's item use, here one use at once.
    give(kSmallTruce, 1);
    // give changes the bag without telling the dialog; this event is what makes an open dialog
    // take up the new count.
    EventManager::sendEvent(EVT::USE_COMMODITY_ITEM);
    ASSERT_TRUE(tap("Button_use"));
    // A single held item is used straight away, so the request is already sent when the press
    // returns.
    EXPECT_EQ(client().sentCount(PktType::C2S_InventoryUseItem), 1u);
}

// The item the dialog shows decides whether it closes. Each case sends an item other than the one
// shown, so a dialog that compared the two would stay open and fail the first three cases.
TEST_F(PowerDialogTest, QuickUseClosesOnlyTheStaminaEnergyAndCampaignDialogs) {
    struct Case {
        std::int64_t shown;
        bool closes;
    };
    for (const Case& c : {Case{kStaminaItem, true}, Case{kEnergyItem, true}, Case{kCampaignOrder, true},
                          Case{kSmallTruce, false}, Case{40016, false}}) {
        SCOPED_TRACE(c.shown);
        stock(c.shown, 0, -1);
        client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = c.shown});
        // The event names another item: the dialog does not look at it.
        EventManager::sendEvent(EVT::QUICKUSE_CLOSE_BUYPOWER,
                                kCampaignOrder == c.shown ? kEnergyItem : kCampaignOrder);
        EXPECT_EQ(!client().isOpen(eUI::UI_ShopPurchasePower), c.closes);
        // Needed for the cases that stay open; otherwise the next item would meet a dialog that is
        // still showing the last one.
        client().close(eUI::UI_ShopPurchasePower);
    }
}

TEST_F(PowerDialogTest, OtherItemsOpenNoDialog) {
    stock(40100, 0, -1);
    client().open(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = 40100});
    // Lets one step of the client pass before looking, so the check covers what remains after it
    // and not just the moment of the call.
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_ShopPurchasePower));
}

}  // namespace
}  // namespace dialogtest
