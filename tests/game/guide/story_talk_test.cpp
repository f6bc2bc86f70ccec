// The story talk window opened as its callers open it, through openStoryTalk: lines by taps, the reward
// panel, auto-play, replacement and the guide's stop.

#include "GuideFixture.h"
#include "support/ShownNodes.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/data/FightTalkRow.h"
#include "app/ui/guide/GuideEvents.h"
#include "app/ui/guide/StoryTalkUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"

#include <vector>

namespace guidetest {
namespace {

// Drives the story talk window through the test client: a test opens a talk by its id, lets game
// time pass with runFor, taps the click panel and checks the bubbles, the reward and the end
// callbacks. open() keeps the window in talk_ and hands the talk a callback that appends its id to
// ended_, so ended_ tells which talks ended, in what order and how often. Reward cases call
// closeChapterWith before open(), because the reward can be read as soon as the window is open.
// Taps count only once the newest bubble has finished sliding in, so the tests run about a quarter
// of a second between them.
class StoryTalkTest : public GuideTest {
  protected:
    void SetUp() override {
        GuideTest::SetUp();
        enterMain();
    }

    // Opens a talk whose end is counted.
    void open(int talkId) {
        // The id is captured by value because the callback runs long after open() has returned,
        // when a later tap or the auto-play ends the talk.
        GlobalFun::openStoryTalk(talkId, [this, talkId] { ended_.push_back(talkId); });
        talk_ = client_.window<StoryTalkUI>(eUI::UI_StoryTalk);
        ASSERT_TRUE(talk_) << "talk " << talkId << " did not open";
    }

    // Asserts that the panel could be tapped, not that the window acted on it: a tap the window
    // ignores during a slide passes here too, so callers check shownCount() or the open state
    // afterwards.
    void tap() { ASSERT_TRUE(client_.tap("//Panel_click")); }

    // Makes `talkId` the closing talk of checkpoint 103, the last of its chapter, whose first clear gives
    // `fragments` divinity fragments, and sets it as the battle's checkpoint.
    static void closeChapterWith(std::int64_t talkId, std::int64_t fragments) {
        // The rows are changed in place in the loaded tables, so this has to run before the talk
        // opens and reads them.
        auto& loader = gamedata::loader();
        gamedata::DupCheckPointRow* checkpoint = loader.row<gamedata::DupCheckPointRow>(103);
        ASSERT_NE(checkpoint, nullptr);
        // Emptied first, so repeated calls in one test do not pile up drops; with fragments 0 the
        // checkpoint is left with no first-clear item at all.
        checkpoint->FirstDrop.clear();
        if (fragments > 0) {
            checkpoint->FirstDrop.push_back(
                gamedata::FirstDropEntry{RewardType::commodity, 40001, fragments});
        }
        // Points the checkpoint's own closing rows at the talk: a row must share its talk group
        // and have both batchNum 2 and batchType 2. Rows of other groups or batches keep their
        // talks.
        for (const auto& [key, row] : loader.table<gamedata::FightTalkRow>().rows()) {
            if (row->group == checkpoint->battleTalkGroup && row->batchNum == 2 && row->batchType == 2) {
                row->TalkGroupId = talkId;
            }
        }
        // The chapter pool learns its checkpoints from a server list, so one is built by hand:
        // type and chapter come from the row of 103, and 103 stands last after 101 and 102. Fields
        // other than the id keep their defaults.
        pkt::S2C_GetCheckPoints list;
        list.Type = static_cast<std::uint8_t>(checkpoint->Type);
        list.ChapterID = static_cast<std::uint32_t>(checkpoint->EnterChapter);
        for (const std::uint32_t id : {101u, 102u, 103u}) {
            pkt::S2C_GetCheckPointInfo info;
            info.DefineID = id;
            list.Container.push_back(info);
        }
        ChapterDataPool::get().initCheckPointsFromServer(list);
        // Reset comes before the id is set, since a reset afterwards could drop the checkpoint
        // again.
        BattleDataPool::get().reset();
        BattleDataPool::get().setCheckpointId(103);
    }

