/*
 * Opens the shared dialogs with arguments, taps their buttons by name and moves the clock, to
 * check when each callback runs compared with when the dialog closes. Callbacks made by note()
 * record both facts in one string, so "yes (closed)" or "yes (open)" settles the order. The
 * message boxes, the two-choice box, the tip and the animations share one fixture. The reconnect
 * box has its own, which puts counters in the scene hooks and listens for the timer events, so a
 * case can tell what the box set off.
 */
#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/scene/SceneServices.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonReconnectMsBox.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "engine/platform/Native.h"
#include "support/TestClient.h"

namespace {

class DialogTest : public ::testing::Test {
  protected:
    // The main scene: the login window would fetch the server list and answer with a box of its own.
    void SetUp() override { client_.enterMainScene(); }

    // A callback that notes the call and whether the dialog was still open at that moment.
    UICallback note(const std::string& name, WindowId dialog) {
        // The dialog's state is asked when the callback runs, not when it is made. Name and id are
        // captured by value because the callback outlives this call.
        return [this, name, dialog] {
            calls_.push_back(name + (client_.isOpen(dialog) ? " (open)" : " (closed)"));
        };
    }

    TestClient client_;
    std::vector<std::string> calls_;
};

using Strings = std::vector<std::string>;

TEST_F(DialogTest, MessageBoxOfKindTwoAnswersYesAfterClosingAndNoAtOnce) {
    const WindowId box = eUI::UI_CommonUIMsgBox;
    client_.open(box, CommonUIMsBox::Args{"确定要离开吗？", 2, note("yes", box), note("no", box)});
    EXPECT_EQ(client_.text("//Label_content"), "确定要离开吗？");
    EXPECT_TRUE(client_.find("//Button_yes")->isVisible());
    EXPECT_FALSE(client_.find("//Button_ok")->isVisible());

    ASSERT_TRUE(client_.tap("//Button_yes"));
    EXPECT_TRUE(calls_.empty()) << "the confirm callback waits for the close animation";
    // Long enough for the close animation to end; the callback then finds the box already gone.
    client_.runFor(0.2);
    EXPECT_EQ(calls_, (Strings{"yes (closed)"}));

    // The first box closed with its answer, so "no" needs a new one, and clearing the list leaves
    // only the calls of that second box.
    calls_.clear();
    client_.open(box, CommonUIMsBox::Args{"再问一次", 2, note("yes", box), note("no", box)});
    ASSERT_TRUE(client_.tap("//Button_no"));
    EXPECT_EQ(calls_, (Strings{"no (open)"})) << "the cancel callback runs first";
    EXPECT_FALSE(client_.isOpen(box)) << "and the box closes at once, without the animation";
}

TEST_F(DialogTest, MessageBoxOfKindOneShowsOnlyTheConfirmButton) {
    const WindowId box = eUI::UI_CommonUIMsgBox;
    // No kind is given: the default shows Button_ok alone.
    client_.open(box, CommonUIMsBox::Args{.text = "提示", .confirm = note("ok", box)});
    EXPECT_FALSE(client_.find("//Button_yes")->isVisible());
    EXPECT_FALSE(client_.find("//Button_no")->isVisible());
    ASSERT_TRUE(client_.tap("//Button_ok"));
    EXPECT_TRUE(client_.isOpen(box));
    client_.runFor(0.2);
    EXPECT_EQ(calls_, (Strings{"ok (closed)"}));

    // No cancel callback: "no" only closes, with the animation.
    client_.open(box, CommonUIMsBox::Args{.text = "提示", .kind = 2});
    // The callback makes the difference: with one, "no" closed the box at once in the case above;
    // without one, the box is still open after the tap and goes after the wait.
    ASSERT_TRUE(client_.tap("//Button_no"));
    EXPECT_TRUE(client_.isOpen(box));
    client_.runFor(0.2);
    EXPECT_FALSE(client_.isOpen(box));
}

TEST_F(DialogTest, SecondMessageBoxConfirmsBeforeItsCloseAnimation) {
    const WindowId box = eUI::UI_CommonNewMessage;
    // This box runs its confirm callback while still open, whereas CommonUIMsBox waits until it
    // has closed. Swapping one for the other changes what a callback finds on screen.
    client_.open(box, CommonNewMessageBox::Args{.text = "领取成功", .kind = 2, .confirm = note("yes", box)});
    ASSERT_TRUE(client_.tap("//Button_yes"));
    EXPECT_EQ(calls_, (Strings{"yes (open)"}));
    EXPECT_TRUE(client_.isOpen(box));
    client_.runFor(0.2);
    EXPECT_FALSE(client_.isOpen(box));
}

TEST_F(DialogTest, TwoChoiceBoxButtonsAndBackground) {
    const WindowId box = eUI::UI_CommonYesOrNo;
    client_.open(box, CommonYesOrNoUI::Args{
                          .text = "选择", .first = {"前往", note("go", box)}, .closeOnBackground = false});
    EXPECT_EQ(client_.text("//Text_desc"), "选择");
    EXPECT_EQ(client_.text("//Button_1"), "前往");
    // The tap lands in the corner, beside the box. The wait after it is longer than the 0.2 that
    // suffices for a close further down, so a box still open has ignored the tap and is not merely
    // on its way out.
    ASSERT_TRUE(client_.tapAt({20, 20}));
    client_.runFor(0.3);
    EXPECT_TRUE(client_.isOpen(box))
        << "no background action and the flag false: a click beside it is ignored";

    ASSERT_TRUE(client_.tap("//Button_1"));
    EXPECT_EQ(calls_, (Strings{"go (open)"}));
    client_.runFor(0.2);
    EXPECT_FALSE(client_.isOpen(box));

    calls_.clear();
    // A background action counts even with closeOnBackground false: the tap runs it while the box
    // is open, and the box then closes.
    client_.open(box, CommonYesOrNoUI::Args{.first = {"a", nullptr},
                                            .second = {"b", nullptr},
                                            .closeOnBackground = false,
                                            .background = CommonYesOrNoUI::Action{note("background", box)}});
    ASSERT_TRUE(client_.tapAt({20, 20}));
    EXPECT_EQ(calls_, (Strings{"background (open)"}));
    client_.runFor(0.2);
    EXPECT_FALSE(client_.isOpen(box));

    // The default flag closes on a background click.
    client_.open(box, CommonYesOrNoUI::Args{.first = {"a", nullptr}, .second = {"b", nullptr}});
    ASSERT_TRUE(client_.tapAt({20, 20}));
    client_.runFor(0.2);
    EXPECT_FALSE(client_.isOpen(box));
}

TEST_F(DialogTest, FloatingTipClosesByItselfAfterAboutTwoSeconds) {
    client_.open(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = "背包已满"});
    EXPECT_EQ(client_.text("//Text_1"), "背包已满");
    // The two checks bracket the tip's life: still open after 2.0 seconds, gone at 2.1.
    client_.runFor(2.0);
    EXPECT_TRUE(client_.isOpen(eUI::UI_CommonUIShowTips));
    client_.runFor(0.1);
    EXPECT_FALSE(client_.isOpen(eUI::UI_CommonUIShowTips));
}

