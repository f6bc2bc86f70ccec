// The bracket model and the derived lists of the tournament windows, without a client.

#include "game/peakarena/PeakArenaSample.h"

#include "app/ui/PeakArena/PeakArenaBattleRecordUI.h"
#include "app/ui/PeakArena/PeakArenaPowerRecordUI.h"
#include "app/ui/PeakArena/PeakArenaPowerUI.h"
#include "app/ui/PeakArena/PeakArenaPreviewUI.h"
#include "app/ui/PeakArena/PeakArenaRounds.h"

#include <gtest/gtest.h>

namespace {

using namespace peaktest;
using namespace ETopArenaState;

// Seconds left become minutes, a started minute counting whole, and the minutes gone of 600 are
// divided by five: 28200 s is 470 minutes, 130 gone, 26 matches. The final's count gives 2 for the
// same time. Above 600 minutes the lead is negative and the count stays at 0.
TEST(PeakArenaRules, RevealedMatchesCountStartedMinutesWhole) {
    struct Case {
        std::uint32_t lastTime;
        bool final;
        int revealed;
    };
    const Case cases[] = {
        {35910, false, 0},                      // 598 min 30 s: 599 minutes left
        {35699, false, 1},                      // 595 minutes left
        {36000, false, 0},  {36060, false, 0},  // more than 600 minutes: negative lead
        {35700, false, 1},                      // exactly 595 minutes
        {0, false, 120},    {28200, true, 2},   // 470 minutes in the final's battle phase
        {28200, false, 26},
    };
    for (const Case& c : cases) {
        const int got = c.final ? PeakArenaRounds::getFinalMaxBattledCount(c.lastTime)
                                : PeakArenaRounds::getMaxBattledCount(c.lastTime);
        EXPECT_EQ(got, c.revealed) << c.lastTime << (c.final ? " (final)" : "");
    }
}

// Days are not split off, so 120 hours print with three digits; shorter times are padded to two.
TEST(PeakArenaRules, CountdownHoursAreNotCapped) {
    EXPECT_EQ(PeakArenaRounds::getCDString(5 * 3600 + 3 * 60 + 9), "05:03:09");
    EXPECT_EQ(PeakArenaRounds::getCDString(120 * 3600), "120:00:00");
    EXPECT_EQ(PeakArenaRounds::getCDString(0), "00:00:00");
}

// nullopt marks a state without a page. 14, 15 and 18 lie between states of page 4, so a single
// range from 8 to 19 would be wrong.
TEST(PeakArenaRules, PhasesMapToFourPagesAndGapsToNone) {
    const std::pair<std::uint32_t, std::optional<int>> cases[] = {
        {0, 1},
        {1, 1},
        {2, 1},
        {3, 2},
        {4, 3},
        {7, 3},
        {8, 4},
        {13, 4},
        {14, std::nullopt},
        {15, std::nullopt},
        {16, 4},
        {17, 4},
        {18, std::nullopt},
        {19, 4},
        {20, std::nullopt},
    };
    for (const auto& [state, page] : cases) {
        EXPECT_EQ(PeakArenaDataPool::pageOfState(state), page) << "state " << state;
    }
}

TEST(PeakArenaRules, RoundListsTakeTheFirstQualifyingPlayerOfEachGroup) {
    const auto groups = firstRoundDone({3});
    const auto top32 = PeakArenaRounds::getTop32Data(groups);
    ASSERT_EQ(top32.size(), 16u);
    // Index 1 is the second pair, built from the winners of groups 3 and 4; 32 groups give 16 such
    // pairs.
    EXPECT_EQ(top32[1].first.pid, "3-2") << "the second player of group 3 won its first match";
    EXPECT_EQ(top32[1].second.pid, "4-1");
    for (int wins : {1, 2, 5}) {
        std::vector<pkt::TopOneGroup> one{group(player("a", 0), player("b", wins))};
        // The win count asked for is a minimum: asking for 1 finds b with 1, 2 or 5 wins, while a
        // with none is passed over.
        const auto found = PeakArenaRounds::getTopData(one, 1, false);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].pid, "b");
    }
    // Five players make two pairs; the fifth is not shown.
    std::vector<pkt::TopArenaPlayerData> five{player("1"), player("2"), player("3"), player("4"),
                                              player("5")};
    const auto pairs = PeakArenaRounds::pairUp(five);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].second.pid, "4");
}

