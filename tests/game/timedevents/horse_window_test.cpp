// The race window: lanes and the track's scroll from the distances, the sprint and the finish, the item
// bar's refusals, item outcomes, the countdown panels, the refresh, the race chat with its faces and its
// limit, and the race's end.

#include "game/timedevents/horse_fixture.h"

#include "app/public/ChatPacket.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/HorseRacePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/horse/HorseDataPool.h"
#include "app/ui/horse/HorseMainUI.h"
#include "app/ui/horse/HorseWindowIds.h"

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"

#include <string>

namespace timedevents {
namespace {

// Works on the real race window, with the windows it opens replaced by probes. Distances, phase
// and places all reach the window through pushed records, so a test changes the picture by pushing
// another one.
class HorseWindowTest : public HorseTest {
  protected:
    // The probes stand in for the choice, item and review windows, so a test sees that one was
    // opened, and with what arguments, without its content taking part.
    void SetUp() override {
        HorseTest::SetUp();
        for (const WindowId probe :
             {eUI::UI_HORSE_POURINTO_UI, eUI::UI_HORSE_EVENT_UI, eUI::UI_HORSE_SEE_UI}) {
            probeWindow(probe);
        }
    }
    // The order matters: the window is opened and stepped first, then the record arrives as the
    // answer it is waiting for.
    std::shared_ptr<HorseMainUI> openRace(const pkt::SC_RacingMainRet& record) {
        // The window draws from the answer to the request its show sends.
        client_->open(eUI::UI_HORSE_MIANUI);
        client_->step();
        push(PktType::SC_RacingMainRet, record);
        return client_->window<HorseMainUI>(eUI::UI_HORSE_MIANUI);
    }
    // Looks the lane up without a null check, so the race window must be open. Lanes count from 1.
    float laneX(int lane) { return client_->find("//horseItem_" + std::to_string(lane))->getPositionX(); }
    bool shown(const std::string& path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    // An empty speaker also leaves the speaker id empty, which makes the line a broadcast instead
    // of a player's.
    static pkt::S2C_ChatRespone line(const std::string& speaker, const std::string& text) {
        pkt::S2C_ChatRespone said{};
        said.channeltype = CT_Horse;
        said.speakerid = speaker.empty() ? "" : "id-" + speaker;
        said.speaker = speaker;
        said.chatstring = text;
        said.color = 2;
        return said;
    }
    engine::ui::ListView* chat() {
        return dynamic_cast<engine::ui::ListView*>(client_->find("//ListView_chat"));
    }
};

// The face count comes from the shipped face files, which only a client's file system finds.
class HorseChatFaces : public ::testing::Test {
  protected:
    // The client is a member and so is built before SetUp runs; its file system is in place when
    // the faces are counted.
    void SetUp() override { ChatMarkup::recountFaces(); }
    TestClient client_;
};

// A run is a face number with no text, or 0 with the text to show. The text is cut after each "]",
// and a piece becomes a face only if its brackets hold a known number written plainly; "[03]"
// fails on its leading zero.
TEST_F(HorseChatFaces, OnlyANumberNamingAKnownFaceIsAFace) {
    using Run = ChatMarkup::Run;
    // In "a[99]b" the piece up to "]" names no face and stays whole as "a[99]", with "b" as the
    // next run. In "a[3]b" the "a" before the bracket is split off, as the face needs a run of its
    // own. Markup passes through as typed.
    const struct {
        const char* text;
        std::vector<Run> runs;
    } cases[] = {
        {"a[3]b", {{0, "a"}, {3, ""}, {0, "b"}}},
        {"[3]", {{3, ""}}},
        {"a[99]b", {{0, "a[99]"}, {0, "b"}}},
        {"a[../x]b", {{0, "a[../x]"}, {0, "b"}}},
        {"[../face/3]", {{0, "[../face/3]"}}},
        {"[999]", {{0, "[999]"}}},
        {"[03]", {{0, "[03]"}}},
        {"<font color='ff0000'>红</font>", {{0, "<font color='ff0000'>红</font>"}}},
        {"]x[", {{0, "]"}, {0, "x["}}},
        {"a]b[3]", {{0, "a]"}, {0, "b"}, {3, ""}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HorseMainUI::analyzeString(c.text), c.runs) << c.text;
    }
}

// The arguments are the first and the last horse's distance. A lead of 50 is followed three ahead,
// at 53. A lead of 26 is not far enough, so the last horse counts, one ahead: 20 gives 21, too
// little to scroll, hence false. With both at 120 the value would be 123 and is capped at 100.
TEST(HorseTrack, TheViewFollowsTheLeadAbove45ElseTheLastAndScrollsAbove25) {
    EXPECT_EQ(HorseMainUI::followedValue(50, 20), (std::pair<int, bool>{53, true}));
    EXPECT_EQ(HorseMainUI::followedValue(26, 20), (std::pair<int, bool>{21, false}));
    EXPECT_EQ(HorseMainUI::followedValue(120, 120), (std::pair<int, bool>{100, true}));
}

TEST_F(HorseWindowTest, LanesStandAtTheirDistancesAndTheTrackScrollsWithTheLead) {
    auto window = openRace(race(0, 900, {20, 30, 40, 50}));
    ASSERT_TRUE(window);
    // 1280 - 126 = 1154 is the way a lane can travel, and distance 93 is its end. Horse 1 at 20
    // therefore stands at 20 * 1154 / 93, about 248.2.
    EXPECT_FLOAT_EQ(window->trackLength(), 1280 - 126);
    EXPECT_FLOAT_EQ(laneX(1), 20 * window->trackLength() / 93);
    // The lead of 50 gives a view value of 53, and the 1280 wide track can move by 640 behind the
    // view: 640 * 53 / 100 = 339.2 to the left. Track and background move together.
    EXPECT_FLOAT_EQ(client_->find("//Panel_top")->getPositionX(), -(1280 - 640) * 53 / 100.0f);
    EXPECT_FLOAT_EQ(client_->find("//horse_bg")->getPositionX(), -(1280 - 640) * 53 / 100.0f);
    EXPECT_EQ(window->laneAnimation(1), "effect_heifeng_benpao");
    EXPECT_TRUE(shown("//Panel_daoju")) << "items in the race phase";

    // The lead is now 26 and the last 20, so the view value is 21. The old offset must stay, not
    // jump back to the start.
    push(PktType::SC_RacingMainRet, race(0, 900, {20, 22, 24, 26}));
    EXPECT_FLOAT_EQ(client_->find("//Panel_top")->getPositionX(), -(1280 - 640) * 53 / 100.0f)
        << "21 is not above 25: the view stays";
}

// Distance 120 is past the finish at 93, so the lane is held at the end of the track. All four
// horses have a place in the rank list, but the place picture appears only on the one that is in.
TEST_F(HorseWindowTest, AFinishedHorseIdlesAtTheFinishWithItsPlace) {
    pkt::SC_RacingMainRet record = race(0, 900, {120, 10, 20, 30});
    record.Rank = {101, 104, 103, 102};
    auto window = openRace(record);
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(laneX(1), window->trackLength());
    EXPECT_TRUE(shown("//horseItem_1/Image_rank"));
    EXPECT_FALSE(shown("//horseItem_2/Image_rank"));
    EXPECT_EQ(window->laneAnimation(1), "effect_heifeng_daiji");
    EXPECT_EQ(window->laneEffect(1), "");
    EXPECT_TRUE(window->sprint()) << "past 78";
    // The sprint is a state of the whole race: horse 2 is only at 10 and still changes to the
    // sprint look, because the leader is far enough.
    EXPECT_EQ(window->laneAnimation(2), "effect_shabao_fenli");
    EXPECT_EQ(window->laneEffect(2), HorseMainUI::kSprintEffect);
    EXPECT_TRUE(shown("//Armaturecong"));

    ASSERT_TRUE(client_->tap("//Panel_daoju/event_1/Image_event"));
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), HorseMsg::kSprintTip);
    EXPECT_FALSE(client_->isOpen(eUI::UI_HORSE_EVENT_UI));

