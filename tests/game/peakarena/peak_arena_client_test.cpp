// The tournament's pool, replies and windows in a client fed by pushed server messages.

#include "game/peakarena/PeakArenaSample.h"

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/public/PeakArenaPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/PeakArena/PeakArenaBattleRecordUI.h"
#include "app/ui/PeakArena/PeakArenaLastWinnerUI.h"
#include "app/ui/PeakArena/PeakArenaMainUI.h"
#include "app/ui/PeakArena/PeakArenaMsg.h"
#include "app/ui/PeakArena/PeakArenaPowerRecordUI.h"
#include "app/ui/PeakArena/PeakArenaPowerUI.h"
#include "app/ui/PeakArena/PeakArenaPreviewUI.h"
#include "app/ui/PeakArena/PeakArenaWindowIds.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

using namespace peaktest;
using namespace ETopArenaState;

// Pushes tournament messages into a whole client and checks what the pool keeps, which windows
// open and which requests go out in return. A case pushes a message, steps the client so that it
// is handled, then reads the pool or the window; sentCount and lastSent show the client's side. In
// a state reply, NowState and LastTime choose the page and how many results are revealed, while
// the players' wins say who won. Tips arrive by two ways, the showTips hook and the tip window's
// text, and tips_ collects both.
class PeakArenaClientTest : public ::testing::Test {
  protected:
    // The clock is fixed before the client is built, so nothing in it starts from the system time.
    // The final step lets the scene settle before a case begins.
    void SetUp() override {
        engine::Clock::setFixed(1'800'000'000);
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
        client_->enterMainScene();
        CoreHooks::get().isGuideLoaded = [] { return true; };
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // The tip's text is read at the moment its window shows, since a later tip may replace it.
        // Registering with this as the owner is what lets TearDown remove the handler again.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        // Probes take the place of these two windows, so a case can tell that one was opened
        // without building its real content.
        for (const WindowId probe :
             std::initializer_list<WindowId>{eUI::UI_ShopGoldNotEnough, eUI::UI_HELP}) {
            probeWindow(probe);
        }
        client_->step();
    }
    // The handler uses client_, so it is removed before the client goes: reset() empties the
    // pointer first, and a show event during destruction would then read through null. The system
    // clock returns last, when the client no longer needs the fixed one.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        client_.reset();
        engine::Clock::useSystemClock();
    }

