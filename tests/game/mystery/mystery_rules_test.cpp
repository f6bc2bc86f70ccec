/*
 * Checks the rules behind the four games with tables of inputs and expected results, mostly by
 * calling static functions and data pools directly. It goes from entry states, places and claim
 * flags through rank rewards and prices to crystal growth and the texts and lists of the end
 * panels and logs. The pools are singletons that keep the record last set, so a case sets its own
 * before reading. One test puts its own rank reward table into an update folder and reloads it;
 * the amounts expected elsewhere come from the tables the client already has.
 */
#include "game/mystery/MysteryFixture.h"

#include "app/public/MysteryPacket.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/PubCardPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/mystery/MysteryEndPanel.h"
#include "app/ui/mystery/MysteryMainUI.h"
#include "app/ui/mystery/MysteryRankUI.h"
#include "app/ui/mystery/MysteryRewards.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/pub/PubAllGetUI.h"
#include "app/ui/mystery/pub/PubDataPool.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/mystery/well/MysteryWellLogUI.h"
#include "app/ui/mystery/well/MysteryWellOtherUI.h"
#include "app/ui/mystery/well/MysteryWellUI.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mysterytest {
namespace {

using State = MysteryMainUI::State;

class MysteryRulesTest : public MysteryTest {};

TEST_F(MysteryRulesTest, EntryStateFollowsBothCountdowns) {
    struct Case {
        std::int64_t play;
        std::int64_t claim;
        bool open;
        State state;
    };
    // An entry is open while either countdown is above 0. The play countdown gives the state:
    // above 0 is running, 0 down to -119 is settling, and from -120 on it is claiming if claim
    // time is left. At -500 with no claim time the state reads Running although the entry is
    // closed, so the state means something only together with the open flag.
    const Case cases[] = {
        {100, 200, true, State::Running}, {0, 200, true, State::Settling}, {-119, 200, true, State::Settling},
        {-120, 200, true, State::Claim},  {-500, 1, true, State::Claim},   {-500, 0, false, State::Running},
        {-10, 0, false, State::Settling}, {1, 0, true, State::Running},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.play) + " / " + std::to_string(c.claim));
        const MysteryMainUI::EntryState state = MysteryMainUI::entryState(c.play, c.claim);
        EXPECT_EQ(state.open, c.open);
        EXPECT_EQ(state.state, c.state);
    }
    // Explore running, match claiming, pub closed, well settling: explore, match, well, pub.
    const std::array<MysteryMainUI::EntryState, 4> states{
        MysteryMainUI::entryState(50, 90), MysteryMainUI::entryState(-300, 90),
        MysteryMainUI::entryState(-300, 0), MysteryMainUI::entryState(-30, 90)};
    // The pub's (-300, 0) reads Running but is closed, so the order has to look at the open flag
    // before the state.
    EXPECT_EQ(MysteryMainUI::order(states), (std::vector<int>{1, 2, 4, 3}));
}