    // All four distances are at or above 93; a horse standing exactly at 93 has finished.
    push(PktType::SC_RacingMainRet, race(0, 900, {93, 95, 100, 93}));
    EXPECT_FALSE(shown("//Armaturecong")) << "every horse is in";
    clearCover();
    ASSERT_TRUE(client_->tap("//Panel_daoju/event_1/Image_event"));
    ASSERT_FALSE(tips_.empty());
    // The sprint is still on, yet the tip is now the one for a finished race, so that check comes
    // before the sprint's.
    EXPECT_EQ(tips_.back(), HorseMainUI::kFinished);
}

// 78 itself already starts the sprint. A later record with every horse at 10 does not take it
// back, and the lanes keep the sprint animation.
TEST_F(HorseWindowTest, TheSprintFlagStaysOnceSetWhileTheWindowLives) {
    auto window = openRace(race(0, 900, {78, 10, 10, 10}));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->sprint());
    push(PktType::SC_RacingMainRet, race(0, 900, {10, 10, 10, 10}));
    EXPECT_TRUE(window->sprint());
    EXPECT_EQ(window->laneAnimation(3), "effect_shandian_fenli");
}

TEST_F(HorseWindowTest, ItemOutcomesPlayOnTheHorseAndTheRedrawPutsItBack) {
    auto window = openRace(race(0, 900, {10, 10, 10, 10}));
    ASSERT_TRUE(window);
    client_->tap("//Panel_daoju/event_1/Image_event");
    EXPECT_TRUE(client_->isOpen(eUI::UI_HORSE_EVENT_UI)) << "the first item before the sprint";
    client_->close(eUI::UI_HORSE_EVENT_UI);

    // The carrot, item 4, lands on horse 102 and adds 5 to its 10. The pool has the new distance
    // at once, while the lane's look goes to the outcome first.
    pkt::SC_HorseCheerRet landed{1, 4, 1, 1, 102, 5, 1};
    push(PktType::SC_HorseCheerRet, landed);
    EXPECT_EQ(HorseDataPool::get().getHorseDataByID(102)->first->Distance, 15u);
    EXPECT_EQ(window->laneAnimation(2), "effect_shabao_fenli") << "outcome 1 of the carrot";
    EXPECT_EQ(window->laneEffect(2), "effect_horse_high");
    // The outcome has played out by now, and the redraw gives back the running animation, drops
    // the effect and puts the lane at 15.
    client_->runFor(2.2);
    EXPECT_EQ(window->laneAnimation(2), "effect_shabao_benpao");
    EXPECT_EQ(window->laneEffect(2), "");
    EXPECT_FLOAT_EQ(laneX(2), 15 * window->trackLength() / 93);

    // Item 2 plays in stages: nothing on the horse while the egg flies, the egg's own effect at
    // 0.6 seconds, and the stun with its animation at 1.2. Checking between the stages keeps them
    // from being collapsed into one.
    pkt::SC_HorseCheerRet stunned{1, 2, 1, 0, 103, 0, 0};
    push(PktType::SC_HorseCheerRet, stunned);
    EXPECT_EQ(window->laneEffect(3), "") << "the egg is still flying";
    client_->runFor(0.6);
    EXPECT_EQ(window->laneEffect(3), "effect_item_jidan");
    client_->runFor(0.6);
    EXPECT_EQ(window->laneAnimation(3), "effect_shandian_xuanyun");
    EXPECT_EQ(window->laneEffect(3), "effect_horse_xuanyun");

    // A reply for a horse that is not in the race must not touch a lane; it ends in a tip with the
    // id added to it.
    push(PktType::SC_HorseCheerRet, pkt::SC_HorseCheerRet{1, 1, 1, 1, 999, 3, 0});
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), std::string(HorseMainUI::kNoHorse) + "999");
}

