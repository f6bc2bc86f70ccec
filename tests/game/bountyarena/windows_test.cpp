// The bounty arena's windows on the in-memory client: the main window's fields, cards, gates and attack;
// the bounty window's targets, missing bounty, hourly countdown and revenge; the record rows; the ranking's
// own-rank area and bands; the achievement rows and claim-all.

#include "game/bountyarena/BountyArenaFixture.h"

#include "app/global/EVT.h"
#include "app/public/BountyArenaPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/peakroad/PeakRoadMainUI.h"
#include "app/ui/peakroad/PeakRoadMyScoreUI.h"
#include "app/ui/peakroad/PeakRoadRankUI.h"
#include "app/ui/peakroad/PeakRoadReviewUI.h"
#include "app/ui/peakroad/PeakRoadScoreRewardUI.h"
#include "app/ui/peakroad/PeakroadEvents.h"
#include "app/ui/peakroad/PeakroadWindowIds.h"

#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

namespace bountytest {
namespace {

// Drives the real windows through taps and pushed replies and reads back node texts, visibility
// and sent requests.
class WindowsTest : public BountyArenaTest {
  protected:
    // Base info has to be held before openEvent, and the clock must lie in the contest hours; the
    // fixture's Tuesday 13:00 meets that.
    void openMain(pkt::S2C_GetSubmitArenaData info) {
        push(PktType::S2C_GetSubmitArenaData, info);
        pool().openEvent();
        client_->step();
        ASSERT_TRUE(client_->isOpen(eUI::UI_PeakRoadMain));
        endWait();
    }
    // The main window's four requests keep the waiting layer up until the last reply, the records.
    void endWait() { push(PktType::S2C_GetSubmitArenaRecord, pool().getEnemyInfo()); }
    void opponents(std::vector<pkt::SubmitArenaPlayerItem> list) {
        push(PktType::S2C_GetSubmitArenaPlayer, pkt::S2C_GetSubmitArenaPlayer{std::move(list)});
    }
    // A node that does not exist counts as not visible, so a false result does not tell a hidden
    // node from a wrong path.
    bool visible(std::string_view path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    // The effect is a child of the wing panel, so the number of children tells whether one is
    // attached. A missing panel gives 0.
    std::size_t wingEffects(int card) {
        engine::Node* panel = client_->find("//Panel_item" + std::to_string(card) + "//Panel_wing");
        return panel == nullptr ? 0 : panel->getChildren().size();
    }
};

TEST_F(WindowsTest, TheMainWindowShowsBountyRankLostScoreAndTheRecoveryLine) {
    // 5000 s left are 1 h, 23 min and 20 s, and 125 s until the next attack are 2 min and 5 s;
    // both show up in the texts below.
    pkt::S2C_SubmitArenaTimeData time = timeData(9, 3, 5000);
    time.AttackResumeTime = 125;
    openMain(baseInfo(4000, 1001, 0, time));
    // 4000 fixed plus 1001 mobile. Only the mobile part can be lost, so 15 % is taken from 1001:
    // 150.15, shown as 150.
    EXPECT_EQ(client_->text("//Text_score"), "5001");
    EXPECT_EQ(client_->text("//Text_rank"), "12");
    EXPECT_EQ(client_->text("//Text_lostScore"), "150") << "15 % of 1001, rounded down";
    EXPECT_EQ(client_->text("//Text_num"), "9");
    EXPECT_EQ(client_->text("//Text_cd"), "01:23:20");
    // The base info pushed by openMain was unrequested, so the one request counted here is the
    // window's own.
    EXPECT_EQ(client_->sentCount(PktType::C2S_GetSubmitArenaData), 1u) << "the window asks for base info";
    push(PktType::S2C_GetSubmitArenaData, baseInfo(4000, 2000, 0, time));
    EXPECT_EQ(client_->text("//Text_score"), "6000") << "the answer is drawn";
    EXPECT_EQ(client_->text("//Text_lostScore"), "300");
    push(PktType::S2C_GetSubmitArenaData, baseInfo(4000, 1001, 0, time));

    // Sent by hand, because no time runs in this test and the countdown would not tick by itself.
    EventManager::sendEvent(EVT::PEAKROAD_UPDATEATKCD);
    EXPECT_TRUE(visible("//Panel_richPanel"));
    EXPECT_EQ(client_->text("//Panel_richPanel//RichText_line"), "00:02:05后恢复1次攻打次数");
    push(PktType::S2C_SubmitArenaTimeData, timeData(10, 3, 5000));
    EXPECT_FALSE(visible("//Panel_richPanel")) << "ten counts: no recovery line";
    EXPECT_EQ(client_->text("//Text_num"), "10");
}

TEST_F(WindowsTest, CardsFollowTheOpponentListAndDropAStaleWing) {
    openMain(baseInfo(100, 100, 0));
    // The first opponent wears a wing so that the second list can show its removal; the fourth
    // name holds markup that must appear literally.
    opponents({opponent("p1", 10, 80001), opponent("p2", 20), opponent("p3", 30),
               opponent("<font color=\"FF0000\">p4</font>", 40)});
    for (int card = 1; card <= 4; ++card) {
        EXPECT_TRUE(visible("//Panel_item" + std::to_string(card))) << card;
    }
    EXPECT_EQ(client_->text("//Panel_item2//Text_get"), "20");
    EXPECT_EQ(client_->text("//Panel_item2//Text_atk"), "12万") << "power through GetWan";
    EXPECT_EQ(client_->text("//Panel_item4//Text_name"), "对手<font color=\"FF0000\">p4</font>")
        << "a name is plain text";
    EXPECT_EQ(wingEffects(1), 1u);

    // Shorter than the list before, with no wing on card 1: whatever the old list left on a card
    // has to go.
    opponents({opponent("p5", 50), opponent("p6", 60), opponent("p7", 70)});
    EXPECT_FALSE(visible("//Panel_item4")) << "three opponents leave card 4 hidden";
    EXPECT_EQ(wingEffects(1), 0u) << "wing 0 shows no wing, the old effect goes";
    EXPECT_EQ(client_->text("//Panel_item1//Text_name"), "对手p5");
}

TEST_F(WindowsTest, AttackingACardSendsTheChallengeAndTheWinMarksIt) {
    // No attacks left, so the first tap must stop at the tip before a request goes out.
    openMain(baseInfo(100, 100, 0, timeData(0)));
    opponents({opponent("p1", 10), opponent("p2", 20)});
    ASSERT_TRUE(client_->tap("//Panel_item2"));
    EXPECT_TRUE(tipShown(text(8075))) << "no attack counts";
    EXPECT_EQ(client_->sentCount(PktType::C2S_SubmitArenaChallenge), 0u);

    // Lifts the gate while the window stays open; the same tap now goes through.
    push(PktType::S2C_SubmitArenaTimeData, timeData(3));
    ASSERT_TRUE(client_->tap("//Panel_item2"));
    const auto sent = client_->lastSent<pkt::C2S_SubmitArenaChallenge>(PktType::C2S_SubmitArenaChallenge);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->TargetID, "p2");
    // An empty record marks a plain attack; a revenge names its record here.
    EXPECT_EQ(sent->RecordUUID, "");
    EXPECT_EQ(pool().getAtkName(), "对手p2");
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_PEAKROAD);

