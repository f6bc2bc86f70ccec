// The chapter story window: the heading numeral, typing, skipping, the pass stamp, closing by tap or by
// itself in trust mode, and the order of its closing events.

#include "DungeonWinFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/FubenModule/ChapterStory.h"
#include "app/ui/GameUI/eUI.h"

namespace dungeonwintest {
namespace {

// Gives the tests a chapter whose start story is four characters long and whose end story is
// empty, and records the names of three events in the order they arrive. The handlers hold this,
// so TearDown has to take them off before the fixture dies.
class ChapterStoryTest : public DungeonWinTest {
  public:
    void SetUp() override {
        DungeonWinTest::SetUp();
        merge("dup_chapter", R"({
            "91001": {"defineid": 91001, "DefineID": 91001, "Type": 1, "Order": 1, "Name": "山贼",
                      "InChapterStory": "山中有贼", "OutChapterStory": "", "Tale": false}})");
        gamedata::loader().setDataFolder(folder_.string());
        pkt::S2C_GetChapters chapters;
        chapters.Type = 1;
        pkt::S2C_ChapterInfo info;
        info.DefineID = kChapter;
        info.Type = 1;
        chapters.Container = {info};
        ChapterDataPool::get().initChaptersFromServer(chapters);
        for (const EventId& event : {EventId(DupStory::kClosedEvent), EventId(EVT::FUBEN_CHAPTER_STORY),
                                     EventId(EVT::FUBEN_CHAPTER_STORY_CLOSE)}) {
            // The event is captured by value, because the array the loop walks is gone by the time
            // the handler runs.
            const EventHandler handler(
                [this, event](const EventArgs&) { events_.push_back(event.toString()); });
            EventManager::registEvent(event, handler, this);
            // The pair is kept because unregistering takes the same event, handler and owner as
            // registering.
            handlers_.emplace_back(event, handler);
        }
    }
    void TearDown() override {
        for (const auto& [event, handler] : handlers_) {
            EventManager::unregistEvent(event, handler, this);
        }
        DungeonWinTest::TearDown();
    }
    void openStory(std::int64_t stage) {
        client().open(eUI::UI_DUP_STORY, DupStory::Args{.chapterId = kChapter, .stage = stage});
        client().step();
    }
    std::string startText() { return client().text("//Panel_Start/text_story"); }

    std::vector<std::string> events_;
    std::vector<std::pair<EventId, EventHandler>> handlers_;
};

// A ten at the front drops its leading one (10 is 十, 11 is 十一) but keeps it behind a hundred or a
// thousand (110, 1010). Empty places between digits give a single 零, so 1001 has one and not two,
// and empty places at the end give none, as in 1100.
TEST(ChapterOrder, ChineseNumerals) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "一"},           {10, "十"},
                                                            {11, "十一"},        {20, "二十"},
                                                            {21, "二十一"},      {100, "一百"},
                                                            {101, "一百零一"},   {110, "一百一十"},
                                                            {174, "一百七十四"}, {200, "二百"},
                                                            {1001, "一千零一"},  {1010, "一千零一十"},
                                                            {1100, "一千一百"},  {9999, "九千九百九十九"}};
    for (const auto& [n, text] : cases) {
        EXPECT_EQ(DupStory::getChapterOrder(n), text) << n;
    }
}

// The checks sit between typing steps: one character at 0.07 s, all four at 0.25 s. The hint comes
// later than the last character: it is still hidden at 0.25 s and shows by 0.35 s.
TEST_F(ChapterStoryTest, StartTypesOneCharacterAtATimeAndClosesOnATap) {
    openStory(eStoryStage::SS_Start);
    ASSERT_TRUE(client().isOpen(eUI::UI_DUP_STORY));
    EXPECT_EQ(client().text("//Panel_Start/text_chapter"), "第一章 山贼");
    EXPECT_FALSE(visible("Panel_End"));
    client().runFor(0.07);
    EXPECT_EQ(startText(), "山");
    client().runFor(0.18);
    EXPECT_EQ(startText(), "山中有贼");
    EXPECT_FALSE(visible("Image_click_continue"));
    client().runFor(0.1);
    EXPECT_TRUE(visible("Image_click_continue")) << "the text is complete: the hint shows";
    ASSERT_TRUE(tap("Panel_Bg"));
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY));
    // The window's own closed event comes first, and the chapter event follows it.
    EXPECT_EQ(events_, (std::vector<std::string>{"dupstoryclose", "FUBEN_CHAPTER_STORY"}));
}

// What a tap does depends on the text: while characters are missing it fills them in and leaves
// the window open, and once the text is whole it closes. At 0.07 s one of four is typed, so two
// taps are needed.
TEST_F(ChapterStoryTest, ATapWhileTypingShowsEverythingAndTheNextTapCloses) {
    openStory(eStoryStage::SS_Start);
    client().runFor(0.07);
    ASSERT_TRUE(tap("Panel_Bg"));
    EXPECT_EQ(startText(), "山中有贼");
    EXPECT_TRUE(client().isOpen(eUI::UI_DUP_STORY));
    ASSERT_TRUE(tap("Panel_Bg"));
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY));
}

// With no text to type, the pass stamp is there at 0.07 s. Panel_Next is held back longer and
// shows by 0.32 s.
TEST_F(ChapterStoryTest, EmptyEndStoryStampsThenWaitsForATap) {
    openStory(eStoryStage::SS_End);
    EXPECT_FALSE(visible("Panel_Start"));
    EXPECT_FALSE(visible("img_pass"));
    client().runFor(0.07);
    ASSERT_TRUE(visible("img_pass")) << "an empty text is complete at the first step";
    EXPECT_FALSE(visible("Panel_Next"));
    client().runFor(0.25);
    EXPECT_TRUE(visible("Panel_Next"));
    ASSERT_TRUE(tap("Panel_Bg"));
    EXPECT_EQ(events_, (std::vector<std::string>{"dupstoryclose", "FUBEN_CHAPTER_STORY_CLOSE"}));
}

// No tap is sent here. With four characters to type, the start story is still open at 0.2 s and
// gone at 0.4 s; the end story is held open by its stamp at 0.1 s and is gone by 0.35 s.
TEST_F(ChapterStoryTest, TrustModeClosesByItselfOnceTheTextIsComplete) {
    ChapterDataPool::get().setOpenTrust(true);
    openStory(eStoryStage::SS_Start);
    client().runFor(0.2);
    EXPECT_TRUE(client().isOpen(eUI::UI_DUP_STORY));
    client().runFor(0.2);
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY));

    // Drops the start story's closing events so that the last comparison sees the end story's pair
    // alone.
    events_.clear();
    openStory(eStoryStage::SS_End);
    client().runFor(0.1);
    EXPECT_TRUE(client().isOpen(eUI::UI_DUP_STORY)) << "the stamp is still shrinking";
    client().runFor(0.25);
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY));
    EXPECT_EQ(events_, (std::vector<std::string>{"dupstoryclose", "FUBEN_CHAPTER_STORY_CLOSE"}));
}

}  // namespace
}  // namespace dungeonwintest
