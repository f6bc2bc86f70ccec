/*
 * Drives the login and main scenes through a TestClient and checks what entering, running and
 * leaving them does to windows, music, timers and the connection. The fixture listens for UI_SHOW
 * and appends the name of each shown window to one list, so a test can compare both the windows
 * and their order. Tests install service callbacks, hooks or config values, enter a scene, move
 * time on with runFor or step, and then read the results. Several of the objects they touch are
 * reached through global accessors, so a test that enters scenes repeatedly clears or resets what
 * the earlier entry left.
 */
#include "app/ResLoadMgr.h"
#include "app/global/AsynMsgCall.h"
#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/public/CommonPacketCore.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "config/Config.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Native.h"
#include "game/windows/ProbeWindow.h"
#include "support/TestClient.h"

namespace {

using Strings = std::vector<std::string>;

class SceneTest : public ::testing::Test {
  protected:
    // The phase sets how far client_ has come before the test body runs. Tests of loading itself
    // need the earlier phase that the derived fixture passes.
    explicit SceneTest(TestClient::Phase phase = TestClient::Phase::Loaded) : client_(phase) {}
    void SetUp() override {
        // The ids listed here open as probe windows. The message boxes and tips of the last test
        // are not listed, so those run their own code.
        for (WindowId id : {eUI::UI_LOGIN, eUI::UI_LoginGongGao, eUI::UI_STARTBAR, eUI::UI_BATTLE_BEFORE_ANIM,
                            eUI::UI_BATTLE, eUI::UI_Main, eUI::UI_Knight}) {
            probeRow(id);
        }
        // Registered before a scene is entered, since the windows opened during the entry would
        // otherwise be missed. Argument 0 is the window id, and storing its name makes a failed
        // comparison readable. Hidden or closed windows are not taken out of the list.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      shown_.push_back(std::string(eUIToString(args.get<int>(0))));
                                  }));
    }

    TestClient client_;
    Strings shown_;
};

// At the login screen, before the loading behind it.
class LoginPhaseSceneTest : public SceneTest {
  protected:
    LoginPhaseSceneTest() : SceneTest(TestClient::Phase::Login) {}
};

// The music is checked on the first entry only. The second entry is told apart by curSwitchUser,
// set by hand here; the last test of this fixture reaches the login scene again through the
// reconnect box instead.
TEST_F(SceneTest, TheFirstLoginEntryShowsTheAnnouncementAndAReturnDoesNot) {
    client_.enterLoginScene();
    EXPECT_EQ(shown_, (Strings{"UI_LOGIN", "UI_LoginGongGao"}));
    EXPECT_EQ(engine::Audio::get().currentMusic(), "sound/101.mp3");
    EXPECT_TRUE(engine::Audio::get().isMusicLooping());
    EXPECT_TRUE(CoreHooks::get().isLoginScene());

    // Without the clear, the two names of the first entry would still head the list and the second
    // comparison would fail.
    shown_.clear();
    SdkMgr::state().curSwitchUser = true;
    client_.enterLoginScene();
    EXPECT_EQ(shown_, (Strings{"UI_LOGIN"}));
}

// Runs in the Login phase because isRunning can show that this entry started the loader only if
// the loading has not been done beforehand.
TEST_F(LoginPhaseSceneTest, ReviewModeStartsTheLoaderAndTheLoginWithoutTheAnnouncement) {
    Config::get().IOSTISHEN = true;
    int logins = 0;
    // Must be registered before the entry, which is when the login event is sent. Counting instead
    // of setting a flag also catches a second login attempt.
    EventManager::registEvent(EVT::LOGINSDK, EventHandler([&](const EventArgs&) { ++logins; }));
    client_.enterLoginScene();
    EXPECT_EQ(shown_, (Strings{"UI_LOGIN"}));
    EXPECT_TRUE(ResLoadMgr::isRunning());
    EXPECT_EQ(logins, 1);
}

TEST_F(SceneTest, TheLoginSceneHasItsOwnTopLayer) {
    LoginScene& scene = client_.enterLoginScene();
    // The probe row puts the window on layer 4, the same number as the local z-order expected of
    // the top layer below. The row has to exist before the window is opened.
    probeRow(eUI::UI_AttrTips, {.layer = 4});
    client_.open(eUI::UI_AttrTips);
    EXPECT_EQ(client_.window(eUI::UI_AttrTips)->frameNode->getParent(), scene.topLayer.get());
    EXPECT_EQ(scene.topLayer->getLocalZOrder(), 4) << "above the three other layers, as on the main scene";
    EXPECT_EQ(scene.topLayer->getName(), "loginTopLayer");
}

