// The online human check over the devserver: the play countdown and when it asks, the server's answers, the
// slider puzzle's judgement and its countdown, a battle reply during the puzzle, and another account.

#include "game/login/LoginRoadFixture.h"

#include "support/ProbeWindow.h"

#include "devserver/DevServerFame.h"

#include "app/global/TimerMgr.h"
#include "app/public/OnlineCheckPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/onlineCheck/OnLineCheckData.h"
#include "app/ui/onlineCheck/OnLineCheckUI.h"

#include "engine/base/Clock.h"
#include "engine/ui/Controls.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace onlinechecktest {
namespace {

// Runs the online human check through its whole course against a devserver, from the play
// countdown to the answer packet. OnLineCheckData, reached through get(), holds the countdown
// state for the whole process, and OnLineCheckUI is the puzzle it leads to. Two kinds of time are
// at work: TimerMgr::tick() is called by hand for each counted second, while waitFor, idle and
// client.runFor let messages travel. What the client sent is read back from the server's record,
// so that record is cleared before a case, or a pass of a loop, that counts packets afresh.
constexpr std::int64_t kNow = 1798606800;

class OnlineCheckTest : public LoginRoadFixture {
  protected:
    // The clock is fixed before the login so that the whole session starts from the same instant.
    // The server's record is cleared last, because the login sends packets of its own and the
    // cases count from zero.
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        ASSERT_NE(logInToMainCity(), nullptr);
        recordTextTips();
        server.clearReceived();
    }
    // The guide hook sits on the shared SceneServices. Left in place, its constant true would put
    // the question off in a later case as well.
    void TearDown() override { SceneServices::get().isGuiding = nullptr; }

    devserver::FameServerState& fame() { return devserver::fame::state(server); }
    int received(PacketId type) const { return server.countReceived(packetId(type)); }
    // An empty optional means that no answer came, which differs from an answer of false.
    // Comparing with false therefore fails when nothing was sent.
    std::optional<bool> lastAnswer() const {
        const auto answer =
            server.lastReceived<pkt::CS_OnlineCheckAnswer>(packetId(PktType::CS_OnlineCheckAnswer));
        return answer ? std::optional<bool>(answer->checkpass) : std::nullopt;
    }

    // Opens the window directly, without running out the play countdown or asking the server. The
    // EXPECT does not stop the case, so a caller that goes on to use the pointer has to check it.
    std::shared_ptr<OnLineCheckUI> openPuzzle() {
        client.open(eUI::UI_ONLINE_CHECK);
        auto puzzle = client.window<OnLineCheckUI>(eUI::UI_ONLINE_CHECK);
        EXPECT_TRUE(puzzle != nullptr);
        return puzzle;
    }
    // The play countdown runs out: 1800 ticks after it started.
    static void runOutPlay() {
        // The last of these ticks brings the countdown to zero, so whatever follows from it, a
        // request or a postponement, is decided before the loop returns.
        for (int k = 0; k < OnLineCheckData::kPlaySeconds; ++k) {
            TimerMgr::tick();
        }
    }
};

TEST_F(OnlineCheckTest, AReleaseWithinTenPointsOfTheHolePassesAndElevenMisses) {
    struct Case {
        int offset;
        bool passes;
    };
    for (const Case c : {Case{-11, false}, Case{-10, true}, Case{0, true}, Case{10, true}, Case{11, false}}) {
        SCOPED_TRACE(c.offset);
        // All five passes share one login. Without clearing, the packet and the tip of an earlier
        // pass would satisfy the checks of a later one.
        server.clearReceived();
        tips.clear();
        auto puzzle = openPuzzle();
        ASSERT_TRUE(puzzle != nullptr);
        // 80 percent moves the piece 280 points exactly; the hole is put where the case wants it.
        auto* hole = client.find("//Image_end");
        ASSERT_NE(hole, nullptr);
        // The offset is piece minus hole. With 10 the hole lies at startX + 270 and the piece
        // stops at startX + 280, which still passes; with 11 the hole is at startX + 269 and the
        // release misses.
        hole->setPositionX(puzzle->startX() + 280 - static_cast<float>(c.offset));
        puzzle->slideTo(80);
        EXPECT_FLOAT_EQ(puzzle->pieceX(), puzzle->startX() + 280);
        EXPECT_FALSE(client.find("//Text_zhi")->isVisible()) << "the hint hides while sliding";
        puzzle->release();
        if (c.passes) {
            EXPECT_FALSE(client.isOpen(eUI::UI_ONLINE_CHECK));
            // The answer crosses the connection to the server, so it has to be waited for, whereas
            // the window is already closed when release() returns.
            ASSERT_TRUE(waitFor([this] { return received(PktType::CS_OnlineCheckAnswer) == 1; }));
            EXPECT_EQ(lastAnswer(), true);
            EXPECT_TRUE(tipShown("验证成功！"));
            EXPECT_TRUE(OnLineCheckData::get().counting()) << "a pass counts again at once";
            EXPECT_EQ(OnLineCheckData::get().playLeft(), OnLineCheckData::kPlaySeconds);
        } else {
            EXPECT_TRUE(client.isShown(eUI::UI_ONLINE_CHECK)) << "a miss is no failure";
            EXPECT_FLOAT_EQ(puzzle->pieceX(), puzzle->startX());
            EXPECT_FLOAT_EQ(dynamic_cast<engine::ui::Slider*>(client.find("//Slider"))->getPercent(), 0);
            EXPECT_TRUE(client.find("//Text_zhi")->isVisible());
            EXPECT_EQ(received(PktType::CS_OnlineCheckAnswer), 0);
            // A miss leaves the puzzle open for another try, so the case closes it to let the next
            // pass begin with a new one.
            client.close(eUI::UI_ONLINE_CHECK);
        }
    }
}