// The four games name their records' places and claim flag differently; each must read its own fields, and a
// granted claim clears only the flag.
TEST_F(MysteryRulesTest, EveryGameReadsItsPlacesAndClaimFlagFromItsRecord) {
    struct Case {
        const char* name;
        // A reference to the pool itself, so what reset and arrive do to the pool is seen through
        // it.
        MysteryGame& game;
        std::function<void()> reset;
        std::function<void()> arrive;
    };
    auto& explore = ExploreDataPool::get();
    auto& match = MatchDataPool::get();
    auto& pub = PubDataPool::get();
    auto& well = MysteryWellDataPool::get();
    // In each record the play ended 500 s ago and 90 s are left to claim. The places 5 and 2
    // differ, so reading one for the other would show.
    const Case cases[] = {
        {"explore", explore, [&] { explore.reset(); },
         [&] {
             pkt::SC_XDTM_OpenDlg info;
             info.endtime = -500;
             info.encendtime = 90;
             info.normalsortno = 5;
             info.highsortno = 2;
             info.getenc = 1;
             explore.setInfoData(info);
         }},
        {"match", match, [&] { match.reset(); },
         [&] {
             pkt::SC_HSDB_OpenDlg info;
             info.endtime = -500;
             info.encendtime = 90;
             info.normalsortno = 5;
             info.highsortno = 2;
             info.getenc = 1;
             match.setInfoData(info);
         }},
        {"pub", pub, [&] { pub.reset(); },
         [&] {
             pkt::SC_GetPubInfo info = pubInfo(-500, 90);
             info.NormalSortNo = 5;
             info.HighSortNo = 2;
             info.GetEnc = 1;
             pub.setInfoData(info);
         }},
        {"well", well, [&] { well.reset(); },
         [&] {
             pkt::SC_YHZJ_OpenDlg info = wellInfo(-500, 90);
             info.normalsortno = 5;
             info.highsortno = 2;
             info.getenc = 1;
             well.setInfoData(info);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pool may hold a record from before, so it is emptied first. Without a record the
        // place and the flag read 0, and getReward opens no window.
        c.reset();
        EXPECT_FALSE(c.game.hasInfo());
        EXPECT_EQ(c.game.normalSortNo(), 0);
        EXPECT_EQ(c.game.claimFlag(), 0);
        c.game.getReward();
        EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips)) << "no record, nothing to claim";

        c.arrive();
        ASSERT_TRUE(c.game.hasInfo());
        EXPECT_EQ(c.game.normalSortNo(), 5);
        EXPECT_EQ(c.game.highSortNo(), 2);
        EXPECT_EQ(c.game.claimFlag(), 1);
        c.game.getReward();
        // getReward clears the flag in the pool with no packet from the server. The places stay,
        // so the record is changed and not dropped, and a repeated claim finds the flag at 0.
        EXPECT_EQ(c.game.claimFlag(), 0);
        EXPECT_EQ(c.game.normalSortNo(), 5);
        EXPECT_EQ(c.game.highSortNo(), 2);
        client_->step();
        EXPECT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips));
        // The next game starts by checking that no award window is open, so this one has to be
        // gone by then.
        client_->close(eUI::UI_CommonAwardTips);
        client_->step();
        c.reset();
    }
}