TEST_F(SceneTest, AnExistingCharacterEntersAtTheStartBar) {
    // Counts its own ticks, which makes the scene's heartbeat visible without a real chapter pool
    // behind it.
    struct Pool : HeartbeatTarget {
        void heartbeat(double) override { ++ticks; }
        int ticks = 0;
    } pool;
    SceneServices::get().chapterPool = [&]() -> HeartbeatTarget* { return &pool; };
    MainScene& scene = client_.enterMainScene();
    EXPECT_TRUE(scene.isMainScene);
    EXPECT_EQ(shown_, (Strings{"UI_STARTBAR"}));
    // The test asks only for more than zero ticks, so it does not depend on how many frames fit
    // into 0.1 seconds.
    client_.runFor(0.1);
    EXPECT_GT(pool.ticks, 0) << "the chapter pool is on the main scene's tick list";
}

// Follows the whole path of a new character: prepare the battle, show the curtain, open the battle
// on ENTER_BATTLE, and on BATTLE_OVER end it, call enterMainCall and open the start bar. The
// callbacks write into one list, so their order is checked along with their number.
TEST_F(SceneTest, ANewCharacterPlaysTheFirstBattleBeforeTheStartBar) {
    auto& services = SceneServices::get();
    Strings steps;
    services.isFirstBattle = [] { return true; };
    // Job 0 has a scripted battle, so prepareFirstBattle is called with it. The next test uses job
    // 2, for which that call is never made.
    services.playerJob = [] { return 0; };
    services.prepareFirstBattle = [&](int job) {
        steps.push_back("prepare " + std::to_string(job));
        return true;
    };
    services.endFirstBattle = [&] { steps.push_back("end"); };
    services.enterMainCall = [&] { steps.push_back("enterMainCall"); };
    client_.enterMainScene();
    EXPECT_EQ(shown_, (Strings{"UI_BATTLE_BEFORE_ANIM"}));
    EventManager::sendEvent(EVT::ENTER_BATTLE);
    EXPECT_TRUE(client_.isShown(eUI::UI_BATTLE)) << "the scene opens the battle on ENTER_BATTLE";

    // Sent twice on purpose: a handler that stayed registered would add a second "end" and
    // "enterMainCall" to the steps.
    EventManager::sendEvent(EVT::BATTLE_OVER);
    EventManager::sendEvent(EVT::BATTLE_OVER);
    EXPECT_EQ(steps, (Strings{"prepare 0", "end", "enterMainCall"})) << "the handler runs once";
    EXPECT_TRUE(client_.isOpen(eUI::UI_STARTBAR));
    // The start bar is open but still covered at this point, which is why isOpen is checked before
    // these two closes and isShown after them. Both the curtain and the battle have to go.
    client_.close(eUI::UI_BATTLE_BEFORE_ANIM);
    client_.close(eUI::UI_BATTLE);
    EXPECT_TRUE(client_.isShown(eUI::UI_STARTBAR)) << "shown once the battle no longer covers the screen";
}

// The two cases stop at different points. Job 2 is turned away before any preparation, leaving
// just "end"; job 1 gets as far as prepareFirstBattle, whose false result leads to "prepare 1",
// "end". In both, the start bar comes up directly and enterMainCall is not called.
TEST_F(SceneTest, AFirstBattleWithNothingToPlayClearsTheFlagAndOpensTheStartBar) {
    struct Case {
        const char* name;
        int job;
        bool playable;
        Strings steps;
    };
    const Case cases[] = {
        {"a job without a scripted battle", 2, true, {"end"}},
        {"a record that cannot be played", 1, false, {"prepare 1", "end"}},
    };
    for (const Case& c : cases) {
        // Each case starts from default services and an empty list, because the callbacks of the
        // previous round refer to a steps list that ended with that round.
        SceneServices::reset();
        shown_.clear();
        auto& services = SceneServices::get();
        Strings steps;
        services.isFirstBattle = [] { return true; };
        services.playerJob = [&] { return c.job; };
        services.prepareFirstBattle = [&](int job) {
            steps.push_back("prepare " + std::to_string(job));
            return c.playable;
        };
        services.endFirstBattle = [&] { steps.push_back("end"); };
        services.enterMainCall = [&] { steps.push_back("enterMainCall"); };
        client_.enterMainScene();
        EXPECT_EQ(shown_, (Strings{"UI_STARTBAR"})) << c.name << ": no curtain";
        // If the scene had registered its end-of-battle handler anyway, this event would add "end"
        // and "enterMainCall" to the steps compared next.
        EventManager::sendEvent(EVT::BATTLE_OVER);
        EXPECT_EQ(steps, c.steps) << c.name << ": no battle to wait for";
    }
}

