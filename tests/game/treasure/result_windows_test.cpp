// The treasure development result windows: which rows rise, fall or keep their arrow, the sides a soul
// transform fills anew, the stage texts of the turned-gold window, the touch that only closes once the last
// row has arrived, and the infusion stage preview.

#include "game/treasure/TreasureFixture.h"

#include "app/ui/treasure/TreasureEvents.h"
#include "app/ui/treasure/TreasureResultUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/ui/Text.h"

#include <string>

namespace {

using namespace treasuretest;

using Show = TreasureDevelopeUI::LianHunShow;
using FlShow = TreasureDevelopeUI::FuLingShow;

class ResultWindowsTest : public TreasureTest {};

TEST_F(ResultWindowsTest, AnUpColourShowsArrowsOnlyWhereValuesRose) {
    // The new level, 8, is lower than the old 10 while the attribute grows from 300 to 380 and the
    // refining side stays equal, so one pair of records covers a fall, a rise and a tie.
    const Show before{.icon = 11013,
                      .name = "朱雀印",
                      .color = 5,
                      .qhLevel = 10,
                      .qhAttr = {{"atk", 300}},
                      .jlLevel = 2,
                      .jlAttr = {{"atkpercent", 0.08}}};
    const Show after{.icon = 11017,
                     .name = "赤霄印",
                     .color = 6,
                     .qhLevel = 8,
                     .qhAttr = {{"atk", 380}},
                     .jlLevel = 2,
                     .jlAttr = {{"atkpercent", 0.08}}};
    const auto rows = TreasureLianHunOKUI::compare(before, after);
    // The row count is fixed: strengthening level and attribute sit at indices 0 and 1, refining
    // level and attribute at 3 and 4. One attribute per group still gives six rows.
    ASSERT_EQ(rows.size(), 6u);
    // A fall from 10 to 8 gives arrow 0 here, not -1. The infusion windows treat a fall
    // differently, so the two compare() functions cannot share one arrow rule.
    EXPECT_EQ(rows[0].arrow, 0) << "the red quality needs more experience: the level fell";
    EXPECT_EQ(rows[1].arrow, 1);
    EXPECT_EQ(rows[1].newText, "380");
    EXPECT_TRUE(rows[1].newTitle.empty()) << "the new side keeps the old attribute's name";
    // Equal values, 2 and 2 for the level and 0.08 on both sides for the attribute, get no arrow
    // either.
    EXPECT_EQ(rows[3].arrow, 0);
    EXPECT_EQ(rows[4].arrow, 0);
}

TEST_F(ResultWindowsTest, ASoulTransformRisesEveryRowAndNamesTheNewAttributes) {
    // Colour and both levels are the same before and after; what changes is the attribute key,
    // from atk to def and from atkpercent to defpercent.
    const Show before{
        .color = 6, .qhLevel = 10, .qhAttr = {{"atk", 300}}, .jlLevel = 2, .jlAttr = {{"atkpercent", 0.08}}};
    const Show after{
        .color = 6, .qhLevel = 10, .qhAttr = {{"def", 150}}, .jlLevel = 2, .jlAttr = {{"defpercent", 0.06}}};
    // The rule of the up-colour case does not hold here: the level stays at 10 and the value drops
    // from 300 to 150, yet each returned row must carry the up arrow.
    for (const auto& row : TreasureLianHunOKUI::compare(before, after)) {
        EXPECT_EQ(row.arrow, 1) << row.title;
    }
    const auto rows = TreasureLianHunOKUI::compare(before, after);
    // The attribute on the new side is a different one, so the row needs a second name. In the
    // up-colour case the same field stays empty because the key is atk on both sides.
    EXPECT_EQ(rows[1].newTitle, "物防");
    EXPECT_EQ(rows[1].newText, "150");
}

TEST_F(ResultWindowsTest, InfusionWindowsLetAFallenValueFall) {
    // The attack value is equal on both sides and the hit value drops from 20 to 10, which
    // separates the treatment of a tie from that of a fall.
    const FlShow before{.pos = "atkfabao", .flLevel = 5, .flAttr = {{"atk", 150}, {"hit", 20}}};
    const FlShow after{.pos = "atkfabao", .flLevel = 6, .flAttr = {{"atk", 150}, {"hit", 10}}};
    const auto stage = TreasureShengHunOKUI::compare(before, after);
    // This window has one row per attribute and none for the level, so the indices follow the
    // order of flAttr.
    ASSERT_EQ(stage.size(), 2u);
    EXPECT_EQ(stage[0].arrow, 1) << "an equal value keeps the up arrow";
    EXPECT_EQ(stage[1].arrow, -1);
    const auto gold = TreasureShengJingOKUI::compare(before, after);
    // The infusion part comes last: index 6 is the stage text, and 7 and 8 are the two attributes.
    ASSERT_EQ(gold.size(), 9u);
    // The infusion level is shown as a stage name with a level inside that stage. Going from 5 to
    // 6 crosses a stage border, so the number in the text starts again at 0.
    EXPECT_EQ(gold[6].oldText, "铜纹5级");
    EXPECT_EQ(gold[6].newText, "紫金0级");
    EXPECT_EQ(gold[7].title, "攻击:");
    EXPECT_EQ(gold[8].arrow, -1);
}

// The new values stand far from the rows' names: a row without a new-side name shows its own name there.
TEST_F(ResultWindowsTest, EveryShownNewValueHasANameOnItsSide) {
    // Neither side has a refining attribute, and each has a single strengthening one, which leaves
    // some rows of the window without content.
    const Show before{.name = "朱雀印", .color = 5, .qhLevel = 10, .qhAttr = {{"atk", 300}}, .jlLevel = 2};
    const Show after{.name = "赤霄印", .color = 6, .qhLevel = 12, .qhAttr = {{"atk", 380}}, .jlLevel = 2};
    client.open(eUI::UI_TreasureLianHunOK, TreasureDevelopeUI::LianHunResult{before, after});
    // The names are read after the slide-in: the touch case below finds the window still busy at
    // 1.5 seconds and ready at 3.5.
    client.runFor(3.5);
    struct Case {
        int row;
        const char* name;
    };
    // Panel names count from 1 while the vector of compare() counts from 0, so Panel_row2 shows
    // rows[1], the attack row.
    for (const Case c : {Case{1, "强化等级"}, Case{2, "攻击"}, Case{4, "精炼等级"}}) {
        const std::string row = "//Panel_row" + std::to_string(c.row);
        auto* name = dynamic_cast<engine::ui::Text*>(client.find(row + "//Label_newTitle"));
        ASSERT_NE(name, nullptr) << c.row;
        EXPECT_TRUE(name->isVisible()) << c.row;
        EXPECT_EQ(name->getString(), c.name);
    }
    // Panel_row3 has room for a second strengthening attribute, which these records lack. The
    // label still exists in the layout and is merely hidden, so the test asks for visibility and
    // not for absence.
    auto* empty = client.find("//Panel_row3//Label_newTitle");
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isVisible()) << "a row with nothing in it names nothing";
}