    // A pushed message takes effect in the step that follows, so a check directly after this
    // helper sees the handled state.
    void push(const pkt::SC_TopAreanGetMain& reply) {
        client_->push(PktType::SC_TopAreanGetMain, reply);
        client_->step();
    }
    // Matches the whole text against every tip collected so far. Where a tip must come from one
    // particular action, tips_ has to be cleared before it.
    bool tipShown(const std::string& text) const {
        return std::find(tips_.begin(), tips_.end(), text) != tips_.end();
    }
    // Opening the main window also sends a request for the state. Nothing answers it by itself, so
    // a case pushes the reply it wants.
    std::shared_ptr<PeakArenaMainUI> openMain() {
        client_->open(eUI::UI_PEAKARENA_MAINUI);
        client_->step();
        return client_->window<PeakArenaMainUI>(eUI::UI_PEAKARENA_MAINUI);
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;
};

TEST_F(PeakArenaClientTest, AStateWithAnErrorCodeLeavesTheLastAcceptedOne) {
    PeakArenaDataPool& pool = PeakArenaDataPool::get();
    EXPECT_FALSE(pool.checkRedpoint()) << "nothing before the first reply";
    EXPECT_FALSE(pool.getCurrentPageIndex().has_value());

    push(state(eTop32Bet, 4000, firstRoundDone()));
    ASSERT_EQ(pool.getCurrentPageIndex(), 3);
    pkt::SC_TopAreanGetMain refused = state(eTopEnd, 10);
    // Apart from the error code this is a complete reply with another phase, another time and an
    // empty bracket. All three old values must remain, which shows that no part of a refused reply
    // is taken over.
    refused.errorcode = 1;
    push(refused);
    EXPECT_EQ(pool.baseInfo().NowState, static_cast<std::uint32_t>(eTop32Bet));
    EXPECT_EQ(pool.baseInfo().LastTime, 4000u);
    EXPECT_EQ(pool.baseInfo().TopList.size(), 32u) << "the bracket stays";

    // This reply has neither time left nor groups, so the red point comes from the phase alone.
    push(state(eTopEnd, 0));
    EXPECT_TRUE(pool.checkRedpoint()) << "a decided tournament still posts its quick entry";
}

TEST_F(PeakArenaClientTest, ThePoolLivesThroughTheMainSceneExitButNotAnotherAccount) {
    push(state(eSignUp, 100));
    // Leaving for the login scene must not empty the pool; the account change below does. The
    // order matters, since after the change there would be nothing left to keep.
    client_->enterLoginScene();
    client_->step();
    EXPECT_TRUE(PeakArenaDataPool::get().hasBaseInfo()) << "kept for a reconnect";
    MainSceneExit::accountChanged();
    EXPECT_FALSE(PeakArenaDataPool::get().hasBaseInfo());
}

TEST_F(PeakArenaClientTest, TheMatchListRevealsResultsRowByRow) {
    auto main = openMain();
    ASSERT_TRUE(main);
    EXPECT_EQ(client_->sentCount(PktType::CS_TopAreanGetMain), 1u) << "every show asks for the state";
    // The figures fit one result every five minutes, counted down from 600: 585 minutes left is 15
    // minutes in, so three results show.
    push(state(eTop64Battle, 585 * 60, firstRoundDone()));
    EXPECT_EQ(main->pageIndex(), PeakArenaPage::top32Or64Page);
    EXPECT_EQ(main->maxBattledCount(), 3);
    // Every match has its row from the start; the count above limits the results revealed, not the
    // rows.
    EXPECT_EQ(main->matchRows(), 32u);
    EXPECT_TRUE(main->countdownRunning());

    // The countdown's end asks again.
    const std::size_t asked = client_->sentCount(PktType::CS_TopAreanGetMain);
    // Three seconds are left and five are run, so the countdown ends once. No reply follows, and
    // exactly one more request shows that the client does not keep asking.
    push(state(eTop64Battle, 3, firstRoundDone()));
    client_->runFor(5);
    EXPECT_EQ(client_->sentCount(PktType::CS_TopAreanGetMain), asked + 1);
}

TEST_F(PeakArenaClientTest, TheBracketFillsByPhase) {
    auto main = openMain();
    // The round of 16: players 1-16 with 2 wins, each of the first eight groups yielding one.
    std::vector<pkt::TopOneGroup> groups;
    for (int g = 1; g <= 32; ++g) {
        // Wins tell how far a player came: every p has won a first match, and those of groups 1 to
        // 16 a second one, which makes them the sixteen in this round.
        const int win = g <= 16 ? 2 : 1;
        groups.push_back(group(player("p" + std::to_string(g), win), player("q" + std::to_string(g))));
    }
    push(state(eTop16Battle, 600 * 60, groups));
    ASSERT_EQ(main->pageIndex(), PeakArenaPage::top16Page);
    EXPECT_EQ(main->maxBattledCount(), 0);
    // Buttons 1 to 8 belong to the eight matches of this round. They can be cheered, and their
    // winner slots stay empty until there is a result.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(main->likeButton(k), PeakArenaMainUI::ButtonState::Active) << k;
        EXPECT_FALSE(main->winnerSlot(k).node->isVisible()) << k;
    }
    for (int i = 1; i <= 16; ++i) {
        EXPECT_FALSE(main->playerSlot(i).head.defeat->isVisible()) << "plain head " << i;
    }
    // Button 9 is a quarter-final whose players are not known yet, so it is grey.
    EXPECT_EQ(main->likeButton(9), PeakArenaMainUI::ButtonState::Grey);

    // The quarter-final cheering: the eight winners of the round of 16 fill winner slots 1 to 8.
    for (int g = 1; g <= 16; g += 2) {
        groups[static_cast<std::size_t>(g - 1)].PlayerOne.win = 3;
    }
    push(state(eTop8Bet, 3000, groups));
    for (int k = 1; k <= 8; ++k) {
        ASSERT_TRUE(main->winnerSlot(k).player.has_value()) << k;
        // Match k is won by group 2k - 1, so slot 3, for example, holds p5.
        EXPECT_EQ(main->winnerSlot(k).player->pid, "p" + std::to_string(2 * k - 1));
        EXPECT_EQ(main->likeButton(k), PeakArenaMainUI::ButtonState::Hidden);
    }
    EXPECT_TRUE(main->playerSlot(1).line->isVisible()) << "the winner's line";
    EXPECT_TRUE(main->playerSlot(2).head.defeat->isVisible()) << "the loser beaten";
    // The same buttons move with the phase: the decided matches hide theirs, the quarter-finals 9
    // to 12 open, and 13 waits for its players.
    for (int k = 9; k <= 12; ++k) {
        EXPECT_EQ(main->likeButton(k), PeakArenaMainUI::ButtonState::Active) << k;
    }
    EXPECT_EQ(main->likeButton(13), PeakArenaMainUI::ButtonState::Grey);
    EXPECT_TRUE(main->championGrey());
}

