// The story chapter map: the page-number strip and page scale, the page it opens on, cards of open and
// unopened chapters, turning by drags and cancels, taps that enter a chapter or name what to finish first,
// side-story branches, jumps, and rows it cannot draw.

#include "StoryWinFixture.h"

#include "app/global/EventManager.h"
#include "app/public/ChapterPacket.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/StoryChapterCartonUI.h"
#include "app/ui/FubenModule/StoryCheckpointUI.h"
#include "app/ui/FubenModule/StorySpecialCheckpointInfoUI.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <initializer_list>

namespace dungeonwintest {
namespace {

using Item = StoryChapterCartonUI::PageBarItem;

// Pushes chapter records, opens the map over them and reads its cards back by number. Cards are
// numbered through the whole book, three to a page, so card 4 is the first of page 2. The card
// helpers go through map_, which a test must set from openMap() or reopen() before it uses them.
// Touches are sent as separate presses, moves and releases, so a test can stop halfway or cancel.
class StoryChapterMapTest : public StoryWinTest {
  public:
    void SetUp() override {
        StoryWinTest::SetUp();
        // The tests read the arguments these windows were opened with through probe(), so the
        // probes are set up before a map exists that could open them.
        for (WindowId probe :
             std::initializer_list<WindowId>{eUI::UI_STORY_CHECKPOINT, eUI::UI_STORY_CHECKPOINTINFO,
                                             eUI::UI_STORY_SPECIAL_CHECKPOINTINFO}) {
            probeWindow(probe);
        }
    }
    std::shared_ptr<StoryChapterCartonUI> openMap() {
        client().open(eUI::UI_STORY_CHAPTER);
        settle();
        return client().window<StoryChapterCartonUI>(eUI::UI_STORY_CHAPTER);
    }
    // Builds the map anew from the records pushed so far. Nodes fetched from the earlier window
    // must be fetched again afterwards.
    void reopen() {
        client().close(eUI::UI_STORY_CHAPTER);
        client().step();
        map_ = openMap();
    }
    // Main-line chapter 2 passed or not.
    void mainLine(bool secondPassed) {
        // The third argument alone tells passed (2) from not passed (1). Chapter 1 is passed
        // either way, so chapter 2 is the one that can hold a story chapter back.
        pushChapters(1, {chapter(kMain1, 1, 2, 6, 6), chapter(kMain2, 1, secondPassed ? 2 : 1, 3, 6)});
    }
    // A missing card fails the test, but a missing child just gives null. Tests that expect no
    // card therefore ask cardNode directly, and tests that expect no child can compare this result
    // with nullptr.
    engine::Node* part(int index, std::string_view name) {
        engine::Node* card = map_->cardNode(index);
        if (card == nullptr) {
            ADD_FAILURE() << "no card " << index;
            return nullptr;
        }
        return card->findDescendant(name);
    }
    // False covers both a hidden node and one that does not exist, so a false result does not show
    // which of the two it was.
    bool shown(int index, std::string_view name) {
        engine::Node* node = part(index, name);
        return node != nullptr && node->isVisible();
    }
    // The cast gives null for a missing part as well as for a node that is no widget, and both
    // count as not grey.
    bool grayed(int index, std::string_view name) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(part(index, name));
        return widget != nullptr && widget->isGrayed();
    }
    // A missing card has failed the case already; the touch goes nowhere.
    engine::Vec2 cityOf(int index) {
        const engine::Node* city = part(index, "city");
        return city != nullptr ? centreOf(*city) : engine::Vec2{-1, -1};
    }
    // The finger moves to the slipped point before it lifts there, so the card sees the slip as a
    // move too. The closing step lets the window the tap asked for come up before the caller
    // looks.
    void tapCard(int index, engine::Vec2 slip = {}) {
        const engine::Vec2 at = cityOf(index);
        press(at);
        moveTo({at.x + slip.x, at.y + slip.y});
        release({at.x + slip.x, at.y + slip.y});
        client().step();
    }
    // The strip's items as text, the highlighted one starred.
    std::vector<std::string> strip() {
        std::vector<std::string> items;
        engine::Node* bar = client().find("//Node_Yema//Panel_Yema");
        if (bar == nullptr) {
            return items;
        }
        // The loop has no upper bound and ends at the first missing name, so the items must be
        // numbered from 1 without a gap.
        for (int k = 1;; ++k) {
            auto* label =
                dynamic_cast<engine::ui::Text*>(bar->getChildByName("Text_Item" + std::to_string(k)));
            if (label == nullptr) {
                return items;
            }
            // Red and green at full mark the current page. Blue is not looked at, so a change of
            // the highlight's blue goes unnoticed here.
            const bool lit = label->getTextColor().r == 255 && label->getTextColor().g == 255;
            items.push_back(label->getString() + (lit ? "*" : ""));
        }
    }

