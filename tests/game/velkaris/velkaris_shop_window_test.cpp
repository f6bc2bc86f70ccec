// The pass shop window: blank until the list arrives, the day's visit key and red point, bought goods, the
// refresh's price colour, count and coupons, and purchases.

#include "game/velkaris/VelkarisFixture.h"

#include "app/public/VelkarPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/VelkarisShopUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <initializer_list>

namespace velkaristest {
namespace {

// Follows the shop window from its blank state through the pushed goods list to buying and
// refreshing. Opening and filling are separate steps: openShop() only shows the window, and a
// pushed SC_VelkarShop fills the slots, which are numbered from 1. Taps send requests, and the
// pushed answers change both the widgets and the list kept in the pool, which outlives the window.
// The setup gives 100 coupons for refreshes and 1000 xuefen, and puts probes in place of the
// windows that the shop opens.
class ShopWindow : public VelkarisTest {
  protected:
    void SetUp() override {
        VelkarisTest::SetUp();
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopGoldNotEnough, eUI::UI_CommonAwardTips, eUI::UI_VELKARIS_MAINUI}) {
            probeWindow(probe);
        }
        PlayerData::get().MoneyBag[MoneyType::unbind] = 100;
        PlayerData::get().MoneyBag[MoneyType::xuefen] = 1000;
    }
    void openShop() {
        client_->open(eUI::UI_VELKARIS_SHOPUI);
        client_->step();
        clearCover();
    }
    // The second packet field is the number of refreshes left, 3 unless a test asks for another.
    static pkt::SC_VelkarShop list(std::vector<pkt::velkargoodslist> goods, std::uint8_t refreshes = 3) {
        return pkt::SC_VelkarShop{std::move(goods), refreshes, 0};
    }
    static std::vector<pkt::velkargoodslist> six() {
        // Each pair is the bought flag and the goods' defineid, so only goods 2 starts as bought.
        return {{0, 1}, {1, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}};
    }
    std::string goods(int slot, const std::string& part) {
        return client_->text("//Panel_content/Panel_item" + std::to_string(slot) + "/" + part);
    }
    engine::ui::Button* buyButton(int slot) {
        // The cast gives null if the slot has no such widget or if it is not a Button.
        return dynamic_cast<engine::ui::Button*>(
            client_->find("//Panel_content/Panel_item" + std::to_string(slot) + "/Button_buy"));
    }
};

TEST_F(ShopWindow, GoodsStayBlankUntilTheListArrives) {
    openShop();
    EXPECT_EQ(goods(1, "Label_item_name"), "");
    EXPECT_EQ(goods(1, "Label_price"), "0");
    const std::size_t buys = client_->sentCount(PktType::CS_VelkarShopBuy);
    // Without a list there are no goods to name in a request, so both buttons can be tapped but
    // send nothing.
    ASSERT_TRUE(client_->tap("//Panel_content/Panel_item1/Button_buy"));
    ASSERT_TRUE(client_->tap("//Button_Refresh"));
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarShopBuy), buys);
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarShopUp), 0U);

    // Two goods fill slots 1 and 2 only; slot 3 keeps the blank state it had before any list.
    push(PktType::SC_VelkarShop, list({{0, 1}, {0, 6}}));
    EXPECT_EQ(goods(1, "Label_item_name"), "体力药水");
    EXPECT_EQ(goods(1, "Label_item_amount"), "x5");
    EXPECT_EQ(goods(1, "Label_price"), "100");
    EXPECT_EQ(goods(2, "Label_price"), "60");
    EXPECT_EQ(goods(3, "Label_item_name"), "") << "a short list leaves the rest blank";
    EXPECT_EQ(client_->text("//Label_freeCount"), "3");
    EXPECT_EQ(client_->text("//Label_xuefen_num"), "1000");
}

TEST_F(ShopWindow, TheDaysFirstVisitPutsTheRedPointOutUntilTheNextDay) {
    const std::string key = VelkarisDataPool::shopKey();
    // Yesterday's mark, so the shop counts as not yet seen today.
    GlobalFun::SaveKey(key, "3-6");
    push(PktType::SC_VelkarShop, list(six()));
    EXPECT_EQ(red(eUI::UI_VELKARIS_SHOPUI), true);
    openShop();
    EXPECT_EQ(GlobalFun::GetKey(key), "3-7") << "the server's month and day";
    EXPECT_EQ(red(eUI::UI_VELKARIS_SHOPUI), false);
    client_->close(eUI::UI_VELKARIS_SHOPUI);
    // The saved mark is still 3-7 while today becomes 3-8, so the two no longer match and the
    // point lights again.
    engine::Clock::setFixed(static_cast<double>(kNow + kDay));
    push(PktType::SC_VelkarShop, list(six()));
    EXPECT_EQ(red(eUI::UI_VELKARIS_SHOPUI), true) << "a new day";
}