    pkt::S2C_SubmitArenaChallenge won;
    won.TargetID = "p2";
    won.Sucess = true;
    won.TimeData = timeData(2);
    push(PktType::S2C_SubmitArenaChallenge, won);
    // The card is marked with the other delayed follow-ups, two seconds after the reply.
    client_->runFor(2.1);
    EXPECT_TRUE(visible("//Panel_item2//Image_winImage"));
    EXPECT_FALSE(visible("//Panel_item1//Image_winImage"));
    // The lookup returns a plain node, while the touch state belongs to the widget class.
    auto* card = dynamic_cast<engine::ui::Widget*>(client_->find("//Panel_item2"));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isTouchEnabled()) << "a beaten card takes no touch";
    // The cards are reused for the next list, so the mark of the beaten opponent must not carry
    // over to p4.
    opponents({opponent("p3", 10), opponent("p4", 20)});
    EXPECT_FALSE(visible("//Panel_item2//Image_winImage")) << "the next list clears the mark";
}

TEST_F(WindowsTest, TheEndOfABountyFightRedrawsTheBountyAtOnce) {
    openMain(baseInfo(100, 100, 0, timeData(3)));
    pkt::S2C_SubmitArenaChallenge won;
    won.TargetID = "p1";
    won.Sucess = true;
    // Rank 2, 200 fixed, 300 mobile and a highest bounty of 8000. The pool takes them at once, but
    // the window still shows the old 100 + 100 until a redraw.
    won.BaseData = {2, 200, 300, 8000};
    won.TimeData = timeData(2);
    push(PktType::S2C_SubmitArenaChallenge, won);
    EXPECT_EQ(client_->text("//Text_score"), "200") << "the reply's own redraw waits two seconds";
    // The window reacts to the battle type carried in the event, so the end of an arena fight
    // leaves the text alone.
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_Arena});
    EXPECT_EQ(client_->text("//Text_score"), "200") << "another mode's battle";
    // The matching type redraws without waiting for the two seconds: 200 + 300 = 500.
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_PEAKROAD});
    EXPECT_EQ(client_->text("//Text_score"), "500");
    EXPECT_EQ(client_->text("//Text_num"), "2");
    EXPECT_EQ(client_->text("//Text_rank"), "2");
    EXPECT_TRUE(visible("//Image_rewardRed")) << "7500 reached";
}

