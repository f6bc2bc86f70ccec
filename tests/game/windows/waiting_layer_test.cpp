/*
 * Checks the layer that covers the screen while a request waits for its reply, and what happens
 * when the reply stays away. The helpers send a packet together with the id of the reply it
 * awaits, which raises the layer; a test then pushes that reply or lets more than 25 seconds pass.
 * On a time-out the main scene offers the reconnect box, while the login scene drops the
 * connection and shows a message box. The awaited id and the layer's clock are separate, and
 * several tests exist to keep them so.
 */
#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/RenamePacket.h"
#include "app/public/ShopPacket.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/WaitingLayer.h"
#include "app/ui/MsgBoxMgr/WaitingTips.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/windows/LoginStage.h"
#include "game/windows/ProbeWindow.h"
#include "support/TestClient.h"

namespace {

constexpr WindowId kLayer = eUI::UI_WAITINGLAYER;
constexpr WindowId kReconnect = eUI::UI_CommonReconnectMsgBox;

class WaitingLayerTest : public ::testing::Test {
  protected:
    // The guide hook reports itself loaded, and restarts are counted, so tests can tell a wait
    // ended by its reply from one that is still going on. The reply needs a registered handler,
    // even an empty one, for its packet type to be known.
    void SetUp() override {
        client_.connectGameServer();
        CoreHooks::get().isGuideLoaded = [] { return true; };
        CoreHooks::get().reStartGuide = [this] { ++guideRestarts_; };
        ScriptPacketManager::RegistScriptPacket<pkt::S2C_ChangeName>(packetId(PktType::S2C_ChangeName),
                                                                     [](const pkt::S2C_ChangeName&) {});
    }

    // The third argument is the id of the awaited reply; it is what raises the layer and what
    // getTargetRetCmd then returns.
    void sendAwaitingReply() {
        pkt::C2S_ChangeName request;
        request.Name = "x";
        SendGamePacket(packetId(PktType::C2S_ChangeName), request, packetId(PktType::S2C_ChangeName));
    }

    void sendAwaitingBuy() {
        SendGamePacket(packetId(PktType::CS_ShopBuyGoods), pkt::CS_ShopBuyGoods{1, 2},
                       packetId(PktType::SC_ShopBuyGoodsOk));
    }

