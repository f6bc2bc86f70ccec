// The chat barrage over the devserver: queueing under block and unblock, the five lanes, blocking while
// texts run, the speed change, the send window (the third identical text, the faces, the switch) and the
// send gate.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerFame.h"

#include "app/public/ChatPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/chat/BarrageLimitUI.h"
#include "app/ui/chat/BarrageMsg.h"
#include "app/ui/chat/BarrageSendUI.h"
#include "app/ui/chat/ChatBarrageEvents.h"
#include "app/ui/chat/ChatBarrageUI.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/armature/Armature.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barragetest {
namespace {

constexpr std::int64_t kNow = 1798606800;
constexpr double kCityScale = 1.5;

// Builds a reply as the overlay queues it. A ret of 1 marks the player's own text and 0 somebody
// else's.
pkt::SC_ChatBarrage text(const std::string& msg, std::uint8_t ret, std::uint8_t icon = 3) {
    return pkt::SC_ChatBarrage{0, ret, icon, msg};
}

// Reduces a queue to its messages, front first, so one comparison covers both content and order.
std::vector<std::string> texts(const std::deque<pkt::SC_ChatBarrage>& queue) {
    std::vector<std::string> out;
    for (const pkt::SC_ChatBarrage& reply : queue) {
        out.push_back(reply.msg);
    }
    return out;
}

// Logs in to the main city under a fixed clock, then offers helpers to open the overlay, launch
// waiting texts and find the lane a text runs in.
class BarrageTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        ASSERT_NE(logInToMainCity(), nullptr);
        GlobalFun::SaveKey("Barrage", "");
        GlobalFun::SaveKey("BarrageIcon", "");
        // 15 is the lowest level that may send, as the last test shows, so the sending tests start
        // right at the bound.
        PlayerData::get().level = 15;
        recordTextTips();
        // The login has sent packets of its own; clearing them lets received() count from zero.
        server.clearReceived();
    }
    int received(PacketId type) const { return server.countReceived(packetId(type)); }

    // Opens the overlay with the given time scale, which stretches each run: a duration of 6 at
    // scale 1.5 takes 9 seconds. A fatal assertion cannot stand in a function that returns a
    // value, so a missing window is reported here and still returned as null.
    std::shared_ptr<ChatBarrageUI> openOverlay(double scale = kCityScale) {
        client.open(eUI::UI_CHATBARRAGE, scale);
        auto overlay = client.window<ChatBarrageUI>(eUI::UI_CHATBARRAGE);
        EXPECT_TRUE(overlay != nullptr);
        return overlay;
    }
    static int runningLanes(const ChatBarrageUI& overlay) {
        int count = 0;
        for (int lane = 0; lane < ChatBarrageUI::kLanes; ++lane) {
            count += overlay.running(lane) ? 1 : 0;
        }
        return count;
    }
    // Heartbeats until the overlay has launched `count` more texts.
    bool launch(ChatBarrageUI& overlay, std::size_t count) {
        // With 7 texts waiting and a count of 5 the target is 2. The count must not exceed the
        // number waiting: the subtraction is unsigned, so it would wrap to a huge target and the
        // first check would succeed with nothing launched.
        const std::size_t target = overlay.waiting().size() - count;
        return client.runUntil([&] { return overlay.waiting().size() <= target; }, 10);
    }
    // Returns the first lane showing the message, or -1 when none does. Texts that run together in
    // a test therefore need different messages.
    static int laneOf(const ChatBarrageUI& overlay, const std::string& msg) {
        for (int lane = 0; lane < ChatBarrageUI::kLanes; ++lane) {
            if (overlay.laneText(lane) == msg) {
                return lane;
            }
        }
        return -1;
    }
};

