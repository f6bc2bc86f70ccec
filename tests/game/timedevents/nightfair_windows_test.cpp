// The night fair's windows: sold-out goods and the glow of those on sale, the purchase priced by the coupons
// held, a good selling out at the reply, the recipes' shortfall, and the fair's close reaching every fair
// window but the cooking.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/NightFairPacket.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/NightMarket/NightFairDataPool.h"
#include "app/ui/NightMarket/NightFairLayers.h"
#include "app/ui/NightMarket/NightMarketWindowIds.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"

#include "support/ProbeWindow.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace timedevents {
namespace {

// Puts an open fair with an hour left behind the window tests, with 23 of good 2 at stall 2
// already bought. The purchase and compose windows are replaced by probes, so a test can see that
// they open, and with which arguments, without running them.
class NightFairWindowsTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        probeWindow(eUI::UI_ShopPurchaseUI);
        probeWindow(eUI::UI_ITEMS_COMPOSE);
        const auto end = static_cast<std::uint32_t>(GlobalFun::getServerTime() + 3600);
        push(PktType::SC_NightFairMainRet, pkt::SC_NightFairMainRet{true, end, {{2, 2, 23}}});
    }
    // Every stall uses the same window id and differs only in the row and number passed in, so one
    // stall has to be closed before another is opened. The step comes before the lookup so that
    // the stall has been through a frame.
    std::shared_ptr<NightFairShopLayer> openStall(int fairType) {
        const NightFairRow* row = gamedata::loader().table<NightFairRow>(kNightFairTable).find(fairType);
        EXPECT_NE(row, nullptr);
        client_->open(eUI::UI_NIGHTFAIR_SHOPING, NightFairShopLayer::Args{*row, fairType});
        client_->step();
        return client_->window<NightFairShopLayer>(eUI::UI_NIGHTFAIR_SHOPING);
    }
    // The goods sit on the stall keeper's panel: the second for stalls 1 and 4.
    bool soldOut(int position, int fairType = 2) {
        const std::string good =
            std::string(fairType == 1 || fairType == 4 ? "//Panel_shop2" : "//Panel_shop1") + "/Image_good" +
            std::to_string(position);
        auto* image = dynamic_cast<engine::ui::Widget*>(client_->find(good));
        engine::Node* mark = client_->find(good + "/Image_soldOut");
        return image != nullptr && mark != nullptr && !image->isTouchEnabled() && mark->isVisible();
    }
    // The glows over a good of the fruit stall.
    std::size_t glows(int position) {
        engine::Node* good = client_->find("//Panel_shop1/Image_good" + std::to_string(position));
        if (good == nullptr) {
            return 0;
        }
        return static_cast<std::size_t>(std::count_if(
            good->getChildren().begin(), good->getChildren().end(), [](const engine::Node::Ptr& child) {
                return child->getName() == NightFairShopLayer::kStallEffect;
            }));
    }
};

// All six goods of stall 4 are sold out, while stall 3 has both kinds, which shows that the state
// is set for each good and not for the whole stall.
TEST_F(NightFairWindowsTest, StallsWithoutGoodsLeftShowThemSoldOut) {
    auto noodles = openStall(4);
    ASSERT_TRUE(noodles);
    for (int position = 1; position <= 6; ++position) {
        EXPECT_TRUE(soldOut(position, 4)) << position;
    }
    client_->close(eUI::UI_NIGHTFAIR_SHOPING);
    client_->step();
    auto vegetables = openStall(3);
    ASSERT_TRUE(vegetables);
    EXPECT_TRUE(soldOut(3, 3));
    EXPECT_FALSE(soldOut(2, 3));
}

