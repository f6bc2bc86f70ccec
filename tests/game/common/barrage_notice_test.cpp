/*
 * Drives the barrage window and the notice window through a test client and a stepped clock. A
 * barrage message goes into BarrageData::update, which gives it a free lane and raises
 * BARRAGE_SHOW_TALK, or queues it when no lane is free; the fixture records the event, and the
 * window adds a line to its content panel. Lanes come back as time runs, so the cases step the
 * client between checks. The notice cases check which markup gets through and measure how long the
 * window stays open.
 */
#include "WindowFixture.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/BarrageUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/NoticeLayer.h"
#include "app/ui/common/SafeMarkup.h"
#include "engine/base/Director.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace common_testing;

// The pieces around each %s become separate labels. Template 2 starts with a placeholder, so it
// splits into an empty piece, a name, a text, a name and a text: five label slots, of which the
// first stays unused.
constexpr std::string_view kTemplates = R"({
  "1": {"defineid": 1, "dmstring": "%s祝%s新年快乐", "dmtype": 1},
  "2": {"defineid": 2, "dmstring": "%s收到了%s的红包", "dmtype": 2},
  "3": {"defineid": 3, "dmstring": "%s祝大家新年快乐", "dmtype": 3}
})";

// The stringid picks the row of the dm table. A test that checks the addressee passes a target;
// the others take the default.
pkt::SC_StringTalk talk(std::uint32_t template_, std::string sender, std::string target = "小明") {
    pkt::SC_StringTalk message;
    message.stringid = template_;
    message.playername = std::move(sender);
    message.targetname = std::move(target);
    message.playercolor = 5;
    message.targetcolor = 2;
    return message;
}

// Records each line as it is given a lane. The dm table has to be written before
// BarrageData::init, and the event is registered last, so that shown starts out empty.
class BarrageTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        table("dm", kTemplates);
        // The player's own name decides who jumps the waiting queue, so it must differ from the
        // other senders the cases use.
        PlayerData::get().name = "我";
        client->enterMainScene();
        BarrageData::get().init();
        // Argument 0 is the lane number and argument 1 the whole message, of which the sender's
        // name is kept.
        EventManager::registEvent(EVT::BARRAGE_SHOW_TALK, EventHandler([this](const EventArgs& args) {
                                      shown.emplace_back(args.get<int>(0),
                                                         args.get<pkt::SC_StringTalk>(1).playername);
                                  }),
                                  this);
    }

    std::shared_ptr<BarrageUI> window() { return client->window<BarrageUI>(eUI::UI_Barrage); }

    // The labels of the newest line, in label order, with their x positions.
    std::vector<std::pair<std::string, float>> lastLine() {
        std::vector<std::pair<std::string, float>> labels;
        // The panel also holds the line template as a child, so the last child is a real line once
        // a message has been shown. Call this after an update, when the window exists.
        const auto& lines = window()->getContentPanel()->getChildren();
        const engine::Node& line = *lines.back();
        // Missing and hidden labels are skipped, so an index into the result counts visible labels
        // and is not the number in the label's name.
        for (int i = 1; i <= 5; ++i) {
            const auto* label =
                dynamic_cast<const engine::ui::Text*>(line.getChildByName("Text_item_" + std::to_string(i)));
            if (label != nullptr && label->isVisible()) {
                labels.emplace_back(label->getString(), label->getPositionX());
            }
        }
        return labels;
    }

    std::vector<std::pair<int, std::string>> shown;
};

TEST_F(BarrageTest, TheFirstMessageOpensTheWindowAndCountsTheLanes) {
    BarrageData& data = BarrageData::get();
    data.update(talk(1, "小红"));
    ASSERT_TRUE(client->isOpen(eUI::UI_Barrage));
    // Six lanes need 6 * 40 + 5 * 10 = 290 points and fit into 300; a seventh would need 340. Lane
    // n therefore starts at (n - 1) * 50, which puts lane 6 at 250.
    EXPECT_EQ(data._maxLineNum, 6) << "300 high content, 40 high lines, 10 apart";
    EXPECT_EQ(data.getPosWithLine(1).y, 0);
    EXPECT_EQ(data.getPosWithLine(6).y, 250);
    EXPECT_EQ(data.getPosWithLine(6).x, 640) << "lines start at the screen's right edge";
    ASSERT_EQ(shown.size(), 1u);
    // _randomList holds the free lanes: six less the one this line took.
    EXPECT_EQ(data._randomList.size(), 5u);
    EXPECT_EQ(window()->getContentPanel()->getChildrenCount(), 2u) << "the template and the line";
}