TEST_F(WindowsTest, WithTheTimeOverOnlyCloseRewardAndHelpWork) {
    // The window still opens with 0 s left, as base info is held and the clock reads 13:00; the
    // buttons do the refusing.
    openMain(baseInfo(100, 100, 0, timeData(3, 3, 0)));
    for (const char* button :
         {"//Button_rank", "//Button_buzhen", "//Button_shangjin", "//Button_change", "//Button_add"}) {
        // Cleared per button, so the comparison below demands exactly one tip from this tap.
        tips_.clear();
        // Counts requests of every kind, since the buttons would send different ones.
        const std::size_t sent = client_->sentIds().size();
        ASSERT_TRUE(client_->tap(button)) << button;
        EXPECT_EQ(tips_, std::vector<std::string>{text(8080)}) << button;
        EXPECT_EQ(client_->sentIds().size(), sent) << button;
    }
    EXPECT_FALSE(client_->isOpen(eUI::UI_PeakRoadRank));
    ASSERT_TRUE(client_->tap("//Button_ask"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_HELP));
    client_->close(eUI::UI_HELP);
    ASSERT_TRUE(client_->tap("//Button_reward"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_PeakRoadScoreReward));
    client_->close(eUI::UI_PeakRoadScoreReward);
    ASSERT_TRUE(client_->tap("//Button_close"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_PeakRoadMain));
}

