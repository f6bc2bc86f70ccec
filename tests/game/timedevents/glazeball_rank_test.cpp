// The glaze-ball rankings: rewards by rank range, the reward rows' rank texts and spread, and the window's
// tabs (none until the ordinary list arrives, the server names on the elite tab, "未上榜").

#include "game/timedevents/glazeball_fixture.h"
#include "game/timedevents/widget_checks.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/GlazeBallPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/wubao/ActivityGlazeBallRankUI.h"
#include "app/ui/wubao/GlazeBallTables.h"
#include "app/ui/wubao/WubaoWindowIds.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace timedevents {
namespace {

using RankWindow = ActivityGlazeBallRankUI;

// The tables load through a client's data folder.
using GlazeBallRankTables = GlazeBallTest;

// Checks the reward tables first and then the ranking window that reads them. A rank is turned
// into a reward row by range, and the row supplies both the range text and the items shown beside
// a player. The window is driven by pushed lists, where kind 1 is the ordinary ranking and kind 2
// the elite one, and the test reads the chosen tab, the own rank and the table's cells. Only the
// ordinary list selects a tab by itself, so the order of the pushes matters.
TEST_F(GlazeBallRankTables, ARankTakesTheFirstRangeThatHoldsIt) {
    // The pairs sit on the edges of the ranges: 10 still belongs to row 4, which starts at rank 4,
    // and 11 opens row 5.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{1, 1},  {3, 3},  {4, 4},
                                                           {10, 4}, {11, 5}, {100, 14}};
    for (const auto& [rank, row] : cases) {
        const BallRankingAwardRow* found = GlazeBallTables::rankRewardRow(rank);
        ASSERT_NE(found, nullptr) << rank;
        EXPECT_EQ(found->defineid, row) << rank;
    }
    // A rank past the last range has no row, so users of the lookup must be ready for null.
    EXPECT_EQ(GlazeBallTables::rankRewardRow(101), nullptr);
    EXPECT_EQ(GlazeBallTables::price(GlazeBallTables::kTenDraw).Count, 1000);
}

TEST_F(GlazeBallRankTables, RewardRowsNameOneRankOrARangeAndSpreadTheirItems) {
    const auto rows = GlazeBallTables::rankRewards();
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(RankWindow::rankText(rows[0]), gamedata::getConsStr(RankWindow::kOneRankText, {1}));
    EXPECT_EQ(RankWindow::rankText(rows[3]), gamedata::getConsStr(RankWindow::kRankRangeText, {4, 10}));
    // The width is split into equal slots and the item centred in its slot. For 400 and two items
    // a slot is 200, so the first sits at (200 - 90) / 2 = 55 and the second at 200 + 55 = 255.
    // For 300 and three items the third sits at 200 + 5 = 205.
    EXPECT_FLOAT_EQ(RankWindow::placeX(400, 2, 1, 90), 55);
    EXPECT_FLOAT_EQ(RankWindow::placeX(400, 2, 2, 90), 255);
    EXPECT_FLOAT_EQ(RankWindow::placeX(300, 3, 3, 90), 205);
}

