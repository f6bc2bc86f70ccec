// The team battle's hub: it asks for the team it lacks, shows the counters and title of the team info,
// opens the room and the playback on their events, and refuses purchases beyond the VIP allowance or the
// coupons held.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/PacketEnum.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonFightUI.h"
#include "app/ui/dragonlegend/DragonMsg.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Works on the real hub window, while the room, the playback and the not-enough dialog are probes.
// The buy-times dialog is left real, because the purchase test taps its own button.
class DragonEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        PlayerData::get().guid = "me";
        CoreHooks::get().isGuideLoaded = [] { return true; };
        // Reads the tip's text as it is shown, so that tests can compare it after the window has
        // gone.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
        // The probes have to be in place before the hub opens any of these windows; they record
        // how they were opened.
        for (const WindowId probe : std::initializer_list<WindowId>{eUI::UI_DRAGON_TEAM, eUI::UI_DRAGON_FIGHT,
                                                                    eUI::UI_ShopGoldNotEnough}) {
            probeWindow(probe);
        }
        client.step();
    }
    // Removes the handler registered under this fixture, which captures it and must not outlive
    // it.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    TestClient client;
    std::vector<std::string> tips;
};

TEST_F(DragonEntryTest, CountersTitleAndTheWindowsItOpens) {
    client.open(eUI::UI_DRAGON_ENTRY);
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_GetTeam), 1u) << "no team info yet";
    EXPECT_EQ(client.sentCount(PktType::CS_GetTeamInviteList), 2u) << "asked at creation and at every show";

    // The hub is already open, so the texts below also show that it refreshes when the packet
    // arrives.
    client.push(PktType::SC_GetTeam, pkt::SC_GetTeam{.buytimes = 1, .atktimes = 2, .lwry = 6000, .sort = 1});
    EXPECT_EQ(client.text("//Text_battlesLeft"), "2");
    EXPECT_EQ(client.text("//Text_honour"), "6000");
    EXPECT_EQ(client.text("//Text_title"), "天下无双");

    // The tap just sends the request. The room opens on the server's answer, so a refused creation
    // leaves the player in the hub.
    client.tap("//Panel_team");
    EXPECT_EQ(client.sentCount(PktType::CS_CreateTeam), 1u);
    EXPECT_FALSE(client.isOpen(eUI::UI_DRAGON_TEAM)) << "the room waits for the reply";
    client.push(PktType::SC_CreateTeam, pkt::SC_CreateTeam{1, 0});
    EXPECT_TRUE(client.isOpen(eUI::UI_DRAGON_TEAM));

    pkt::SC_TeamBattleInfo record;
    record.downinfo = {pkt::TeamMemberInfo{.playerId = "me"}};
    record.round = {pkt::TeamPvpOneRound{2, 1, 1, 0, 10}};
    client.push(PktType::SC_TeamBattleInfo, record);
    ASSERT_TRUE(client.isOpen(eUI::UI_DRAGON_FIGHT)) << "a battle opens the playback";
    auto fight = client.window<ProbeWindowUI>(eUI::UI_DRAGON_FIGHT);
    ASSERT_NE(fight, nullptr);
    ASSERT_EQ(fight->opened.size(), 1u);
    // The pointer form of any_cast gives null on a different type, so wrong arguments fail the
    // assertion below instead of throwing.
    const auto* request = std::any_cast<DragonFightUI::Args>(&fight->opened.raw(0));
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->isReplay) << "a live battle";
    // No new team info was pushed: the battle record itself takes one off the 2 battles left.
    EXPECT_EQ(client.text("//Text_battlesLeft"), "1");
}

TEST_F(DragonEntryTest, PurchasesStopAtTheAllowanceAndTheCouponsHeld) {
    client.push(PktType::SC_GetTeam, pkt::SC_GetTeam{.buytimes = 3});
    client.open(eUI::UI_DRAGON_ENTRY);
    client.step();
    client.tap("//Button_buyTimes");
    // An assertion rather than an expectation, because back() on the next line needs at least one
    // tip.
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "今日购买次数已用完") << "VIP 0 may buy three a day";
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonBuyTimesUI));

    // One purchase used out of three leaves room, so the dialog opens this time and the coupons
    // become the limit.
    client.push(PktType::SC_GetTeam, pkt::SC_GetTeam{.buytimes = 1});
    client.tap("//Button_buyTimes");
    ASSERT_TRUE(client.isShown(eUI::UI_CommonBuyTimesUI));
    client.tap("//Button_buy");
    client.runFor(0.5);
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough)) << "250 coupons needed, none held";
    // The shortage is found before anything is sent, so the server never sees the request.
    EXPECT_EQ(client.sentCount(PktType::CS_BuyTeamTimes), 0u);
}

}  // namespace
