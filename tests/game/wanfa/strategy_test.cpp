/*
 * These tests cover the strategy guide, from its config rows through StrategyData to the chapter
 * list and the windows it leads to. A tap on a chapter opens either the help window, for the rule
 * chapter, or the entry window, whose buttons jump to other features. The fixture can replace the
 * shipped entries with a small file of its own; that has to happen before the list window is
 * opened. Row numbers start at 0 while the shipped chapter ids start at 1, so row 2 is chapter 3.
 */
#include "game/wanfa/WanFaFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/HelpTable.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/HelpUI.h"
#include "app/ui/strategy/StrategyData.h"
#include "app/ui/strategy/StrategyInfoUI.h"
#include "app/ui/strategy/StrategyMainUI.h"
#include "app/ui/strategy/StrategyWindowIds.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>

namespace wanfatest {
namespace {

// Listens for the barrage event and offers helpers for the steps the tests share: opening the
// list, reading a row's label, tapping a row and swapping the guide's content.
class StrategyTest : public WanFaTest {
  protected:
    void SetUp() override {
        WanFaTest::SetUp();
        events_.listen({EVT::BRRRAGE_CONTROL});
    }
    // The reference belongs to the window that is open now, so a test that closes the list has to
    // call this again instead of keeping the old one.
    StrategyMainUI& openChapters() {
        client_.open(eUI::UI_StrategyMain);
        auto window = client_.window<StrategyMainUI>(eUI::UI_StrategyMain);
        EXPECT_TRUE(window != nullptr);
        return *window;
    }
    // The text of a label in the table's row.
    static std::string rowText(engine::ui::TableView* table, std::size_t row, const std::string& label) {
        engine::ui::TableViewCell* cell = table->cellAtIndex(row);
        // A row that is not built, a label that is not found and a widget that is not a Text all
        // end in the same marker, such as "<no Label_Title>". The comparison then fails with the
        // label's name instead of crashing on a null pointer.
        auto* text = cell == nullptr
                         ? nullptr
                         : dynamic_cast<engine::ui::Text*>(engine::ui::findByName(cell, "//" + label));
        return text == nullptr ? "<no " + label + ">" : text->getString();
    }
    // The guide's content with a second chapter of one entry that leads to the get-way given.
    void writeEntries(std::int64_t transition) {
        const std::filesystem::path folder = client_.tempDir() / "upd-data";
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before the loader reads it below.
        std::ofstream(folder / "gonglue_check_point.json")
            << R"({"1": {"defineid": 1, "EnterChapter": 1, "Name": "站位", "Description": "前排与后排"},
                   "2": {"defineid": 2, "EnterChapter": 2, "Name": "去看看", "Description": "看看", "Icon": 1,
                         "Transition": )"
            << transition << "}}";
        // The order is fixed: point the loader at the folder, reload the table from it, then
        // rebuild the guide. StrategyData works on what it built earlier and would otherwise keep
        // the shipped entries.
        gamedata::loader().setUpdateDataFolder(folder.string() + "/");
        gamedata::loader().reloadConfig("gonglue_check_point");
        StrategyData::get().build();
    }
    // Taps the chapter's row in the list.
    void tapChapter(StrategyMainUI& window, std::size_t row) {
        // Rows outside the built part of the table have no cell. The failed assertion leaves only
        // this helper, and the calling test goes on to its own checks.
        engine::ui::TableViewCell* cell = window.table()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << "row " << row << " is not built";
        // The table takes the touch and tells which row it was.
        ASSERT_TRUE(engine::ui::tapAt(engine::ui::worldCenter(*cell)));
    }
};

TEST_F(StrategyTest, TheShippedGuideHoldsTwelveChaptersAndTheBattleRules) {
    const StrategyData& data = StrategyData::get();
    ASSERT_EQ(data.getChapterData().size(), 12u);
    EXPECT_EQ(data.getChapterData().front().Type, kRuleChapterType);
    for (const GonglueChapterRow& chapter : data.getChapterData()) {
        const auto* rows = data.getCheckPointDataByChapter(chapter.defineid);
        ASSERT_NE(rows, nullptr) << "chapter " << chapter.defineid << " has no rows";
        for (const GonglueCheckPointRow& row : *rows) {
            // Compares two conditions, so it holds in both directions: a rule entry must have no
            // transition, and an entry of any other chapter must have one.
            EXPECT_EQ(row.Transition == 0, chapter.Type == kRuleChapterType)
                << "row " << row.defineid << ": only how-to entries lead somewhere";
        }
    }
    EXPECT_EQ(data.getCheckPointDataByChapter(1)->size(), 6u);
    // An unknown chapter gives a null pointer rather than an empty list, so callers have to check
    // before they use the result.
    EXPECT_EQ(data.getCheckPointDataByChapter(99), nullptr);
}

TEST_F(StrategyTest, TheListShowsEachChaptersQuestion) {
    StrategyMainUI& window = openChapters();
    ASSERT_EQ(window.table()->numberOfCells(), 12u);
    // The label shows the chapter's question, which is not the Name that the entry window uses as
    // its title.
    EXPECT_EQ(rowText(window.table(), 0, "Label_Comment"), "战斗是怎样进行的？");
    EXPECT_EQ(rowText(window.table(), 2, "Label_Comment"), "怎样获得更多英雄？");
}

TEST_F(StrategyTest, TheRuleChapterOpensTheHelpWindowWithItsTopicsInOrder) {
    StrategyMainUI& window = openChapters();
    tapChapter(window, 0);
    const std::vector<Opened> opened = takeOpened();
    // Exactly one window may open, which rules out the help and entry windows opening together.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].id, eUI::UI_HELP);
    // Takes a copy of the entries the help window was opened with, so the check looks at what was
    // passed and not at what is drawn.
    const auto topics = opened[0].args.get<HelpUI::Args>(0).entries;
    std::vector<std::string> titles;
    for (const HelpSection& topic : topics) {
        titles.push_back(topic.title);
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"站位", "出手顺序", "攻击目标", "主动技能", "怒气", "异常状态"}));
    EXPECT_NE(topics[0].desc.find('\n'), std::string::npos) << "descriptions keep their line breaks";
    EXPECT_FALSE(client_.isOpen(eUI::UI_StrategyInfo));
}

