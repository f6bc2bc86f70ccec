// The contest's ranking windows: the championship's ranking asked for once and then kept, its own rank
// shown only within the first 100, band titles only where the band names one; the points match's camp
// tabs, a ranking asked for again once it is over a second old, and the ended note when the stage ends.

#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/crossserver/ArenaRankAndRewardUI.h"
#include "app/ui/crossserver/ContestRankRewardUI.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerMsg.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"
#include "app/ui/crossserver/JiFenRankAndRewardUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the two ranking windows through a test client: contest data and ranking replies are
// pushed as the server would send them, then labels, rows and sent requests are read back. The
// contest data goes in before the window opens, because the points match takes the own rank, the
// camp and the time left from it. Rows are then read by index from the list on screen. One test
// needs no window and checks the text rules behind the labels directly.
class ContestRankWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        CoreHooks::get().isGuideLoaded = [] { return true; };
        client.step();
    }
    // Looked up afresh on each call, since a window may be closed and opened again between two
    // reads. It gives null when no such list is on screen, so open a window before using the row
    // helpers.
    engine::ui::ListView* list() {
        return dynamic_cast<engine::ui::ListView*>(client.find("//ListView_list"));
    }
    std::string rowText(std::size_t row, std::string_view name) {
        const auto* text =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(list()->getItem(row), name));
        return text != nullptr ? text->getString() : "<none>";
    }
    bool rowShows(std::size_t row, std::string_view name) {
        const engine::Node* node = engine::ui::findByName(list()->getItem(row), name);
        return node != nullptr && node->isVisible();
    }
    // Both times are seconds still to run. The camp is fixed at 2 while the points window opens on
    // camp 1, so the player's own camp can be told from the tab shown.
    static pkt::SC_OpenKFDlg stage(std::int32_t end, std::int32_t arenaEnd, std::uint32_t sortno = 0) {
        pkt::SC_OpenKFDlg reply;
        reply.endtime = end;
        reply.arenaendtime = arenaEnd;
        reply.sortno = sortno;
        reply.camp = 2;
        reply.jifen = 321;
        return reply;
    }

    TestClient client;
};

// Ranks 1 to 100 print as they are, while 0 and 101 on either side both read as unranked. A band
// with equal ends names one place, so {1, 1} and {4, 10} take different forms. Crowns stop after
// place 3.
TEST(ContestRankRules, OwnRanksAndBandTexts) {
    for (const auto& [rank, text] :
         {std::pair{0u, "未上榜"}, std::pair{101u, "未上榜"}, std::pair{100u, "100"}, std::pair{1u, "1"}}) {
        EXPECT_EQ(ArenaRankAndRewardUI::rankText(rank), text) << rank;
    }
    EXPECT_EQ(ContestRankRewardUI::bandText({1, 1, 115, 40220}), "第1名");
    EXPECT_EQ(ContestRankRewardUI::bandText({4, 10, 118, 40223}), "第4-10名");
    EXPECT_EQ(ContestRankRewardUI::crownOf(3), "common/huangguan_3.png");
    EXPECT_EQ(ContestRankRewardUI::crownOf(4), "");
}

TEST_F(ContestRankWindowsTest, TheChampionshipRankingIsAskedForOnceAndItsBandsNameTitlesUpToPlace100) {
    client.push(PktType::SC_OpenKFDlg, stage(0, 3600));
    client.open(eUI::UI_CROSS_SERVER_ARENA_RANK_REWARD);
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_GetArenaSort), 1u) << "nothing stored yet";
    EXPECT_EQ(list()->getItemCount(), 0u);
    EXPECT_EQ(client.text("//Panel_selfRank/Text_rank"), "未上榜");

    pkt::ArenaSortItem first;
    first.name = "<color=red>甲</color>";
    first.gsid = 4242;
    first.zdl = 123456;
    pkt::ArenaSortItem fourth = first;
    fourth.name = "丁";
    // The test sets no place on these items, so row 3 reading "4" and lacking a crown comes from
    // its position in the reply: index 3 is place 4.
    client.push(PktType::SC_GetArenaSort, pkt::SC_GetArenaSort{{first, first, first, fourth}});
    ASSERT_EQ(list()->getItemCount(), 4u);
    EXPECT_EQ(rowText(0, "//Text_name"), "<color=red>甲</color>") << "a plain label";
    EXPECT_EQ(rowText(0, "//Text_server"), "【】") << "a server the list lacks";
    EXPECT_EQ(rowText(0, "//Text_power"), "12万");
    EXPECT_TRUE(rowShows(0, "//Image_crown"));
    EXPECT_FALSE(rowShows(3, "//Image_crown"));
    EXPECT_EQ(rowText(3, "//Text_place"), "4");

    client.tap("//Button_tab2");
    ASSERT_EQ(list()->getItemCount(), 10u);
    for (std::size_t band = 0; band < 10; ++band) {
        SCOPED_TRACE(band + 1);
        EXPECT_EQ(rowShows(band, "//Image_title"), band < 7) << "bands 8 to 10 name no title";
    }
    EXPECT_EQ(rowText(3, "//Text_band"), "第4-10名");

    // The stored ranking has to outlive its window: the second opening sends no new request and
    // draws the four rows at once, back on the ranking instead of the ten bands.
    client.close(eUI::UI_CROSS_SERVER_ARENA_RANK_REWARD);
    client.step();
    client.open(eUI::UI_CROSS_SERVER_ARENA_RANK_REWARD);
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_GetArenaSort), 1u) << "kept for the rest of the run";
    EXPECT_EQ(list()->getItemCount(), 4u);
}