    // A turn to the previous page bounces for 0.39 s.
    void turnDone() { client().runFor(0.6); }

    // Null until a test assigns it, and the card helpers use it without a check.
    std::shared_ptr<StoryChapterCartonUI> map_;
};

TEST(StoryPageBarTest, TheStripShowsTheEndsOrTheNeighboursOfTheCurrentPage) {
    const auto items = [](std::vector<std::pair<std::string, bool>> list) {
        std::vector<Item> out;
        for (auto& [text, lit] : list) {
            out.push_back({text, lit});
        }
        return out;
    };
    struct Case {
        int current;
        int total;
        std::vector<Item> expected;
    };
    const std::string gap = StoryChapterCartonUI::kPageBarGap;
    // With 11 pages, a current page of 1 to 3 lists the first three and a gap, and 9 to 11 a gap
    // and the last three. Pages between list themselves and both neighbours with a gap on either
    // side: 8 is the last of these, since 9 is 11 - 2. Page 4 of 5 falls among the last three, 3
    // to 5, so it gets no gap behind it. Page 0 is no page and gives an empty strip.
    const std::vector<Case> cases = {
        {1, 11, items({{"1", true}, {"2", false}, {"3", false}, {gap, false}})},
        {3, 11, items({{"1", false}, {"2", false}, {"3", true}, {gap, false}})},
        {9, 11, items({{gap, false}, {"9", true}, {"10", false}, {"11", false}})},
        {11, 11, items({{gap, false}, {"9", false}, {"10", false}, {"11", true}})},
        {6, 11, items({{gap, false}, {"5", false}, {"6", true}, {"7", false}, {gap, false}})},
        {8, 11, items({{gap, false}, {"7", false}, {"8", true}, {"9", false}, {gap, false}})},
        {4, 5, items({{gap, false}, {"3", false}, {"4", true}, {"5", false}})},
        // A short book lists only its own pages.
        {2, 2, items({{"1", false}, {"2", true}})},
        {1, 3, items({{"1", true}, {"2", false}, {"3", false}})},
        {0, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.total));
        EXPECT_EQ(StoryChapterCartonUI::pageBarItems(c.current, c.total), c.expected);
    }
}

TEST(StoryPageBarTest, PagesScaleDownOnWideScreens) {
    // The values sit close to the steps: 0.667 still gives 0.9 and 0.666 gives 1.0, while the step
    // from 0.8 to 0.9 lies between 0.75 and 0.7. A ratio of 0.5625 is a 9:16 portrait screen,
    // drawn at full size.
    for (const auto& [ratio, scale] : std::vector<std::pair<float, float>>{
             {1.0F, 0.8F}, {0.75F, 0.8F}, {0.7F, 0.9F}, {0.667F, 0.9F}, {0.666F, 1.0F}, {0.5625F, 1.0F}}) {
        EXPECT_FLOAT_EQ(StoryChapterCartonUI::getPageScale(ratio), scale) << ratio;
    }
}