// Start 2 and end 5 both run from the record. After one tick the start shows 1; after the second
// it is over and the end shows 5 - 2 = 3, with the panels swapped and the item bar out.
TEST_F(HorseWindowTest, TheCountdownShowsTheStartThenTheEndWithTheItems) {
    auto window = openRace(race(2, 5));
    ASSERT_TRUE(window);
    EXPECT_FALSE(shown("//Panel_daoju"));
    client_->runFor(1.05);
    EXPECT_EQ(client_->text("//readytime_l"), "即将开始:00:00:01");
    EXPECT_TRUE(shown("//readytime_panel"));
    EXPECT_FALSE(shown("//endtime_panel"));
    client_->runFor(1);
    EXPECT_EQ(client_->text("//endtime_l"), "活动结束:00:00:03");
    EXPECT_TRUE(shown("//endtime_panel"));
    EXPECT_FALSE(shown("//readytime_panel"));
    EXPECT_TRUE(shown("//Panel_daoju"));
    // A help window lies on top when the race ends, so closing only the race window would leave it
    // standing.
    client_->open(eUI::UI_HELP);
    client_->step();
    client_->runFor(3);
    EXPECT_FALSE(client_->isOpen(eUI::UI_HORSE_MIANUI));
    EXPECT_FALSE(client_->isOpen(eUI::UI_HELP));
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), HorseMainUI::kEnded);
}