TEST_F(ResultWindowsTest, ATouchClosesOnlyAfterTheLastRowArrivedAndEndsTheUpColour) {
    int ended = 0;
    // The address of the counter is the key under which the handler is removed at the end. The
    // handler refers to this local variable, so it must not stay registered after the test
    // returns.
    EventManager::registEvent(EVT::TREASURE_LIANHUNANIEND, EventHandler([&](const EventArgs&) { ++ended; }),
                              &ended);
    const Show before{.name = "朱雀印", .color = 5, .qhLevel = 1};
    const Show after{.name = "赤霄印", .color = 6, .qhLevel = 1};
    client.open(eUI::UI_TreasureLianHunOK, TreasureDevelopeUI::LianHunResult{before, after});
    auto window = client.window<TreasureLianHunOKUI>(eUI::UI_TreasureLianHunOK);
    ASSERT_TRUE(window);
    client.runFor(1.5);
    window->touch();
    EXPECT_TRUE(client.isOpen(eUI::UI_TreasureLianHunOK)) << "rows are still sliding in";
    EXPECT_EQ(ended, 0);
    // Together with the first 1.5 seconds this makes 3.5 seconds since opening, enough for the
    // last row.
    client.runFor(2);
    EXPECT_TRUE(window->ready());
    window->touch();
    // The close is checked one step after the touch, so it does not have to take effect inside
    // touch() itself.
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_TreasureLianHunOK));
    // Two touches were made but just the second one counts: the early touch neither closes the
    // window nor sends the event.
    EXPECT_EQ(ended, 1);
    EventManager::removeObjectAllFunc(EVT::TREASURE_LIANHUNANIEND, &ended);
}

TEST_F(ResultWindowsTest, ThePreviewListsTheStagesByKind) {
    // At level 7 the first stage is reached and the second is not. The treasure id decides whether
    // the attack or the defence texts are listed.
    const auto attack = TreasureFuLingPreviewUI::stageLines(11017, 7);
    ASSERT_EQ(attack.size(), 3u);
    EXPECT_TRUE(attack[0].reached);
    EXPECT_FALSE(attack[1].reached);
    EXPECT_NE(attack[0].text.find("浴血"), std::string::npos) << attack[0].text;
    EXPECT_NE(attack[2].text.find("金色"), std::string::npos) << attack[2].text;
    const auto defence = TreasureFuLingPreviewUI::stageLines(11018, 18);
    ASSERT_EQ(defence.size(), 3u);
    EXPECT_NE(defence[0].text.find("灵佑"), std::string::npos) << defence[0].text;
    EXPECT_TRUE(defence[2].reached);
    // The title converts the total level into a stage and a level inside it, so 18 reads as level
    // 5 of its stage.
    EXPECT_EQ(TreasureFuLingPreviewUI::titleOf(18), "当前附灵等级:神纹5级");
}

}  // namespace