TEST_F(PeakArenaClientTest, TheFinalsBattlePhaseRevealsThirdPlaceFirstThenTheChampion) {
    auto main = openMain();
    std::vector<pkt::TopOneGroup> groups(32, group(player("z"), player("z")));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // Every player gets an id of its own, so a wrong player in a slot would show by name.
        groups[g] = group(player("a" + std::to_string(g), 0), player("b" + std::to_string(g), 0));
    }
    // The four stand in different quarters of the bracket. Second and third both have 5 wins,
    // since third place was won in a match of its own, so the final field is needed to tell them
    // apart.
    groups[0].PlayerOne = player("champ", 6, 1);
    groups[8].PlayerOne = player("third", 5, 3);
    groups[16].PlayerOne = player("second", 5, 2);
    groups[24].PlayerOne = player("fourth", 4, 4);
    // 475 minutes left: one match revealed of the final's two.
    push(state(eTop2Battle, 475 * 60, groups));
    ASSERT_EQ(main->maxBattledCount(), 1);
    // The reply already names the champion, but with one match revealed only the match for third
    // place may show.
    ASSERT_TRUE(main->specialSlot(3).player.has_value());
    EXPECT_EQ(main->specialSlot(3).player->pid, "third");
    EXPECT_FALSE(main->winnerSlot(13).line->isVisible()) << "the final's lines wait";
    // The champion's formation is not asked for while the final is still held back.
    EXPECT_EQ(client_->sentCount(PktType::CS_TopAreanSeeOneFormation), 0u);

    // Five minutes later the second match is revealed, and with it the final's lines, its loser
    // and the request for the champion's formation.
    push(state(eTop2Battle, 470 * 60, groups));
    EXPECT_EQ(main->maxBattledCount(), 2);
    EXPECT_TRUE(main->winnerSlot(13).line->isVisible());
    EXPECT_TRUE(main->winnerSlot(14).head.defeat->isVisible());
    const auto asked =
        client_->lastSent<pkt::CS_TopAreanSeeOneFormation>(PktType::CS_TopAreanSeeOneFormation);
    ASSERT_TRUE(asked.has_value()) << "the champion's formation";
    EXPECT_EQ(asked->PlayerId, "champ");
    EXPECT_EQ(asked->LookType, 0);
    EXPECT_FALSE(main->championGrey());
}

TEST_F(PeakArenaClientTest, AnAuditionOfSevenGivesFourRows) {
    auto main = openMain();
    pkt::SC_TopAreanGetMain s = state(eSeaSelect, 0);
    for (int i = 0; i < 7; ++i) {
        s.SeaSelectList.push_back(player(std::to_string(i)));
    }
    push(s);
    EXPECT_EQ(main->pageIndex(), PeakArenaPage::auditionPage);
    // Two players share a row, so seven need 7 / 2 rounded up, with the last row half filled.
    EXPECT_EQ(main->auditionRows(), 4u);
    EXPECT_FALSE(main->countdownRunning()) << "LastTime 0 arms nothing";
    // The battle record refused during the audition.
    ASSERT_TRUE(client_->tap("//Panel_audition//Button_record"));
    EXPECT_TRUE(tipShown(PeakArenaMainUI::kTipAuditionRecord));
    EXPECT_EQ(client_->sentCount(PktType::CS_BattleList), 0u);
}