TEST_F(HorseWindowTest, TheShownWindowRefreshesEveryMinuteAndHidingResetsTheCount) {
    // Countdowns this long keep the start edge, which fetches too, out of the time measured here.
    auto window = openRace(race(5000, 9000));
    ASSERT_TRUE(window);
    const std::size_t fetches = client_->sentCount(PktType::CS_RacingMain);
    client_->runFor(30.5);
    EXPECT_EQ(HorseMainUI::refreshCounter(), 30);
    client_->hide(eUI::UI_HORSE_MIANUI);
    client_->step();
    // The counter is static and outlives a single window, so hiding has to reset it or the next
    // show would begin with part of a minute used up.
    EXPECT_EQ(HorseMainUI::refreshCounter(), 0);
    client_->open(eUI::UI_HORSE_MIANUI);
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_RacingMain), fetches + 1) << "asked on every show";
    // Sixty ticks after the new show bring exactly one more request, on top of the one the show
    // itself made.
    client_->runFor(60.5);
    EXPECT_EQ(client_->sentCount(PktType::CS_RacingMain), fetches + 2);
}

// The choice window is given the lane number 3, not the horse id 103. Once a record says that the
// race runs, the same tap opens nothing.
TEST_F(HorseWindowTest, ALaneOpensTheBetOnlyBeforeTheStart) {
    openRace(race(100, 900));
    EXPECT_TRUE(client_->tap("//horseItem_3"));
    const auto choice = client_->window<ProbeWindowUI>(eUI::UI_HORSE_POURINTO_UI);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->opened.get<int>(0), 3);
    client_->close(eUI::UI_HORSE_POURINTO_UI);
    client_->step();
    push(PktType::SC_RacingMainRet, race(0, 900));
    client_->tap("//horseItem_3");
    EXPECT_FALSE(client_->isOpen(eUI::UI_HORSE_POURINTO_UI));
}