// Traces the queue through a block and its end. With A, X, B, Y arriving and X and Y being own
// texts, it grows as A, then X A, then X A B, then Y X A B.
TEST_F(BarrageTest, OwnTextsGoToTheFrontAndABlockKeepsOnlyThem) {
    auto overlay = openOverlay();
    // Replies from the server reach the overlay through the message handler.
    ASSERT_TRUE(devserver::fame::pushBarrage(server, "A", 2));
    ASSERT_TRUE(devserver::fame::pushBarrage(server, "X", 2, 1));
    ASSERT_TRUE(devserver::fame::pushBarrage(server, "B", 2));
    ASSERT_TRUE(devserver::fame::pushBarrage(server, "Y", 2, 1));
    // The replies travel through the server connection, so the order can be compared only after
    // the fourth has arrived.
    ASSERT_TRUE(waitFor([&] { return overlay->waiting().size() == 4; }));
    EXPECT_EQ(texts(overlay->waiting()), (std::vector<std::string>{"Y", "X", "A", "B"}))
        << "each own text goes to the front";

    // Blocked: others' texts are dropped, waiting or arriving; own ones queue in their order.
    barrage::setBlocked(true);
    // The saved key holds the state in reverse: "0" means blocked and "1" means texts are shown.
    EXPECT_EQ(GlobalFun::GetKey("Barrage"), "0");
    EXPECT_EQ(texts(overlay->waiting()), (std::vector<std::string>{"Y", "X"}));
    // These calls go straight to the overlay and take effect at once, with no wait for the server.
    overlay->queue(text("C", 0));
    overlay->queue(text("Z", 1));
    EXPECT_EQ(texts(overlay->waiting()), (std::vector<std::string>{"Y", "X", "Z"}))
        << "appended while blocked";

    // Unblocked: nothing comes back at once, but others queue again.
    barrage::setBlocked(false);
    EXPECT_EQ(GlobalFun::GetKey("Barrage"), "1");
    EXPECT_EQ(texts(overlay->waiting()), (std::vector<std::string>{"Y", "X", "Z"}));
    overlay->queue(text("D", 0));
    EXPECT_EQ(texts(overlay->waiting()).back(), "D");
}