    // Replaced by each open(), so after a second open() it is the newest talk's window. Being
    // shared, it keeps the window object alive for checks even once the window has closed.
    std::shared_ptr<StoryTalkUI> talk_;
    // A list rather than a flag, so that an end that runs twice, or the end of the wrong talk,
    // shows up in the comparison.
    std::vector<int> ended_;
};

// Talk 3 has three lines. Opening shows the first, two accepted taps add the others, and the third
// accepted tap closes the window and runs the end. The very first tap comes during the slide and
// does not count.
TEST_F(StoryTalkTest, EachTapAddsALineAndTheTapAfterTheLastEndsTheTalk) {
    open(3);
    ASSERT_EQ(talk_->lineCount(), 3u);
    EXPECT_EQ(talk_->shownCount(), 1u) << "the first line shows on opening";
    EXPECT_FALSE(talk_->clicksEnabled()) << "the first bubble is sliding in";
    tap();
    EXPECT_EQ(talk_->shownCount(), 1u) << "a tap during the slide is ignored";
    client_.runFor(0.25);
    ASSERT_EQ(talk_->bubbles().size(), 1u);
    // Kept as a raw pointer across the next tap: the list still owns this bubble after a newer one
    // takes the front, so its new position and colour can be read through it.
    const engine::Node* first = talk_->bubbles().front().get();
    EXPECT_EQ(first->getPositionY(), 0);

    tap();
    client_.runFor(0.25);
    ASSERT_EQ(talk_->bubbles().size(), 2u);
    EXPECT_EQ(talk_->bubbles().front()->getPositionY(), 0) << "the newest bubble sits at the bottom";
    EXPECT_FLOAT_EQ(first->getPositionY(), talk_->bubbles().front()->getContentSize().height)
        << "the earlier bubble moved up by the new one's height";
    EXPECT_EQ(first->getColor(), (engine::Color3B{150, 150, 150})) << "and was greyed";

    tap();
    client_.runFor(0.25);
    EXPECT_EQ(talk_->shownCount(), 3u);
    // Showing the last line is not the end: the callback waits for one more tap, so the player can
    // read that line.
    EXPECT_TRUE(ended_.empty());
    tap();
    EXPECT_FALSE(client_.isOpen(eUI::UI_StoryTalk));
    EXPECT_EQ(ended_, (std::vector<int>{3}));
}

// The three lines of talk 3 each cover another rule: a speaker named by the line, the player's own
// character, and a picture with its own scale, mirroring and offset.
TEST_F(StoryTalkTest, BubblesShowTheSpeakerAndTheirPictureSettings) {
    PlayerData::get().job = 0;
    open(3);
    client_.runFor(0.25);
    // The newest bubble is at the front, so the front is fetched anew after each tap.
    const engine::Node* first = talk_->bubbles().front().get();
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(engine::ui::findByName(first, "//Label_Name"))->getString(),
              "青云剑客")
        << "the line's own name";
    tap();
    client_.runFor(0.25);
    const engine::Node* player = talk_->bubbles().front().get();
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(engine::ui::findByName(player, "//Label_Name"))->getString(),
              "少侠")
        << "the player's own character shows the role name";
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(player, "//Image_model"))
                  ->getRenderFile(),
              "battle/hero/20101.png")
        << "sex code 0 shows hero 20101";
    tap();
    client_.runFor(0.25);
    const engine::Node* last = talk_->bubbles().front().get();
    const auto* picture = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(last, "//Image_model"));
    // Mirroring is a negative horizontal scale, so the vertical scale is checked as well: it keeps
    // the size 0.9 and a positive sign.
    EXPECT_FLOAT_EQ(picture->getScaleX(), -0.9f) << "scale 0.9, mirrored";
    EXPECT_FLOAT_EQ(picture->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 505 + 10);
    EXPECT_FLOAT_EQ(picture->getPositionY(), -21 + 5);
}

// Sends the start event itself with hand-made lines, because the case needs a text of a known
// length. All parts are measured from the growth g of the bubble: with g = 40 the background is
// 170 high, the name stands at 156.7 and the text at 101.6, so both keep their distance from the
// top edge.
TEST_F(StoryTalkTest, ALongLineGrowsItsBubble) {
    const std::string longText(200, 'x');
    // The window is opened before the event is sent, since it is the open window that takes the
    // lines from it.
    client_.open(eUI::UI_StoryTalk);
    auto window = client_.window<StoryTalkUI>(eUI::UI_StoryTalk);
    gamedata::Json row = gamedata::Json::array();
    row.push_back({{"heroDefineid", 21001}, {"location", 1}, {"talkText", "短"}});
    row.push_back({{"heroDefineid", 21001}, {"location", 3}, {"talkText", longText}});
    // The arguments are the talk id, the lines and the end callback. The callback is empty here;
    // the test stops at the second line and never reaches the end.
    EventManager::sendEvent(EVT::GUIDE_STORYSTART, 77, row, std::function<void()>());
    client_.runFor(0.25);
    // Measured while the short line is still the newest; after the next tap the front of the list
    // is the long one.
    const float shortHeight = window->bubbles().front()->getContentSize().height;
    ASSERT_TRUE(client_.tap("//Panel_click"));
    client_.runFor(0.25);
    const engine::Node* tall = window->bubbles().front().get();
    const float grown = tall->getContentSize().height - shortHeight;
    EXPECT_GT(grown, 0) << "the text needs more lines";
    const auto* background = engine::ui::findByName(tall, "//Image_Bg");
    EXPECT_FLOAT_EQ(background->getContentSize().height, 130 + grown);
    EXPECT_FLOAT_EQ(engine::ui::findByName(tall, "//Image_name")->getPositionY(), 130 + grown - 13.3f);
    EXPECT_FLOAT_EQ(engine::ui::findByName(tall, "//Label_Desc")->getPositionY(), 130 + grown - 68.4f);
}