TEST_F(OnlineCheckTest, TheHoleLiesAt300To390AndThePieceTravels350PointsUnlessTheBackgroundStopsIt) {
    // The hole's place may differ at each opening, so forty openings sample it and check the
    // bounds, not one fixed value.
    for (int k = 0; k < 40; ++k) {
        auto puzzle = openPuzzle();
        ASSERT_TRUE(puzzle != nullptr);
        EXPECT_GE(puzzle->holeX(), 300);
        EXPECT_LE(puzzle->holeX(), 390);
        client.close(eUI::UI_ONLINE_CHECK);
    }
    auto puzzle = openPuzzle();
    puzzle->slideTo(100);
    EXPECT_FLOAT_EQ(puzzle->pieceX(), puzzle->startX() + 350);
    // A narrow background: the piece stops half its width (less 5 points) before the edge.
    auto* bg = client.find("//Image_bg");
    auto* piece = client.find("//Image_star");
    // At 300 points the background ends before the full 350 points of travel, so the edge now sets
    // the limit. The limit is worked out at each slide: the same 100 percent gives another place
    // after the resize.
    bg->setContentSize({300, bg->getContentSize().height});
    puzzle->slideTo(100);
    // A piece 60 points wide, for example, would stop at 300 - 30 + 5 = 275.
    EXPECT_FLOAT_EQ(puzzle->pieceX(), 300 - piece->getContentSize().width / 2 + 5);
}

TEST_F(OnlineCheckTest, TheCountdownShows59TwiceThenCountsDownAndAtZeroReportsAFailure) {
    auto puzzle = openPuzzle();
    ASSERT_TRUE(puzzle != nullptr);
    EXPECT_EQ(puzzle->countdownText(), GlobalFun::getConsStr(168005, 59));
    // The other checks build both sides from the same text entry and would agree even if it had
    // lost its number. This one makes sure the seconds really appear.
    EXPECT_NE(puzzle->countdownText().find("59"), std::string::npos) << "the text names the seconds";
    TimerMgr::tick();
    EXPECT_EQ(puzzle->countdownText(), GlobalFun::getConsStr(168005, 59));
    TimerMgr::tick();
    EXPECT_EQ(puzzle->countdownText(), GlobalFun::getConsStr(168005, 58));
    // From the first tick on, the text shows 60 minus the ticks so far. These are ticks 3 to 59,
    // which leaves 1 on show; tick 60 closes the window and sends the failure.
    for (int k = 0; k < 57; ++k) {
        TimerMgr::tick();
    }
    EXPECT_EQ(puzzle->countdownText(), GlobalFun::getConsStr(168005, 1));
    EXPECT_TRUE(client.isShown(eUI::UI_ONLINE_CHECK));
    TimerMgr::tick();
    EXPECT_FALSE(client.isOpen(eUI::UI_ONLINE_CHECK));
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_OnlineCheckAnswer) == 1; }));
    EXPECT_EQ(lastAnswer(), false);
    // The server keeps the client idle (checkinit false): nothing counts until the next battle.
    EXPECT_FALSE(OnLineCheckData::get().counting());
}