TEST_F(ContestRankWindowsTest, CampTabsAskAgainForAStaleRankingAndTheEndReplacesTheTime) {
    client.push(PktType::SC_OpenKFDlg, stage(5, 0, 51));
    client.open(eUI::UI_JIFEN_RANK_REWARD);
    client.step();
    ASSERT_EQ(client.sentCount(PktType::CS_GetKFSort), 1u);
    EXPECT_EQ(client.lastSent<pkt::CS_GetKFSort>(PktType::CS_GetKFSort)->camp, 1) << "opens on camp 1";
    EXPECT_EQ(client.text("//Panel_selfRank/Text_rank"), "51");
    // The camp label follows the player's own camp, 2, but the bonus line follows the open tab,
    // camp 1, and changes once the other tab is tapped.
    EXPECT_EQ(client.text("//Panel_selfRank/Text_camp"), "邪恶");
    EXPECT_EQ(client.text("//Panel_selfRank/Text_tip"), "所有上阵的善良英雄伤害加成10%");

    pkt::SortItem entry;
    entry.name = "乙";
    entry.jifen = 88;
    entry.wintime = 7;
    client.push(PktType::SC_GetKFSort, pkt::SC_GetKFSort{2, {entry}});
    EXPECT_EQ(list()->getItemCount(), 0u) << "another camp's reply is kept, not drawn";
    client.push(PktType::SC_GetKFSort, pkt::SC_GetKFSort{1, {entry, entry}});
    ASSERT_EQ(list()->getItemCount(), 2u);
    EXPECT_EQ(rowText(1, "//Text_wins"), "7胜");
    EXPECT_EQ(rowText(1, "//Text_points"), "88");

    client.tap("//Button_reward");
    EXPECT_EQ(client.text("//Panel_selfReward/Text_rank"), "未上榜") << "51 is past the rewarded 50";
    EXPECT_FALSE(client.find("//Image_focus")->isVisible());
    EXPECT_EQ(list()->getItemCount(), 7u);

    // After 2.5 seconds the stored list is stale but the match, given 5 seconds, still runs. The
    // later 3 seconds make 5.5 in all, which is past the end.
    client.runFor(2.5);
    client.close(eUI::UI_WAITINGLAYER);
    client.tap("//Button_camp1");
    EXPECT_EQ(client.sentCount(PktType::CS_GetKFSort), 2u) << "the stored list is over a second old";
    EXPECT_EQ(list()->getItemCount(), 0u) << "empty until the reply";
    client.close(eUI::UI_WAITINGLAYER);
    client.tap("//Button_camp2");
    EXPECT_EQ(client.lastSent<pkt::CS_GetKFSort>(PktType::CS_GetKFSort)->camp, 2);
    EXPECT_EQ(client.text("//Panel_selfRank/Text_tip"), "所有上阵的邪恶英雄伤害加成10%");

    EXPECT_TRUE(client.find("//Text_going")->isVisible());
    client.runFor(3);
    EXPECT_FALSE(client.find("//Text_going")->isVisible()) << "the points match ended";
    EXPECT_TRUE(client.find("//Text_ended")->isVisible());
    EXPECT_FALSE(client.find("//Text_time")->isVisible());
}

}  // namespace