TEST_F(WindowsTest, TheBountyWindowKeepsOneTargetPerAttackerAndRevengesItsLatestRecord) {
    // Three attacks but no revenge left, so the gate below must look at the revenge count.
    push(PktType::S2C_GetSubmitArenaData, baseInfo(5000, 3000, 0, timeData(3, 0)));
    // A attacked twice and C is already avenged, so four records make two targets. A keeps the
    // place of a1 but is represented by the later a2, and B follows.
    push(PktType::S2C_GetSubmitArenaRecord,
         pkt::S2C_GetSubmitArenaRecord{{record("a1", "A", 100), record("b1", "B", 50), record("a2", "A", 200),
                                        record("c1", "C", 300, true)}});
    // Opened directly by its id, without the pool's entry and its checks of day and hour.
    client_->open(eUI::UI_PeakRoadMyScore);
    client_->step();
    auto window = client_->window<PeakRoadMyScoreUI>(eUI::UI_PeakRoadMyScore);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->targets().size(), 2u);
    EXPECT_EQ(window->targets()[0].UUID, "a2") << "A's latest record, at A's first place";
    EXPECT_EQ(window->targets()[1].UUID, "b1");
    EXPECT_EQ(client_->text("//Text_name"), "仇人A");
    EXPECT_EQ(client_->text("//Text_atk"), "50000");
    EXPECT_EQ(client_->text("//Text_score1"), "3000");
    EXPECT_EQ(client_->text("//Text_score2"), "5000");
    // The missing bounty is counted from the current total, 5000 + 3000, although the highest
    // bounty in this reply is 0.
    EXPECT_EQ(client_->text("//Text_ex"), GlobalFun::getConsStr(8071, 1000)) << "8000: 1000 to 9000";
    EXPECT_TRUE(visible("//Panel_page2"));
    EXPECT_FALSE(visible("//Panel_page1"));
    EXPECT_TRUE(visible("//Button_review"));

    ASSERT_TRUE(client_->tap("//Button_atk"));
    EXPECT_TRUE(tipShown(text(8076))) << "no revenge counts";
    EXPECT_EQ(client_->sentCount(PktType::C2S_SubmitArenaChallenge), 0u);
    // The open window takes over the new count without being reopened, and the revenge button
    // works from then on.
    push(PktType::S2C_SubmitArenaTimeData, timeData(3, 2));
    EXPECT_EQ(client_->text("//Text_num"), "2");
    ASSERT_TRUE(client_->tap("//Button_atk"));
    const auto sent = client_->lastSent<pkt::C2S_SubmitArenaChallenge>(PktType::C2S_SubmitArenaChallenge);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->TargetID, "A");
    // The record sent is the one that stands for the target, a2, not A's first record.
    EXPECT_EQ(sent->RecordUUID, "a2");
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_PEAKROAD);

    pkt::S2C_SubmitArenaChallenge lost;
    lost.TargetID = "A";
    lost.RecordUUID = "a2";
    lost.TimeData = timeData(3, 1);
    push(PktType::S2C_SubmitArenaChallenge, lost);
    // Pages count from 0 in the order of targets(), so page 1 is B.
    window->selectPage(1);
    EXPECT_EQ(client_->text("//Text_name"), "仇人B");

    ASSERT_TRUE(client_->tap("//Button_review"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_PeakRoadReview));
}

TEST_F(WindowsTest, WithoutTargetsTheBountyWindowShowsItsEmptyState) {
    push(PktType::S2C_GetSubmitArenaData, baseInfo(60000, 24000, 0));
    // The one record held is avenged and gives no target, so even the button to the record list
    // stays hidden.
    push(PktType::S2C_GetSubmitArenaRecord, pkt::S2C_GetSubmitArenaRecord{{record("c1", "C", 300, true)}});
    client_->open(eUI::UI_PeakRoadMyScore);
    client_->step();
    EXPECT_TRUE(visible("//Panel_page1"));
    EXPECT_FALSE(visible("//Panel_page2"));
    EXPECT_FALSE(visible("//Button_review"));
    // 60000 + 24000 lies beyond the last threshold, so the missing amount is given as 0 and not as
    // a negative number.
    EXPECT_EQ(client_->text("//Text_ex"), GlobalFun::getConsStr(8071, 0)) << "84000: no threshold above";
}

TEST_F(WindowsTest, TheHourlyCountdownCountsFromSixty) {
    struct Case {
        std::int64_t when;
        const char* shown;
    };
    // The first time is 12:30:15. Minutes and seconds are each taken from 60 on their own, 60 - 30
    // = 30 and 60 - 15 = 45, and on the full hour both read 60.
    for (const Case& c : {Case{1798518615, "30分45秒"}, Case{kTuesday1300, "60分60秒"}}) {
        // The substr offsets are bytes: two digits, three bytes for the UTF-8 character between
        // them, then two more digits from byte 5.
        EXPECT_EQ(
            PeakRoadMyScoreUI::hourlyCountdown(c.when),
            GlobalFun::getConsStr(8078, std::string(c.shown).substr(0, 2), std::string(c.shown).substr(5, 2)))
            << c.shown;
    }
}

