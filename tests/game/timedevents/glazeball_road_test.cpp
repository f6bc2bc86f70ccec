// Over the devserver: a ten draw on the glaze-ball wheel bought by a clockwise swipe, played to its popup;
// and a month-end draw whose first answer is lost, then drawn again.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerMonthEnd.h"

#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MonthEndDraw/MonthEndDrawDataPool.h"
#include "app/ui/MonthEndDraw/MonthEndDrawMsg.h"
#include "app/ui/MonthEndDraw/MonthEndDrawUI.h"
#include "app/ui/wubao/ActivityGlazeBallDataPool.h"
#include "app/ui/wubao/ActivityGlazeBallUI.h"
#include "app/ui/wubao/GlazeBallMsg.h"

#include "engine/ui/TouchInput.h"

namespace {

using GlazeBallRoadTest = LoginRoadFixture;

TEST_F(GlazeBallRoadTest, AClockwiseSwipeBuysTenDrawsThatPlayToThePopup) {
    ASSERT_NE(logInToMainCity(), nullptr);
    ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.getPostList().size() == 8; })) << "fetched on the way in";
    PlayerData::get().MoneyBag[RewardType::unbind] = 5000;
    // The server takes the ten draw's price from the role's own coupons.
    server.roleState(*server.latestSession(devserver::Side::Game))->money[RewardType::unbind] = 5000;
    client.open(eUI::UI_ActivityGlazeBall);
    sendBallMain();
    ASSERT_TRUE(idle());
    auto wheel = client.window<ActivityGlazeBallUI>(eUI::UI_ActivityGlazeBall);
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->rewardList().at(3).count, 188u) << "the fixture's wheel";

    ASSERT_TRUE(engine::ui::drag({560, 600}, {560, 350}));
    ASSERT_TRUE(waitFor([&] { return pool.getCurJifen() == 1000; })) << "the ten draw was answered";
    EXPECT_TRUE(pool.getJiHuoState());
    EXPECT_EQ(ActivityGlazeBallUI::lastDirection(), ActivityGlazeBallUI::kClockwise);
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_CommonAwardTips); }, 60));
    EXPECT_EQ(wheel->curShow(), 0);
    // The fixture hits slot 3 three times; its last refill stands, in the window and the pool alike.
    EXPECT_EQ(wheel->rewardList().at(3).defineid, 40368u);
    EXPECT_EQ(wheel->rewardList().at(5).count, 260u);
    EXPECT_EQ(pool.getPostList().at(3).defineid, 40368u);
    ASSERT_NE(client.find("//Image_boxOpen"), nullptr);
    EXPECT_TRUE(client.find("//Image_boxOpen")->isVisible());
}

using MonthEndRoadTest = LoginRoadFixture;

TEST_F(MonthEndRoadTest, ALostDrawAnswerKeepsTheButtonsOffUntilTheWindowIsBuiltAgainAndTheNextDrawLands) {
    ASSERT_NE(logInToMainCity(), nullptr);
    MonthEndDrawDataPool& pool = MonthEndDrawDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.hasState(); })) << "pushed on entry";
    // The draw keys are the role's on the server, which takes them for each draw.
    ASSERT_TRUE(server.pushItems({{48001, 30}}));
    InventoryData::get().onRecvDataList("updateall", {pkt::InventoryItem{48001, 30, 0}});
    client.open(eUI::UI_MonthEndDrawUI);
    auto window = client.window<MonthEndDrawUI>(eUI::UI_MonthEndDrawUI);
    ASSERT_NE(window, nullptr);
    devserver::monthend::dropDraws(server, 1);
    ASSERT_TRUE(client.tap("//DrawOnce_Button"));
    EXPECT_FALSE(window->buttonsEnabled());
    EXPECT_FALSE(waitFor([&] { return window->buttonsEnabled(); }, 2));
    EXPECT_EQ(pool.getDrawTimes(), 0u);
    client.close(eUI::UI_MonthEndDrawUI);
    client.open(eUI::UI_MonthEndDrawUI);
    window = client.window<MonthEndDrawUI>(eUI::UI_MonthEndDrawUI);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->buttonsEnabled());
    ASSERT_TRUE(client.tap("//DrawOnce_Button"));
    ASSERT_TRUE(waitFor([&] { return pool.getDrawTimes() == 1; }));
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_CommonAwardTips); }, 10));
    EXPECT_TRUE(window->buttonsEnabled());
}

}  // namespace
