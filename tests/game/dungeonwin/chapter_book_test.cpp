// The chapter book: pages, the newest chapter's marker, the arrival of a new chapter, taps through the hit
// polygons, swipes and the page bar, the buttons around the book, the foe icons and the trust steps.

#include "DungeonMapFixture.h"

#include "app/public/PacketEnum.h"
#include "app/public/PrivilegePacket.h"
#include "app/ui/FubenModule/ChapterBook.h"
#include "app/ui/FubenModule/ChapterStory.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/TrustUI.h"

#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/guide/Guide.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchDispatcher.h"

#include <string>

namespace dungeonwintest {
namespace {

using ChapterBook::TurnDirection;

// The highlighted value is a position in the labels counted from 1, not a page number. For page 4
// the labels are ···, 3, 4, 5, ··· and the third one, "4", is lit.
TEST(ChapterBookPages, ThePageBarFollowsTheShownPage) {
    struct Case {
        int shown;
        std::vector<std::string> labels;
        std::size_t lit;
    };
    // With 22 pages the bar has three shapes, and the cases sit on both sides of each change: 3
    // and 4 where the leading dots appear, 19 and 20 where the trailing dots go.
    const Case cases[] = {
        {1, {"1", "2", "3", "···"}, 1},        {3, {"1", "2", "3", "···"}, 3},
        {4, {"···", "3", "4", "5", "···"}, 3}, {19, {"···", "18", "19", "20", "···"}, 3},
        {20, {"···", "20", "21", "22"}, 2},    {22, {"···", "20", "21", "22"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const ChapterBook::PageBar bar = ChapterBook::pageBarLabels(c.shown, 22);
        EXPECT_EQ(bar.labels, c.labels);
        EXPECT_EQ(bar.highlighted, c.lit);
    }
}

// Orders, pages and slots count from 1. Order 8 is the last slot of page 1, 9 is slot 1 of page 2,
// and 16 fills that page. With no chapters the last page is 0, not 1.
TEST(ChapterBookPages, ChaptersLieEightToAPageAndPolygonsCountTheirBorder) {
    EXPECT_EQ(ChapterBook::pageOf(1), 1);
    EXPECT_EQ(ChapterBook::pageOf(8), 1);
    EXPECT_EQ(ChapterBook::pageOf(9), 2);
    EXPECT_EQ(ChapterBook::slotOf(9), 1);
    EXPECT_EQ(ChapterBook::slotOf(16), 8);
    EXPECT_EQ(ChapterBook::lastPage(0), 0);
    EXPECT_EQ(ChapterBook::lastPage(8), 1);
    EXPECT_EQ(ChapterBook::lastPage(9), 2);
    const std::vector<engine::Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(ChapterBook::isPointInPolygon(square, {5, 5}));
    EXPECT_TRUE(ChapterBook::isPointInPolygon(square, {10, 5})) << "on the border";
    EXPECT_TRUE(ChapterBook::isPointInPolygon(square, {0, 0})) << "a corner";
    EXPECT_FALSE(ChapterBook::isPointInPolygon(square, {10.5F, 5}));
    // Two points enclose nothing, so even a point equal to one of them is outside.
    EXPECT_FALSE(ChapterBook::isPointInPolygon({{0, 0}, {1, 1}}, {0, 0})) << "no area";
}

// Chapters 1 and 2 come from the sample tables and 3 to 10 from SetUp. A case opens some of them
// with openChapters, adds checkpoint lists where it needs them, and then opens the book. Touches
// go through the dispatcher, so they meet the same hit polygons as a player's.
class ChapterBookTest : public DungeonMapTest {
  public:
    void SetUp() override {
        DungeonMapTest::SetUp();
        // As a probe the map window records the arguments it was opened with, which probeArgs
        // reads back.
        probeWindow(eUI::UI_CHECKPOINT);
        // Ten main-line chapters, so that the book has two pages.
        std::string rows = "{";
        for (int order = 3; order <= 10; ++order) {
            const int id = 11000 + order;
            // The ids run from 11003 to 11010. The comma goes before each row but the first, and
            // the explicit std::string is needed because two character pointers can't be added.
            rows += (order > 3 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"defineid\": " + std::to_string(id) + ", \"DefineID\": " + std::to_string(id) +
                    ", \"Type\": 1, \"Order\": " + std::to_string(order) + ", \"Name\": \"第" +
                    std::to_string(order) + "章\", \"stagemap\": \"stage_forest\"}";
        }
        rows += "}";
        merge("dup_chapter", rows);
        // High enough for the story button, which is locked at level 10. Cases about levels set
        // their own before they open the book.
        PlayerData::get().level = 40;
    }

    // The first n main-line chapters open; the newest one unpassed.
    void openChapters(int n) {
        std::vector<pkt::S2C_ChapterInfo> list;
        for (int i = 1; i <= n; ++i) {
            // The chapters before the newest get 9 of 9 stars, the newest 0 of 9. openChapters(3)
            // thus gives 9, 9, 0. No checkpoint list comes with them.
            list.push_back(chapter(static_cast<std::uint32_t>(11000 + i), 1, i < n ? 9 : 0, 9));
        }
        chapters(1, list);
    }
    // Runs a single frame, so turns and timers the opening starts are still under way when it
    // returns. Both books, main-line and elite, are the same class under different ids.
    std::shared_ptr<ChapterCartonUI> openBook(WindowId id = eUI::UI_CHAPTER) {
        client().open(id);
        client().step();
        return client().window<ChapterCartonUI>(id);
    }
    // Page and slot count from 1. The function returns a value, so it can't use ASSERT: a missing
    // slot fails the case but the touch goes on at (0, 0).
    engine::Vec2 centreOf(ChapterCartonUI& book, int page, int slot) {
        const std::optional<engine::Vec2> at = book.slotCentre(page, slot);
        EXPECT_TRUE(at.has_value());
        return at.value_or(engine::Vec2{});
    }
    // A touch along the points: began at the first, moved through the rest but the last, ended (or
    // cancelled) at the last.
    void touch(const std::vector<engine::Vec2>& path, bool cancel = false) {
        auto& dispatcher = engine::ui::TouchDispatcher::get();
        // The id 7 goes with each call below, which ties the moves and the end to this one touch.
        // The path must hold at least one point.
        dispatcher.touchBegan(path.front(), 7);
        // The bound is written as i + 1 < size, so a path of one point skips the loop.
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            dispatcher.touchMoved(path[i], 7);
        }
        if (cancel) {
            // Cancelling carries no point, so this move is the last position the book hears of.
            dispatcher.touchMoved(path.back(), 7);
            dispatcher.touchCancelled(7);
        } else {
            dispatcher.touchMoved(path.back(), 7);
            dispatcher.touchEnded(path.back(), 7);
        }
    }
};

// Chapters 1 and 2 have all their stars and 3 has none, so the marker belongs on 3 and the stamp
// on 1. The bar already names page 3 and more, although the chapters end on page 2.
TEST_F(ChapterBookTest, TheBookOpensOnTheNewestChaptersPageWithItsMarker) {
    openChapters(3);
    const auto book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->curPageIndex(), 1);
    EXPECT_EQ(book->markerIndex(), 3);
    EXPECT_FALSE(book->isChapterGrey(3));
    EXPECT_TRUE(book->isChapterGrey(4)) << "not open yet";
    EXPECT_TRUE(book->isPassStampShown(1)) << "all stars";
    EXPECT_FALSE(book->isPassStampShown(3));
    EXPECT_EQ(book->pageBar().labels, (std::vector<std::string>{"1", "2", "3", "···"}));
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// Slot 1 holds an open chapter and slot 4 one that is not open yet, so both looks of a picture are
// covered.
TEST_F(ChapterBookTest, EachPicturesBlackOutlineLiesUnderItAndShowsAsAnEdge) {
    openChapters(3);
    ASSERT_TRUE(openBook());
    for (const std::string slotName : {"Panel_1", "Panel_4"}) {
        SCOPED_TRACE(slotName);
        engine::Node* slot = client().find("//Panel_13//" + slotName);
        ASSERT_NE(slot, nullptr);
        const engine::ui::ImageView* picture = nullptr;
        const engine::ui::Sprite* outline = nullptr;
        for (const engine::Node::Ptr& child : slot->getChildren()) {
            // The picture is known by its name and the outline by its class, as the outline's name
            // is not relied on.
            if (child->getName() == "Image") {
                picture = dynamic_cast<const engine::ui::ImageView*>(child.get());
            } else if (const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(child.get())) {
                outline = sprite;
            }
        }
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(outline, nullptr);
        // Among siblings the lower local order is drawn first and so ends up underneath.
        EXPECT_LT(outline->getLocalZOrder(), picture->getLocalZOrder()) << "drawn above, it hid the picture";
        EXPECT_EQ(outline->getColor(), (engine::Color3B{0, 0, 0}));
        // Both boxes are in the space of the slot, their common parent, so they can be compared
        // directly.
        const engine::Rect inner = picture->getBoundingBox();
        const engine::Rect outer = outline->getBoundingBox();
        EXPECT_LT(outer.minX(), inner.minX());
        EXPECT_LT(outer.minY(), inner.minY());
        EXPECT_GT(outer.maxX(), inner.maxX());
        EXPECT_GT(outer.maxY(), inner.maxY());
        // The width of the edge is bounded on the left here and at the top below; without a limit
        // an outline of any size would pass.
        EXPECT_LE(inner.minX() - outer.minX(), 5.0F) << "an edge, not a second picture";
        EXPECT_LE(outer.maxY() - inner.maxY(), 5.0F);
    }
}

TEST_F(ChapterBookTest, ThePassedNewestChapterCarriesNoMarker) {
    openChapters(3);
    // Passing the newest chapter's checkpoint is what takes the marker away, compared with the
    // opening case, where no list was pushed.
    checkpoints(1, 11003, {{101, 3}});
    const auto book = openBook();
    // 0 stands for no marker, which works because chapters count from 1.
    EXPECT_EQ(book->markerIndex(), 0);
}

TEST_F(ChapterBookTest, ANewChapterOnTheShownPageArrivesAtTheNextShow) {
    openChapters(3);
    const auto book = openBook();
    cover();
    // Written straight into the pool while the window is covered. The book must keep the old
    // picture until it is shown again and then catch up by itself.
    ChapterDataPool::get().addNewChapter(chapter(11004, 1, 0, 9));
    EXPECT_TRUE(book->isChapterGrey(4)) << "nothing drawn while covered";
    EXPECT_EQ(book->markerIndex(), 3);
    uncover();
    EXPECT_FALSE(book->isChapterGrey(4));
    EXPECT_EQ(book->markerIndex(), 4) << "the previous newest loses the marker";
}

TEST_F(ChapterBookTest, TheNinthChapterTurnsTheBookToPageTwo) {
    openChapters(8);
    const auto book = openBook();
    ASSERT_EQ(book->curPageIndex(), 1);
    cover();
    // Chapter 9 is slot 1 of page 2, so its arrival needs a page turn and not just a redraw.
    ChapterDataPool::get().addNewChapter(chapter(11009, 1, 0, 9));
    uncover();
    // The turn takes time, so the page number and the hidden first page are checked after it has
    // run out.
    EXPECT_TRUE(book->isTurning());
    client().runFor(0.4);
    EXPECT_FALSE(book->isTurning());
    EXPECT_EQ(book->curPageIndex(), 2);
    EXPECT_FALSE(book->isPageVisible(1));
    EXPECT_EQ(book->markerIndex(), 9);
    EXPECT_TRUE(book->isChapterGrey(10));
}

TEST_F(ChapterBookTest, ATapOpensTheChapterAndItsStoryStartOnce) {
    openChapters(3);
    // With the list already in the pool the tap can open the map at once; the next case shows the
    // wait without it.
    checkpoints(1, 11002, {{201, 0}, {203, 0}});
    const auto book = openBook();
    ASSERT_TRUE(client().tapAt(centreOf(*book, 1, 2)));
    ASSERT_TRUE(client().isOpen(eUI::UI_CHECKPOINT));
    const auto map = probeArgs<CheckpointUI::Args>(eUI::UI_CHECKPOINT);
    EXPECT_EQ(map.dupType, 1);
    EXPECT_EQ(map.chapterId, 11002);
    // The story opens along with the map, and both have to be closed before the book can be tapped
    // again.
    ASSERT_TRUE(client().isOpen(eUI::UI_DUP_STORY));
    EXPECT_EQ(probeArgs<DupStory::Args>(eUI::UI_DUP_STORY).stage, eStoryStage::SS_Start);
    client().close(eUI::UI_DUP_STORY);
    client().close(eUI::UI_CHECKPOINT);
    client().step();
    // The second tap has the same records as the first; what differs is that the start has been
    // told, and this outlasts the closed windows.
    ASSERT_TRUE(client().tapAt(centreOf(*book, 1, 2)));
    EXPECT_TRUE(client().isOpen(eUI::UI_CHECKPOINT));
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY)) << "told once per chapter";
}

TEST_F(ChapterBookTest, AChapterWithoutItsListWaitsForIt) {
    openChapters(2);
    const auto book = openBook();
    // openChapters pushes chapter records without their checkpoints, so the book has nothing to
    // give the map yet.
    ASSERT_TRUE(client().tapAt(centreOf(*book, 1, 1)));
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
    EXPECT_TRUE(client().isOpen(eUI::UI_WAITINGLAYER));
    // The arriving list finishes the earlier tap: it removes the waiting layer and opens the map
    // within the push, with no frame in between.
    checkpoints(1, 11001, {{101, 3}, {102, 0}, {103, 0}});
    EXPECT_TRUE(client().isOpen(eUI::UI_CHECKPOINT));
    EXPECT_FALSE(client().isOpen(eUI::UI_WAITINGLAYER));
}

// The first two touches fail as taps for different reasons, the wrong end and too much movement,
// and give no tip. The third is a proper tap on a chapter that has a row but is not open, and it
// gets a reason.
TEST_F(ChapterBookTest, TapsThatAreNoTapsOpenNothing) {
    openChapters(3);
    const auto book = openBook();
    struct Case {
        const char* name;
        std::vector<engine::Vec2> path;
        const char* tip;
    };
    const engine::Vec2 first = centreOf(*book, 1, 1);
    const engine::Vec2 second = centreOf(*book, 1, 2);
    const engine::Vec2 fifth = centreOf(*book, 1, 5);
    const Case cases[] = {
        {"begins on one chapter and ends on another", {first, second}, nullptr},
        {"a press that moves 30 units", {first, first + engine::Vec2{30, 0}}, nullptr},
        {"a designed chapter beyond the open ones", {fifth, fifth}, ChapterCartonUI::kPassPreviousFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tip left from an earlier case would be taken for this one's.
        client().close(eUI::UI_CommonUIShowTips);
        touch(c.path);
        client().step();
        EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
        EXPECT_EQ(book->curPageIndex(), 1);
        // Checks both ways: a tip where one is due and none where the touch should pass in
        // silence.
        EXPECT_EQ(client().isOpen(eUI::UI_CommonUIShowTips), c.tip != nullptr);
        if (c.tip != nullptr) {
            EXPECT_EQ(tipShown(), c.tip);
        }
    }
}

TEST_F(ChapterBookTest, AChapterThatWaitsForALevelNamesItOnThePictureAndInTheTip) {
    // Chapter 2 of the sample tables opens at level 10; chapter 3 of the fixture asks for no level.
    struct Case {
        std::int64_t level;
        std::pair<std::string, std::string> title;
        std::string tip;
    };
    // Level 5 is below the 10 that chapter 2 asks for, so the level is named. At 10 that condition
    // is met and the earlier chapter is what remains, so the title empties and the tip changes.
    const Case cases[] = {
        {5, {"第2章 ", ChapterCartonUI::opensAtLevel(10)}, ChapterCartonUI::reachLevelFirst(10)},
        {10, {"", ""}, ChapterCartonUI::kPassPreviousFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Set before the book opens, as the titles are read from the opened book. It replaces the
        // 40 from SetUp.
        PlayerData::get().level = c.level;
        // With one chapter open, chapter 2 is the next to come in both cases.
        openChapters(1);
        const auto book = openBook();
        ASSERT_TRUE(book);
        EXPECT_TRUE(book->isChapterGrey(2));
        EXPECT_EQ(book->chapterTitle(2), c.title);
        EXPECT_EQ(book->chapterTitle(3), (std::pair<std::string, std::string>{})) << "no level to wait for";
        const engine::Vec2 second = centreOf(*book, 1, 2);
        touch({second, second});
        client().step();
        EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
        EXPECT_EQ(tipShown(), c.tip);
        client().close(eUI::UI_CommonUIShowTips);
        // The book is closed so that the next case draws it anew at its own level.
        client().close(eUI::UI_CHAPTER);
        client().step();
    }
}

// Page 2, slot 3 is order 8 + 3 = 11, and the rows end at 10. A chapter that has a row but is
// closed gets a different tip, as the cases above show.
TEST_F(ChapterBookTest, ASlotWithoutAChapterRowIsNotDesignedYet) {
    openChapters(10);
    const auto book = openBook();
    ASSERT_EQ(book->curPageIndex(), 2);
    const engine::Vec2 eleventh = centreOf(*book, 2, 3);
    touch({eleventh, eleventh});
    EXPECT_EQ(tipShown(), ChapterCartonUI::kNotDesigned);
}

TEST_F(ChapterBookTest, SwipesTurnPagesWithinTheOpenOnes) {
    openChapters(10);
    const auto book = openBook();
    ASSERT_EQ(book->curPageIndex(), 2);
    // Taken once as a world point and reused for the whole table, also while page 1 is showing.
    const engine::Vec2 from = centreOf(*book, 2, 6);
    struct Case {
        const char* name;
        std::vector<engine::Vec2> path;
        bool cancel;
        int page;
    };
    const engine::Vec2 left{-250, 0};
    const engine::Vec2 right{250, 0};
    // The cases depend on their order, as each starts on the page the one before left: 2, 1, 1, 2,
    // 2. The fourth turns forward from page 1 although its last point is back at the start, so the
    // moves decide and not the release. The last would go back to page 1 if 150 units were enough.
    const Case cases[] = {
        {"left on the last open page: nothing", {from, from + engine::Vec2{-30, 0}, from + left}, false, 2},
        {"right: the previous page", {from, from + engine::Vec2{30, 0}, from + right}, false, 1},
        {"right on page 1: nothing", {from, from + engine::Vec2{30, 0}, from + right}, false, 1},
        {"250 left and back to the start: still the next page",
         {from, from + engine::Vec2{-30, 0}, from + left, from + engine::Vec2{-1, 0}},
         false,
         2},
        {"a drag across too little: nothing",
         {from, from + engine::Vec2{30, 0}, from + engine::Vec2{150, 0}},
         false,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows here all end their touch; the cancelled drag has a case of its own below.
        touch(c.path, c.cancel);
        // Longer than a turn takes, so a page that did turn has come to rest.
        client().runFor(0.5);
        EXPECT_EQ(book->curPageIndex(), c.page);
        EXPECT_FALSE(book->isTurning());
        EXPECT_TRUE(book->isPageVisible(c.page));
        EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT)) << "a drag is no tap";
    }
}

TEST_F(ChapterBookTest, ACancelledDragKeepsTheDirectionItsMovesChose) {
    openChapters(10);
    const auto book = openBook();
    // The book opens on page 2, the last open one, where a swipe to the left would do nothing;
    // page 1 leaves room for it.
    book->tryTurnPage(TurnDirection::TPD_Previous);
    client().runFor(0.5);
    ASSERT_EQ(book->curPageIndex(), 1);
    const engine::Vec2 from = centreOf(*book, 1, 6);
    // The last move lies 220 units to the left and 50 off the line. That is far enough to turn the
    // page, and the cancel that follows doesn't take the turn back.
    touch({from, from + engine::Vec2{-30, 0}, from + engine::Vec2{-220, 50}}, true);
    client().runFor(0.5);
    EXPECT_EQ(book->curPageIndex(), 2);
}

// The second request is neither queued nor does it reverse the first: half a second later the book
// rests on page 1, and the bar has the first label lit.
TEST_F(ChapterBookTest, TurnRequestsDuringAMoveAreDropped) {
    openChapters(10);
    const auto book = openBook();
    book->tryTurnPage(TurnDirection::TPD_Previous);
    ASSERT_TRUE(book->isTurning());
    book->tryTurnPage(TurnDirection::TPD_Next);
    client().runFor(0.5);
    EXPECT_EQ(book->curPageIndex(), 1);
    EXPECT_EQ(book->pageBar().highlighted, 1U);
}

TEST_F(ChapterBookTest, TheButtonsAroundTheBook) {
    openChapters(3);
    const auto book = openBook();
    ASSERT_TRUE(tap("Button_saodang"));
    // The request goes out and the window opens on the same tap, without waiting for a reply.
    EXPECT_EQ(client().sentCount(PktType::CS_TeQuanPlan), 1U);
    EXPECT_TRUE(client().isOpen(eUI::UI_TEQQUANDUP_MAIN_UI));
    ASSERT_TRUE(tap("Button_StoryDungeon"));
    EXPECT_TRUE(client().isOpen(eUI::UI_STORY_CHAPTER));
    ASSERT_TRUE(tap("Button_trust"));
    // The button opens the trust window in its starting state. The start event below opens it in
    // the running state.
    EXPECT_EQ(probeArgs<FubenTrustUI::Args>(eUI::UI_FubenTrustUI).state, eTrustState::eStartTrust);

    // The red dots of the other modes follow the pool; the window's own stays hidden.
    EventManager::sendEvent(evt::FUBEN_UPDATE_REDPOINT{2, true});
    // This book shows type 1, so the event speaks of the window itself, while type 2 is the elite
    // book's.
    EventManager::sendEvent(evt::FUBEN_UPDATE_REDPOINT{1, true});
    EXPECT_TRUE(visible("Image_Tips_4"));
    EXPECT_FALSE(visible("Image_Tips_2"));
}

TEST_F(ChapterBookTest, ALockedStoryButtonOnlyTellsWhatOpensIt) {
    openChapters(3);
    // Replaces the 40 from SetUp before the book opens, which leaves the story button locked.
    PlayerData::get().level = 10;
    openBook();
    ASSERT_TRUE(tap("Button_StoryDungeon"));
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_CHAPTER));
    // Either sign will do, a tip recorded by the fixture or an open tip window; the check fails
    // when both are missing.
    EXPECT_FALSE(tips_.empty() && !client().isOpen(eUI::UI_CommonUIShowTips)) << "the locked tip shows";
}

TEST_F(ChapterBookTest, ChapterRedDotsFollowUnclaimedBoxes) {
    // Chapter 1 has 6 of 9 stars. Its box at 3 is taken and the one at 9 out of reach, so the dot
    // rests on the box at 6 alone. Chapters 2 and 3 have no star boxes.
    chapters(1, {chapter(11001, 1, 6, 9, {{3, true}, {6, false}, {9, false}}), chapter(11002, 1, 3, 9),
                 chapter(11003, 1, 0, 9)});
    // Gives chapter 2 a dot by the other way, the gate box of a passed checkpoint.
    checkpoints(1, 11002, {{201, 3}, {203, 3}});
    pkt::S2C_GetCheckPointBox taken;
    taken.Type = 1;
    taken.DefineID = 203;
    const auto book = openBook();
    EXPECT_TRUE(book->isRedDotShown(1)) << "a reached, unclaimed star box";
    EXPECT_TRUE(book->isRedDotShown(2)) << "a passed checkpoint's unclaimed gate box";
    EXPECT_FALSE(book->isRedDotShown(3));
    // No frame is stepped after this, so the book must redraw while it handles the packet.
    client().push(PktType::S2C_GetCheckPointBox, taken);
    EXPECT_FALSE(book->isRedDotShown(2)) << "redrawn at once when the box is taken";
}

TEST_F(ChapterBookTest, TheStartEventEntersTheNewestChapterInTrustMode) {
    openChapters(3);
    openBook();
    EventManager::sendEvent(EVT::CHAPTER_START_TRUST);
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT)) << "trust is off";
    // Turning the mode on opens nothing by itself; the second event does that.
    ChapterDataPool::get().setOpenTrust(true);
    // The unpassed checkpoint leaves something to fight, and having the list in the pool lets the
    // map open without a wait.
    checkpoints(1, 11003, {{101, 0}});
    EventManager::sendEvent(EVT::CHAPTER_START_TRUST);
    ASSERT_TRUE(client().isOpen(eUI::UI_CHECKPOINT));
    EXPECT_EQ(probeArgs<CheckpointUI::Args>(eUI::UI_CHECKPOINT).chapterId, 11003);
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY)) << "no story start in trust mode";
    // The map and the trust window open together, the latter already in its running state.
    EXPECT_EQ(probeArgs<FubenTrustUI::Args>(eUI::UI_FubenTrustUI).state, eTrustState::eTrusting);
}

