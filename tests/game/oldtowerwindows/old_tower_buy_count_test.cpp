// Buying extreme-challenge attempts over the devserver: the window's count and price are fixed when it opens,
// short coupons open the not-enough window and send nothing, a refusal keeps the window open.

#include "game/login/LoginRoadFixture.h"
#include "support/ProbeWindow.h"

#include "devserver/DevServerOldTower.h"

#include "app/public/OldTowerHubPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjinzhidi/SJZDBuyCountUI.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/ShenjinzhidiWindowIds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Starts every test from the same point: a VIP 3 role that has bought one attempt today, with the
// server's record and the client's pool agreeing on it.
class OldTowerBuyCountTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        probeWindow(eUI::UI_ShopGoldNotEnough);
        recordTextTips();
        // viptimes row 3 allows three purchases a day.
        PlayerData::get().vip = VipRecord{};
        PlayerData::get().vip->level = 3;
        // Written before the open request, because the reply carries the server's record as it
        // stands at that moment.
        devserver::oldtower::roleState(server, role_->guid).buyatk = 1;
        SendGamePacket(pkt::CS_OpenSjzd{});
        ASSERT_TRUE(waitFor([] { return SJZDData::get().getAlreadyBuyCount() == 1; }));
        ASSERT_TRUE(idle());
    }

    // Hands the window the number bought so far, from which it shows its price and the purchases
    // left. Callers wrap this in ASSERT_NO_FATAL_FAILURE, since an assertion that fails here
    // leaves only this helper.
    void openBuy() {
        client.open(eUI::UI_SJZDBuyCount, SJZDBuyCountUI::Args{SJZDData::get().getAlreadyBuyCount()});
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDBuyCount); }));
    }
    // Counts what has arrived at the server, so a comparison must first let the traffic settle or
    // wait for the number.
    int buysSent() const { return server.countReceived(packetId(PktType::CS_Sjzd_JxtzBuyTimes)); }
    // Changes only the client's own balance, the one the window checks before it sends.
    static void coupons(double amount) { PlayerData::get().MoneyBag[MoneyType::unbind] = amount; }

    devserver::Character* role_ = nullptr;
};

TEST_F(OldTowerBuyCountTest, AnAttemptIsBoughtOnlyWithThePriceInCoupons) {
    ASSERT_NO_FATAL_FAILURE(openBuy());
    // Three purchases allowed at VIP 3, one made.
    EXPECT_EQ(client.text("//Label_text"), gamedata::getConsStr(SJZDBuyCountUI::kTextLeft, {2}));
    EXPECT_EQ(client.text("//Label_price"), "40") << "30 + 10 x one bought";

    // One coupon short of the price, to test the border; 40 below is exactly enough.
    coupons(39);
    const int sent = buysSent();
    ASSERT_TRUE(client.tap("//Button_ok"));
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough));
    // Lets a request that was sent by mistake arrive before the count is compared.
    ASSERT_TRUE(idle());
    EXPECT_EQ(buysSent(), sent) << "nothing is sent";
    client.close(eUI::UI_ShopGoldNotEnough);

    coupons(40);
    const std::int64_t left = SJZDData::get().getChallengeCount();
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_SJZDBuyCount); })) << "closes on success";
    EXPECT_EQ(buysSent(), sent + 1);
    EXPECT_EQ(SJZDData::get().getAlreadyBuyCount(), 2u);
    EXPECT_EQ(SJZDData::get().getChallengeCount(), left + 1);
    EXPECT_NE(std::find(tips.begin(), tips.end(), gamedata::getConsStr(SJZDBuyCountUI::kTextBought)),
              tips.end());

    // A new window for the next purchase: its price follows the new count.
    ASSERT_NO_FATAL_FAILURE(openBuy());
    // Two are bought now: 30 + 10 x 2, and 3 - 2 = 1 purchase left.
    EXPECT_EQ(client.text("//Label_price"), "50");
    EXPECT_EQ(client.text("//Label_text"), gamedata::getConsStr(SJZDBuyCountUI::kTextLeft, {1}));
}

TEST_F(OldTowerBuyCountTest, APurchaseTheServerRefusesKeepsTheWindowOpen) {
    // The role has bought one already, so the server refuses the next. The client's own checks
    // pass, because VIP 3 leaves two purchases and the coupons cover the price; only the server
    // can say no.
    server.featureState<devserver::OldTowerServerState>().buyLimit = 1;
    coupons(1000);
    ASSERT_NO_FATAL_FAILURE(openBuy());
    const int sent = buysSent();
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(waitFor([this, sent] { return buysSent() == sent + 1; }));
    // The request has arrived, but its answer must be handled too before the open window proves
    // anything.
    ASSERT_TRUE(idle());
    EXPECT_TRUE(client.isShown(eUI::UI_SJZDBuyCount));
    EXPECT_EQ(SJZDData::get().getAlreadyBuyCount(), 1u);
}

}  // namespace
