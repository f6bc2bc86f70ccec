// The mine ranking window: rewards by rank band and tab, the rows, and the player's own line.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/config/TextTable.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongRankUI.h"
#include "app/ui/kuangdong/KuangDongTables.h"
#include "app/ui/kuangdong/KuangdongWindowIds.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace timedevents {
namespace {

// Checks the mine ranking from its reward table up to the drawn window. Lists are built by hand
// with entry, wrapped by reply under a sort index and pushed as server messages; rowsShown then
// reads the cells back out of the table view, so the expectations concern what is drawn and not
// what the data pool holds. The window test depends on its order: the mine state comes first
// because the layer label is read from it, then the first list opens the window, and later lists
// show only through a tab choice.
class MineRankTest : public TimedEventsTest {
  protected:
    // Rows differ only in name, id and avatar box, so a difference between two drawn rows can come
    // only from those fields or from their place in the list.
    static pkt::SortData entry(const std::string& name, const std::string& id, std::uint32_t avatarbox = 0) {
        pkt::SortData row;
        row.name = name;
        row.playerid = id;
        row.value = 7;
        row.color = 3;
        row.level = 50;
        row.avatarbox = avatarbox;
        return row;
    }
    static pkt::SC_GetSortData reply(SortType index, std::vector<pkt::SortData> list) {
        pkt::SC_GetSortData msg;
        msg.index = static_cast<std::int32_t>(index);
        msg.sortlist = std::move(list);
        return msg;
    }
    struct ShownRow {
        std::string name;
        bool highlighted = false;
        bool vipFrame = false;
    };
    // The rows the table view holds, in order.
    static std::vector<ShownRow> rowsShown(const KuangDongRankUI& window) {
        std::vector<ShownRow> rows;
        for (std::size_t i = 0; i < window.table()->numberOfCells(); ++i) {
            engine::ui::TableViewCell* cell = window.table()->cellAtIndex(i);
            // Cells without content are skipped, so the result counts filled rows and its indexes
            // can be lower than the table's own.
            if (cell == nullptr || cell->getChildren().empty()) {
                continue;
            }
            engine::Node* root = cell->getChildren().front().get();
            const auto* name = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(root, "//Label_name"));
            // A missing name label gives an empty string, which then fails the name comparison in
            // the test instead of stopping it here.
            rows.push_back({name != nullptr ? name->getString() : "",
                            engine::ui::findByName(root, "//Image_bg")->isVisible(),
                            engine::ui::findByName(root, "//Image_vipframe")->isVisible()});
        }
        return rows;
    }
};

TEST_F(MineRankTest, RanksTakeTheFirstBandThatHoldsThemOnTheirTabsColumn) {
    struct Case {
        std::int64_t rank;
        int tab;
        std::int64_t first;
        std::int64_t items;
    };
    // The pairs sit on both sides of a band edge: on tab 1, rank 10 pays 1700 with 20 items and
    // rank 11 pays 1400 with 15. Ranks 11 and 30 share 15 items but differ in the first reward
    // because the tab picks that column. Ranks 61 and 100 share 5 items in the same way.
    const Case cases[] = {
        {1, 1, 5000, 50}, {10, 1, 1700, 20}, {11, 1, 1400, 15}, {30, 3, 3000, 15},
        {60, 2, 1800, 8}, {61, 2, 1400, 5},  {100, 3, 2000, 5},
    };
    for (const Case& c : cases) {
        const auto rewards = KuangDongTables::rankRewards(c.rank, c.tab);
        // The size is asserted, not just expected, because the following lines index both rewards.
        ASSERT_EQ(rewards.size(), 2u) << c.rank;
        EXPECT_EQ(rewards[0].Count, c.first) << "rank " << c.rank << " tab " << c.tab;
        EXPECT_EQ(rewards[1].Count, c.items) << "rank " << c.rank << " tab " << c.tab;
        EXPECT_EQ(rewards[1].DefineID, c.rank == 1 && c.tab > 1 ? 40369 : 40368) << c.rank;
    }
    // Ranks outside 1 to 100 belong to no band and give an empty list, so callers have to cope
    // with no rewards.
    EXPECT_TRUE(KuangDongTables::rankRewards(101, 1).empty());
    EXPECT_TRUE(KuangDongTables::rankRewards(0, 1).empty());
}

TEST_F(MineRankTest, TheFirstReplyOpensTheWindowAndEachTabReadsItsListWhenChosen) {
    push(PktType::SC_SMMine, mineState("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR"));
    std::vector<pkt::SortData> droop;
    for (int i = 1; i <= 4; ++i) {
        // The second rival alone gets a non-zero avatar box, which is what makes rows[1] the row
        // with the VIP frame below.
        droop.push_back(entry("rival" + std::to_string(i), "rival-" + std::to_string(i), i == 2 ? 3 : 0));
    }
    // The player's entry is appended after four rivals, so the fifth place in the list becomes the
    // own rank 5 that the label and the award are checked against.
    droop.push_back(entry("me", "role-me"));
    push(PktType::SC_GetSortData, reply(SortType::SMKD_1, droop));
    clearCover();
    auto window = client_->window<KuangDongRankUI>(eUI::UI_KuangDongRankUI);
    ASSERT_TRUE(window) << "opened by the SMKD_1 reply";
    EXPECT_EQ(window->pageIndex(), 1);
    EXPECT_EQ(client_->text("//Label_myrank"), "5");
    EXPECT_EQ(client_->text("//Label_myLayer"), "3");
    EXPECT_EQ(client_->text("//Panel_award/Label_item_1"), "2000") << "rank 5 of tab 1";
    const auto rows = rowsShown(*window);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].name, "rival1");
    EXPECT_TRUE(rows[0].highlighted);
    EXPECT_TRUE(rows[2].highlighted);
    EXPECT_FALSE(rows[3].highlighted) << "only the first three";
    EXPECT_FALSE(rows[0].vipFrame);
    EXPECT_TRUE(rows[1].vipFrame);

    // A tab chosen before its reply shows what the pool held: nothing yet.
    window->onFuncEvent(2);
    client_->step();
    EXPECT_TRUE(rowsShown(*window).empty());
    EXPECT_EQ(client_->text("//Label_myrank"), gamedata::getText(KuangDongRankUI::kNotRankedText));
    EXPECT_EQ(client_->text("//Label_myLayer"), "3") << "the layer shows unranked too";
    EXPECT_FALSE(client_->find("//Panel_award/Label_item_1")->isVisible());
    push(PktType::SC_GetSortData, reply(SortType::SMKD_2, {entry("deep", "rival-9")}));
    EXPECT_TRUE(rowsShown(*window).empty()) << "drawn rows stay until the tab is chosen again";
    // Tab 2 is already the current one, so the test leaves for tab 3 and comes back to make the
    // window read the stored list again.
    window->onFuncEvent(3);
    window->onFuncEvent(2);
    client_->step();
    ASSERT_EQ(rowsShown(*window).size(), 1u);
    EXPECT_EQ(rowsShown(*window)[0].name, "deep");
}

}  // namespace
}  // namespace timedevents