    TestClient client_;
    int guideRestarts_ = 0;
};

TEST_F(WaitingLayerTest, ARequestShowsTheLayerUntilItsReplyArrives) {
    client_.enterMainScene();
    sendAwaitingReply();
    EXPECT_TRUE(client_.isShown(kLayer));
    client_.runFor(3);
    client_.push(PktType::S2C_ChangeName, pkt::S2C_ChangeName{});
    EXPECT_EQ(client_.status(kLayer), eUIStatus::UIS_Hided) << "hidden, not closed: it is found by its id";
    EXPECT_EQ(guideRestarts_, 1);
    // Together with the 3 seconds before the reply this passes 25 seconds, so a time-out left
    // running by the hide would have opened the reconnect box.
    client_.runFor(30);
    EXPECT_FALSE(client_.isOpen(kReconnect)) << "a hidden layer has no running time-out";
}

TEST_F(WaitingLayerTest, WithoutAReplyTheMainSceneOffersTheReconnectBoxAndReconnectingWaitsAgain) {
    client_.enterMainScene();
    sendAwaitingReply();
    // Brackets the limit: 24.9 seconds is still waiting, 25.1 has timed out.
    client_.runFor(24.9);
    EXPECT_TRUE(client_.isShown(kLayer));
    client_.runFor(0.2);
    EXPECT_EQ(client_.status(kLayer), eUIStatus::UIS_Hided);
    ASSERT_TRUE(client_.isShown(kReconnect));
    EXPECT_EQ(client_.window(kReconnect)->getParent(), client_.window(kLayer).get())
        << "opened by the hidden layer, the box is its child";

    ASSERT_TRUE(client_.tap("//Button_reconnect"));
    EXPECT_TRUE(client_.isShown(kLayer)) << "closing the box shows the layer again";
    // Counts from the reconnect tap. Had the old clock gone on, the layer would not last these
    // 24.8 seconds.
    client_.runFor(24.8);
    EXPECT_TRUE(client_.isShown(kLayer)) << "with a fresh 25-second time-out";
    client_.runFor(0.4);
    EXPECT_TRUE(client_.isShown(kReconnect));
}

// Unlike on the main scene, the time-out here also clears the awaited id, so a getTargetRetCmd of
// 0 goes together with the closed connection.
TEST_F(WaitingLayerTest, InTheLoginSceneTheTimeOutGivesTheConnectionUpAndShowsTheRoadsBox) {
    enterLoginStage(client_);
    sendAwaitingReply();
    client_.runFor(24.8);
    EXPECT_EQ(GetServerSatate(), NetStateOpen);
    client_.runFor(0.4);
    EXPECT_EQ(client_.status(kLayer), eUIStatus::UIS_Hided);
    EXPECT_FALSE(client_.isOpen(kReconnect));
    EXPECT_NE(GetServerSatate(), NetStateOpen) << "the connection may hold half an answer";
    EXPECT_EQ(getTargetRetCmd(), 0);
    ASSERT_TRUE(client_.isShown(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(client_.text("//Label_content"), GlobalFun::getConsStr(110013));

    // Without an awaited reply (a layer shown by hand) the time-out leaves the connection alone.
    client_.close(eUI::UI_CommonUIMsgBox);
    // The first time-out ended the connection, so a new one is needed before the test can show
    // that the second leaves it open.
    client_.connectGameServer();
    client_.open(kLayer);
    client_.runFor(25.2);
    EXPECT_FALSE(client_.isShown(kLayer));
    EXPECT_EQ(GetServerSatate(), NetStateOpen);
    EXPECT_FALSE(client_.isOpen(eUI::UI_CommonUIMsgBox));
}

TEST_F(WaitingLayerTest, TheNoReconnectFlagNeverTimesOut) {
    client_.enterMainScene();
    client_.open(kLayer, WaitingLayer::Args{.noReconnect = true});
    client_.runFor(40);
    EXPECT_TRUE(client_.isShown(kLayer)) << "created with the flag";

    client_.hide(kLayer);
    // Opening the hidden layer again raises the same window, so the flag has to be taken from the
    // new arguments as well and not only at creation.
    client_.open(kLayer, WaitingLayer::Args{.noReconnect = true});
    client_.runFor(40);
    EXPECT_TRUE(client_.isShown(kLayer)) << "raised with the flag";

    // A showing without the flag (a covering window going, a child hiding) has the flag cleared.
    client_.hide(kLayer);
    client_.open(kLayer);
    client_.runFor(25.2);
    EXPECT_FALSE(client_.isShown(kLayer));
}

TEST_F(WaitingLayerTest, ARepeatedRequestKeepsTheTimeOutAndARaiseAddsOneThatTheEarlierOutruns) {
    client_.enterMainScene();
    client_.open(kLayer);
    client_.runFor(20);
    client_.open(kLayer);  // shown and top: nothing changes
    // 20 and 5.2 seconds make 25.2 since the first open. Had the second open restarted the clock,
    // the layer would stay until 45.
    client_.runFor(5.2);
    EXPECT_FALSE(client_.isShown(kLayer)) << "the second request did not extend the time-out";

    // Shown but not top: the raise starts a second time-out beside the first, and the first ends the
    // showing; its hide stops the second, so a later showing times out on its own clock.
    UiTable::row(kLayer)->Zorder = 0;
    // On layer 4 these tips cover the waiting layer, whose Zorder has just been lowered to 0. That
    // gives the state needed here: shown, but not on top.
    probeRow(eUI::UI_AttrTips, {.layer = 4});
    client_.open(kLayer);
    client_.open(eUI::UI_AttrTips);
    client_.runFor(20);
    client_.open(kLayer);
    client_.runFor(5.2);
    EXPECT_FALSE(client_.isShown(kLayer)) << "the first time-out ends the raised showing";
    // Timed from the first open, the raise came at 20 and the hide at about 25, with this showing
    // starting at 25.2. The raise's own time-out would fall at 45; the check at 45.2 finds the
    // layer still shown, so that time-out is gone. The new clock ends at 50.2, just before the
    // last check at 50.4.
    client_.open(kLayer);
    client_.runFor(20);
    EXPECT_TRUE(client_.isShown(kLayer)) << "the raise's time-out went with the hide";
    client_.runFor(5.2);
    EXPECT_FALSE(client_.isShown(kLayer));
}

// Two awaited requests outstanding: the later one owns the wait, on the clock of the showing the first began.
TEST_F(WaitingLayerTest, TheLaterOfTwoRequestsOwnsTheWaitOnTheFirstsClock) {
    ScriptPacketManager::RegistScriptPacket<pkt::SC_ShopBuyGoodsOk>(packetId(PktType::SC_ShopBuyGoodsOk),
                                                                    [](const pkt::SC_ShopBuyGoodsOk&) {});
    client_.enterMainScene();
    sendAwaitingReply();
    client_.runFor(10);
    sendAwaitingBuy();
    // There is one awaited id, not a list: the second request overwrites the first, whose reply
    // then no longer matches.
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_ShopBuyGoodsOk));
    client_.push(PktType::S2C_ChangeName, pkt::S2C_ChangeName{});
    EXPECT_TRUE(client_.isShown(kLayer)) << "the earlier request's reply no longer ends the wait";
    EXPECT_EQ(guideRestarts_, 0);
    client_.push(PktType::SC_ShopBuyGoodsOk, pkt::SC_ShopBuyGoodsOk{});
    EXPECT_FALSE(client_.isShown(kLayer));
    EXPECT_EQ(getTargetRetCmd(), 0);
    EXPECT_EQ(guideRestarts_, 1);

    // The later reply comes, the earlier never does: nothing waits for it, so it never times out.
    sendAwaitingReply();
    client_.runFor(10);
    sendAwaitingBuy();
    client_.push(PktType::SC_ShopBuyGoodsOk, pkt::SC_ShopBuyGoodsOk{});
    EXPECT_FALSE(client_.isShown(kLayer));
    client_.runFor(30);
    EXPECT_FALSE(client_.isOpen(kReconnect)) << "the unanswered earlier request has no time-out of its own";

    // Neither reply comes: the time-out runs from the first request, not the second.
    sendAwaitingReply();
    client_.runFor(10);
    sendAwaitingBuy();
    // The second request was sent at 10 seconds. The layer is still up at 24.8 and gone by 25.2; a
    // clock started by the second request would have run until 35.
    client_.runFor(14.8);
    EXPECT_TRUE(client_.isShown(kLayer));
    client_.runFor(0.4);
    EXPECT_TRUE(client_.isShown(kReconnect)) << "25 s after the first request";
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_ShopBuyGoodsOk))
        << "the time-out forgets no awaited id";
}

// The second event must reuse the open window and replace its text, hence exactly one entry with
// the tips' id in the scene.
TEST_F(WaitingLayerTest, WaitingTipsShowTheLatestText) {
    client_.enterLoginScene();
    EventManager::sendEvent(EVT::SHOW_WAITTING_TIPS, std::string("排队中：第5位"));
    EventManager::sendEvent(EVT::SHOW_WAITTING_TIPS, std::string("排队中：第2位"));
    const auto& entries = client_.scene().uiDatas();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const UIDataPtr& entry) { return entry->ui->id() == eUI::UI_WAITINGTIPS; }),
              1);
    EXPECT_EQ(client_.text("//Text_1"), "排队中：第2位");
    // Candidates come in the order in which they are offered the touch, so the first one shows who
    // gets it.
    const auto candidates = engine::ui::TouchDispatcher::get().candidatesAt({320, 100});
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front()->getName(), "Panel_touchCatcher")
        << "the tips take every touch beneath them";
}

}  // namespace
