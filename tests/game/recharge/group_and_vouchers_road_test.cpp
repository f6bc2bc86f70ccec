// Over the devserver: the entry's group-recharge request shows top button 29; a recharge makes a tier
// claimable and the window pays it once; the red-packet rankings list the role that gave out a packet; the
// voucher menu, claim and log follow the server.

#include "game/login/LoginRoadFixture.h"

#include "app/global/EVT.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/chargeGroup/ChargeGroupMsg.h"
#include "app/ui/chargeGroup/ChargeGroupUI.h"
#include "app/ui/daijinquan/DaiJinQuanLogUI.h"
#include "app/ui/daijinquan/DaiJinQuanMsg.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "devserver/DevServerGroupRecharge.h"
#include "devserver/DevServerRedPackets.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/daijinquan/DaijinquanWindowIds.h"
#include "app/ui/wanfa/WanFaMsg.h"

#include "engine/platform/Native.h"
#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <map>

namespace {

using PromotionsRoadTest = LoginRoadFixture;

// Reward state 2 is a tier that can be claimed and 3 one that has been paid. The test waits for
// each of them on the window's own rows, so it covers the server's reply as well as the tap.
TEST_F(PromotionsRoadTest, AGroupRechargeTierIsPaidOnce) {
    std::map<int, bool> buttons;
    // The address of the map doubles as the owner key of the handler, and the removal at the end
    // of the test uses the same key.
    EventManager::registEvent(EventHandler([&buttons](const evt::UPDATE_MAIN_TOPBTN& button) {
                                  buttons[button.index] = button.visible;
                              }),
                              &buttons);
    ASSERT_NE(logInToMainCity(), nullptr);
    // Looking up an index that has not been reported inserts false, so the wait simply goes on
    // until an event shows the button.
    ASSERT_TRUE(waitFor([&buttons] { return buttons[ChargeGroup::kTopButton]; }))
        << "the entry asks for the state";
    ASSERT_TRUE(devserver::groupRecharge::recharge(server, 30));

    client.open(eUI::UI_ChargeGroupUI);
    // The window, its rows and the state arrive at different moments. The checks run in that order
    // so that element 0 is read only once the list has one.
    ASSERT_TRUE(waitFor([this] {
        const auto window = client.window<ChargeGroupUI>(eUI::UI_ChargeGroupUI);
        return window && !window->tierRows(1).empty() && window->tierRows(1)[0]->rewardState == 2;
    }));
    ASSERT_TRUE(idle());
    const auto window = client.window<ChargeGroupUI>(eUI::UI_ChargeGroupUI);
    ASSERT_NE(window->table()->cellAtIndex(0), nullptr);
    engine::Node* get = engine::ui::findByName(window->table()->cellAtIndex(0), "//Button_get");
    ASSERT_NE(get, nullptr);
    // The button sits inside a table cell, so its anchor point is converted to world coordinates
    // to get the spot to tap.
    ASSERT_TRUE(client.tapAt(get->convertToWorldSpaceAR({0, 0})));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); }));
    ASSERT_TRUE(waitFor([this] {
        const auto shown = client.window<ChargeGroupUI>(eUI::UI_ChargeGroupUI);
        return shown && shown->tierRows(1)[0]->rewardState == 3;
    })) << "the refresh after the claim marks it claimed";
    EventManager::removeObjectAllFunc(EVT::UPDATE_MAIN_TOPBTN, &buttons);
}

// Ranking 1 lists givers and ranking 2 receivers. One recharge of 120 makes the role a giver with
// value 120, while ranking 2 has to arrive and be empty.
TEST_F(PromotionsRoadTest, TheRedPacketRankingsListTheRolesOfTheEvent) {
    ASSERT_NE(logInToMainCity(), nullptr);
    namespace rp = RedPacketsDataPool;
    ASSERT_TRUE(waitFor([] { return rp::getInfoData().has_value(); }));
    ASSERT_TRUE(devserver::redpackets::recharge(server, 120));
    ASSERT_TRUE(waitFor([] { return rp::getInfoData()->Charge == 120; }));
    EXPECT_TRUE(rp::checkRedPoint()) << "the 100-yuan achievement";
    rp::sendGetRankListEvent();
    // Waiting for has_value on both tells a reply with an empty list from no reply at all; the
    // emptiness of ranking 2 would prove nothing otherwise.
    ASSERT_TRUE(waitFor([] { return rp::getRankList(1).has_value() && rp::getRankList(2).has_value(); }));
    ASSERT_EQ(rp::getRankList(1)->sortlist.size(), 1U);
    EXPECT_EQ(rp::getRankList(1)->sortlist[0].value, 120);
    EXPECT_EQ(rp::getRankList(1)->sortlist[0].paramnum1, 1U);
    EXPECT_TRUE(rp::getRankList(2)->sortlist.empty()) << "nobody has received yet";
}

TEST_F(PromotionsRoadTest, TheVoucherClaimPaysOutOnceAndEntersTheLog) {
    // The platform is switched before login and the menu, because the voucher list is requested on
    // Android. It goes back to Linux once the six entries are there, and the claim then runs under
    // that setting.
    engine::Native::get().setTargetPlatform(engine::TargetPlatform::Android);
    ASSERT_NE(logInToMainCity(), nullptr);
    client.open(eUI::UI_DAIJINQUAN_MENU);
    ASSERT_TRUE(waitFor([] { return GDaiJInQuanData().djqlist.size() == 6; })) << "Android asks for the list";
    EXPECT_EQ(GDaiJInQuanData().djqdiscount, 8000U);
    engine::Native::get().setTargetPlatform(engine::TargetPlatform::Linux);
    ASSERT_TRUE(idle());
    DaiJinQuan::CSGetDJQEnc();
    // The result of the claim may show up as a tip text or as the tips window, and either one ends
    // the wait.
    ASSERT_TRUE(waitFor([this] {
        return std::find(tips.begin(), tips.end(), "获得50代金券!") != tips.end() ||
               client.isOpen(eUI::UI_CommonUIShowTips);
    }));
    ASSERT_TRUE(idle());
    client.close(eUI::UI_DAIJINQUAN_MENU);
    client.open(eUI::UI_DAIJINQUAN_LOG);
    ASSERT_TRUE(waitFor([this] {
        // The log starts with two records, so a size of 3 means the claim was added exactly once,
        // and the last record must carry its amount of 50.
        const auto window = client.window<DaiJinQuanLogUI>(eUI::UI_DAIJINQUAN_LOG);
        return window && window->records().size() == 3;
    })) << "the fixture's two records and the claim";
    EXPECT_EQ(client.window<DaiJinQuanLogUI>(eUI::UI_DAIJINQUAN_LOG)->records().back().djq, 50);
}

}  // namespace