// The checks fall at about 1.3 and 1.7 seconds, 0.2 on either side of the delay, which leaves room
// for the frame openBook has already run.
TEST_F(ChapterBookTest, AShowInTrustModeEntersTheNewestChapterAfterOneAndAHalfSeconds) {
    openChapters(3);
    checkpoints(1, 11003, {{101, 0}});
    ChapterDataPool::get().setOpenTrust(true);
    openBook();
    client().runFor(1.3);
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
    client().runFor(0.4);
    EXPECT_TRUE(client().isOpen(eUI::UI_CHECKPOINT));
}

TEST_F(ChapterBookTest, EverythingPassedEndsTrustModeWithItsTip) {
    // Adds a checkpoint to chapter 11003, the newest one opened below. It is passed with a single
    // star, so full stars are not required.
    merge("dup_check_point", R"({"17410": {"defineid": 17410, "DefineID": 17410, "Type": 1,
        "EnterChapter": 11003, "Name": "终章", "Color": 5, "ShowPartnerId": 50001, "Stamina": 6}})");
    openChapters(3);
    checkpoints(1, 11003, {{17410, 1}});
    const auto book = openBook();
    EXPECT_TRUE(book->isPassedAllCheckpoints());
    // With nothing left to fight, the button gives its tip in place of the trust window.
    ASSERT_TRUE(tap("Button_trust"));
    EXPECT_EQ(tipShown(), ChapterCartonUI::kAllPassed);
    EXPECT_FALSE(client().isOpen(eUI::UI_FubenTrustUI));
    // Without this the first tip would still be open when the second is read.
    client().close(eUI::UI_CommonUIShowTips);
    ChapterDataPool::get().setOpenTrust(true);
    ChapterDataPool::get().setAutoUseStrength(true);
    // Covering and uncovering gives the open book a new show, the moment at which it ends trust
    // mode. The automatic use of strength is switched off along with it.
    cover();
    uncover();
    EXPECT_EQ(tipShown(), ChapterCartonUI::kAllPassedTrustEnds);
    EXPECT_FALSE(ChapterDataPool::get().getIsOpenTrust());
    EXPECT_FALSE(ChapterDataPool::get().getAutoUseStrength());
}