TEST_F(StoryChapterMapTest, FourOpenChaptersOpenOnPageTwoWithTheNextOnesLocked) {
    mainLine(true);
    // A record with 0 stars still means an open chapter, so kStory4 is the fourth open one.
    // Chapters 5 and 6 have no record and come from the tables alone.
    pushChapters(4, {story(kStory1, 12), story(kTale1, 0, true), story(kStory2, 12), story(kStory3, 12),
                     story(kStory4, 0)});
    map_ = openMap();
    ASSERT_TRUE(map_);
    // The map opens on the page of the furthest open chapter: with three cards a page, chapter 4
    // lies on page 2. Counting the side story would make it the fifth card.
    EXPECT_EQ(map_->currentPage(), 2);
    EXPECT_EQ(map_->getMaxDesignPage(), 2) << "six story chapters, the side story not counted";
    EXPECT_EQ(strip(), (std::vector<std::string>{"1", "2*"}));
    EXPECT_FALSE(shown(4, "Label_Pass")) << "chapter 4 is open";
    EXPECT_FALSE(grayed(4, "ImageView_Body"));
    EXPECT_TRUE(shown(4, "Panel_Flag"));
    // Both cards are locked and have their four flags in grey. They differ in the hero, which is
    // why ImageView_Body is checked for each of them separately below.
    for (const int unopened : {5, 6}) {
        EXPECT_TRUE(shown(unopened, "Label_Pass")) << unopened;
        EXPECT_FALSE(shown(unopened, "ImageView_Po"));
        for (int flag = 1; flag <= 4; ++flag) {
            EXPECT_TRUE(grayed(unopened, "Image_Flag" + std::to_string(flag)));
        }
    }
    EXPECT_TRUE(grayed(5, "ImageView_Body")) << "an unopened chapter's hero in grey";
    EXPECT_FALSE(shown(6, "ImageView_Body")) << "no hero to show";
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(part(5, "Label_Name"))->getString(), "灵童列传");
    // Asked through cardNode because part() would report the missing card as a failure.
    EXPECT_EQ(map_->cardNode(1), nullptr) << "page 1 is built only when shown";
    EXPECT_FALSE(hasError());
}

TEST_F(StoryChapterMapTest, DragsTurnOnlyPastTheirThresholdsAndNeverPastTheOpenPages) {
    mainLine(true);
    pushChapters(4, {story(kStory1, 12), story(kStory2, 12), story(kStory3, 12), story(kStory4, 0)});
    map_ = openMap();
    ASSERT_EQ(map_->currentPage(), 2);
    // A point on the screen, not a hold on card 4: the same point starts the later drags after
    // page 1 has slid in.
    const engine::Vec2 start = cityOf(4);

    drag(start, {-300, 0});
    turnDone();
    EXPECT_EQ(map_->currentPage(), 2) << "page 3 holds no open chapter";
    drag(start, {150, 0});
    turnDone();
    EXPECT_EQ(map_->currentPage(), 2) << "150 units do not turn";
    // The drag runs to the right, towards the previous page, and 100 units of height do not spoil
    // it. No turnDone() follows, because the next checks need the page still sliding.
    drag(start, {210, 100});
    EXPECT_EQ(map_->currentPage(), 1) << "the page number changes at once";
    EXPECT_TRUE(map_->isTurning());
    // Page 2 is open and 300 units are enough for a turn, so the slide in progress is what stops
    // this drag.
    drag(start, {-300, 0});
    EXPECT_EQ(map_->currentPage(), 1) << "no turn while a page slides";
    turnDone();
    EXPECT_FALSE(map_->isTurning());
    EXPECT_EQ(strip(), (std::vector<std::string>{"1*", "2"}));
    // The page left stays built: cardNode(4) still finds its card, and two parents up is the node
    // that was hidden.
    EXPECT_FALSE(map_->cardNode(4)->getParent()->getParent()->isVisible()) << "the page left is hidden";
    EXPECT_FALSE(shown(1, "Label_Pass"));
    drag(cityOf(1), {210, 0});
    turnDone();
    EXPECT_EQ(map_->currentPage(), 1) << "nothing before page 1";

    // A cancelled touch turns on its last move, or on a direction an earlier move set.
    const engine::Vec2 at = cityOf(1);
    press(at);
    // A cancel asks for more than a release does: 210 units turned the page above, while a cancel
    // needs 250. The height moved stays the same in both cancels, so the width alone decides
    // between them.
    moveTo({at.x - 180, at.y + 130});
    cancel();
    turnDone();
    EXPECT_EQ(map_->currentPage(), 1) << "180 units are short of a cancel's 250";
    press(at);
    moveTo({at.x - 260, at.y + 130});
    cancel();
    turnDone();
    EXPECT_EQ(map_->currentPage(), 2) << "260 across and 130 up turn on a cancel";
    const engine::Vec2 back = cityOf(4);
    press(back);
    // Neither 220 nor the final 100 reaches a cancel's 250, so the turn can only come from the
    // direction the first move left behind. Coming back to 100 units does not clear it.
    moveTo({back.x + 220, back.y});
    moveTo({back.x + 100, back.y});
    cancel();
    turnDone();
    EXPECT_EQ(map_->currentPage(), 1) << "the first move had set the direction";
}