TEST_F(HorseWindowTest, ChatLinesShowFacesByNumberKeepOtherTokensAsTextAndKeepEleven) {
    openRace(race(100, 900));
    push(PktType::S2C_ChatRespone, line("路人", "[3]"));
    push(PktType::S2C_ChatRespone, line("路人", "<b>[../x]</b>"));
    push(PktType::S2C_ChatRespone, line("路人", "[35]"));
    engine::ui::ListView* list = chat();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 3u);
    // Finds the rich text inside one chat row. The index counts rows that are still in the list,
    // so it points at another line once old rows are pushed out.
    const auto richOf = [&](std::size_t item) {
        return dynamic_cast<engine::ui::RichText*>(list->getItems()[item]
                                                       ->getChildByName("Panel_textbg")
                                                       ->getChildByName("Panel_richbg")
                                                       ->getChildByName("RichText_chat"));
    };
    const auto elements = [&](std::size_t item) {
        auto* rich = richOf(item);
        return rich != nullptr ? rich->getElements() : std::vector<engine::ui::RichElement>{};
    };
    const auto face = elements(0);
    ASSERT_EQ(face.size(), 1u);
    ASSERT_EQ(face[0].kind, engine::ui::RichElement::Kind::CustomNode);
    const auto* figure = dynamic_cast<const engine::Armature*>(face[0].customNode.get());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getArmatureName(), "effect_ui_biaoqing");
    EXPECT_EQ(figure->getAnimation().getCurrentMovementIndex(), 2) << "face 3 plays movement 2";
    // The figure hangs in the row's rich text, so it moves and goes away with the line.
    EXPECT_EQ(figure->getParent(), richOf(0));
    // No text stands before the face, so it begins at 0.
    EXPECT_EQ(figure->getBoundingBox(), engine::Rect(0, 0, 40, 40));
    const auto plain = elements(1);
    ASSERT_EQ(plain.size(), 2u) << "the text up to a \"]\" that names no face is a piece of its own";
    EXPECT_EQ(plain[0].kind, engine::ui::RichElement::Kind::Text);
    EXPECT_EQ(plain[0].text + plain[1].text, "<b>[../x]</b>") << "shown as typed, no path and no markup";
    EXPECT_EQ(plain[0].text, "<b>[../x]");
    const auto unknown = elements(2);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].text, "[35]") << "the send window offers faces up to 34; 35 stays text";

    // A broadcast takes a row like any other line: 3 + 1 + 9 = 13, and the limit of eleven drops
    // two.
    push(PktType::S2C_ChatRespone, line("", "系统播报"));
    for (int i = 0; i < 9; ++i) {
        push(PktType::S2C_ChatRespone, line("路人", "第" + std::to_string(i) + "句"));
    }
    EXPECT_EQ(list->getItemCount(), 11u) << "thirteen lines, the first two pushed out";
    // The face line and the markup line were the two dropped, so row 0 is now the plain "[35]".
    EXPECT_TRUE(elements(0).size() == 1 && elements(0)[0].kind == engine::ui::RichElement::Kind::Text);
}

// An empty input gives a tip and no request. A face token goes out as typed; turning it into a
// figure is left to the side that shows the line.
TEST_F(HorseWindowTest, TheInputSendsOnTheRaceChannelAndRefusesAnEmptyText) {
    openRace(race(100, 900));
    const std::size_t sent = client_->sentCount(PktType::C2S_ChatRequest);
    ASSERT_TRUE(client_->tap("//Button_send"));
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), HorseMainUI::kEmptyInput);
    EXPECT_EQ(client_->sentCount(PktType::C2S_ChatRequest), sent);
    clearCover();
    ASSERT_TRUE(client_->type("//TextField_input_content", "冲[3]"));
    ASSERT_TRUE(client_->tap("//Button_send"));
    const auto request = client_->lastSent<pkt::C2S_ChatRequest>(PktType::C2S_ChatRequest);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->channeltype, 13u);
    EXPECT_EQ(request->chatstring, "冲[3]");
    // A race line is addressed to no single player.
    EXPECT_EQ(request->desplayer, "");
}

}  // namespace
}  // namespace timedevents