TEST_F(WindowsTest, TheRecordWindowListsEveryRecordWithItsTimeOfDay) {
    // 09:05:03 on the Tuesday, server time.
    constexpr std::uint32_t kMorning = kTuesday1300 - 4 * 3600 + 5 * 60 + 3;
    // Hours, minutes and seconds are not padded with zeros, and the hour is that of the server's
    // zone.
    EXPECT_EQ(PeakRoadReviewUI::timeOfDay(kMorning), "9:5:3");
    EXPECT_EQ(PeakRoadReviewUI::timeOfDay(kTuesday1300), "13:0:0");
    push(PktType::S2C_GetSubmitArenaRecord,
         pkt::S2C_GetSubmitArenaRecord{{record("a1", "A", kMorning), record("b1", "B", 50),
                                        record("a2", "A", 200), record("c1", "C", 300, true)}});
    client_->open(eUI::UI_PeakRoadReview);
    client_->step();
    ASSERT_TRUE(client_->isOpen(eUI::UI_PeakRoadReview));
    // Unlike the bounty window, this list does not merge A's two records and does not drop the
    // avenged one.
    EXPECT_EQ(countNamed(eUI::UI_PeakRoadReview, "Text_time"), 4u) << "avenged records too";
    EXPECT_EQ(client_->text("//Text_time"), "9:5:3");
    EXPECT_EQ(client_->text("//Text_name"), "仇人A");
    // The first row's button, hence the lineup of A.
    ASSERT_TRUE(client_->tap("//Button_zhenrong"));
    EXPECT_EQ(client_->sentCount(PktType::CS_LookPlayer), 1u) << "the attacker's lineup";
}

TEST_F(WindowsTest, TheOwnRankAreaShowsTheBandAndTheNextBetterOne) {
    EventManager::sendEvent(EVT::ENTER_MAIN);
    struct Case {
        std::size_t place;
        std::vector<std::string> shown;
    };
    // The first two texts belong to the player's band, the last two to the next better one. Place
    // 7 gets 8000 and 800 with 9000 and 900 above it; place 1 has no better band, so zeros are
    // shown.
    const Case cases[] = {
        {7, {"8000", "800", "9000", "900"}},
        {1, {"12000", "1200", "0", "0"}},
    };
    for (const Case& c : cases) {
        pkt::SC_GetSortData ranking;
        // The same for both cases, so it is not the player's place; that is found from the entry
        // with the player's id.
        ranking.index = 7;
        for (std::size_t k = 1; k <= 8; ++k) {
            pkt::SortData entry;
            entry.name = "玩家" + std::to_string(k);
            // Just the entry at the wanted place carries the guid set by the fixture.
            entry.playerid = k == c.place ? "role-me" : "other-" + std::to_string(k);
            entry.value = 10000 - static_cast<double>(k);
            ranking.sortlist.push_back(entry);
        }
        push(PktType::SC_GetSortData, ranking);
        client_->open(eUI::UI_PeakRoadRank);
        client_->step();
        EXPECT_EQ(PeakRoadRankUI::myRank(), c.place);
        EXPECT_FALSE(visible("//Text_noRank"));
        EXPECT_EQ(client_->text("//Text_myRank"), std::to_string(c.place));
        EXPECT_EQ(
            (std::vector<std::string>{client_->text("//Text_curstr1"), client_->text("//Text_curstr2"),
                                      client_->text("//Text_nextstr1"), client_->text("//Text_nextstr2")}),
            c.shown)
            << "place " << c.place;
        // Closed so that the next case opens the window anew and draws from its own ranking.
        client_->close(eUI::UI_PeakRoadRank);
        client_->step();
    }
}

TEST_F(WindowsTest, TheRankingTabsShowTheRankingFirstAndTheBandTexts) {
    EventManager::sendEvent(EVT::ENTER_MAIN);
    // No ranking has been pushed, so the own-rank area has to show its text for an unranked
    // player.
    client_->open(eUI::UI_PeakRoadRank);
    client_->step();
    auto window = client_->window<PeakRoadRankUI>(eUI::UI_PeakRoadRank);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->shownTab(), PeakRoadRankUI::kRankingTab);
    EXPECT_TRUE(visible("//Text_noRank")) << "no ranking held";
    EXPECT_FALSE(visible("//Panel_rankReward"));
    EXPECT_FALSE(visible("//Panel_tablePanel1"));
    // Selects the reward tab, whose band table needs no reply from the server and can be shown
    // right away.
    ASSERT_TRUE(client_->tap("//CheckBox_1"));
    EXPECT_EQ(window->shownTab(), PeakRoadRankUI::kRewardTab);
    EXPECT_TRUE(visible("//Panel_tablePanel1"));
    EXPECT_FALSE(visible("//Panel_tablePanel2"));
    EXPECT_EQ(client_->text("//Panel_tablePanel1//Text_rank"), GlobalFun::getConsStr(110341, 1));
    // Looks up the band that contains a place, not a row number: place 4 falls into the band from
    // 4 to 5.
    const SubmitArenaRankRow* fourth = pool().getRankReward(4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->StartRank, 4);
    EXPECT_EQ(fourth->EndRank, 5);
    // Tapping the selected tab again must not switch it off, which a check box would otherwise do.
    ASSERT_TRUE(client_->tap("//CheckBox_1"));
    EXPECT_EQ(window->shownTab(), PeakRoadRankUI::kRewardTab) << "the selected tab stays";
}