TEST_F(StoryChapterMapTest, ATapEntersAChapterOrNamesTheChapterToFinishFirst) {
    probeWindow(eUI::UI_CommonUIShowTips);
    struct Case {
        const char* what;
        bool secondMainPassed;
        std::uint32_t secondStoryStars;
        std::string tip;
    };
    // Card 3 has two gates. In the first row the story chapter before it is finished, so the tip
    // must name the main-line chapter; in the second the main line is passed and 7 of 12 stars
    // leave kStory2 unfinished. An empty tip marks the row where the tap goes through.
    const std::vector<Case> cases = {
        {"gated by an unfinished main-line chapter", false, 12, "通关《山寨风云》后开启"},
        {"the story chapter before it unfinished", true, 7, "通关《仙子列传》后开启"},
        {"both finished", true, 12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mainLine(c.secondMainPassed);
        // The side story stands between chapters 1 and 2 in the reply but takes no card number, so
        // kStory3 is card 3 and kStory2 the chapter before it.
        pushChapters(4, {story(kStory1, 12), story(kTale1, 0, true), story(kStory2, c.secondStoryStars),
                         story(kStory3, 0)});
        reopen();
        ASSERT_EQ(map_->currentPage(), 1);
        // Taken just before the tap, because building the map can send such requests itself, as it
        // does for a side story's checkpoints.
        const std::size_t asked = client().sentCount(PktType::C2S_GetCheckPoints);
        tapCard(3);
        EXPECT_EQ(takeTip(), c.tip);
        if (!c.tip.empty()) {
            EXPECT_FALSE(client().isOpen(eUI::UI_STORY_CHECKPOINT));
            continue;
        }
        EXPECT_TRUE(client().isShown(eUI::UI_WAITINGLAYER)) << "the list is asked for first";
        ASSERT_EQ(client().sentCount(PktType::C2S_GetCheckPoints), asked + 1);
        EXPECT_EQ(client().lastSent<pkt::C2S_GetCheckPoints>(PktType::C2S_GetCheckPoints)->ChapterID,
                  kStory3);
        EXPECT_FALSE(client().isOpen(eUI::UI_STORY_CHECKPOINT));
        // The tap has only asked so far. The arrival of the list takes the waiting layer down and
        // opens the window with the chapter that was tapped.
        pushCheckpoints(4, kStory3, {14301}, {0});
        client().step();
        EXPECT_FALSE(client().isShown(eUI::UI_WAITINGLAYER));
        const auto args = probe(eUI::UI_STORY_CHECKPOINT).get<StoryCheckpointUI::Args>(0);
        EXPECT_EQ(args.dupType, 4);
        EXPECT_EQ(args.chapterId, kStory3);
    }
    client().close(eUI::UI_STORY_CHECKPOINT);
    client().step();

    // The first story chapter waits for no story chapter; a loaded list opens at once; a 20-unit slip is a
    // tap and a release over another card enters nothing.
    pushCheckpoints(4, kStory1, {kCp1}, {0});
    tapCard(1, {0, 20});
    EXPECT_EQ(probe(eUI::UI_STORY_CHECKPOINT).get<StoryCheckpointUI::Args>(0).chapterId, kStory1);
    client().close(eUI::UI_STORY_CHECKPOINT);
    client().step();
    const engine::Vec2 from = cityOf(1);
    press(from);
    // The finger lifts over card 2 without a move in between, so neither the card pressed nor the
    // one under the release may count as tapped.
    release(cityOf(2));
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_CHECKPOINT));
    EXPECT_EQ(takeTip(), "");
}