// Covers both the order of the joined resets and the built-in clean-up of timers, awaited
// messages, the reconnect flag and the pending window call.
TEST_F(SceneTest, LeavingTheMainSceneResetsEveryPoolInTheFixedOrder) {
    Strings resets;
    // The inner lambda copies the name, since it runs long after the recorder call has returned,
    // but refers to the resets list, which lives as long as the test.
    const auto recorder = [&](std::string name) { return [&resets, name] { resets.push_back(name); }; };
    // Joined out of order: the run follows the steps, not the joins.
    MainSceneExit::join(MainSceneExit::Step::CrossServerPool, "CrossServerDataPoll", recorder("cross"));
    MainSceneExit::join(MainSceneExit::Step::Inventory, "InventoryData", recorder("inventory"));
    // Looks up the current scene while the reset is running. The recorded text therefore proves
    // that the login scene is already current when the main scene's exit does its work.
    MainSceneExit::join(MainSceneExit::Step::PlayerState, "PlayerData", [&] {
        resets.push_back(dynamic_cast<LoginScene*>(GameScene::current()) ? "player (login entered)"
                                                                         : "player");
    });
    // Throws in the middle of the run. The shop and cross-server resets still have to appear in
    // the list, and the message has to reach the log.
    MainSceneExit::join(MainSceneExit::Step::DemonInvasionTables, "Broken",
                        [] { throw engine::ScriptError("a pool that fails to reset"); });
    MainSceneExit::join(MainSceneExit::Step::ShopPool, "ShopMgr", recorder("shop"));

    MainScene& main = client_.enterMainScene();
    // Holds the main scene alive past the scene change; without it, reading main.isMainScene after
    // the login scene has taken over could touch a destroyed object.
    const auto keepMain = std::static_pointer_cast<engine::Node>(main.shared_from_this());
    auto timer = TimerData::create();
    timer->elapse = 100;
    // The timer and the wait below must really be pending, or the zero counts after the scene
    // change would prove nothing.
    ASSERT_NE(TimerMgr::SetTimer(timer), 0);
    AsynMsgCall::waitMsg(700, [] {});
    LoginMgr::get().reConnect = true;
    PendingWindowCall::get().OpenCallback = "tianming";

    client_.enterLoginScene();
    EXPECT_EQ(resets, (Strings{"player (login entered)", "inventory", "shop", "cross"}))
        << "the new scene enters before the main scene's exit, and a failing reset stops no other";
    EXPECT_TRUE(client_.log().contains("a pool that fails to reset"));
    EXPECT_EQ(TimerMgr::armedCount(), 0u);
    EXPECT_EQ(AsynMsgCall::waitCount(700), 0u);
    EXPECT_FALSE(LoginMgr::get().reConnect);
    EXPECT_TRUE(PendingWindowCall::get().OpenCallback.empty());
    EXPECT_FALSE(main.isMainScene);
    // The plan's entries are text made of a step number and a name, and LoginMgr's comes first
    // although this test did not join it.
    EXPECT_EQ(MainSceneExit::plan().front(), "2 LoginMgr");
}

// The counter reaches its limit somewhere between 30.9 and 31.2 seconds on the main scene. The 40
// seconds spent on the login scene exceed that, so a counter running there would have sent a ping.
TEST_F(SceneTest, ThePingGoesOnlyFromTheConnectedMainScene) {
    client_.connectGameServer();
    client_.enterLoginScene();
    client_.runFor(40);
    EXPECT_EQ(client_.sentCount(PktType::S2C_Ping), 0u) << "not on the login scene";

    client_.enterMainScene();
    client_.runFor(30.9);
    EXPECT_EQ(client_.sentCount(PktType::S2C_Ping), 0u);
    client_.runFor(0.3);
    ASSERT_EQ(client_.sentCount(PktType::S2C_Ping), 1u);
    // The C2S_Ping payload travels under the S2C_Ping packet id, so the lookup pairs those two
    // names deliberately. One second of tolerance covers the clock moving on between sending and
    // checking.
    EXPECT_NEAR(client_.lastSent<pkt::C2S_Ping>(PktType::S2C_Ping)->Ping,
                static_cast<double>(engine::Clock::nowSeconds()), 1.0)
        << "the current time in whole seconds";

    // Disconnected, the counter keeps growing; the first heartbeat back sends at once.
    LoginMgr::get().isGameServer = false;
    client_.runFor(40);
    EXPECT_EQ(client_.sentCount(PktType::S2C_Ping), 1u);
    LoginMgr::get().isGameServer = true;
    // A single step is enough because the 40 disconnected seconds already took the counter past
    // its limit. A counter that had been held or reset would need many more steps.
    client_.step();
    EXPECT_EQ(client_.sentCount(PktType::S2C_Ping), 2u);
}

