// A desktop-edition player over the devserver, the server clock in UTC+8 and the device in UTC: activates
// the academy pass from its announcement, earns levels by a task, claims the level rewards through the
// preview, buys senior badge 2 through the payment stand-in (one success tip although both the offers and
// the main data report it) and refreshes the pass shop.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerVelkaris.h"

#include "app/global/EVT.h"
#include "app/global/helper/TimeFormats.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/velkaris/VelkarisMainUI.h"

#include "engine/base/Clock.h"
#include "engine/ui/TouchInput.h"

namespace {

class VelkarisRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        engine::Clock::setUtcOffsetSeconds(0);
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          shownTips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  &shownTips);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, &shownTips);
        chargeMsg::clearPending();
        engine::Clock::resetUtcOffset();
    }
    void clearCover() {
        client.close(eUI::UI_CommonUIShowTips);
        client.step();
    }
    std::vector<std::string> shownTips;
};

TEST_F(VelkarisRoadTest, ThePlayerActivatesClaimsBuysABadgeAndRefreshesTheShop) {
    devserver::velkaris::openSeason(server);
    ASSERT_NE(logInToMainCity(), nullptr);
    VelkarisDataPool& pool = VelkarisDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.getNoticeIsOpen(); })) << "the open record comes with the entry";
    EXPECT_FALSE(pool.getActivityIsOpen());
    QueryGoods();
    ASSERT_TRUE(idle());

    // The announcement's activate button opens the pass.
    ASSERT_TRUE(pool.clickMainUIBtn());
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_VELKARIS_ACTIVITYUI); }));
    ASSERT_TRUE(client.tap("//Button_JiHuo"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_VELKARIS_MAINUI); }));
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_VELKARIS_ACTIVITYUI); }))
        << "closed with its animation";
    ASSERT_TRUE(idle());
    EXPECT_TRUE(pool.getActivityIsOpen());
    ASSERT_TRUE(pool.getShopData().has_value());
    EXPECT_EQ(pool.getShowLevel(), 0);

    // A semester task's 1000 experience makes level 10; every claimable level reward goes at once.
    sendCS_CS_VelkarTaskReward(22, vlk_taskType::semester);
    ASSERT_TRUE(waitFor([&] { return pool.getShowLevel() == 10; }));
    ASSERT_TRUE(idle());
    clearCover();
    auto window = client.window<VelkarisMainUI>(eUI::UI_VELKARIS_MAINUI);
    ASSERT_NE(window, nullptr);
    engine::ui::Widget* level = window->cellPart(10, VelkarisMainUI::CellPart::Button);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(engine::ui::tap(*level));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_VELKARIS_REWARDPREVIEWUI); }));
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_EncCenterGift); })) << "the claim succeeded";
    EXPECT_FALSE(client.isOpen(eUI::UI_DropinfoDropInfo)) << "the level button's tap is not an icon's";
    EXPECT_EQ(pool.freeMark(), 10);
    EXPECT_TRUE(pool.getCanLingQuRewardList().empty());
    client.close(eUI::UI_EncCenterGift);
    ASSERT_TRUE(idle());

    // Badge 2 through the server's confirmation and the payment of recharge goods 36.
    client.open(eUI::UI_VELKARIS_BUYMONEYUI);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_VELKARIS_BUYMONEYUI); }));
    const std::size_t paidBefore = SdkMgr::desktopPayments().size();
    ASSERT_TRUE(client.tap("//Panel_BuyItem_2//Button_Buy"));
    ASSERT_TRUE(waitFor([&] { return SdkMgr::desktopPayments().size() == paidBefore + 1; }));
    EXPECT_EQ(SdkMgr::desktopPayments().back().goods, "dev.velkaris.badge2");
    EXPECT_EQ(pool.getMainSenior(), 0) << "only the server's offers mark a badge held";
    shownTips.clear();
    ASSERT_TRUE(devserver::velkaris::payBadge(server));
    ASSERT_TRUE(waitFor([&] { return pool.getMainSenior() == 2; }));
    ASSERT_TRUE(idle()) << "badge 2 asks for the main data again";
    client.runFor(0.5);
    EXPECT_EQ(std::count(shownTips.begin(), shownTips.end(), "购买内院徽章成功！"), 1);
    EXPECT_FALSE(client.isOpen(eUI::UI_VELKARIS_BUYMONEYUI));
    EXPECT_EQ(pool.getCanLingQuRewardList().size(), 15U) << "the badge track's levels 1 to 10";

    // The pass window plays the badge track's unlock behind its cover; then the shop is redrawn for 50
    // coupons.
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_Empty); }));
    clearCover();
    client.open(eUI::UI_VELKARIS_SHOPUI);
    sendCS_VelkarShop();
    ASSERT_TRUE(idle());
    const std::uint8_t before = pool.getShopData()->upcount;
    const std::uint8_t firstGoods = pool.getShopData()->velkarshoplist.front().defineid;
    ASSERT_TRUE(client.tap("//Button_Refresh"));
    ASSERT_TRUE(waitFor([&] { return pool.getShopData()->upcount == before - 1; }));
    EXPECT_NE(pool.getShopData()->velkarshoplist.front().defineid, firstGoods);
    EXPECT_DOUBLE_EQ(PlayerData::get().getUnbind(), 50);
}

}  // namespace