TEST_F(MysteryRulesTest, RankRewardsComeFromTheRowHoldingThePlace) {
    struct Case {
        g_qzmztype game;
        MysteryRewards::Ranking ranking;
        std::int64_t place;
        std::size_t count;
        std::int64_t firstNum;
    };
    // Places count from 1. In the pub's normal ranking 1, 40 and 100 lie in rows whose first
    // reward gives 30, 10 and 5. 0 stands for unranked and 101 is past the last row; both give an
    // empty list, not the nearest row's rewards.
    const Case cases[] = {
        {g_qzmztype::SMJG, MysteryRewards::Ranking::Normal, 1, 3, 30},
        {g_qzmztype::YHZJ, MysteryRewards::Ranking::High, 2, 3, 10},
        {g_qzmztype::SMJG, MysteryRewards::Ranking::Normal, 40, 3, 10},
        {g_qzmztype::SMJG, MysteryRewards::Ranking::Normal, 100, 3, 5},
        {g_qzmztype::SMJG, MysteryRewards::Ranking::Normal, 0, 0, 0},
        {g_qzmztype::SMJG, MysteryRewards::Ranking::Normal, 101, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const std::vector<MysteryRankReward> rewards = MysteryRewards::of(c.game, c.ranking, c.place);
        ASSERT_EQ(rewards.size(), c.count);
        // The last two cases expect an empty list, and calling front() on an empty vector is
        // undefined.
        if (c.count > 0) {
            EXPECT_EQ(rewards.front().num, c.firstNum);
        }
    }
    // Normal place 3 and no high place: the normal rewards alone.
    EXPECT_EQ(MysteryRewards::claimed(g_qzmztype::SMJG, 3, 0).size(), 3U);
    // With a place in both rankings the rewards add up, 3 normal and 3 high; a place of 0 adds
    // nothing.
    EXPECT_EQ(MysteryRewards::claimed(g_qzmztype::SMJG, 3, 1).size(), 6U);
    EXPECT_TRUE(MysteryRewards::claimed(g_qzmztype::YHZJ, 0, 0).empty());
}

// Ranges that overlap: the last row holding a place gives its rewards, even when its list for the game is
// empty.
TEST_F(MysteryRulesTest, TheLastRowHoldingThePlaceGivesTheRankReward) {
    const std::filesystem::path update = client_->tempDir() / "update_data";
    std::filesystem::create_directories(update);
    // Builds one game's column, the normal list first and the high list second. The high amount is
    // one larger, so a result tells which of the two lists it came from.
    const auto list = [](int id, int num) {
        return R"([[{"enctype": 4, "id": )" + std::to_string(id) + R"(, "num": )" + std::to_string(num) +
               R"(}], [{"enctype": 4, "id": )" + std::to_string(id) + R"(, "num": )" +
               std::to_string(num + 1) + "}]]";
    };
    // Every game's column is present, as in the shipped table; only the pub's and the well's lists matter.
    const auto row = [](int id, int min, int max, const std::string& pub, const std::string& well) {
        // The columns are keyed by the game's number, "3" for the pub and "6" for the well.
        return "\"" + std::to_string(id) + R"(": {"defineid": )" + std::to_string(id) + R"(, "min": )" +
               std::to_string(min) + R"(, "max": )" + std::to_string(max) +
               R"(, "1": [[], []], "2": [[], []], "3": )" + pub + R"(, "6": )" + well + "}";
    };
    // Row 1 covers places 1 to 10, row 2 overlaps it on 4 to 6 and row 3 on 9 alone, where the
    // pub's lists are empty. The stream is a temporary, so the file is written out and closed at
    // the end of this statement, before the table is loaded again.
    std::ofstream(update / "qzmzsortenc.json") << "{" << row(1, 1, 10, list(40001, 1), list(40001, 1)) << ", "
                                               << row(2, 4, 6, list(40002, 2), list(40002, 2)) << ", "
                                               << row(3, 9, 9, "[[], []]", list(40003, 3)) << "}";
    // The folder has to be set before the reload, which then picks up the table written above.
    gamedata::loader().setUpdateDataFolder(update.string() + "/");
    gamedata::loader().reloadConfig(MysteryRankRewardRow::kTable);
    struct Case {
        g_qzmztype game;
        MysteryRewards::Ranking ranking;
        std::int64_t place;
        std::vector<std::pair<std::int64_t, std::int64_t>> rewards;
    };
    // Place 5 lies in rows 1 and 2, and row 2 wins. High place 6 gives row 2's amount plus one, 3.
    // Place 9 lies in rows 1 and 3: the well gets row 3's reward, while the pub gets nothing,
    // because an empty list in the last row does not fall back to row 1.
    const Case cases[] = {
        {g_qzmztype::SMJG, MysteryRewards::Ranking::Normal, 3, {{40001, 1}}},
        {g_qzmztype::SMJG, MysteryRewards::Ranking::Normal, 5, {{40002, 2}}},
        {g_qzmztype::YHZJ, MysteryRewards::Ranking::High, 6, {{40002, 3}}},
        {g_qzmztype::YHZJ, MysteryRewards::Ranking::Normal, 9, {{40003, 3}}},
        {g_qzmztype::SMJG, MysteryRewards::Ranking::Normal, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << Mystery::toNumber(c.game) << ", place " << c.place);
        std::vector<std::pair<std::int64_t, std::int64_t>> got;
        for (const MysteryRankReward& reward : MysteryRewards::of(c.game, c.ranking, c.place)) {
            got.emplace_back(reward.id, reward.num);
        }
        EXPECT_EQ(got, c.rewards);
    }
}

TEST_F(MysteryRulesTest, PubPricesFollowTheOpenAndDealCounts) {
    PubDataPool& pool = PubDataPool::get();
    struct OpenCase {
        std::uint32_t opened;
        std::optional<std::int64_t> next;
        std::optional<std::int64_t> all;
    };
    // The sample turn prices are 0, 10, 20, 40, 60, 80, 100, 150.
    const OpenCase opens[] = {{0, 0, 460}, {7, 150, 150}, {8, std::nullopt, std::nullopt}};
    for (const OpenCase& c : opens) {
        SCOPED_TRACE(c.opened);
        pkt::SC_GetPubInfo info = pubInfo(100, 200);
        info.OpenCount = c.opened;
        pool.setInfoData(info);
        const auto next = pool.getOpenCost();
        const auto all = pool.getAllOpenCost();
        EXPECT_EQ(next ? std::optional<std::int64_t>(next->Count) : std::nullopt, c.next);
        EXPECT_EQ(all ? std::optional<std::int64_t>(all->Count) : std::nullopt, c.all);
    }
    // Tiers 1, 2-5, 6-10, 11-20 at 0, 20, 50, 100; beyond the last the last tier's price.
    const std::pair<std::uint32_t, std::int64_t> deals[] = {{0, 0},    {1, 20},   {5, 50},
                                                            {10, 100}, {19, 100}, {40, 100}};
    for (const auto& [dealt, price] : deals) {
        SCOPED_TRACE(dealt);
        pkt::SC_GetPubInfo info = pubInfo(100, 200);
        // DealCount holds the deals already made, and the price is for the one after them. With 5
        // dealt the sixth falls in the 6-10 tier at 50; with 10 dealt the eleventh costs 100.
        info.DealCount = dealt;
        pool.setInfoData(info);
        EXPECT_EQ(pool.getResetCost().Count, price);
    }
}

TEST_F(MysteryRulesTest, WellGrowthStagesAndSlotLooks) {
    // Full growing time in seconds. Half of it, 10800, is where the picture of a growing crystal
    // changes.
    constexpr std::int64_t kT = 21600;
    struct Case {
        int state;
        std::int64_t oktime;
        int kind;
        const char* crystal;
        bool locked;
        bool timed;
        const char* button;
    };
    // State 0 is a locked platform, 1 an empty one and 2 a planted one, for which oktime is the
    // time left until ripe. 10801 is still over half and shows jiejing1, 10800 already jiejing2.
    // At 0 or below the crystal is ripe: the timer goes, the button appears, and the kind picks
    // the picture, 1 for jiejing5, 2 for jiejing4 and 3 for jiejing3.
    const Case cases[] = {
        {0, 0, 1, "", true, false, ""},
        {1, 0, 1, "", false, false, "mystery/b_peiyang.png"},
        {2, 21600, 1, "mystery/jiejing1.png", false, true, ""},
        {2, 10801, 1, "mystery/jiejing1.png", false, true, ""},
        {2, 10800, 1, "mystery/jiejing2.png", false, true, ""},
        {2, 1, 1, "mystery/jiejing2.png", false, true, ""},
        {2, 0, 1, "mystery/jiejing5.png", false, false, "mystery/b_shouhuo.png"},
        {2, -5, 2, "mystery/jiejing4.png", false, false, "mystery/b_shouhuo.png"},
        {2, 0, 3, "mystery/jiejing3.png", false, false, "mystery/b_shouhuo.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.oktime));
        const MysteryWellUI::SlotLook look = MysteryWellUI::ownLook(c.state, c.oktime, c.kind, kT);
        EXPECT_EQ(look.crystal, c.crystal);
        EXPECT_EQ(look.locked, c.locked);
        EXPECT_EQ(look.timed, c.timed);
        EXPECT_EQ(look.button, c.button);
    }
    // Another's well: steal only ripe crystals not marked 2, water only growing ones.
    const pkt::OneCrystal ripe{1, 2, 0, 1, 0};
    const pkt::OneCrystal guarded{2, 2, 0, 1, 2};
    const pkt::OneCrystal growing{3, 2, 5000, 1, 0};
    // The first argument picks the action, 2 for stealing and 1 for watering, and an empty string
    // means that no button is shown.
    EXPECT_EQ(MysteryWellOtherUI::buttonOf(2, ripe, kT), "mystery/b_touqu.png");
    EXPECT_EQ(MysteryWellOtherUI::buttonOf(2, guarded, kT), "");
    EXPECT_EQ(MysteryWellOtherUI::buttonOf(2, growing, kT), "");
    EXPECT_EQ(MysteryWellOtherUI::buttonOf(1, growing, kT), "mystery/b_jiaoshuo.png");
    EXPECT_EQ(MysteryWellOtherUI::buttonOf(1, ripe, kT), "");
    // The shipped tables: growth 21600 s, a crystal 750 coupons, platform 2 150 coupons or 10 score.
    EXPECT_EQ(MysteryWellDataPool::getMaturetime(), kT);
    EXPECT_EQ(MysteryWellDataPool::getJieJIingCost().front().Count, 750);
    EXPECT_EQ(MysteryWellDataPool::getUnLockCost(2), (std::pair<std::int64_t, std::int64_t>{150, 10}));
}

TEST_F(MysteryRulesTest, ListsAndTextsOfTheEndPanelsAndLogs) {
    EXPECT_EQ(MysteryWellUI::rankText(5, 2), "普通榜第5名,精英榜第2名");
    EXPECT_EQ(MysteryWellUI::rankText(5, 0), "普通榜第5名");
    // The normal place decides: with 0 there the text says unranked, even with a high place of 3.
    EXPECT_EQ(MysteryWellUI::rankText(0, 3), "未上榜");
    // Two rows are the least, even for one reward. Eight still fit into them, and the ninth starts
    // a third.
    EXPECT_EQ(PubAllGetUI::rowsFor(1), 2U);
    EXPECT_EQ(PubAllGetUI::rowsFor(8), 2U);
    EXPECT_EQ(PubAllGetUI::rowsFor(9), 3U);

    pkt::KFSortPlayerData high;
    high.name = "甲";
    high.value = 3000;
    std::vector<pkt::SortData> normal(4);
    normal[0].name = "甲";
    normal[1].name = "乙";
    normal[2].name = "丙";
    normal[3].name = "丁";
    // High entries come first and normal ones fill up to three. 甲 is in both lists but is taken
    // once, so 乙 and 丙 follow and 丁 is left out.
    const auto top = MysteryEndPanel::topThree({high}, normal);
    ASSERT_EQ(top.size(), 3U);
    EXPECT_EQ(top[0].name, "甲");
    EXPECT_EQ(top[1].name, "乙");
    EXPECT_EQ(top[2].name, "丙");
    // Four high entries are cut to three as well.
    EXPECT_EQ(MysteryEndPanel::topThree({high, high, high, high}, normal).size(), 3U);

    const std::vector<pkt::OneLogPlayer> logs{
        {0, "a", "A", 0}, {0, "a", "A", 1}, {1, "a", "A", 2}, {1, "b", "B", 3}};
    // The first field separates two kinds of entry. The two with 0 are from the same player and
    // become one; the two with 1 are from different players and stay two.
    EXPECT_EQ(MysteryWellLogUI::listOf(logs, true).size(), 1U);
    EXPECT_EQ(MysteryWellLogUI::listOf(logs, false).size(), 2U);

    std::vector<MysteryRankUI::RankRow> rows(100);
    rows.back().value = 30000;
    EXPECT_EQ(MysteryRankUI::lowestScore(rows), 30000);
    rows.pop_back();
    // With 99 rows the ranking is not full, so there is no lowest score to beat and the result is
    // 0, whatever the last row holds.
    EXPECT_EQ(MysteryRankUI::lowestScore(rows), 0);
}

}  // namespace
}  // namespace mysterytest