// backButtonCallback returns 1 where the press leads to nothing further and 0 where the start bar
// is told to go back. The event counter confirms that none of the first three calls reached the
// start bar.
TEST_F(SceneTest, TheBackKey) {
    int startBarReturns = 0;
    EventManager::registEvent(EVT::OPEN_UI_BY_STARTBAR_INDEX,
                              EventHandler([&](const EventArgs&) { ++startBarReturns; }));
    GameScene& login = client_.enterLoginScene();
    EXPECT_EQ(login.backButtonCallback(), 1) << "outside the main scene";

    GameScene& main = client_.enterMainScene();
    // Entering the main scene opened the start bar; it is closed so that the windows opened next
    // decide the outcome.
    client_.close(eUI::UI_STARTBAR);
    client_.open(eUI::UI_BATTLE);
    EXPECT_EQ(main.backButtonCallback(), 1) << "during a battle";
    client_.close(eUI::UI_BATTLE);
    SceneServices::get().isGuiding = [] { return true; };
    EXPECT_EQ(main.backButtonCallback(), 1) << "during a guide";
    // The guide has to be over before the next check, or it would go on blocking the key.
    SceneServices::get().isGuiding = [] { return false; };
    EXPECT_EQ(startBarReturns, 0);

    probeRow(eUI::UI_BagFull);
    client_.open(eUI::UI_BagFull);
    EXPECT_EQ(main.backButtonCallback(), 0) << "any other window: the start bar returns to its tab";
    EXPECT_EQ(startBarReturns, 1);

    // The desktop key listener; with a start-bar window shown it asks to quit.
    client_.open(eUI::UI_Main);
    // With 0 as the preset answer the alert stays waiting, which lets the test look at it before
    // choosing a button.
    engine::Native::get().setAlertAnswer(0);
    engine::Director::get().eventDispatcher().dispatchKey(engine::KeyCode::Back);
    ASSERT_EQ(engine::Native::get().waitingAlerts(), 1u);
    EXPECT_EQ(startBarReturns, 1);
    // Answer 1 is the YES button, as the log text shows. The effects are checked after one more
    // step.
    EXPECT_TRUE(engine::Native::get().answerAlert(1));
    client_.step();
    EXPECT_TRUE(client_.log().contains("玩家选择了 YES 按钮"));
    EXPECT_TRUE(engine::Director::get().isEnded());
    EXPECT_TRUE(engine::Native::get().exitRequested());
}

// The login scene and the main scene through real windows, as a player goes.
TEST_F(SceneTest, FromLoginToMainAndBackThroughRealWindows) {
    client_.connectGameServer();
    client_.enterLoginScene();
    bool confirmed = false;
    // This box is the real window, so the tap has to find its actual button by path. The confirm
    // callback is expected within the 0.2 seconds that follow.
    client_.open(eUI::UI_CommonUIMsgBox,
                 CommonUIMsBox::Args{.text = "公告已读", .confirm = [&] { confirmed = true; }});
    ASSERT_TRUE(client_.tap("//Button_ok"));
    client_.runFor(0.2);
    EXPECT_TRUE(confirmed);
    client_.open(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = "正在进入"});
    // Kept across the scene change, so the window object still exists when its handlers are
    // counted. A count of zero then comes from leaving the scene, not from the object's
    // destruction.
    auto tip = client_.window(eUI::UI_CommonUIShowTips);

    client_.enterMainScene();
    EXPECT_EQ(GameScene::current()->typeName(), "MainScene");
    EXPECT_TRUE(client_.isShown(eUI::UI_STARTBAR));
    EXPECT_EQ(EventManager::handlerCount(EventId("CommonUIShowTips")), 0u)
        << "the login scene's windows were removed when it was left";

    client_.open(eUI::UI_CommonAwardTips, CommonAwardTips::Args{});
    // Nobody closes the award tips here; they have to go by themselves within 1.5 seconds.
    client_.runFor(1.5);
    EXPECT_FALSE(client_.isOpen(eUI::UI_CommonAwardTips));

    // The connection drops: the reconnect box, then the way back to login.
    client_.peer().failFromPeer();
    client_.step();
    ASSERT_TRUE(client_.isShown(eUI::UI_CommonReconnectMsgBox));
    // Cleared after the reconnect box has appeared, so that only windows shown from the tap
    // onwards are compared.
    shown_.clear();
    ASSERT_TRUE(client_.tap("//Button_return"));
    client_.runFor(0.2);
    ASSERT_NE(dynamic_cast<LoginScene*>(GameScene::current()), nullptr);
    EXPECT_EQ(shown_, (Strings{"UI_LOGIN"})) << "a return to login opens no announcement";
}

}  // namespace