TEST_F(BarrageTest, WaitingMessagesTakeFreedLanesThePlayersFirst) {
    BarrageData& data = BarrageData::get();
    // Six messages occupy all six lanes, so the two that follow have to wait.
    for (int i = 0; i < 6; ++i) {
        data.update(talk(1, "路人" + std::to_string(i)));
    }
    data.update(talk(1, "别人"));
    // Sent after the other waiting message, yet it ends up at the front of the queue because its
    // sender is the player.
    data.update(talk(1, "我"));
    ASSERT_EQ(data._waitQueue.size(), 2u);
    EXPECT_EQ(data._waitQueue.front().playername, "我");
    // The lane is read from the event instead of being assumed to be lane 1.
    const int firstLane = shown.front().first;
    shown.clear();
    // The first lane becomes free between 7.4 and 7.6 seconds, so one check stands just before
    // that moment and one just after it.
    client->runFor(7.4);
    EXPECT_TRUE(shown.empty());
    client->runFor(0.2);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), (std::pair<int, std::string>{firstLane, "我"}))
        << "three quarters into the first line its lane takes the player's message";
    EXPECT_TRUE(data._waitQueue.empty());
    EXPECT_EQ(data._randomList.size(), 4u) << "two freed lanes serve the queue, four become free";
}

TEST_F(BarrageTest, LinesFollowTheirTemplateType) {
    BarrageData::get().update(talk(3, "小红"));
    auto line = lastLine();
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0], (std::pair<std::string, float>{"小红", 0}))
        << "a leading placeholder: the name at x 0";
    EXPECT_EQ(line[1].first, "祝大家新年快乐");
    EXPECT_GT(line[1].second, 0);

    // Sender and target swap places on screen: the target fills the first placeholder and the
    // sender the second.
    BarrageData::get().update(talk(2, "小红", "小明"));
    line = lastLine();
    ASSERT_EQ(line.size(), 4u) << "an empty leading piece takes no label";
    EXPECT_EQ(line[0], (std::pair<std::string, float>{"小明", 0})) << "type 2 puts the addressee first";
    EXPECT_EQ(line[1].first, "收到了");
    EXPECT_EQ(line[2].first, "小红");
    EXPECT_EQ(line[3].first, "的红包");
    EXPECT_LT(line[2].second, line[3].second);
}

TEST_F(BarrageTest, ANameIsShownAsTextNeverAsMarkup) {
    BarrageData::get().update(talk(3, "<img src='/etc/passwd'/>"));
    EXPECT_EQ(lastLine().front().first, "<img src='/etc/passwd'/>");
}

TEST_F(BarrageTest, WithTheSettingOffLinesRunUnseenAndStillFreeTheirLanes) {
    // Switching the setting off hides the window's root, but the message still takes a lane. If
    // hidden lines did not run to their end, the lanes would stay taken and later messages would
    // pile up in the queue.
    SetSystemState(ScEnum::Barrage, 0);
    BarrageData::get().update(talk(1, "小红"));
    EXPECT_FALSE(window()->getRoot()->isVisible());
    EXPECT_EQ(BarrageData::get()._randomList.size(), 5u);
    client->runFor(10.5);
    EXPECT_EQ(BarrageData::get()._randomList.size(), 6u);
    SetSystemState(ScEnum::Barrage, 1);
    EXPECT_TRUE(window()->getRoot()->isVisible());
}

TEST_F(BarrageTest, AMessageWithoutATemplateGivesItsLaneBackAtOnce) {
    BarrageData::get().update(talk(1, "小红"));
    // No template has the id 42. Five free lanes means the first message still holds its lane and
    // this one returned the lane it had taken; without that, four would be left.
    BarrageData::get().update(talk(42, "小红"));
    EXPECT_EQ(BarrageData::get()._randomList.size(), 5u);
    EXPECT_TRUE(client->log().containsError("barrage"));
}

TEST_F(BarrageTest, LoadingTheModuleKeepsTheChatsSwitch) {
    BarrageData::get().reset();
    BarrageData::get().isOpenBarrage = 1;
    // The start loaded it before the switch was set; it loads again over it.
    ModuleRegistry::forget("app/ui/common/BarrageData");
    ASSERT_EQ(ModuleRegistry::require("app/ui/common/BarrageData"), ModuleRegistry::LoadResult::Loaded);
    EXPECT_EQ(BarrageData::get().isOpenBarrage, 1);
}

TEST_F(BarrageTest, ReturningToLoginClearsTheLanesButKeepsTheSizes) {
    BarrageData& data = BarrageData::get();
    data.update(talk(1, "小红"));
    // The event empties the lane list and marks the window as not yet shown, while the measured
    // item size survives.
    EventManager::sendEvent(EVT::GOTO_LOGIN);
    EXPECT_TRUE(data._firstShow);
    EXPECT_TRUE(data._randomList.empty());
    EXPECT_TRUE(data._itemSize.has_value());
    data.update(talk(1, "小红"));
    EXPECT_FALSE(data._firstShow) << "the next message opens the window again";
    EXPECT_EQ(data._maxLineNum, 6);
}