// The numbers after a name are wins and placing, 0 meaning unplaced. An unplaced player with 5
// wins counts as a finalist, so a joins c; g also has 5 wins, but its placing of 3 puts it in the
// match for third place, beside e with 4 wins.
TEST(PeakArenaRules, FinalistsByPlacingOrByWinsWhileUnplaced) {
    std::vector<pkt::TopOneGroup> groups{
        group(player("a", 5, 0), player("b")), group(player("c", 6, 1), player("d")),
        group(player("e", 4, 0), player("f")), group(player("g", 5, 3), player("h"))};
    std::vector<std::string> withRule;
    for (const auto& p : PeakArenaRounds::getTop2Data(groups)) {
        withRule.push_back(p.pid);
    }
    EXPECT_EQ(withRule, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(PeakArenaRounds::getTop2Data(groups, false).size(), 1u) << "placed finalists only";
    std::vector<std::string> third;
    for (const auto& p : PeakArenaRounds::getTop3Or4Data(groups)) {
        third.push_back(p.pid);
    }
    EXPECT_EQ(third, (std::vector<std::string>{"e", "g"}));
}

// The first side's share of the sum in percent: 3 / (3 + 1) = 75. With both at zero there is
// nothing to divide by, and the bar stands at 50.
TEST(PeakArenaRules, ShareBar) {
    EXPECT_FLOAT_EQ(PeakArenaPowerUI::sharePercent(3, 1), 75);
    EXPECT_FLOAT_EQ(PeakArenaPowerUI::sharePercent(0, 0), 50);
    EXPECT_FLOAT_EQ(PeakArenaPowerUI::sharePercent(2, 0), 100);
    EXPECT_FLOAT_EQ(PeakArenaPowerUI::sharePercent(0, 2), 0);
}

// A round of 32 matches at five minutes takes 160, so the badges appear from 440 minutes left.
// Seconds are dropped here, unlike in the revealed count: 440 min 59 s reads as 440 and passes,
// where rounding up would give 441 and just 159 gone.
TEST(PeakArenaRules, CheerRecordBadgesWaitForTheWholeRound) {
    EXPECT_FALSE(PeakArenaPowerRecordUI::resultsShown(eTop64Battle, 541 * 60 + 30)) << "600 - 541 < 32 x 5";
    EXPECT_TRUE(PeakArenaPowerRecordUI::resultsShown(eTop64Battle, 440 * 60 + 59)) << "seconds dropped";
    auto groups = firstRoundDone();
    groups[4].PlayerTwo.mybet = 1;
    const auto cheered = PeakArenaPowerRecordUI::cheeredPairs(state(eTop64Battle, 100, groups));
    ASSERT_EQ(cheered.size(), 1u);
    EXPECT_EQ(cheered[0].second.pid, "5-2");
    EXPECT_TRUE(PeakArenaPowerRecordUI::cheeredPairs(state(eTop64Battle, 100, firstRoundDone())).empty());
}

TEST(PeakArenaRules, BattleRecordsStopAtTheRevealedCount) {
    const std::vector<pkt::BattleList> list{{"k1", "1-2"}, {"k3", "3-1"}, {"k5", "5-1"}};
    // 585 minutes left: 3 revealed.
    const auto records =
        PeakArenaBattleRecordUI::recordsOf(state(eTop64Battle, 585 * 60, firstRoundDone()), list, "3-2");
    ASSERT_EQ(records.all.size(), 2u) << "group 2 has no battle, group 5 is not revealed";
    EXPECT_EQ(records.all[0].key, "k1") << "found through the second player";
    EXPECT_EQ(records.all[1].key, "k3");
    // Battle k3 is listed under 3-1 while the role is 3-2: a match counts as the role's own
    // whichever side it plays.
    ASSERT_EQ(records.mine.size(), 1u);
    EXPECT_EQ(records.mine[0].key, "k3");
    // 3 of the round's 32 matches are revealed, so it is still running; the semifinals below have
    // 2 of 2 and are over.
    EXPECT_TRUE(records.isBattle);

    std::vector<pkt::TopOneGroup> semis;
    for (int g = 1; g <= 4; ++g) {
        semis.push_back(group(player("s" + std::to_string(g), 4), player("x" + std::to_string(g))));
    }
    EXPECT_FALSE(PeakArenaBattleRecordUI::recordsOf(state(eTop4Battle, 590 * 60, semis), {}, "").isBattle)
        << "2 revealed of 2 matches";
    EXPECT_TRUE(PeakArenaBattleRecordUI::recordsOf(state(eTop16Bet, 0, semis), list, "").all.empty());
}

TEST(PeakArenaRules, FinalRecordsShowTheFinalFirst) {
    std::vector<pkt::TopOneGroup> groups{
        group(player("c", 6, 1), player("x")), group(player("t3", 5, 3), player("y")),
        group(player("r", 5, 2), player("z")), group(player("t4", 4, 4), player("w"))};
    const std::vector<pkt::BattleList> list{{"third", "t3"}, {"final", "c"}};
    // c and r hold placings 1 and 2, t3 and t4 placings 3 and 4. The third-place battle comes
    // first in the list, and the final must still lead the records.
    const auto records = PeakArenaBattleRecordUI::recordsOf(state(eTop2Battle, 480 * 60, groups), list, "");
    ASSERT_EQ(records.all.size(), 2u);
    EXPECT_EQ(records.all[0].key, "final");
    EXPECT_EQ(records.all[1].key, "third");
}

// 1 and 4 have titles in words, 0 is the award for taking part, and 16 shows the number itself.
TEST(PeakArenaRules, AwardTitles) {
    EXPECT_EQ(PeakArenaAwardPreviewUI::titleOf(1), "冠军奖励");
    EXPECT_EQ(PeakArenaAwardPreviewUI::titleOf(4), "第四名奖励");
    EXPECT_EQ(PeakArenaAwardPreviewUI::titleOf(0), "参与奖励");
    EXPECT_EQ(PeakArenaAwardPreviewUI::titleOf(16), "16强奖励");
}

}  // namespace
