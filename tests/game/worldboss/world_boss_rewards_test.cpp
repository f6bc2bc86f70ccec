/*
 * Checks the world boss's reward milestones, rankings and battle logs, both in the shared record
 * behind boss() and in the reward window that draws from it. Tests seed the claimed ids, push the
 * player's honour and the boss level, and then read the list order, the claimable ids and the red
 * points. Claims run in a loop: a tap sends ids, the pushed reply marks them claimed, and the next
 * query leaves them out. Rankings and logs are replaced whole by each reply, and redraw counters
 * are reset before the step whose events are counted.
 */
#include "game/worldboss/WorldBossFixture.h"

#include "app/public/WorldBossPacket.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"
#include "app/ui/shouzuruqing/WorldBossRwdRank.h"

#include "support/ProbeWindow.h"

#include <vector>

namespace worldbosstest {
namespace {

class WorldBossRewardsTest : public WorldBossTest {
  protected:
    // Collects the row ids in display order. Positions run from 1 up to and including the count,
    // so the loop must not start at 0.
    std::vector<std::int64_t> listIds(int kind) {
        std::vector<std::int64_t> ids;
        for (std::size_t i = 1; i <= boss().getRewardCount(kind); ++i) {
            ids.push_back(boss().getRewardInfo(kind, i)->row->defineid);
        }
        return ids;
    }
    // One push carries both figures the milestones are measured against: the player's own honour
    // and the boss level, from which the kills are derived.
    void pushRedPointer(std::uint8_t type, std::uint32_t honour, std::uint32_t level) {
        push(PktType::SC_MBossRedPointer, pkt::SC_MBossRedPointer{type, honour, level});
    }
};

TEST_F(WorldBossRewardsTest, ClaimedMilestonesGoLastAndTheFirstClaimableLightsTheRedPoint) {
    // The first list holds the claimed honour ids and the second the claimed kill ids.
    boss().setCollectedData({1, 3}, {});
    EXPECT_EQ(boss().checkRedPoint(), std::make_tuple(false, false, false)) << "no own honour held yet";
    pushRedPointer(1, 400, 1);
    // Unclaimed rows come first in ascending order and claimed rows follow, also ascending: 2,
    // then 4 to 36, then 1 and 3. With 400 honour, rows 1 to 5 are reached, and taking out the
    // claimed 1 and 3 leaves 2, 4 and 5 to claim.
    std::vector<std::int64_t> expected{2};
    for (std::int64_t id = 4; id <= 36; ++id) {
        expected.push_back(id);
    }
    expected.push_back(1);
    expected.push_back(3);
    EXPECT_EQ(listIds(MBossRewardType::ry), expected);
    EXPECT_EQ(WorldBossRwdRank::claimableIds(MBossRewardType::ry), (std::vector<std::uint32_t>{2, 4, 5}));
    // The first flag is set when either kind has something to claim, the second stands for honour
    // and the third for kills.
    EXPECT_EQ(boss().checkRedPoint(), std::make_tuple(true, true, false));
    EXPECT_EQ(boss().getRewardCount(MBossRewardType::js), 16u)
        << "kill milestones stop at the first need of 0";
}

TEST_F(WorldBossRewardsTest, KillMilestonesCountTheBossesKilledThisCycle) {
    boss().setCollectedData({}, {});
    pushRedPointer(1, 0, 1);
    EXPECT_TRUE(WorldBossRwdRank::claimableIds(MBossRewardType::js).empty()) << "level 1: no kill yet";
    // The boss level runs one ahead of the kills: level 6 means five bosses killed, which is just
    // what kill row 1 asks for. In the same way level 79 means 78 kills and falls one short of row
    // 16, and level 80 reaches it.
    pushRedPointer(2, 0, 6);
    EXPECT_EQ(WorldBossRwdRank::claimableIds(MBossRewardType::js), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(boss().checkRedPoint(), std::make_tuple(true, false, true));
    pushRedPointer(2, 0, 79);
    EXPECT_EQ(WorldBossRwdRank::claimableIds(MBossRewardType::js).size(), 15u) << "row 16 needs 79 kills";
    pushRedPointer(2, 0, 80);
    EXPECT_EQ(WorldBossRwdRank::claimableIds(MBossRewardType::js).size(), 16u);
}

TEST_F(WorldBossRewardsTest, AClaimReplyMarksTheGrantedIdsAndShowsTheirRewards) {
    boss().setCollectedData({}, {});
    pushRedPointer(1, 1000, 1);
    // Earlier pushes may have counted redraws already, so the counter starts again just before the
    // reply.
    rankRedraws_ = 0;
    // An id named twice is claimed, and rewarded, once.
    push(PktType::SC_MBossGetRewardsRet, pkt::SC_MBossGetRewardsRet{1, {1, 2, 3, 2, 4, 5}, 1});
    EXPECT_EQ(rankRedraws_, 1) << "one redraw for the reply, however many ids it names";
    // The claimed rows sit at the end in ascending order, so the highest id granted is the last
    // row of all.
    EXPECT_EQ(listIds(MBossRewardType::ry).back(), 5);
    EXPECT_TRUE(WorldBossRwdRank::claimableIds(MBossRewardType::ry).size() == 2u) << "rows 6 and 7 remain";
    const auto popup = takePopup();
    ASSERT_TRUE(popup);
    // The reply names six ids with 2 among them twice, which leaves five claims and five rewards
    // in the popup.
    ASSERT_EQ(popup->size(), 5u);
    EXPECT_EQ((*popup)[1].defineid, 0);
    EXPECT_EQ((*popup)[1].count, 50000);
    EXPECT_EQ((*popup)[3].defineid, 40012);
}

TEST_F(WorldBossRewardsTest, TheRewardWindowClaimsOneRowOrEveryClaimableRow) {
    boss().setCollectedData({2}, {});
    // 400 honour leaves rows 1, 3, 4 and 5 claimable beside the claimed row 2, and level 6 reaches
    // kill row 1, so both tabs show their red point.
    pushRedPointer(1, 400, 6);
    client_->open(eUI::UI_WorldBossRwdRank);
    client_->step();
    auto window = client_->window<WorldBossRwdRank>(eUI::UI_WorldBossRwdRank);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->rowCount(), 36u);
    EXPECT_TRUE(client_->find("//hongdian_1")->isVisible());
    EXPECT_TRUE(client_->find("//hongdian_2")->isVisible());
    EXPECT_EQ(client_->text("//Panel_common_list//Text_need"), "荣誉值达到80可领取");
    // The progress is the player's full honour, not capped at what the row needs.
    EXPECT_EQ(client_->text("//Panel_common_list//Text_progress"), "400/80");
    ASSERT_TRUE(client_->tap("//Panel_common_list//Image_get"));
    auto single = client_->lastSent<pkt::CS_MBossGetRewards>(PktType::CS_MBossGetRewards);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->defineid, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(single->onekey, 0);
    clearCover();

    // In this window the button named closebtn claims every claimable row. No reply to the single
    // claim was pushed, so row 1 is still unclaimed and is sent again with the others.
    ASSERT_TRUE(client_->tap("//closebtn"));
    const auto all = client_->lastSent<pkt::CS_MBossGetRewards>(PktType::CS_MBossGetRewards);
    EXPECT_EQ(all->type, MBossRewardType::ry);
    EXPECT_EQ(all->defineid, (std::vector<std::uint32_t>{1, 3, 4, 5}));
    EXPECT_EQ(all->onekey, 1);
    push(PktType::SC_MBossGetRewardsRet, pkt::SC_MBossGetRewardsRet{1, {1, 3, 4, 5}, 1});
    clearCover();
    takePopup();

    tips_.clear();
    // The count is taken beforehand because two claims have gone out by now; the tap must add none
    // to it.
    const std::size_t sends = client_->sentCount(PktType::CS_MBossGetRewards);
    ASSERT_TRUE(client_->tap("//closebtn"));
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetRewards), sends) << "nothing claimable";
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "暂无可领取的奖励");
    EXPECT_FALSE(client_->find("//hongdian_1")->isVisible());

    // The first kill row asks for boss 5, in line with the five kills that made it claimable at
    // level 6.
    window->selectTab(WorldBossRwdRank::kKillTab);
    EXPECT_EQ(window->rowCount(), 16u);
    EXPECT_EQ(client_->text("//Panel_common_list//Text_need"), "全服玩家击败5级BOSS");
    redraws_ = 0;
    client_->close(eUI::UI_WorldBossRwdRank);
    client_->step();
    EXPECT_EQ(redraws_, 1) << "the main window redraws its red point";
}