TEST_F(StrategyTest, AHowToChapterOpensItsEntriesUnderItsName) {
    StrategyMainUI& window = openChapters();
    tapChapter(window, 2);
    auto info = client_.window<StrategyInfoUI>(eUI::UI_StrategyInfo);
    ASSERT_TRUE(info);
    // Row 2 was tapped, and the window must hold the chapter's defineid, 3, instead of the row
    // number.
    EXPECT_EQ(info->chapterId(), 3);
    EXPECT_EQ(client_.text("//Panel_Root/Label_Title"), "获取英雄") << "the title is the chapter's Name";
    ASSERT_EQ(info->table()->numberOfCells(), 2u);
    EXPECT_EQ(rowText(info->table(), 0, "Label_Title"), "商城购买");
    EXPECT_EQ(rowText(info->table(), 1, "Label_Title"), "英雄碎片");
    EXPECT_EQ(rowText(info->table(), 1, "Label_Comment"), "主线副本掉落英雄碎片，集齐即可合成英雄。");
}

TEST_F(StrategyTest, AGoToJumpsByItsGetWayAndTheEntriesStay) {
    struct Case {
        std::string what;
        std::int64_t transition;
        std::vector<WindowId> opens;
    };
    // Get-way 1301 leads to jump 13, the treasure composition; 9999 has no getWay row.
    for (const Case& c :
         {Case{"a known get-way", 1301, {eUI::UI_TREASURECOMPOSE}}, Case{"no getWay row", 9999, {}}}) {
        // Written before the list opens, so the windows below are built from the new entries.
        // Chapter 2 then has a single entry carrying this transition.
        writeEntries(c.transition);
        StrategyMainUI& window = openChapters();
        tapChapter(window, 1);
        auto info = client_.window<StrategyInfoUI>(eUI::UI_StrategyInfo);
        ASSERT_TRUE(info) << c.what;
        // Throws away the openings of the list and the entry window, so that the comparison after
        // the tap contains only what the jump opened.
        takeOpened();
        // The written chapter has one entry, so its button is in row 0. The cast gives null if the
        // widget found is not a button, and the assertion below catches that.
        auto* goTo = dynamic_cast<engine::ui::Button*>(
            engine::ui::findByName(info->table()->cellAtIndex(0), "//Button_GoTo"));
        ASSERT_NE(goTo, nullptr);
        ASSERT_TRUE(engine::ui::tap(*goTo));
        client_.step();
        EXPECT_EQ(takeOpenedIds(), c.opens) << c.what;
        EXPECT_TRUE(client_.isOpen(eUI::UI_StrategyInfo)) << c.what << ": the entry window does not close";
        // Both cases use the same client, so the windows are closed before the next pass.
        // Otherwise the second case would find windows built from the first case's entry.
        for (const WindowId id : std::initializer_list<WindowId>{eUI::UI_StrategyInfo, eUI::UI_StrategyMain,
                                                                 eUI::UI_TREASURECOMPOSE}) {
            client_.close(id);
        }
        client_.step();
    }
}

TEST_F(StrategyTest, LeavingTheListTurnsTheBarrageOnEveryTime) {
    // Two visits are needed because the list is hidden and not closed. A switch that worked only
    // when the window is first created would pass the first visit and fail the second.
    for (int visit = 0; visit < 2; ++visit) {
        StrategyMainUI& window = openChapters();
        tapChapter(window, 1);
        ASSERT_TRUE(client_.isShown(eUI::UI_StrategyInfo));
        ASSERT_TRUE(client_.tap("//Button_Back"));  // the entry window is on top
        client_.step();
        EXPECT_FALSE(client_.isOpen(eUI::UI_StrategyInfo)) << "the entry window closes";
        // Going back from the entries to the list must not raise the event: the count is still 0
        // on the first visit and 1 on the second, left over from the visit before.
        EXPECT_EQ(events_.count(EVT::BRRRAGE_CONTROL), static_cast<std::size_t>(visit));

        ASSERT_TRUE(client_.tap("//Button_Back"));
        client_.step();
        EXPECT_TRUE(client_.isOpen(eUI::UI_StrategyMain)) << "the list is hidden, not closed";
        EXPECT_FALSE(client_.isShown(eUI::UI_StrategyMain));
        // Leaving the list adds exactly one event per visit, so the total is 1 and then 2.
        ASSERT_EQ(events_.count(EVT::BRRRAGE_CONTROL), static_cast<std::size_t>(visit + 1));
        // Looks at the latest event, the one this visit raised; its flag must be true, which turns
        // the barrage on.
        EXPECT_TRUE(events_.calls(EVT::BRRRAGE_CONTROL).back().get<bool>(0));
    }
}

}  // namespace
}  // namespace wanfatest
