// The season arena over the devserver: the stored account logs in, asks for the arena with the window, and
// plays a match whose two replies arrive in either order; a match without an answer times out; a purchase
// the coupons cannot pay is stopped before it is sent, and one beyond the day's allowance is refused by the
// server. The clock is virtual and the server zone UTC.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerSeasonArena.h"
#include "support/ProbeWindow.h"

#include "app/global/EVT.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/genericArena/GenericArenaMsg.h"
#include "app/ui/genericArena/GenericArenaUI.h"
#include "app/ui/wanfa/WanFaUI.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace {

// Wednesday 2024-01-03 12:00 UTC.
constexpr double kWednesdayNoon = 1'704'283'200;

// Logs in a stored account and works the real arena window against the devserver. The arena tests
// go through openArena(), which logs in first; the hub test calls login() alone, because it checks
// that nothing opens before the tile is tapped. Time is virtual, so the waits for the animation
// and the timeout cost no real minutes.
class SeasonRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        GlobalFun::setServerUtcOffset(0);
        engine::Clock::setFixed(kWednesdayNoon);
        // Floating tips open their window directly.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      // The event's first argument is the window that was shown.
                                      // The text is copied at that moment, since a floating tip
                                      // may be gone when the test looks for it.
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        // The offset is global and would carry over into the tests that run after this one.
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
    }

    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        // The login sends a burst of requests, and the waiting layer covers the buttons until
        // their replies are in.
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
        // Changes the client's record only; the server is not told.
        PlayerData::get().level = 60;
        // Probes take the place of the battle curtain and the not-enough window, so a test can see
        // that they open without running what is behind them.
        probeWindow(eUI::UI_BATTLE_BEFORE_ANIM);
        probeWindow(eUI::UI_ShopGoldNotEnough);
    }
    void openArena() {
        login();
        // True asks for the window along with the data, so the reply opens the arena. The hub's
        // own request leaves it closed.
        Send_CS_KFArenaGetMain(true);
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_GenericArenaUI); }))
            << "the reply opens it";
        window = client.window<GenericArenaUI>(eUI::UI_GenericArenaUI);
        ASSERT_TRUE(window);
        // Later counts of received packets start from zero here, without the login and the opening
        // request.
        server.clearReceived();
    }
    std::string opponentName() { return client.text("//Panel_Player_2//Label_name"); }

    std::shared_ptr<GenericArenaUI> window;
};

TEST_F(SeasonRoadTest, TheHubAsksSilentlyAndItsTileOpensTheArena) {
    login();
    client.open(eUI::UI_WanFaUI);
    // The data arriving is the sign that the background request was answered; only then does a
    // closed window prove that it opens nothing.
    ASSERT_TRUE(waitFor([] { return GenericArenaDataPool::get().getMainInfoData().has_value(); }))
        << "the hub's background request is answered";
    EXPECT_FALSE(client.isOpen(eUI::UI_GenericArenaUI)) << "the background request opens nothing";
    EXPECT_EQ(FenZhengquickEntry::shownStatuses(FenZhengquickEntry::GENERICARENA).size(), 1u)
        << "matches left post the quick entry";
    client.runFor(0.3);
    if (client.isOpen(eUI::UI_WAITINGLAYER)) {
        client.close(eUI::UI_WAITINGLAYER);  // the hub's other requests the devserver leaves unanswered
    }
    auto hub = client.window<WanFaUI>(eUI::UI_WanFaUI);
    ASSERT_TRUE(hub);
    engine::Node* tile = hub->getBtn(13);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(engine::ui::tap(*tile));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_GenericArenaUI); }))
        << "the tile's reply opens it";
    EXPECT_EQ(client.text("//Label_PiPeiCount"), "5");
}