TEST_F(PeakArenaClientTest, ACheerChecksPhaseThenBalanceBeforeAnythingIsSent) {
    // A cheer costs 50, as the packet sent further down shows, so 40 is just too little.
    PlayerData::get().MoneyBag[RewardType::unbind] = 40;
    push(state(eTop32Bet, 4000, firstRoundDone()));
    auto one = player("1-1", 1);
    auto two = player("2-1", 1);
    one.betsnum = 3;
    two.betsnum = 1;
    client_->open(eUI::UI_PEAKARENA_POWERUI, PeakArenaPowerUI::Args{.one = one, .two = two});
    client_->step();
    auto power = client_->window<PeakArenaPowerUI>(eUI::UI_PEAKARENA_POWERUI);
    ASSERT_TRUE(power);
    // The share is the first side's part of all cheers: 3 / (3 + 1) = 75 percent.
    EXPECT_FLOAT_EQ(power->shareShown(), 75);
    power->cheer(1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonUIMsgBox)) << "a side not yet drawn does not react";

    // A side is drawn when the formation carrying its player's id arrives, so both need a message
    // before either can be cheered.
    for (const char* id : {"1-1", "2-1"}) {
        pkt::SC_TopAreanSeeFormation formation;
        formation.PlayerId = id;
        formation.Formation.name = std::string("选手") + id;
        // Four partners for six slots, so the remaining two stay empty.
        for (std::int32_t hero : {21001, 21002, 21003, 21004}) {
            formation.Formation.partnerlist.push_back(pkt::OnePartner{.defineid = hero});
        }
        client_->push(PktType::SC_TopAreanSeeFormation, formation);
    }
    client_->step();
    EXPECT_EQ(power->heroesShown(1), 4u) << "slots 5 and 6 empty";
    EXPECT_TRUE(power->drawn(2));

    power->cheer(1);
    ASSERT_TRUE(client_->isOpen(eUI::UI_CommonUIMsgBox));
    // The balance is checked after the player confirms, so the box opens even with too few coupons
    // and the shortage shows after the yes.
    ASSERT_TRUE(client_->tap("//Button_yes"));
    client_->runFor(0.5);
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "40 coupons are not enough";
    EXPECT_EQ(client_->sentCount(PktType::CS_TopAreanGoBet), 0u);

    // The same window goes on with a larger balance; the refused attempt has not used up the
    // player's cheer.
    PlayerData::get().MoneyBag[RewardType::unbind] = 100;
    power->cheer(1);
    ASSERT_TRUE(client_->tap("//Button_yes"));
    client_->runFor(0.5);
    const auto sent = client_->lastSent<pkt::CS_TopAreanGoBet>(PktType::CS_TopAreanGoBet);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->TargetId, "1-1");
    EXPECT_EQ(sent->BetMoney, 50);
    // The count rises from 3 to 4 and the cheer is marked as spent when the server's acceptance
    // arrives. From then on the other side is refused too.
    client_->push(PktType::SC_TopAreanGoBet, pkt::SC_TopAreanGoBet{0, "1-1"});
    client_->step();
    EXPECT_TRUE(tipShown(PeakArenaMsg::kTipCheered));
    EXPECT_TRUE(power->hadBet());
    EXPECT_EQ(power->cheerCount(1), 4);
    power->cheer(2);
    EXPECT_TRUE(tipShown(PeakArenaPowerUI::kTipHadBet));

    // In a battle phase the tip comes first, whether cheered or not.
    push(state(eTop16Battle, 100, firstRoundDone()));
    tips_.clear();
    power->cheer(1);
    EXPECT_TRUE(tipShown(PeakArenaMsg::kTipBattleRunning));
}