class GlazeBallRankTest : public GlazeBallTest {
  protected:
    // The rows come in descending score, and withMe makes the last one the player's own, so the
    // own rank equals the number of rows.
    static pkt::SC_FiveBaoLiuLISort ranking(std::uint8_t kind, std::size_t rows, bool withMe = false) {
        pkt::SC_FiveBaoLiuLISort reply{};
        reply.utype = kind;
        for (std::size_t i = 0; i < rows; ++i) {
            pkt::FiveBaoLiuLISort row{};
            row.name = "路人" + std::to_string(i + 1);
            row.playerid = withMe && i + 1 == rows ? "role-me" : "rival-" + std::to_string(i);
            row.color = 3;
            row.gsid = 1;
            row.jifensorce = static_cast<std::uint32_t>(10000 - i);
            reply.FiveBaoLiuLISortList.push_back(row);
        }
        return reply;
    }
    // Searches depth first below the given node, whose own name is not compared. Starting from one
    // cell matters because the table's other cells hold labels of the same name.
    static const engine::ui::Text* findText(const engine::Node& node, const std::string& name) {
        for (const auto& child : node.getChildren()) {
            if (child->getName() == name) {
                return dynamic_cast<const engine::ui::Text*>(child.get());
            }
            if (const engine::ui::Text* found = findText(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // The namespace must be written out, since inside the class a plain shown would find this
    // member and not the helper.
    bool shown(std::string_view path) { return timedevents::shown(*client_, path); }
    bool selected(int tab) {
        auto* box = dynamic_cast<engine::ui::CheckBox*>(client_->find("//CheckBox_" + std::to_string(tab)));
        return box != nullptr && box->isSelected();
    }
};

TEST_F(GlazeBallRankTest, TheOrdinaryReplyChoosesTabOneWithTheEliteListAlreadyIn) {
    client_->open(eUI::UI_ActivityGlazeBallRank);
    auto window = client_->window<RankWindow>(eUI::UI_ActivityGlazeBallRank);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->curPage(), 0);
    // The elite list holds the player in row 3, which is what tab 2 must show once it is chosen.
    push(PktType::SC_FiveBaoLiuLISort, ranking(2, 3, true));
    EXPECT_EQ(window->curPage(), 0) << "the elite reply alone changes nothing";
    push(PktType::SC_FiveBaoLiuLISort, ranking(1, 12));
    EXPECT_EQ(window->curPage(), 1);
    EXPECT_TRUE(selected(1));
    // The twelve ordinary rows are all rivals, so the own rank has no number even though the elite
    // list has one.
    EXPECT_EQ(client_->text("//Value_rank"), "未上榜");
    EXPECT_FALSE(shown("//Text_serverName"));
    EXPECT_EQ(window->rankTable()->numberOfCells(), 12u);

    window->checkBoxEvent(2);
    EXPECT_TRUE(selected(2));
    EXPECT_FALSE(selected(1));
    EXPECT_EQ(client_->text("//Value_rank"), "3");
    EXPECT_TRUE(shown("//Text_serverName"));
    // rfind with a start of 0 can match only at the very beginning, so this asks whether the text
    // starts with the bracket.
    EXPECT_EQ(client_->text("//Text_serverName").rfind("【", 0), 0u);
    EXPECT_TRUE(shown("//Text_tip_txt"));

    window->checkBoxEvent(3);
    EXPECT_TRUE(shown("//Panel_page1"));
    EXPECT_FALSE(shown("//Panel_paihang"));
    // Pushed while tab 3 is open, so the return to tab 1 is a real change.
    push(PktType::SC_FiveBaoLiuLISort, ranking(1, 2));
    EXPECT_EQ(window->curPage(), 1) << "a later ordinary reply goes back to tab 1";
}

TEST_F(GlazeBallRankTest, RankTenReadsTheFourToTenRewardsAndTheSelectedTabStays) {
    client_->open(eUI::UI_ActivityGlazeBallRank);
    push(PktType::SC_FiveBaoLiuLISort, ranking(1, 10));
    auto window = client_->window<RankWindow>(eUI::UI_ActivityGlazeBallRank);
    ASSERT_NE(window, nullptr);
    const BallRankingAwardRow* four = GlazeBallTables::rankRewardRow(4);
    ASSERT_NE(four, nullptr);
    // Built from row 4's first reward, because that row covers ranks 4 to 10.
    const std::string expected = GlobalFun::getRewardUiInfo(four->list1[0].enctype, four->list1[0].id).name +
                                 " X" + std::to_string(four->list1[0].num);
    // Cells count from 0, so index 9 is rank 10. The table is scrolled there and given a frame
    // first, as a cell out of view may not exist.
    window->rankTable()->jumpToCellIndex(9);
    client_->step();
    engine::ui::TableViewCell* cell = window->rankTable()->cellAtIndex(9);
    ASSERT_NE(cell, nullptr);
    const engine::ui::Text* reward = findText(*cell, "Text_reward1");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getString(), expected);
    ASSERT_TRUE(client_->tap("//CheckBox_1"));
    EXPECT_TRUE(selected(1)) << "a touch on the selected tab leaves it selected";
}

}  // namespace
}  // namespace timedevents