TEST_F(NightFairWindowsTest, ThePurchaseTakesWhatTheCouponsPayForAndTheLastGoodSellsOut) {
    auto fruit = openStall(2);
    ASSERT_TRUE(fruit);
    // The remaining number is the limit less the bought count from the set-up, 24 - 23 = 1.
    EXPECT_EQ(fruit->remaining(2), 1) << "24 at most, 23 bought";
    PlayerData::get().MoneyBag[RewardType::unbind] = 40;
    const NightFairGood good{15, 4, 40642, 24, 1};
    const PurchaseExtras extras(NightFairShopLayer::Pick{good, 2, 2});
    // Five are asked for at 15 each with 40 coupons held. 40 / 15 rounds down to 2, so the quote
    // is cut to 2 for 30 in total. It follows the coupons alone here, as only one is left at the
    // stall.
    const PurchaseQuote quote = fruit->calPrice(5, extras);
    EXPECT_EQ(quote.count, 2);
    EXPECT_EQ(quote.totals, std::vector<double>{30});

    EXPECT_TRUE(client_->tap("//Image_good2"));
    const auto dialog = client_->window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI);
    ASSERT_TRUE(dialog) << "the coupons pay for one";
    EXPECT_EQ(dialog->opened.get<ShopPurchaseUI::Args>(0).record->buyTimes, 1);
    // The dialog is a probe and cannot confirm, so the test makes the call that a confirmation
    // would lead to.
    fruit->purchase(1, extras);
    const auto buy = client_->lastSent<pkt::CS_NightFairBuy>(PktType::CS_NightFairBuy);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->fairtype, 2);
    EXPECT_EQ(buy->position, 2);
    EXPECT_EQ(buy->num, 1u);
    // The reply brings the count to 24, the limit, and the open stall must mark the good as sold
    // out without being reopened.
    push(PktType::SC_NightFairBuyRet, pkt::SC_NightFairBuyRet{0, {2, 2, 24}});
    EXPECT_TRUE(soldOut(2));
    EXPECT_EQ(tips_.back(), "购买成功");

    // With 14 coupons a tap on good 3 opens the shortage window in place of the purchase. The
    // earlier dialog is closed first, as the last check would otherwise find it still open.
    PlayerData::get().MoneyBag[RewardType::unbind] = 14;
    client_->close(eUI::UI_ShopPurchaseUI);
    client_->close(eUI::UI_CommonUIShowTips);
    client_->step();
    EXPECT_TRUE(client_->tap("//Image_good3"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_FALSE(client_->isOpen(eUI::UI_ShopPurchaseUI));
}

// A good on sale glows once however often the stall redraws, and its glow goes when it sells out.
TEST_F(NightFairWindowsTest, AGoodOnSaleGlowsOnceAndASoldOutOneNotAtAll) {
    auto fruit = openStall(2);
    ASSERT_TRUE(fruit);
    EXPECT_EQ(glows(2), 1u);
    EXPECT_EQ(glows(3), 1u);
    // Selling out good 2 redraws the stall, which must take away that good's glow and leave good 3
    // with the one it had.
    push(PktType::SC_NightFairBuyRet, pkt::SC_NightFairBuyRet{0, {2, 2, 24}});
    ASSERT_TRUE(soldOut(2));
    EXPECT_EQ(glows(2), 0u);
    EXPECT_EQ(glows(3), 1u) << "the redraw after the purchase adds none";
    // One bought leaves good 3 on sale, so this redraw meets a good that already glows and must
    // not add a second effect.
    push(PktType::SC_NightFairBuyRet, pkt::SC_NightFairBuyRet{0, {2, 3, 1}});
    EXPECT_EQ(glows(3), 1u);
}

// The player holds none of the first material, shown as 0/1, held over needed. The shortfall
// appears twice with the same text: as the label on opening and as a tip on the compose button,
// where it takes the place of the compose window.
TEST_F(NightFairWindowsTest, ARecipeShortOfMaterialsSaysSoAndDoesNotCook) {
    client_->open(eUI::UI_NIGHTFAIR_COOKING);
    client_->step();
    auto cooking = client_->window<NightFairCookingLayer>(eUI::UI_NIGHTFAIR_COOKING);
    ASSERT_TRUE(cooking);
    EXPECT_EQ(cooking->table()->numberOfCells(), gamedata::loader().table<gamedata::NightFairMixRow>().size())
        << "every nightfairmix row";
    EXPECT_EQ(client_->text("//hecheng_num"), NightFairCookingLayer::kShort);
    EXPECT_EQ(client_->text("//Image_material1/Text_num"), "0/1");
    client_->tap("//Button_compose");
    EXPECT_EQ(tips_, std::vector<std::string>{NightFairCookingLayer::kShort});
    EXPECT_FALSE(client_->isOpen(eUI::UI_ITEMS_COMPOSE));
}

TEST_F(NightFairWindowsTest, TheFairClosingClosesItsWindowsButNotTheCooking) {
    client_->open(eUI::UI_NIGHTFAIR_MAINUI);
    client_->step();
    // The countdown text is filled in by the one-second tick, so a little over a second must pass
    // before it can differ from the blank.
    client_->runFor(1.1);
    EXPECT_NE(client_->text("//Text_time"), " ") << "the countdown shows";
    client_->open(eUI::UI_NIGHTFAIR_COOKING);
    openStall(1);
    client_->open(eUI::UI_ShopPurchaseUI);
    client_->step();
    // The flag alone closes the fair; the end time of 0 plays no part. The shop purchase window
    // goes too, although it was opened directly and not from a stall, while the cooking window
    // stays.
    push(PktType::SC_NightFairMainRet, pkt::SC_NightFairMainRet{false, 0, {}});
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_ShopPurchaseUI));
    EXPECT_FALSE(client_->isOpen(eUI::UI_NIGHTFAIR_SHOPING));
    EXPECT_FALSE(client_->isOpen(eUI::UI_NIGHTFAIR_MAINUI));
    EXPECT_TRUE(client_->isOpen(eUI::UI_NIGHTFAIR_COOKING));
}

}  // namespace
}  // namespace timedevents