TEST_F(SeasonRoadTest, AMatchPlaysWhicheverReplyComesFirst) {
    openArena();
    EXPECT_EQ(client.text("//Label_PiPeiCount"), "5");
    EXPECT_EQ(client.text("//Label_SaiJiTime"), "2023年12月31日 - 2024年1月7日");
    EXPECT_EQ(opponentName(), "???");
    // Both orders run in one login, so the second match also shows that the first left nothing
    // behind.
    for (const bool battleFirst : {false, true}) {
        const std::string order = battleFirst ? "battle first" : "match first";
        devserver::seasonArenaState(server).battleFirst = battleFirst;
        // Virtual time, so the bounds on the curtain below do not depend on the speed of the
        // machine.
        const double tapped = engine::Clock::now();
        ASSERT_TRUE(client.tap("//Button_MatchOpponent")) << order;
        // Set by the tap itself, before either reply, so a battle reply that comes first already
        // finds its type.
        EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_GENERICARENA_BATTLE) << order;
        EXPECT_TRUE(tipShown(GenericArenaUI::kMatchingTip)) << order;
        ASSERT_TRUE(waitFor([] {
            const GenericArenaDataPool& pool = GenericArenaDataPool::get();
            return pool.getArenaMatchData() && pool.getRecvFightData();
        })) << order
            << ": both replies";
        // Both replies are in, but the match goes on until the window has run its steps; the data
        // alone does not open the curtain.
        EXPECT_TRUE(window->isMatching()) << order;
        EXPECT_FALSE(client.find("//Button_MatchOpponent")->isVisible()) << order;
        ASSERT_TRUE(client.runUntil([this] { return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM); }, 10))
            << order;
        const double curtain = engine::Clock::now() - tapped;
        EXPECT_GE(curtain, 4.4) << order << ": the fourth step, its slide and the pause";
        EXPECT_LE(curtain, 4.8) << order;
        EXPECT_EQ(window->stepCount(), GenericArenaUI::kFinalStep) << order;
        EXPECT_FALSE(window->isMatching()) << order;
        EXPECT_FALSE(client.isOpen(eUI::UI_FullScreenShadeUI)) << order;
        // The stored name keeps its font markup while the label shows plain text, so the two are
        // compared with different strings. The opponent changes with the pass: plain in the first,
        // marked up in the second.
        const std::string expected = battleFirst ? "剑圣无名" : "<font color='ff0000'>紫霞仙子</font>";
        EXPECT_EQ(opponentName(), battleFirst ? "剑圣无名" : "紫霞仙子")
            << order << ": the name as plain text, its markup dropped";

        client.close(eUI::UI_BATTLE_BEFORE_ANIM);
        // Closing the curtain does not end the match. This event brings the window back to idle
        // and drops the match data, while the battle data keeps the opponent's name.
        EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_GENERICARENA_BATTLE});
        client.step();
        EXPECT_EQ(opponentName(), "???") << order << ": back to idle";
        EXPECT_FALSE(GenericArenaDataPool::get().getArenaMatchData()) << order;
        EXPECT_EQ(GenericArenaDataPool::get().getBattleData().enemyname, expected) << order;
        EXPECT_TRUE(client.find("//Button_MatchOpponent")->isVisible()) << order;
        // The window shows the counts and the points the match left, not those it opened with.
        const devserver::SeasonArenaRole& held = devserver::seasonArenaState(server).roles.begin()->second;
        EXPECT_EQ(client.text("//Label_SaiJiShengChang"), std::to_string(held.wincount)) << order;
        EXPECT_EQ(client.text("//Label_SaiJiChangCi"), std::to_string(held.partakecount)) << order;
        EXPECT_EQ(client.text("//Label_PiPeiCount"), std::to_string(held.matchcount)) << order;
        // Only the part before the slash is the role's points, so the rest of the label is left
        // open.
        EXPECT_TRUE(client.text("//Label_progrem").starts_with(std::to_string(held.arenapoint) + "/"))
            << order << ": " << client.text("//Label_progrem");
    }
    // One win for each order, which shows that both matches were counted once.
    EXPECT_EQ(devserver::seasonArenaState(server).roles.begin()->second.wincount, 2u);
}

TEST_F(SeasonRoadTest, NoAnswerGivesTheTipAndTheResetASecondLater) {
    openArena();
    // The server still receives the request but stays silent, which leaves the client's own
    // timeout to end the match.
    devserver::seasonArenaState(server).answerMatch = false;
    ASSERT_TRUE(client.tap("//Button_MatchOpponent"));
    // Makes sure the request has arrived, so the silence below is the server's and not a request
    // that was never sent.
    ASSERT_TRUE(waitFor([this] { return server.countReceived(packetId(PktType::CS_KFArenaMatch)) == 1; }));
    // The checks close in on the 60-second limit: no tip at 59.5, the tip at 60.1, and the reset
    // by 61.1, a second after the tip.
    client.runFor(59.5);
    EXPECT_TRUE(window->isMatching());
    EXPECT_FALSE(tipShown(GenericArenaUI::kNoOpponent));
    client.runFor(0.6);
    EXPECT_TRUE(tipShown(GenericArenaUI::kNoOpponent));
    EXPECT_TRUE(window->isMatching()) << "the reset comes a second later";
    client.runFor(1.0);
    EXPECT_FALSE(window->isMatching());
    EXPECT_FALSE(client.isOpen(eUI::UI_FullScreenShadeUI));
    EXPECT_EQ(opponentName(), "???");
    EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM));
}

TEST_F(SeasonRoadTest, PurchasesTheCouponsCannotPayAreNotSentAndTheServerRefusesTooMany) {
    openArena();
    // One match costs 50 coupons, so 40 in the client's record is too little and the window stops
    // the purchase itself.
    PlayerData::get().MoneyBag[RewardType::unbind] = 40;
    ASSERT_TRUE(client.tap("//Button_add"));
    ASSERT_TRUE(client.isShown(eUI::UI_CommonBuyTimesUI));
    ASSERT_TRUE(client.tap("//Button_buy"));
    ASSERT_TRUE(client.runUntil([this] { return client.isOpen(eUI::UI_ShopGoldNotEnough); }, 2));
    // Zero counts from the clearing in openArena(), so this covers both taps above.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_BuyMatchCount)), 0) << "nothing sent";

    client.close(eUI::UI_ShopGoldNotEnough);
    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    // Calls the sender directly, past the window, so that the count reaches the server and its
    // refusal can be seen.
    Send_CS_BuyMatchCount(3);  // VIP 0 may buy two a day
    ASSERT_TRUE(waitFor([this] { return tipShown("Vashtor，可购买匹配次数不足"); }));
    EXPECT_EQ(GenericArenaDataPool::get().getMainInfoData()->matchcount, 5) << "counts unchanged";

    // The refused purchase used none of the day's allowance, so buying a single match still works:
    // 5 + 1 = 6.
    ASSERT_TRUE(client.tap("//Button_add"));
    ASSERT_TRUE(client.tap("//Button_buy"));
    ASSERT_TRUE(waitFor([this] { return tipShown(GenericArenaMsg::kBought); }));
    EXPECT_EQ(client.text("//Label_PiPeiCount"), "6");
    // The balance is waited for on its own, as it need not arrive together with the new match
    // count: 1000 - 50 = 950.
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getUnbind() == 950; })) << "the server took 50 coupons";
}

}  // namespace