TEST_F(OnlineCheckTest, TheServerAnswerDecidesBetweenPuzzleWhitelistAndCountingAgain) {
    struct Case {
        bool needcheck;
        bool whitelist;
        bool puzzle;
        bool counting;
    };
    // The three server answers lead to three different ends: a needed check opens the puzzle, a
    // whitelisted player gets neither puzzle nor countdown, and with both flags false the
    // countdown starts over.
    for (const Case c :
         {Case{true, false, true, false}, Case{false, true, false, false}, Case{false, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "needcheck " << c.needcheck << " whitelist " << c.whitelist);
        server.clearReceived();
        fame().needCheck = c.needcheck;
        fame().whitelist = c.whitelist;
        OnLineCheckData::get().startTimerOnLine();
        // One tick short of the end, 1799 of 1800, so that the next single tick has to be the one
        // that sends the request.
        for (int k = 0; k < OnLineCheckData::kPlaySeconds - 1; ++k) {
            TimerMgr::tick();
        }
        EXPECT_EQ(OnLineCheckData::get().playLeft(), 1);
        EXPECT_EQ(received(PktType::CS_OnlineCheckRequest), 0) << "not a tick early";
        TimerMgr::tick();
        EXPECT_TRUE(client.isShown(eUI::UI_WAITINGLAYER)) << "the request is awaited";
        // The reply must have been handled before the checks below, since it decides between the
        // puzzle and counting.
        ASSERT_TRUE(idle());
        EXPECT_EQ(received(PktType::CS_OnlineCheckRequest), 1);
        EXPECT_EQ(client.isShown(eUI::UI_ONLINE_CHECK), c.puzzle);
        EXPECT_EQ(OnLineCheckData::get().counting(), c.counting);
        // A second may already have been counted while waiting for the reply, so 1799 is accepted
        // as well as 1800.
        if (c.counting) {
            EXPECT_GE(OnLineCheckData::get().playLeft(), OnLineCheckData::kPlaySeconds - 1);
        }
        client.close(eUI::UI_ONLINE_CHECK);
        // The data object outlives the pass. A countdown still running from this answer would mix
        // with the next one.
        OnLineCheckData::get().reset();
    }
}

TEST_F(OnlineCheckTest, ABattleASweepOrAGuideOnScreenPutsTheQuestionOffFor1800Seconds) {
    for (const WindowId busy : std::initializer_list<WindowId>{
             eUI::UI_BATTLE, eUI::UI_BATTLE_BEFORE_ANIM, eUI::UI_CLEANUP, eUI::UI_CleanupMainUI,
             eUI::UI_TREASURESAODANG, eUI::UI_TEQQUANDUP_MAIN_UI}) {
        SCOPED_TRACE(static_cast<int>(busy));
        // A probe takes the place of the real window, so something is open under the id without an
        // actual battle or sweep.
        probeWindow(busy, 3);
        client.open(busy);
        OnLineCheckData::get().startTimerOnLine();
        runOutPlay();
        // After exactly 1800 ticks the countdown is full again and still running: the tick that
        // ended it restarted it instead of stopping it.
        EXPECT_TRUE(OnLineCheckData::get().counting());
        EXPECT_EQ(OnLineCheckData::get().playLeft(), OnLineCheckData::kPlaySeconds);
        // Closed before the next id is tried, so that each window has to hold the question off by
        // itself.
        client.close(busy);
    }
    SceneServices::get().isGuiding = [] { return true; };
    OnLineCheckData::get().startTimerOnLine();
    runOutPlay();
    EXPECT_EQ(OnLineCheckData::get().playLeft(), OnLineCheckData::kPlaySeconds) << "a guide runs";
    // Gives a request time to reach the server if one was sent. The record was not cleared in
    // between, so the zero covers the six windows as well as the guide.
    client.runFor(0.1);
    EXPECT_EQ(received(PktType::CS_OnlineCheckRequest), 0);
}

TEST_F(OnlineCheckTest, ABattleReplyClosesThePuzzleWithoutAnAnswerAndCountsFrom1800) {
    auto puzzle = openPuzzle();
    ASSERT_TRUE(puzzle != nullptr);
    // Opening the puzzle switches from the play countdown to the answer countdown; the two do not
    // run together here.
    EXPECT_TRUE(OnLineCheckData::get().answering());
    EXPECT_FALSE(OnLineCheckData::get().counting());
    // The battle message comes unasked from the server, and the puzzle has to give way to it
    // without reporting a pass or a failure.
    ASSERT_TRUE(server.push(packetId(PktType::S2C_BattleQueue), server.battleFixture()));
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_ONLINE_CHECK); }));
    EXPECT_TRUE(OnLineCheckData::get().counting());
    EXPECT_EQ(OnLineCheckData::get().playLeft(), OnLineCheckData::kPlaySeconds);
    EXPECT_EQ(received(PktType::CS_OnlineCheckAnswer), 0);
}

TEST_F(OnlineCheckTest, AnotherAccountStartsWithNoCountdown) {
    // Both timers are started so that the account change has something to stop in each.
    OnLineCheckData::get().startTimerOnLine();
    OnLineCheckData::get().startTimer();
    MainSceneExit::accountChanged();
    EXPECT_FALSE(OnLineCheckData::get().counting());
    EXPECT_FALSE(OnLineCheckData::get().answering());
    // A countdown that had survived the change would run out here and send its request, which the
    // short run afterwards would let through to the server.
    runOutPlay();
    client.runFor(0.1);
    EXPECT_EQ(received(PktType::CS_OnlineCheckRequest), 0);
}

}  // namespace
}  // namespace onlinechecktest