TEST_F(ChapterBookTest, ANewestChapterClearedLeavesTrustModeNothingToFight) {
    // The newest open chapter's last checkpoint is passed, though the table goes on past it: the start event
    // and the next show end trust mode instead of entering a map that starts nothing.
    openChapters(3);
    checkpoints(1, 11003, {{101, 3}});
    const auto book = openBook();
    EXPECT_TRUE(book->isPassedAllCheckpoints());
    ChapterDataPool::get().setOpenTrust(true);
    // The event meets a mode that is on and a newest chapter with nothing unpassed, so it switches
    // the mode off and gives the tip.
    EventManager::sendEvent(EVT::CHAPTER_START_TRUST);
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
    EXPECT_FALSE(client().isOpen(eUI::UI_FubenTrustUI));
    EXPECT_FALSE(ChapterDataPool::get().getIsOpenTrust());
    EXPECT_EQ(tipShown(), ChapterCartonUI::kAllPassedTrustEnds);

    // The same checkpoint comes back with no star and the answer changes on the open book, so it
    // follows the pool and is not fixed when the book opens.
    checkpoints(1, 11003, {{101, 0}});
    EXPECT_FALSE(book->isPassedAllCheckpoints()) << "an unpassed newest checkpoint is still to fight";
}

TEST_F(ChapterBookTest, TheEliteBookCarriesFoeIconsAndTheFoeList) {
    chapters(2, {chapter(12001, 2, 0, 3)});
    // The second number is the chapter the foe stands in. The last is 0 while the foe is there and
    // 1 once it is beaten.
    ChapterDataPool::get().saveEnemyInvasion({{1001, 12001, 0}});
    const auto book = openBook(eUI::UI_ELITE_CHAPTER);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->curShowDupType(), 2);
    EXPECT_TRUE(book->hasFoeIcon(12001));
    EXPECT_TRUE(client().isOpen(eUI::UI_EnemyInvasion));
    // A redraw keeps one icon.
    EventManager::sendEvent(evt::FUBEN_UPDATE_STAR_BOX{12001});
    EXPECT_EQ(book->foeIconCount(), 1U);
    // The pool still holds the foe with 0 at this point, so the event alone removes the icon.
    EventManager::sendEvent(evt::FUBEN_UPDATE_ENEMYINFO{12001});
    EXPECT_FALSE(book->hasFoeIcon(12001)) << "a beaten foe's icon goes at once";
    // Now the pool learns of it too. The list event then finds no foe left and the list window
    // closes.
    ChapterDataPool::get().saveEnemyInvasion({{1001, 12001, 1}});
    EventManager::sendEvent(EVT::FUBEN_UPDATE_ENEMYLIST);
    EXPECT_FALSE(client().isOpen(eUI::UI_EnemyInvasion)) << "every foe is back";
    ASSERT_TRUE(tap("Button_Dungeon"));
    EXPECT_TRUE(client().isOpen(eUI::UI_CHAPTER));
}

TEST_F(ChapterBookTest, TheGuideFindsTheFirstChaptersPicture) {
    openChapters(3);
    const auto book = openBook();
    // The guide names the chapter by its table id, not by its slot, and the id has to be a 64-bit
    // integer argument.
    const std::vector<gamedata::GuideArg> first{gamedata::GuideArg{std::int64_t{11001}}};
    engine::Node* picture = GuideTargets::find(eUI::UI_CHAPTER, "getMapField", *book, GuideTargetArgs(first));
    ASSERT_NE(picture, nullptr);
    // The same child by name that the outline case picks from a slot.
    EXPECT_EQ(picture->getName(), "Image");
}

}  // namespace
}  // namespace dungeonwintest