TEST_F(ShopWindow, BoughtGoodsKeepTheirMarkAndABuyPaysTheRightGoods) {
    openShop();
    push(PktType::SC_VelkarShop, list(six()));
    EXPECT_TRUE(client_->find("//Panel_content/Panel_item2/ImageView_got")->isVisible());
    EXPECT_FALSE(buyButton(2)->isTouchEnabled());
    ASSERT_TRUE(client_->tap("//Panel_content/Panel_item1/Button_buy"));
    const auto request = client_->lastSent<pkt::CS_VelkarShopBuy>(PktType::CS_VelkarShopBuy);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->defineid, 1);
    EXPECT_EQ(request->id, 40100U) << "the goods' item id";
    // The answer holds result 0 and the defineid, which is how the bought slot is found.
    push(PktType::SC_VelkarShopBuy, pkt::SC_VelkarShopBuy{0, 1});
    EXPECT_TRUE(client_->find("//Panel_content/Panel_item1/ImageView_got")->isVisible());
    EXPECT_FALSE(buyButton(1)->isTouchEnabled());
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips));

    client_->close(eUI::UI_VELKARIS_SHOPUI);
    client_->close(eUI::UI_CommonAwardTips);
    client_->step();
    openShop();
    // Pushes back the pool's own copy of the list. The mark can only return if the purchase was
    // recorded there and not just on the closed window's widgets.
    push(PktType::SC_VelkarShop, *pool().getShopData());
    EXPECT_TRUE(client_->find("//Panel_content/Panel_item1/ImageView_got")->isVisible()) << "after reopening";
}

TEST_F(ShopWindow, TheRefreshPriceIsRedBelowFiftyCouponsAndARefreshNeedsCountAndCoupons) {
    // One coupon below the refresh price of 50.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 49;
    openShop();
    push(PktType::SC_VelkarShop, list(six()));
    auto* price = dynamic_cast<engine::ui::Text*>(client_->find("//Label_cur_refresh_num"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "50");
    EXPECT_EQ(price->getTextColor(), (engine::Color4B{255, 0, 0, 255}));
    ASSERT_TRUE(client_->tap("//Button_Refresh"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarShopUp), 0U);
    client_->close(eUI::UI_ShopGoldNotEnough);

    PlayerData::get().MoneyBag[MoneyType::unbind] = 50;
    // The balance is written straight into the bag, so the event has to announce it. The colour is
    // checked before any step, which means the handler must repaint during the event itself.
    EventManager::sendEvent(evt::UPDATE_PRO{std::nullopt});
    EXPECT_EQ(price->getTextColor(), (engine::Color4B{255, 255, 255, 255})) << "at once";
    client_->step();
    // Exactly 50 is enough for a refresh.
    ASSERT_TRUE(client_->tap("//Button_Refresh"));
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarShopUp), 1U);
    clearCover();

    push(PktType::SC_VelkarShop, list(six(), 0));
    takeTips();
    // Plenty of coupons, so only the used-up refresh count can refuse the tap.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 5000;
    ASSERT_TRUE(client_->tap("//Button_Refresh"));
    client_->step();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"Vashtor，刷新次数已用完，明天在来"});
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarShopUp), 1U);
}

TEST_F(ShopWindow, ThePassButtonClosesTheShopOnlyWhenThePassOpens) {
    openShop();
    // With no open record the pass does not open, and closing the shop here would leave the player
    // with neither window.
    ASSERT_TRUE(client_->tap("//Button_get_essence"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_VELKARIS_SHOPUI)) << "no open record: the not-open tip";
    clearCover();
    push(PktType::SC_VelkarOpen, openRecord(1));
    ASSERT_TRUE(client_->tap("//Button_get_essence"));
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_SHOPUI));
    // One main data request in the whole test, although the button was tapped twice.
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarMain), 1U);
}

}  // namespace
}  // namespace velkaristest