TEST_F(WorldBossRewardsTest, TheGuildTabListsTheTopThreeWithTheirChests) {
    client_->open(eUI::UI_WorldBossRwdRank);
    client_->step();
    auto window = client_->window<WorldBossRwdRank>(eUI::UI_WorldBossRwdRank);
    ASSERT_TRUE(window);
    window->selectTab(WorldBossRwdRank::kGuildTab);
    const auto asked = client_->lastSent<pkt::CS_MBossGetRank>(PktType::CS_MBossGetRank);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->ranktype, MBOSSRankType::GONGHUI);
    EXPECT_EQ(asked->zy, 0);
    // Four guilds are ranked but only three ranks carry a reward, so the fourth gets no row and
    // its reward lookup comes back empty. The player's guild is not placed, which the own-rank
    // label says in words.
    push(PktType::SC_MBossGetRankRet, pkt::SC_MBossGetRankRet{MBOSSRankType::GONGHUI,
                                                              0,
                                                              {{"", 1, 0, 0, 900, "一会"},
                                                               {"", 1, 0, 0, 800, "二会"},
                                                               {"", 1, 0, 0, 700, "三会"},
                                                               {"", 1, 0, 0, 600, "四会"}}});
    clearCover();
    EXPECT_EQ(window->rowCount(), 3u);
    EXPECT_EQ(client_->text("//Label_rank_value_0"), "未上榜");
    EXPECT_EQ(boss().getRankRwdInfo(2, MBOSSRankType::GONGHUI).front().id, 40152);
    EXPECT_EQ(boss().getRankRwdCount(MBOSSRankType::GONGHUI), 3u);
    EXPECT_EQ(boss().getRankRwdCount(MBOSSRankType::RONGYU), 20u);
    EXPECT_TRUE(boss().getRankRwdInfo(4, MBOSSRankType::GONGHUI).empty());
    EXPECT_TRUE(client_->find("//gonghui_ranklist//Image_yifafang")->isVisible())
        << "issued while the activity is closed";
}