TEST_F(StoryChapterMapTest, FlagsCountStarsAndTheSideStoryBranchFollowsItsFather) {
    mainLine(true);
    pushChapters(4, {story(kStory1, 7), chapter(kTale1, 4, 0, 0, 3, true), story(kStory2, 0)});
    map_ = openMap();
    ASSERT_TRUE(map_);
    EXPECT_FALSE(shown(1, "ImageView_Po"));
    // Twelve stars over four flags make three stars a flag: 7 stars fill two, and the third would
    // need 9.
    const std::vector<bool> grey = {grayed(1, "Image_Flag1"), grayed(1, "Image_Flag2"),
                                    grayed(1, "Image_Flag3"), grayed(1, "Image_Flag4")};
    EXPECT_EQ(grey, (std::vector<bool>{false, false, true, true})) << "7 of 12 stars light flags 1 and 2";
    EXPECT_TRUE(shown(1, "line_right")) << "an odd card keeps its right branch";
    // The unused branch line is gone from the card, not merely hidden, so the check is for null.
    EXPECT_EQ(part(1, "line_left"), nullptr);
    auto* branch = dynamic_cast<engine::ui::Button*>(part(1, "Button_Battle"));
    ASSERT_NE(branch, nullptr);
    EXPECT_FALSE(branch->isBright()) << "the father chapter is not finished";
    // The opening effect is looked up by tag 999, and its absence goes with the dimmed button.
    EXPECT_EQ(branch->getChildByTag(999), nullptr);
    EXPECT_EQ(client().lastSent<pkt::C2S_GetCheckPoints>(PktType::C2S_GetCheckPoints)->ChapterID, kTale1)
        << "the side story's checkpoints are asked for";
    ASSERT_TRUE(engine::ui::tap(*branch));
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_SPECIAL_CHECKPOINTINFO)) << "its checkpoint has not arrived";

    // The father finished: the branch brightens and plays its opening effect; the side story's first
    // checkpoint opens with the father's record.
    pushChapters(4, {story(kStory1, 12), chapter(kTale1, 4, 0, 0, 3, true), story(kStory2, 0)});
    // The checkpoint list arrives before the map is built again, so the branch has something to
    // open when it is tapped below.
    pushCheckpoints(4, kTale1, {kTaleCp}, {0});
    reopen();
    EXPECT_TRUE(shown(1, "ImageView_Po"));
    EXPECT_FALSE(shown(1, "Panel_Flag"));
    // reopen() replaced the window, so the earlier pointer belongs to the closed map and must not
    // be used.
    branch = dynamic_cast<engine::ui::Button*>(part(1, "Button_Battle"));
    EXPECT_TRUE(branch->isBright());
    EXPECT_NE(branch->getChildByTag(999), nullptr);
    EXPECT_FALSE(shown(1, "Image_Pass"));
    ASSERT_TRUE(engine::ui::tap(*branch));
    const auto opened =
        probe(eUI::UI_STORY_SPECIAL_CHECKPOINTINFO).get<StorySpecialCheckpointInfoUI::Args>(0);
    EXPECT_EQ(opened.checkpoint.DefineID, kTaleCp);
    EXPECT_EQ(opened.father.DefineID, kStory1);

    // Clearing the side story takes the effect away and shows its stamp.
    pkt::S2C_DupResult won;
    won.Type = 4;
    won.DefineID = kTaleCp;
    won.WinFlag = true;
    won.Star = 3;
    // The map stays open here, so the same button is redrawn in place and the pointer remains good
    // for the check on its effect.
    client().push(PktType::S2C_DupResult, won);
    EXPECT_TRUE(shown(1, "Image_Pass"));
    EXPECT_EQ(branch->getChildByTag(999), nullptr);
}

TEST_F(StoryChapterMapTest, ANewlyOpenedChapterOnThePageLosesItsLock) {
    mainLine(true);
    pushChapters(4, {story(kStory1, 12), story(kStory2, 12)});
    map_ = openMap();
    // The lock and the grey hero are asserted first, so the checks after the push prove a change
    // and not a card that was open from the start.
    ASSERT_TRUE(shown(3, "Label_Pass"));
    ASSERT_TRUE(grayed(3, "ImageView_Body"));
    // A record for one chapter, not the whole list. The card is unlocked in place, and the new
    // chapter's checkpoints are asked for without a tap.
    client().push(PktType::S2C_ChapterInfo, story(kStory3, 0));
    EXPECT_FALSE(shown(3, "Label_Pass"));
    EXPECT_FALSE(grayed(3, "ImageView_Body"));
    EXPECT_EQ(client().lastSent<pkt::C2S_GetCheckPoints>(PktType::C2S_GetCheckPoints)->ChapterID, kStory3);
}