// Talk 1 has two lines, and the drop of checkpoint 103 is set to 2 of item 40001. The tap after
// the second line swaps the talk panel for the reward, and one more tap, taken after the reward
// has grown, closes the window and runs the end.
TEST_F(StoryTalkTest, ATalkThatClosesAChapterPresentsItsFirstClearItemBeforeClosing) {
    closeChapterWith(1, 2);
    open(1);
    // The reward is already settled on opening, before any line has been tapped through.
    const auto& reward = talk_->reward();
    ASSERT_TRUE(reward.has_value());
    const GlobalFun::ShowInfo item = GlobalFun::getRewardUiInfo(RewardType::commodity, 40001);
    EXPECT_EQ(reward->defineid, 40001);
    EXPECT_EQ(reward->firstText, GlobalFun::getConsStr(110203, item.name, 2));
    // Compares with the item's name written out, where the check above used the looked-up name; a
    // wrong lookup would pass there and fail here.
    EXPECT_EQ(client_.text("//Label_Desc_1"), GlobalFun::getConsStr(110203, "星宿石", 2));
    EXPECT_EQ(client_.text("//Label_Desc_2"), GlobalFun::getConsStr(110204));
    client_.runFor(0.25);
    tap();
    client_.runFor(0.25);
    // In a talk without a reward this tap would close the window, as both lines are shown.
    tap();
    EXPECT_TRUE(client_.isShown(eUI::UI_StoryTalk)) << "the reward shows first";
    EXPECT_TRUE(client_.find("//Panel_Goods")->isVisible());
    EXPECT_FALSE(client_.find("//Panel_tailor")->isVisible());
    tap();
    EXPECT_FALSE(talk_->rewardPresented()) << "the tap during the reward's growth is ignored";
    client_.runFor(0.25);
    EXPECT_FLOAT_EQ(client_.find("//Image_goods")->getScale(), 2);
    EXPECT_TRUE(ended_.empty());
    tap();
    EXPECT_FALSE(client_.isOpen(eUI::UI_StoryTalk));
    EXPECT_EQ(ended_, (std::vector<int>{1}));
}

// Talk 12 brings its own item although the chapter drop is empty. Talk 1 closes the chapter but
// finds no drop. Talk 2 gives nothing although five fragments are waiting, because the closing
// talk is 1.
TEST_F(StoryTalkTest, RewardsByTalk) {
    struct Case {
        const char* name;
        int talk;
        std::int64_t chapterItems;
        // No value means no reward is expected; firstText and count are then not read.
        std::optional<std::int64_t> item;
        int firstText;
        std::int64_t count;
    };
    for (const Case& c : {Case{"talk 12", 12, 0, 40089, 110208, 1},
                          Case{"chapter end with no item", 1, 0, std::nullopt, 0, 0},
                          Case{"an ordinary talk", 2, 5, std::nullopt, 0, 0}}) {
        closeChapterWith(1, c.chapterItems);
        open(c.talk);
        const auto& reward = talk_->reward();
        ASSERT_EQ(reward.has_value(), c.item.has_value()) << c.name;
        if (c.item) {
            EXPECT_EQ(reward->defineid, *c.item) << c.name;
            EXPECT_EQ(reward->firstText, GlobalFun::getConsStr(c.firstText, reward->name, c.count)) << c.name;
            EXPECT_EQ(reward->name, "天书残页") << c.name;
        }
        // Closed and given a moment, so the next case opens a talk of its own instead of replacing
        // this one.
        client_.close(eUI::UI_StoryTalk);
        client_.runFor(0.1);
    }
}