TEST_F(WorldBossRewardsTest, TheNewCyclePushEmptiesTheClaimsAndTheRecords) {
    // Ids 1 and 2 start out claimed and therefore last in the list. After the push row 1 leads
    // again, which shows that the claims were emptied and the order rebuilt.
    boss().setCollectedData({1, 2}, {1});
    pushRedPointer(1, 500, 9);
    push(PktType::SC_MBossNewRound, pkt::SC_MBossNewRound{});
    EXPECT_EQ(listIds(MBossRewardType::ry).front(), 1);
    EXPECT_FALSE(boss().getRewardInfo(MBossRewardType::ry, 1)->iscollect);
    EXPECT_FALSE(boss().hasBoss());
    EXPECT_FALSE(boss().getMyRankInfoByName("ryvalue"));
}

TEST_F(WorldBossRewardsTest, RankingRepliesFillTheirOwnListAndFireTheirOwnEvent) {
    rankRedraws_ = 0;
    overRedraws_ = 0;
    // Honour rankings are held apart by camp, so the replies for camps 1 and 2 fill two lists, and
    // each reply fires the ranking event once.
    push(PktType::SC_MBossGetRankRet,
         pkt::SC_MBossGetRankRet{MBOSSRankType::RONGYU, 1, {{"甲", 1, 1, 1, 10, ""}}});
    push(PktType::SC_MBossGetRankRet,
         pkt::SC_MBossGetRankRet{MBOSSRankType::RONGYU, 2, {{"乙", 1, 1, 1, 9, ""}, {"丙", 1, 1, 1, 8, ""}}});
    EXPECT_EQ(rankRedraws_, 2);
    EXPECT_EQ(overRedraws_, 0);
    // An empty reply clears its own camp's list, leaves the other camp alone and still fires the
    // event, which brings the count to three. The top ranking below fires a different event and
    // leaves that count unchanged.
    push(PktType::SC_MBossGetRankRet, pkt::SC_MBossGetRankRet{MBOSSRankType::RONGYU, 1, {}});
    EXPECT_EQ(boss().getRankCount(MBOSSRankType::RONGYU, 1), 0u) << "a second reply replaces the first";
    EXPECT_EQ(boss().getRankCount(MBOSSRankType::RONGYU, 2), 2u);
    EXPECT_EQ(boss().getRankInfoByIndex(MBOSSRankType::RONGYU, 2, 2)->name, "丙");
    push(PktType::SC_MBossGetRankRet, pkt::SC_MBossGetRankRet{MBOSSRankType::TOP, 0, {}});
    EXPECT_EQ(overRedraws_, 1);
    EXPECT_EQ(rankRedraws_, 3);

    // Five logs make three report rows, two logs to a row with the last one half filled. Index 6
    // lies past the fifth log and gives null, not a blank entry.
    std::vector<pkt::The_MBossLogOne> logs(5);
    push(PktType::SC_MBossGetLogsRet, pkt::SC_MBossGetLogsRet{logs});
    EXPECT_EQ(boss().getReportRowCount(), 3u);
    EXPECT_EQ(boss().getReportInfoByIndex(6), nullptr);
    push(PktType::SC_MBossGetLogsRet, pkt::SC_MBossGetLogsRet{});
    EXPECT_EQ(boss().getReportRowCount(), 0u);
}

}  // namespace
}  // namespace worldbosstest