// Sends one refused reply per case. It must never reach the queue, and a tip appears only for
// error 3 on the player's own text.
TEST_F(BarrageTest, RepliesWithAnErrorAreDroppedAndARefusedOwnTextTips) {
    struct Case {
        std::uint8_t err;
        std::uint8_t ret;
        bool tip;
    };
    auto overlay = openOverlay();
    for (const Case c : {Case{3, 1, true}, Case{3, 0, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "err " << int(c.err) << " ret " << int(c.ret));
        // Tips are recorded across the cases, so one left from the first case would make the
        // second look as if it had tipped.
        tips.clear();
        ASSERT_TRUE(devserver::fame::pushBarrage(server, "refused", 2, c.ret, c.err));
        // A face-0 text behind it marks the moment the error reply has been handled.
        ASSERT_TRUE(devserver::fame::pushBarrage(server, "marker", 0));
        // The refused reply was pushed first, so once the marker is waiting the refusal has been
        // dealt with and a missing tip is final.
        ASSERT_TRUE(waitFor([&] { return !overlay->waiting().empty(); }));
        EXPECT_EQ(texts(overlay->waiting()), std::vector<std::string>{"marker"});
        EXPECT_EQ(overlay->waiting().front().icon, 1) << "face 0 is taken as face 1";
        EXPECT_EQ(tipShown(GlobalFun::getStrFromCsv(barrage::kTextRefused)), c.tip);
        // A new overlay gives the next case an empty queue. With the old marker still waiting, the
        // wait above would end before the next reply was handled.
        client.close(eUI::UI_CHATBARRAGE);
        client.step();
        overlay = openOverlay();
    }
}

// Runs a text with a known face beside one with face 200, whose message also contains a face token
// that must stay plain text.
TEST_F(BarrageTest, ATextIsLedByItsFaceFigureAndAnUnknownFaceLeadsWithNone) {
    auto overlay = openOverlay();
    overlay->queue(text("有脸", 0, 7));
    overlay->queue(text("[2]无脸", 0, 200));
    engine::LogCapture logs;
    // The capture began after both texts were queued, so the error about face 200 has to be logged
    // from the launch on.
    ASSERT_TRUE(launch(*overlay, 2));
    const engine::Armature* face = overlay->laneFace(laneOf(*overlay, "有脸"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getArmatureName(), "effect_ui_biaoqing");
    // Movements count from 0 and faces from 1, so face 7 plays movement 6.
    EXPECT_EQ(face->getAnimation().getCurrentMovementIndex(), 6);
    const auto* item = dynamic_cast<const engine::ui::RichText*>(face->getParent());
    ASSERT_NE(item, nullptr) << "the figure stands in the lane's rich text";
    EXPECT_EQ(face->getBoundingBox(), engine::Rect(0, 0, 40, 40)) << "it leads the item";
    ASSERT_EQ(item->getPieces().size(), 2u);
    // The figure takes the first 40 units of the item, so the text piece begins at x = 40.
    EXPECT_EQ(item->getPieces()[1].rect.origin.x, 40) << "the text follows the figure";

    EXPECT_EQ(overlay->laneFace(laneOf(*overlay, "[2]无脸")), nullptr)
        << "no face 200; the text's own token is not read";
    EXPECT_TRUE(logs.containsError("face 200 is unknown"));
}

// Covers the three places a text can be in when the block comes: an own text running, another's
// text running, and another's text still waiting.
TEST_F(BarrageTest, ABlockStopsOthersTextsAtOnceWhileTheOwnOneRunsOn) {
    auto overlay = openOverlay();
    overlay->queue(text("mine", 1));
    overlay->queue(text("theirs", 0));
    ASSERT_TRUE(launch(*overlay, 2));
    // Gives both texts time to be under way, so that the block meets running lanes.
    client.runFor(1);
    const int mine = laneOf(*overlay, "mine");
    const int theirs = laneOf(*overlay, "theirs");
    ASSERT_GE(mine, 0);
    ASSERT_GE(theirs, 0);
    ASSERT_TRUE(overlay->running(mine));
    ASSERT_TRUE(overlay->running(theirs));
    overlay->queue(text("later", 0));
    barrage::setBlocked(true);
    EXPECT_TRUE(overlay->running(mine));
    // The lane is freed as well as emptied, so it can take the next text without waiting for the
    // stopped run to end.
    EXPECT_TRUE(overlay->idle(theirs));
    EXPECT_EQ(overlay->laneText(theirs), "");
    EXPECT_TRUE(overlay->waiting().empty());
}

// Queues seven texts for five lanes, so two must wait. The test then checks that they still wait
// shortly before the earliest run can end, and that one follows soon after.
TEST_F(BarrageTest, FiveLanesRunAndALaneFreesOnlyOnceItsTextHasLeftTheScreen) {
    auto overlay = openOverlay();
    for (int k = 1; k <= 7; ++k) {
        // The first text asks for face 0 and the others for the face of their own number, which
        // covers the fallback together with the ordinary faces.
        overlay->queue(text("t" + std::to_string(k), 0, static_cast<std::uint8_t>(k == 1 ? 0 : k)));
    }
    ASSERT_TRUE(launch(*overlay, 5));
    client.runFor(1);
    EXPECT_EQ(runningLanes(*overlay), 5);
    EXPECT_EQ(overlay->waiting().size(), 2u);
    for (int k = 1; k <= 5; ++k) {
        const engine::Armature* face = overlay->laneFace(laneOf(*overlay, "t" + std::to_string(k)));
        ASSERT_NE(face, nullptr) << "t" << k;
        EXPECT_EQ(face->getAnimation().getCurrentMovementIndex(), k == 1 ? 0 : k - 1)
            << "face k plays movement k - 1; face 0 shows face 1";
    }
    // Heights by lane index. The lanes lie 80 apart from 40 to 360, but their indexes do not
    // follow the height.
    const std::vector<float> heights{200, 280, 40, 120, 360};
    int shortest = 0;
    for (int lane = 0; lane < ChatBarrageUI::kLanes; ++lane) {
        EXPECT_FLOAT_EQ(overlay->laneY(lane), heights[static_cast<std::size_t>(lane)]);
        ASSERT_TRUE(overlay->duration(lane));
        EXPECT_GE(*overlay->duration(lane), 6);
        EXPECT_LE(*overlay->duration(lane), 10);
        // Durations vary between 6 and 10, so the wait below has to be measured from the shortest
        // one.
        if (*overlay->duration(lane) < *overlay->duration(shortest)) {
            shortest = lane;
        }
    }
    // The launches came about 0.73 s apart; the shortest run is d x 1.5 seconds.
    const double run = *overlay->duration(shortest) * kCityScale;
    // The 1 is the second already run, and the 3.7 covers the spread of the launches. With a
    // duration of 6 the run takes 9 seconds and this waits 4.3. The first text, launched about 2.9
    // seconds before the fifth, has then run about 8.2 seconds and is still on screen.
    client.runFor(run - 1 - 3.7);
    EXPECT_EQ(overlay->waiting().size(), 2u) << "no lane frees while its text is on screen";
    EXPECT_EQ(runningLanes(*overlay), 5);
    // Exactly one waiting text means a single lane has been freed and refilled, while the seventh
    // text still waits.
    ASSERT_TRUE(client.runUntil([&] { return overlay->waiting().size() == 1; }, 8));
    EXPECT_LT(overlay->laneX(shortest), overlay->screenWidth());
}

// Changes the time scale in the middle of a run and computes the new end from the position of the
// text.
TEST_F(BarrageTest, ASpeedChangeKeepsTheRemainingShareOfTheRun) {
    auto overlay = openOverlay(1.0);
    overlay->queue(text("half", 0));
    ASSERT_TRUE(launch(*overlay, 1));
    const int lane = laneOf(*overlay, "half");
    ASSERT_GE(lane, 0);
    const double d = *overlay->duration(lane);
    // The overlay was opened at scale 1, so d / 2 seconds is half of the run.
    client.runFor(d / 2);
    const float x = overlay->laneX(lane);
    const float w = overlay->screenWidth();
    ASSERT_TRUE(overlay->running(lane));
    // At time scale 3 the rest of the run takes its remaining share of d, times 3.
    EventManager::sendEvent(evt::SPEEDMOVEB{3.0});
    EXPECT_DOUBLE_EQ(overlay->timeScale(), 3.0);
    // The run covers 2 * w, from x = w down to x = -w, so (w + x) is the distance left. Halfway x
    // is about 0; with d = 8 this leaves 4 seconds of run, which take 12 at scale 3.
    const double left = (w + x) * d / (2 * w) * 3.0;
    // The end is bracketed by 0.3 seconds on either side, which leaves room for the length of a
    // frame.
    client.runFor(left - 0.3);
    EXPECT_TRUE(overlay->running(lane)) << "not sooner";
    client.runFor(0.6);
    EXPECT_TRUE(overlay->idle(lane)) << "nor later";
}

// Each case lists texts sent in a row and how many reach the server. A different text in between
// starts the count again, so the fourth send of the last case goes out.
TEST_F(BarrageTest, TheSameTextGoesOutAtMostTwiceInARow) {
    struct Case {
        std::vector<std::string> sends;
        int sent;
    };
    for (const Case& c :
         {Case{{"好", "好", "好"}, 2}, Case{{"好", "坏", "好"}, 3}, Case{{"好", "好", "坏", "好"}, 4}}) {
        // The record of sent texts is shared and outlives a case. Left as it was, the two equal
        // texts of the first case would make the first send of the second case count as a third.
        BarrageMsgInf().clear();
        server.clearReceived();
        tips.clear();
        for (const std::string& one : c.sends) {
            sendChatBarrage(one);
        }
        ASSERT_TRUE(waitFor([&] { return received(PktType::CS_ChatBarrage) == c.sent; }));
        // A case that sends fewer texts than it was given had one refused, and just then the tip
        // must show.
        const bool refused = c.sent < static_cast<int>(c.sends.size());
        EXPECT_EQ(tipShown(GlobalFun::getStrFromCsv(barrage::kTextThirdSame)), refused);
        // Two remembered texts are enough to recognise a third identical one, so the record must
        // not grow beyond that.
        EXPECT_LE(BarrageMsgInf().size(), 2u);
    }
}

// Follows a typed text from the input box through the server and back to the front of the
// overlay's queue.
TEST_F(BarrageTest, TheSendWindowSendsTheTypedTextWhichComesBackAsTheOwnText) {
    auto overlay = openOverlay();
    BarrageMsgInf().clear();
    client.open(eUI::UI_BARRAGE_SEND);
    // Lets the traffic of the opening window settle. The text comes back with the face the server
    // holds, so sending earlier could bring back another icon.
    ASSERT_TRUE(idle()) << "the face is told to the server first";
    auto send = client.window<BarrageSendUI>(eUI::UI_BARRAGE_SEND);
    ASSERT_TRUE(send != nullptr);
    // Another player's text is already waiting, which makes it visible that the returned text goes
    // in front of it.
    overlay->queue(text("other", 0));
    ASSERT_TRUE(send->input() != nullptr);
    ASSERT_TRUE(engine::ui::typeText(*send->input(), "冲啊"));
    EXPECT_EQ(send->displayedText(), "冲啊");
    // While this window's own check is out, an answer another window asked for does not reach its text.
    EventManager::sendEvent(evt::SENSITTIVEWORD{"别处的名字", eUI::UI_Legion_ChangeName});
    // The event names the window that asked. The one sent here carries another window's id, so the
    // typed text must stay as it was.
    EXPECT_EQ(send->displayedText(), "冲啊");
    ASSERT_TRUE(client.tap("//Button_send"));
    ASSERT_TRUE(waitFor([&] { return overlay->waiting().size() == 2; }));
    EXPECT_EQ(overlay->waiting().front().msg, "冲啊");
    EXPECT_EQ(overlay->waiting().front().ret, 1);
    EXPECT_EQ(overlay->waiting().front().icon, 1) << "the face the window told the server";
}

// Checks that a picked face ends up in three places: the saved key, the marked cell and the role
// kept by the server.
TEST_F(BarrageTest, TheFacePaletteSetsTheFaceTheServerHolds) {
    client.open(eUI::UI_BARRAGE_SEND);
    ASSERT_TRUE(idle());
    auto send = client.window<BarrageSendUI>(eUI::UI_BARRAGE_SEND);
    ASSERT_TRUE(send != nullptr);
    EXPECT_EQ(GlobalFun::GetKey("BarrageIcon"), "1") << "absent: face 1, saved";
    EXPECT_TRUE(send->cellMarked(1));
    EXPECT_FALSE(send->cell(35)->isVisible()) << "34 faces in 35 cells";
    send->pickFace(7);
    // The pick is told to the server, so the role is read only after that exchange has finished.
    ASSERT_TRUE(idle());
    EXPECT_EQ(GlobalFun::GetKey("BarrageIcon"), "7");
    // Walks through the cells of all 34 faces, because the mark must also have left cell 1.
    for (int k = 1; k <= 34; ++k) {
        EXPECT_EQ(send->cellMarked(k), k == 7) << "cell " << k;
    }
    EXPECT_EQ(
        devserver::fame::roleOf(server, server.roleOf(*server.latestSession(devserver::Side::Game))->guid)
            .barrageIcon,
        7);
}

// Blocks in one window and unblocks in the other, watching the saved key and the event that
// announces each change.
TEST_F(BarrageTest, BothWindowsSwitchTheBlockAndShareTheKey) {
    std::vector<bool> told;
    // The handler writes to a local vector, so it is registered under this object and removed on
    // the last line. Left in place, a later event would write to a vector that no longer exists.
    EventManager::registEvent(
        EVT::CLOSE_BARRAGE,
        EventHandler([&told](const EventArgs& args) { told.push_back(args.get<bool>(0)); }), this);
    client.open(eUI::UI_BARRAGE_LIMIT);
    auto limit = client.window<BarrageLimitUI>(eUI::UI_BARRAGE_LIMIT);
    ASSERT_TRUE(limit != nullptr);
    EXPECT_EQ(client.text("//Text_describe"), GlobalFun::getStrFromCsv(barrage::kTextLimit));
    EXPECT_FALSE(limit->switchTicked());
    ASSERT_TRUE(client.tap("//Button_select"));
    // The tick stands for blocked, so it is set while the key holds "0".
    EXPECT_TRUE(limit->switchTicked());
    EXPECT_EQ(GlobalFun::GetKey("Barrage"), "0");
    client.close(eUI::UI_BARRAGE_LIMIT);

    client.open(eUI::UI_BARRAGE_SEND);
    ASSERT_TRUE(idle());
    auto send = client.window<BarrageSendUI>(eUI::UI_BARRAGE_SEND);
    EXPECT_TRUE(send->switchTicked()) << "the key holds 0";
    send->pressSwitch();
    EXPECT_EQ(GlobalFun::GetKey("Barrage"), "1");
    // The event carries the new blocked state: true from the first window's switch, then false
    // from the second's.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EventManager::removeObjectAllFunc(EVT::CLOSE_BARRAGE, this);
}

// Tries both bounds at once and then each one a step below, so neither condition can make up for
// the other.
TEST_F(BarrageTest, SendingNeedsVip3AndLevel15) {
    struct Case {
        std::int64_t vip;
        std::int64_t level;
        bool may;
    };
    PlayerData& player = PlayerData::get();
    for (const Case c : {Case{3, 15, true}, Case{2, 15, false}, Case{3, 14, false}, Case{12, 90, true}}) {
        player.level = c.level;
        // The VIP record is optional and may be absent after login, so it is created before its
        // level is set.
        if (!player.vip) {
            player.vip.emplace();
        }
        player.vip->level = static_cast<decltype(player.vip->level)>(c.vip);
        EXPECT_EQ(barrage::canSend(player), c.may) << "vip " << c.vip << " level " << c.level;
    }
}

}  // namespace
}  // namespace barragetest
