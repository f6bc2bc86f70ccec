// The lucky draw's result window (the end sign after the prizes have flown in, the touch that hands the
// reply to a new main window) and the prize list window (marked prizes above, four to a line).

#include "game/timedevents/luckydraw_fixture.h"

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityActionUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityGetInfoUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityMainUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityWindowIds.h"

#include "support/ProbeWindow.h"

#include <vector>

namespace timedevents {
namespace {

// The tests start from one running event with one draw page, whose id 11 is the one the replies
// carry, so positions in a reply can be looked up among that page's prizes.
class LuckyDrawResultTest : public LuckyDrawTest {
  protected:
    void SetUp() override {
        LuckyDrawTest::SetUp();
        list({luckyEvent({drawPage(11)})});
    }
    // Opens the window straight from a made-up successful reply, with no draw sent, so the
    // positions alone decide what is shown.
    std::shared_ptr<LuckyDrawActivityActionUI> showResult(std::vector<std::uint16_t> positions) {
        client_->open(
            eUI::UI_LuckyDrawActivityAction,
            LuckyDrawActivityActionUI::Args{.reply = pkt::SC_LuckyDrawRet{0, 0, 11, std::move(positions)}});
        return client_->window<LuckyDrawActivityActionUI>(eUI::UI_LuckyDrawActivityAction);
    }
};

// The end time is 1.5 s for one prize plus 0.3 s for each further one: five give 1.5 + 4 × 0.3 =
// 2.7, two give 1.8. Two prizes fill no cells, as only one or five have a layout, yet their time
// still counts.
TEST_F(LuckyDrawResultTest, TheEndSignComesAfterThePrizesAndOnlyThenATouchHandsOver) {
    const struct {
        std::vector<std::uint16_t> positions;
        double end;
        std::vector<int> cells;
    } cases[] = {{{3}, 1.5, {3}}, {{1, 2, 3, 4, 5}, 2.7, {1, 2, 3, 4, 5}}, {{1, 2}, 1.8, {}}};
    for (const auto& c : cases) {
        const auto window = showResult(c.positions);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->shownPrizeCells(), c.cells);
        // Stops 0.1 s short of the end, and the later 0.2 s passes it by as much: for five prizes
        // the checks fall at 2.6 s and 2.8 s.
        client_->runFor(c.end - 0.1);
        EXPECT_FALSE(window->continueShown()) << c.end;
        ASSERT_TRUE(client_->tap("//Panel_back"));
        EXPECT_TRUE(client_->isOpen(eUI::UI_LuckyDrawActivityAction))
            << "a touch before the end does nothing";
        client_->runFor(0.2);
        EXPECT_TRUE(window->continueShown()) << c.end;
        ASSERT_TRUE(client_->tap("//Panel_back"));
        client_->step();
        EXPECT_FALSE(client_->isOpen(eUI::UI_LuckyDrawActivityAction));
        const auto main = client_->window<LuckyDrawActivityMainUI>(eUI::UI_LuckyDrawActivityMain);
        ASSERT_NE(main, nullptr) << "the main window opens anew with the reply";
        EXPECT_EQ(main->shownPrizeCells(), c.cells);
        // The hand-over left a main window open; it is closed so that the next case proves a new
        // one was opened.
        client_->close(eUI::UI_LuckyDrawActivityMain);
        client_->step();
    }
}

// The two halves fit the same 0.3 s spacing: the single prize is in place by 1.45 s, and the
// fifth, starting 4 × 0.3 = 1.2 s later, by 2.65 s.
TEST_F(LuckyDrawResultTest, TheSingleAndTheFifthPrizeArriveOnTime) {
    const auto one = showResult({3});
    ASSERT_NE(one, nullptr);
    // The node belongs to the open window, so the pointer must not be used once that window is
    // closed below.
    engine::Node* cell = client_->find("//item3");
    ASSERT_NE(cell, nullptr);
    client_->runFor(1.35);
    EXPECT_LT(cell->getScale(), 1.0f) << "still moving at 1.35 s";
    client_->runFor(0.1);
    EXPECT_FLOAT_EQ(cell->getScale(), 1.0f) << "in place at 1.45 s";
    // The first window has to be gone before the next search by name, or the search could find its
    // cells.
    client_->close(eUI::UI_LuckyDrawActivityAction);
    client_->step();

    const auto five = showResult({1, 2, 3, 4, 5});
    ASSERT_NE(five, nullptr);
    engine::Node* fifth = client_->find("//item5");
    ASSERT_NE(fifth, nullptr);
    client_->runFor(2.25);
    EXPECT_FLOAT_EQ(fifth->getScale(), 0.0f) << "not started at 2.25 s";
    client_->runFor(0.4);
    EXPECT_FLOAT_EQ(fifth->getScale(), 1.0f) << "arrived by 2.65 s";
}

TEST_F(LuckyDrawResultTest, ThePrizeListPutsMarkedPrizesAboveFourToALine) {
    std::vector<pkt::LuckyEncOne> nine;
    for (std::uint8_t i = 0; i < 9; ++i) {
        // Marks i = 0, 3 and 6. The three marked prizes fill one line of 3, and the other six
        // break into lines of 4 and 2.
        nine.push_back(prize(40003, i + 1U, i % 3 == 0 ? 1 : 0));
    }
    client_->open(eUI::UI_LuckyDrawActivityGetInfo, LuckyDrawActivityGetInfoUI::Args{.prizes = nine});
    auto window = client_->window<LuckyDrawActivityGetInfoUI>(eUI::UI_LuckyDrawActivityGetInfo);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lineCells(true), (std::vector<std::size_t>{3}));
    EXPECT_EQ(window->lineCells(false), (std::vector<std::size_t>{4, 2}));
    client_->close(eUI::UI_LuckyDrawActivityGetInfo);
    client_->step();

    // With no marked prize the upper part has no line at all, not one empty line.
    client_->open(eUI::UI_LuckyDrawActivityGetInfo,
                  LuckyDrawActivityGetInfoUI::Args{.prizes = {prize(40003, 1), prize(40004, 1)}});
    window = client_->window<LuckyDrawActivityGetInfoUI>(eUI::UI_LuckyDrawActivityGetInfo);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->lineCells(true).empty());
    EXPECT_EQ(window->lineCells(false), (std::vector<std::size_t>{2}));
}

}  // namespace
}  // namespace timedevents