TEST_F(BarrageTest, TheHandlerTakesMessagesFromTheServer) {
    // The message handler has to be registered and the server connected before the push, which
    // then takes the same path as a direct update and shows one line.
    registBarrageMsg();
    client->connectGameServer();
    client->push(PktType::SC_StringTalk, talk(1, "小红"));
    EXPECT_EQ(shown.size(), 1u);
}

// Needs no tables of its own: a notice gets its kind and text from the arguments it is opened
// with.
class NoticeTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        client->enterMainScene();
    }

    // Seconds from opening until the window is gone.
    double lifetime(int kind, const std::string& text) {
        client->open(eUI::UI_Notice, NoticeLayer::Args{.kind = kind, .text = text});
        double seconds = 0;
        // Small steps keep the measuring error near 0.01 seconds, well inside the 0.05 the cases
        // allow. The limit of 60 ends the loop if the window does not close.
        while (client->isOpen(eUI::UI_Notice) && seconds < 60) {
            client->step(0.01);
            seconds += 0.01;
        }
        return seconds;
    }
};

TEST_F(NoticeTest, PlainTextRunsAsOneWhiteRunAndMarkupAsItIs) {
    // Plain text gets a leading space and one font run of size 22 in white, and its angle brackets
    // are escaped; a text that is already a font run passes unchanged.
    EXPECT_EQ(NoticeLayer::noticeMarkup("你好"), "<font size=\"22\" color=\"FFFFFF\"> 你好</font>");
    EXPECT_EQ(NoticeLayer::noticeMarkup("<font color=\"FF0000\" size=\"20\">红</font>"),
              "<font color=\"FF0000\" size=\"20\">红</font>");
    EXPECT_EQ(NoticeLayer::noticeMarkup("a<img src='x.png'/>"),
              "<font size=\"22\" color=\"FFFFFF\"> a&lt;img src='x.png'/&gt;</font>")
        << "plain text cannot add markup";

    client->open(eUI::UI_Notice, NoticeLayer::Args{.kind = 1, .text = "a<img src='x.png'/>"});
    auto notice = client->window<NoticeLayer>(eUI::UI_Notice);
    ASSERT_NE(notice, nullptr);
    // The escaped tag comes back from the rich text as literal characters in a single text run,
    // with no image element beside it.
    const auto& runs = notice->getRunningText()->getElements();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].kind, engine::ui::RichElement::Kind::Text);
    EXPECT_EQ(runs[0].text, " a<img src='x.png'/>");
    EXPECT_EQ(runs[0].fontSize, 22);
    EXPECT_EQ(notice->getRunningText()->getPositionX(), 520) << "it starts at the text area's right edge";
}

TEST_F(NoticeTest, PicturesInServerMarkupMustBeResourcePaths) {
    auto rich = engine::ui::RichText::create();
    // Of the four pictures, the relative path stays; the one that climbs out with "..", the
    // absolute one and the web address are dropped. With the text run, that leaves two elements.
    SafeMarkup::setString(*rich,
                          "<img src='common/a.png'/><img src='../../x.png'/><img src='/etc/x.png'/>"
                          "<img src='http://host/x.png'/><font color=\"FFFFFF\" size=\"20\">t</font>");
    ASSERT_EQ(rich->getElements().size(), 2u);
    EXPECT_EQ(rich->getElements()[0].imagePath, "common/a.png");
    EXPECT_EQ(SafeMarkup::escape("a&b\"<c>"), "a&amp;b&quot;&lt;c&gt;");
}

// Both kinds run the same text, so the travelling time cancels out and the difference is the two
// half-second pauses: 1.0 in all.
TEST_F(NoticeTest, ABannerNoticeLastsHalfASecondLongerAtEachEnd) {
    const double strip = lifetime(1, "滚动公告");
    const double banner = lifetime(2, "滚动公告");
    EXPECT_GT(strip, 0);
    EXPECT_NEAR(banner - strip, 1.0, 0.05);
}

TEST_F(NoticeTest, TheRunIgnoresTheBattleClock) {
    const double normal = lifetime(1, "滚动公告");
    // If the run followed the scheduler's scale, it would finish in about a third of the time. The
    // scale goes back to 1 before the check.
    engine::Director::get().scheduler().setTimeScale(3);
    const double fast = lifetime(1, "滚动公告");
    engine::Director::get().scheduler().setTimeScale(1);
    EXPECT_NEAR(fast, normal, 0.05);
}

}  // namespace