TEST_F(PeakArenaClientTest, TheListRepliesOpenTheirWindowsUnlessRefused) {
    push(state(eTop64Battle, 585 * 60, firstRoundDone()));
    // The first field is the error code. The list is not empty, so it is the code that keeps the
    // window closed.
    client_->push(PktType::SC_BattleList, pkt::SC_BattleList{1, {{"k1", "1-1"}}});
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_PEAKARENA_BATTLE_RECORDUI));
    client_->push(PktType::SC_BattleList, pkt::SC_BattleList{0, {{"k1", "1-1"}, {"k3", "3-1"}}});
    client_->step();
    auto record = client_->window<PeakArenaBattleRecordUI>(eUI::UI_PEAKARENA_BATTLE_RECORDUI);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->shown().size(), 2u);
    EXPECT_TRUE(record->animationShown());

    client_->push(PktType::SC_TopAreanOldBattle, pkt::SC_TopAreanOldBattle{{player("w1"), player("w2")}});
    client_->step();
    auto winners = client_->window<PeakArenaLastWinnerUI>(eUI::UI_PEAKARENA_LAST_WINNERUI);
    ASSERT_TRUE(winners);
    EXPECT_EQ(winners->rows(), 2u);
    // LookType 1 takes the formation to the detail of the past winners' window, while the request
    // for the current champion carries 0.
    pkt::SC_TopAreanSeeOneFormation champion;
    champion.LookType = 1;
    champion.Formation.name = "往届";
    champion.Formation.partnerlist.resize(1);
    champion.Formation.partnerlist[0].defineid = 21001;
    client_->push(PktType::SC_TopAreanSeeOneFormation, champion);
    client_->step();
    EXPECT_TRUE(winners->detailShown());
    EXPECT_EQ(winners->detailName(), "往届");

    // The hint says what closes the window: a tap on its panel keeps it, a tap beside the panel closes it.
    EXPECT_EQ(client_->text("//Text_continue"), "点击空白处关闭");
    // The second that follows gives a closing window time to go, so still being open means that
    // the tap was really ignored.
    client_->tapAt({320, 480});
    client_->runFor(1);
    EXPECT_TRUE(client_->isOpen(eUI::UI_PEAKARENA_LAST_WINNERUI));
    // The same x with a larger y lies beside the panel, and this tap closes the window.
    EXPECT_TRUE(client_->tapAt({320, 900}));
    client_->runFor(1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_PEAKARENA_LAST_WINNERUI));
}

}  // namespace

namespace {

using namespace peaktest;
using namespace ETopArenaState;

TEST_F(PeakArenaClientTest, TheCheerRecordListsTheCheeredMatchesWithTheirTotals) {
    auto groups = firstRoundDone();
    // The second group is the one match with a cheer of the player's own, so of 32 matches a
    // single row is listed.
    groups[1].PlayerOne.mybet = 1;
    groups[1].PlayerOne.betsnum = 7;
    pkt::SC_TopAreanGetMain s = state(eTop64Battle, 440 * 60, groups);
    // Three different values, so that a label showing the wrong field would be noticed.
    s.PoolCount = 12345;
    s.MyBetScore = 50;
    s.TotalBetScore = 900;
    push(s);
    client_->open(eUI::UI_PEAKARENA_POWER_RECORDUI);
    client_->step();
    auto record = client_->window<PeakArenaPowerRecordUI>(eUI::UI_PEAKARENA_POWER_RECORDUI);
    ASSERT_TRUE(record);
    EXPECT_EQ(client_->text("//Label_gold"), "12345");
    EXPECT_EQ(client_->text("//Lable_myzwScore"), "我的助威积分：50");
    EXPECT_EQ(client_->text("//Lable_totalzwScore"), "总助威积分：900");
    ASSERT_EQ(record->rows().size(), 1u);
    const PeakArenaRecordRows::Row& row = record->rows()[0];
    ASSERT_TRUE(row.title);
    EXPECT_EQ((*row.title)->getString(), "64  强");
    ASSERT_TRUE(row.sides[0].count);
    EXPECT_EQ((*row.sides[0].count)->getString(), "助威人数：7");
    // 440 minutes left is 160 minutes in, and 160 / 5 = 32 results, so the last match of the round
    // is revealed too.
    EXPECT_TRUE(row.sides[0].sheng->isVisible()) << "440 minutes left: the whole round shows";
    EXPECT_TRUE(row.sides[1].head.defeat->isVisible());
}

TEST_F(PeakArenaClientTest, TheRewardPreviewTitlesEveryPlacingOfTheTable) {
    client_->open(eUI::UI_PEAKARENA_AWARD_PREVIEWUI);
    client_->step();
    auto preview = client_->window<PeakArenaAwardPreviewUI>(eUI::UI_PEAKARENA_AWARD_PREVIEWUI);
    ASSERT_TRUE(preview);
    const std::vector<std::string> titles = preview->titles();
    // An assertion that stops the case, because front() and back() below need at least one title.
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.front(), "冠军奖励");
    // Both ends and one placing between them are checked, not the number of titles, so the table
    // may gain placings without breaking the case.
    EXPECT_NE(std::find(titles.begin(), titles.end(), "16强奖励"), titles.end());
    EXPECT_EQ(titles.back(), "参与奖励");
    EXPECT_EQ(preview->items(0), 2u) << "one item per reward entry";
}

}  // namespace