TEST_F(WindowsTest, ClaimAllSendsEveryReachedRowAndTheRowsStayInPlace) {
    // The highest bounty of 10000 reaches 7500 and 9000 but not the next threshold, 11000, so two
    // claims are due.
    push(PktType::S2C_GetSubmitArenaData, baseInfo(100, 100, 10000));
    client_->open(eUI::UI_PeakRoadScoreReward);
    client_->step();
    auto window = client_->window<PeakRoadScoreRewardUI>(eUI::UI_PeakRoadScoreReward);
    ASSERT_TRUE(window);
    ASSERT_GE(window->rows().size(), 2u);
    EXPECT_EQ(window->rows()[0], 7500);
    EXPECT_TRUE(visible("//Panel_wind/Button_get"));
    EXPECT_FALSE(visible("//Panel_wind/Button_close")) << "nothing can be left unclaimed";
    // Progress is measured by the highest bounty, 10000, and not by the current total of 200.
    EXPECT_EQ(client_->text("//Text_condition"), GlobalFun::getConsStr(8073, 7500) + "（10000/7500）");

    ASSERT_TRUE(client_->tap("//Panel_wind/Button_get"));
    // One request goes out per reached threshold, and the buttons swap right after the tap, before
    // a reply has come.
    EXPECT_EQ(client_->sentCount(PktType::C2S_GetSubmitArenaReward), 2u);
    EXPECT_FALSE(visible("//Panel_wind/Button_get"));
    EXPECT_TRUE(visible("//Panel_wind/Button_close"));
    // A copy, so it keeps the order from before the replies for the comparison below.
    const std::vector<std::int64_t> order = window->rows();
    push(PktType::S2C_GetSubmitArenaReward, pkt::S2C_GetSubmitArenaReward{7500});
    // Closed between the replies; otherwise the check after the second one would be met by the
    // first pop-up.
    client_->close(eUI::UI_CommonAwardTips);
    push(PktType::S2C_GetSubmitArenaReward, pkt::S2C_GetSubmitArenaReward{9000});
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips)) << "each reply opens its pop-up";
    EXPECT_EQ(window->rows(), order) << "claimed rows stay where they were";
    // Counts just the visible marks, since unclaimed rows hold the same node hidden.
    EXPECT_EQ(countNamed(eUI::UI_PeakRoadScoreReward, "Image_geted", true), 2u) << "both rows are marked";
    EXPECT_TRUE(visible("//Panel_wind/Button_close"));

    // Sorting happens when the window opens, so it takes a reopening to see the claimed rows move
    // to the end.
    client_->close(eUI::UI_PeakRoadScoreReward);
    client_->step();
    client_->open(eUI::UI_PeakRoadScoreReward);
    client_->step();
    // Fetched again, because the old pointer belongs to the window closed above.
    window = client_->window<PeakRoadScoreRewardUI>(eUI::UI_PeakRoadScoreReward);
    ASSERT_TRUE(window);
    const std::vector<std::int64_t>& reopened = window->rows();
    // Within the claimed group the thresholds still rise, 7500 before 9000, and the first
    // unclaimed one, 11000, now leads the list.
    EXPECT_EQ(reopened[reopened.size() - 2], 7500);
    EXPECT_EQ(reopened.back(), 9000) << "claimed rows come after the unclaimed ones";
    EXPECT_EQ(reopened.front(), 11000);
}

}  // namespace
}  // namespace bountytest