TEST_F(DialogTest, DialogAnimationsRunOnTheActionClock) {
    auto panel = engine::Node::create();
    client_.scene().addCCNode(panel);
    // A start scale other than 1 shows what the animation goes by: opening begins at 1.6, is at
    // 2.1 after 0.04 seconds and back on the panel's own 2.0 after 0.12, while closing ends at a
    // flat 0.2.
    panel->setScale(2);
    GlobalFun::AttachMsgBoxAni(panel.get());
    EXPECT_FLOAT_EQ(panel->getScale(), 1.6f);
    client_.step(0.04);
    EXPECT_NEAR(panel->getScale(), 2.1f, 1e-4);
    client_.step(0.08);
    EXPECT_NEAR(panel->getScale(), 2.0f, 1e-4);

    client_.open(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = "x"});
    auto window = client_.window(eUI::UI_CommonUIMsgBox);
    bool after = false;
    // The panel that shrinks and the window that closes are separate arguments, and here unrelated
    // nodes. `after` becomes true only if the window is already closed when the function runs, so
    // one flag checks both the call and its order.
    GlobalFun::closeMsgBoxAni(window.get(), panel.get(),
                              [&] { after = !client_.isOpen(eUI::UI_CommonUIMsgBox); });
    client_.step(0.1);
    EXPECT_NEAR(panel->getScale(), 0.2f, 1e-4) << "an absolute scale, not a fraction of 2";
    EXPECT_TRUE(after) << "the window closes and then the function runs";
    // A null window is reported by an exception straight from the call, not by a close that
    // quietly does nothing.
    EXPECT_THROW(GlobalFun::closeMsgBoxAni(nullptr, panel.get()), engine::ScriptError);
}

class ReconnectBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.connectGameServer();
        client_.enterMainScene();
        // The counters go in once the main scene has been entered, so calls made during the entry
        // are not counted.
        auto& services = SceneServices::get();
        services.pauseGuide = [this] { ++guidePauses_; };
        services.resendGameLogin = [this] { ++logins_; };
        services.clearRecruiting = [this] { ++recruitingCleared_; };
        CoreHooks::get().stopGuide = [this] { ++guideStops_; };
        // Both timer events raise the same counter, so a case that expects 2 checks their sum and
        // not which of them came.
        EventManager::registEvent(EVT::ZHUWEI_STOP_TIMERS,
                                  EventHandler([this](const EventArgs&) { ++stops_; }));
        EventManager::registEvent(EVT::ZHUWEI_STOP_TIMERS_Pop,
                                  EventHandler([this](const EventArgs&) { ++stops_; }));
    }

    TestClient client_;
    int guidePauses_ = 0;
    int logins_ = 0;
    int recruitingCleared_ = 0;
    int guideStops_ = 0;
    int stops_ = 0;
};

TEST_F(ReconnectBoxTest, ReconnectClosesTheBoxAndLogsInAgainOnceConnected) {
    client_.open(eUI::UI_CommonReconnectMsgBox, CommonReconnectMsBox::Args{.text = "您的账号已在别处登录"});
    EXPECT_EQ(client_.text("//Label_desc"), "您的账号已在别处登录");
    EXPECT_EQ(guidePauses_, 1);
    // SetUp has already connected once, so the reconnect is measured as one more than the count at
    // this point.
    const int connects = client_.peer().connectCount();

    ASSERT_TRUE(client_.tap("//Button_reconnect"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_CommonReconnectMsgBox))
        << "closed without waiting for the connection";
    EXPECT_EQ(stops_, 2);
    // The box is gone before this step; the step lets the new connection come up, and by then the
    // login has been sent again exactly once.
    client_.step();
    EXPECT_EQ(client_.peer().connectCount(), connects + 1);
    EXPECT_EQ(client_.peer().lastHost(), "game.test");
    EXPECT_EQ(logins_, 1);
    EXPECT_TRUE(LoginMgr::get().reConnect);
    EXPECT_FALSE(LoginMgr::get().isLoginServer);
}

TEST_F(ReconnectBoxTest, ReturnGoesBackToTheLoginScene) {
    // Opened without arguments: the box does not need them for its return button to work.
    client_.open(eUI::UI_CommonReconnectMsgBox);
    ASSERT_TRUE(client_.tap("//Button_return"));
    EXPECT_EQ(stops_, 2);
    EXPECT_EQ(guideStops_, 1);
    EXPECT_EQ(recruitingCleared_, 1);
    EXPECT_TRUE(SdkMgr::state().curSwitchUser) << "goToLogin marks the return to login";
    // The flag is set by the tap itself, while the change of scene is given time to finish before
    // it is checked.
    client_.runFor(0.2);
    // The cast gives null both for another kind of scene and for no scene at all, so either one
    // fails the check.
    EXPECT_NE(dynamic_cast<LoginScene*>(GameScene::current()), nullptr);
}

}  // namespace