TEST_F(StoryChapterMapTest, AJumpOpensTheChapterListAndItsCheckpointOnceTheListArrives) {
    pushChapters(4, {story(kStory1, 0)});
    map_ = openMap();
    // No checkpoint list is loaded for kStory1, so the jump has to remember its checkpoint, raise
    // the waiting layer and wait for the reply.
    EventManager::sendEvent(evt::FUBEN_OPEN_CHECKPOINTINFO{4, kStory1, kCp2});
    EXPECT_TRUE(client().isShown(eUI::UI_WAITINGLAYER));
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_CHECKPOINT));
    pushCheckpoints(4, kStory1, {kCp1, kCp2}, {3, 0});
    client().step();
    EXPECT_FALSE(client().isShown(eUI::UI_WAITINGLAYER));
    // One reply opens both windows, the chapter's list and the details of the checkpoint that the
    // event named.
    EXPECT_EQ(probe(eUI::UI_STORY_CHECKPOINT).get<StoryCheckpointUI::Args>(0).chapterId, kStory1);
    EXPECT_EQ(probe(eUI::UI_STORY_CHECKPOINTINFO).get<pkt::S2C_GetCheckPointInfo>(0).DefineID, kCp2);
    // The map was opened over the lineup: closing the list the jump opened gives the lineup back.
    map_->mutexUiType = eUI::UI_Knight;
    client().close(eUI::UI_STORY_CHECKPOINT);
    client().step();
    EXPECT_TRUE(client().isOpen(eUI::UI_Knight));
    // Another dungeon's jump is not this map's.
    EventManager::sendEvent(evt::FUBEN_OPEN_CHECKPOINTINFO{1, kMain1, std::nullopt});
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_CHECKPOINT));
}

TEST_F(StoryChapterMapTest, TheAttemptsLabelAndTheTabsRedPoints) {
    pushChapters(4, {story(kStory1, 0)});
    map_ = openMap();
    EXPECT_EQ(text("Label_ChallengeTimesValue"), "0") << "the layout's text until the record arrives";
    // Two attempts used of five leave three.
    pushStoryAttempts(2);
    EXPECT_EQ(text("Label_ChallengeTimesValue"), "3") << "five a day at every VIP level";
    // The pictures are not numbered by the event's type: type 1 lights Image_Tips_2. Type 4 is the
    // story itself, whose point stays dark even though its flag is true.
    EventManager::sendEvent(evt::FUBEN_UPDATE_REDPOINT{1, true});
    EventManager::sendEvent(evt::FUBEN_UPDATE_REDPOINT{2, false});
    EventManager::sendEvent(evt::FUBEN_UPDATE_REDPOINT{4, true});
    EXPECT_TRUE(visible("Image_Tips_2"));
    EXPECT_FALSE(visible("Image_Tips_4"));
    EXPECT_FALSE(visible("Image_Tips_1")) << "the story tab is the one shown";
    ASSERT_TRUE(tap("Button_Dungeon"));
    EXPECT_TRUE(client().isOpen(eUI::UI_CHAPTER));
}

TEST_F(StoryChapterMapTest, ARowItCannotDrawIsLoggedAndLeavesItsSlotEmpty) {
    // The row for the second story chapter is replaced before the map opens, since the cards are
    // built from the tables at that moment.
    merge("dup_chapter", R"({"14003": {"defineid": 14003, "DefineID": 14003, "Type": 4, "Name": "仙子列传",
                                       "ShowMapId": "nowhere", "Tale": false, "EnterNormalChapter": 11001}})");
    mainLine(true);
    // The two bad rows fail for different reasons, one in its place key and one for want of a
    // table row. Each leaves its own slot empty.
    pushChapters(4, {story(kStory1, 12), story(kStory2, 0), story(14999, 0)});
    map_ = openMap();
    ASSERT_TRUE(map_);
    EXPECT_NE(map_->cardNode(1), nullptr);
    EXPECT_EQ(map_->cardNode(2), nullptr) << "its place key names no template";
    EXPECT_EQ(map_->cardNode(3), nullptr) << "a chapter the tables do not hold";
    EXPECT_TRUE(hasError());
    tapCard(1);
    // Whether the chapter's list is already loaded does not matter here: waiting for it and
    // opening it both show that the tap reached the chapter.
    EXPECT_TRUE(client().isShown(eUI::UI_WAITINGLAYER) || client().isOpen(eUI::UI_STORY_CHECKPOINT))
        << "the rest of the page still works";
}

}  // namespace
}  // namespace dungeonwintest
