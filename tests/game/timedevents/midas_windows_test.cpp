// The gold touch's record and shortcut dialogs: the lists of uses, the shortcut's numbers and its press.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/MidasPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/midas/MidasDataPool.h"
#include "app/ui/midas/MidasEvents.h"
#include "app/ui/midas/MidasListUI.h"
#include "app/ui/midas/MidasWindowIds.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace timedevents {
namespace {

// Opens the shortcut and record dialogs on pushed records and reads their texts and list cells.
// After pushing a new record, the shortcut test sends MIDAS_PLAYEND and steps before it reads the
// open dialog again. The lists build cells only for the part in view, so cell() can return null
// for a valid index.
class MidasWindowsTest : public TimedEventsTest {
  protected:
    MidasDataPool& pool() { return MidasDataPool::get(); }
    // Each multiple becomes one use with cost 1000 and gain 60000 x multiple. Count follows the
    // number of uses unless given, which lets a test claim 30 uses with only two listed.
    void record(std::vector<std::uint32_t> multiples, std::optional<std::uint32_t> count = std::nullopt) {
        pkt::S2C_MidasTouchData data;
        for (std::uint32_t multiple : multiples) {
            data.Record.push_back({static_cast<std::uint32_t>(kNow), 1000, 60000 * multiple, multiple});
        }
        data.Count = count.value_or(static_cast<std::uint32_t>(multiples.size()));
        push(PktType::S2C_MidasTouchData, data);
    }
    // The root node of the list cell at index, or null when it is not built.
    static engine::Node* cell(const MidasListUI& window, std::size_t index) {
        // Both checks are needed: the table may have no cell for the index, and front() on an
        // empty child list is undefined. The pointer is borrowed from the cell, so it should not
        // be kept once the list is rebuilt.
        engine::ui::TableViewCell* built = window.table()->cellAtIndex(index);
        return built != nullptr && !built->getChildren().empty() ? built->getChildren().front().get()
                                                                 : nullptr;
    }
    // Null when the named node is not a Text.
    static engine::ui::Text* text(engine::Node* root, const std::string& name) {
        return dynamic_cast<engine::ui::Text*>(engine::ui::findByName(root, "//" + name));
    }
};

TEST_F(MidasWindowsTest, TheShortcutShowsTheNextUseAndEachUsesGainAndMultiplier) {
    client_->open(eUI::UI_MidasShortcutUI);
    client_->step();
    EXPECT_EQ(client_->text("//Text_playNum"), "0/0") << "layout defaults without a record";
    client_->close(eUI::UI_MidasShortcutUI);
    client_->step();

    // An empty record differs from none: the limit of 3 and the price now appear, while the top
    // panel stays hidden as there is no use to show.
    record({});
    client_->open(eUI::UI_MidasShortcutUI);
    client_->step();
    auto window = client_->window<MidasShortcutUI>(eUI::UI_MidasShortcutUI);
    ASSERT_TRUE(window);
    EXPECT_FALSE(client_->find("//Panel_top")->isVisible());
    EXPECT_EQ(window->table()->numberOfCells(), 0u);
    EXPECT_EQ(client_->text("//Text_playNum"), "0/3");
    EXPECT_EQ(client_->text("//Text_cost"), "0") << "the first use is free";
    EXPECT_EQ(client_->text("//Text_get"), "80000") << "level 60";

    record({1, 3, 5});
    // Stands for the end of a use, on which the open dialog takes up the new record.
    EventManager::sendEvent(EVT::MIDAS_PLAYEND);
    client_->step();
    EXPECT_TRUE(client_->find("//Panel_top")->isVisible());
    EXPECT_EQ(client_->text("//Text_playNum"), "3/3");
    EXPECT_EQ(client_->text("//Text_cost"), "1000");
    ASSERT_EQ(window->table()->numberOfCells(), 3u);
    // Multiplier 1 hides the label. 3 and 5 show it, each in its own colour.
    EXPECT_FALSE(text(cell(*window, 0), "Text_up")->isVisible()) << "no multiplier";
    engine::ui::Text* three = text(cell(*window, 1), "Text_up");
    EXPECT_TRUE(three->isVisible());
    EXPECT_EQ(three->getString(), gamedata::getConsStr(MidasShortcutUI::kUpText, {3}));
    EXPECT_EQ(three->getTextColor(), (engine::Color4B{190, 14, 190, 255}));
    EXPECT_EQ(text(cell(*window, 2), "Text_up")->getTextColor(), (engine::Color4B{255, 0, 0, 255}));
    // 60000 x 3, the gain as recorded for that use.
    EXPECT_EQ(text(cell(*window, 1), "Text_bind")->getString(), "180000");

    // The count of 30 empties the price and the amount although the list has two uses: these texts
    // follow Count, not the list's length.
    record({1, 1}, 30);
    EventManager::sendEvent(EVT::MIDAS_PLAYEND);
    client_->step();
    EXPECT_EQ(client_->text("//Text_cost"), "") << "every row used";
    EXPECT_EQ(client_->text("//Text_get"), "");
}

TEST_F(MidasWindowsTest, AShortcutPressGoesThroughWhileAPagePressIsPending) {
    record({});
    client_->open(eUI::UI_MidasShortcutUI);
    client_->step();
    // Sets the state that a press on the page leaves while its use is on the way. The first tap
    // here sends nothing and only clears it; the second sends the use and leaves the state clear.
    pool().setPlayState(true);
    EXPECT_TRUE(client_->tap("//Button_play"));
    EXPECT_EQ(client_->sentCount(PktType::C2S_MidasTouchPray), 0u);
    EXPECT_FALSE(pool().getPlayState());
    clearCover();
    EXPECT_TRUE(client_->tap("//Button_play"));
    EXPECT_EQ(client_->sentCount(PktType::C2S_MidasTouchPray), 1u);
    EXPECT_FALSE(pool().getPlayState()) << "never held in the shortcut";
}

TEST_F(MidasWindowsTest, TheRecordListsEveryUseAndOpensOnTheNewest) {
    // The last entry is the newest, and its multiplier of 3 sets it apart from the other 19.
    std::vector<std::uint32_t> many(20, 1);
    many.back() = 3;
    record(many);
    client_->open(eUI::UI_MidasRecordUI);
    client_->step();
    auto window = client_->window<MidasRecordUI>(eUI::UI_MidasRecordUI);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->table()->numberOfCells(), 20u);
    // Cell 19 being built while cell 0 is not shows that the list opened at its end.
    EXPECT_EQ(cell(*window, 0), nullptr) << "scrolled past the oldest";
    engine::Node* newest = cell(*window, 19);
    ASSERT_NE(newest, nullptr);
    EXPECT_NE(engine::ui::findByName(newest, "//richText"), nullptr);
    // line() makes the text from a record entry alone, so the wording can be checked without
    // reading it out of a cell.
    const std::string line = MidasRecordUI::line(pool().getRecord().back());
    EXPECT_NE(line.find("12-30-13:00:00"), std::string::npos) << line;
    // A multiplied use has text 110895 with the number filled in, while a plain one with
    // multiplier 1 has text 110893.
    EXPECT_NE(line.find(gamedata::getConsStr(110895, {3})), std::string::npos) << line;
    EXPECT_NE(line.find("180000"), std::string::npos);
    EXPECT_NE(MidasRecordUI::line(pool().getRecord().front()).find(gamedata::getText(110893)),
              std::string::npos);
}

}  // namespace
}  // namespace timedevents