// One line a second from the opening: at 0.3 and 0.6 s one line is shown, at 1.1 s two, at 2.1 s
// three, and by 3.1 s the window has closed by itself. The talk is made the closing one with a
// drop of 1, so the missing reward panel is due to auto-battle and not to a missing reward.
TEST_F(StoryTalkTest, AutoBattlePlaysTheLinesEverySecondWithoutTheRewardPanel) {
    ChapterDataPool::get().setOpenTrust(true);
    closeChapterWith(3, 1);
    open(3);
    client_.runFor(0.3);
    tap();
    client_.runFor(0.3);
    EXPECT_EQ(talk_->shownCount(), 1u) << "taps are ignored in auto-battle";
    client_.runFor(0.5);
    EXPECT_EQ(talk_->shownCount(), 2u);
    client_.runFor(1);
    EXPECT_EQ(talk_->shownCount(), 3u);
    EXPECT_TRUE(ended_.empty());
    client_.runFor(1);
    EXPECT_FALSE(client_.isOpen(eUI::UI_StoryTalk)) << "closed after the last line, without the reward panel";
    EXPECT_EQ(ended_, (std::vector<int>{3}));
}

// Talk 2 has two lines, so after the opening one tap shows the second and the next ends it. The
// last second of running gives a late end of talk 1 the chance to show up in ended_.
TEST_F(StoryTalkTest, ATalkOpenedOverAnotherReplacesItAndTheReplacedEndNeverRuns) {
    open(1);
    open(2);
    EXPECT_EQ(talk_->talkId(), 2);
    client_.runFor(0.25);
    tap();
    client_.runFor(0.25);
    tap();
    client_.runFor(1);
    EXPECT_EQ(ended_, (std::vector<int>{2}));
}

// Two talks started close together, as a checkpoint's closing talk and the guide's next talk are: the list
// holds the new talk's bubbles only, whether the first one's bubble was still sliding in or had settled.
TEST_F(StoryTalkTest, ATalkStartedOverAnotherShowsOnlyItsOwnBubbles) {
    // 0.05 s leaves the first talk's bubble sliding, 0.25 s lets it settle; the trace names the
    // value in a failure.
    for (const double before : {0.05, 0.25}) {
        SCOPED_TRACE(before);
        open(1);
        client_.runFor(before);
        open(2);
        client_.runFor(0.5);
        ASSERT_EQ(talk_->bubbles().size(), 1u) << "the first line of the new talk";
        // Every talk list on the screen, the replaced window's too while it may still be closing.
        std::size_t shown = 0;
        forEachShownNode(*engine::Director::get().getRunningScene(), [&](const engine::Node& node) {
            if (const auto* list = dynamic_cast<const engine::ui::ScrollView*>(&node);
                list != nullptr && list->getName() == "ScrollView_1") {
                for (const engine::Node::Ptr& child : list->getInnerContainer()->getChildren()) {
                    shown += child->isVisible() ? 1 : 0;
                }
            }
        });
        EXPECT_EQ(shown, 1u) << "no bubble of the replaced talk stays on the screen";
        EXPECT_TRUE(talk_->clicksEnabled());
        tap();
        client_.runFor(0.5);
        EXPECT_EQ(talk_->bubbles().size(), 2u);
        tap();
        client_.runFor(0.5);
        EXPECT_EQ(ended_.back(), 2) << "the new talk ends after its own two lines";
        // Emptied so that the second round's back() cannot read the 2 left by the first.
        ended_.clear();
    }
}

// The window closes within the event call, with no step in between. The second that follows would
// reveal a callback put off to a later frame.
TEST_F(StoryTalkTest, TheGuideStopClosesTheTalkWithoutItsEnd) {
    open(1);
    EventManager::sendEvent(EVT::GUIDE_NODESTOP);
    EXPECT_FALSE(client_.isOpen(eUI::UI_StoryTalk));
    client_.runFor(1);
    EXPECT_TRUE(ended_.empty());
}

// Both inputs run the end inside the event call, so whatever waits for the talk goes on without a
// tap. An empty list passes quietly; a value that is no list also logs an error naming the talk
// group.
TEST_F(StoryTalkTest, ATalkWithoutLinesEndsAtOnce) {
    client_.open(eUI::UI_StoryTalk);
    bool ended = false;
    EventManager::sendEvent(EVT::GUIDE_STORYSTART, 55, gamedata::Json::array(),
                            std::function<void()>([&] { ended = true; }));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(client_.isOpen(eUI::UI_StoryTalk));

    // The empty talk closed the window, so it is opened again to hear the second event.
    client_.open(eUI::UI_StoryTalk);
    ended = false;
    EventManager::sendEvent(EVT::GUIDE_STORYSTART, 56, gamedata::Json("not lines"),
                            std::function<void()>([&] { ended = true; }));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(client_.log().containsError("对话数据错误，对话组id：56"));
}

}  // namespace
}  // namespace guidetest
