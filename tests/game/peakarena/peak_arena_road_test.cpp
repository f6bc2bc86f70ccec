// The tournament over the devserver: the stored account logs in, the server's phase is set with the clock,
// and the main window shows the page of each phase; a cheer costs 50 coupons once per match; the battle
// record's replay plays and its reply closes the waiting layer.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerPeakArena.h"

#include "app/global/EVT.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/ui/PeakArena/PeakArenaBattleRecordUI.h"
#include "app/ui/PeakArena/PeakArenaDataPool.h"
#include "app/ui/PeakArena/PeakArenaMainUI.h"
#include "app/ui/PeakArena/PeakArenaMsg.h"
#include "app/ui/PeakArena/PeakArenaPowerUI.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/PeakArena/PeakArenaWindowIds.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/fightend/FightendWindowIds.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace {

using namespace ETopArenaState;

// The clock is frozen at this value, so a phase end computed from it stays the same number of
// seconds away however long a test waits. That is why exact countdown texts such as "120:00:00"
// can be compared.
constexpr std::int64_t kNow = 1'800'000'000;

class PeakArenaRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override { engine::Clock::setFixed(static_cast<double>(kNow)); }
    // The fixed clock is set through a static call and would outlive the case, so it is handed
    // back here.
    void TearDown() override { engine::Clock::useSystemClock(); }

    // ASSERT_ macros return from the function they stand in, so this helper has to return void. It
    // ends once the waiting layer is gone: later steps read that layer as the sign that their own
    // reply is in, and a pending login reply would blur it.
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
    }
    // Changes the server's side alone: the client keeps its old phase until it asks again, as
    // refresh() does. The end is stored as an absolute time, now plus secondsLeft.
    void setPhase(std::uint32_t state, std::int64_t secondsLeft) {
        devserver::PeakArenaState& peak = devserver::peakArenaState(server);
        peak.nowState = state;
        peak.phaseEnds = engine::Clock::nowSeconds() + secondsLeft;
    }
    // Asks for the state as the window's show does and waits for the answer.
    bool refresh(std::uint32_t state) {
        reqInitPeakArenaData();
        // Two waits are needed. When the pool already holds the state asked for, as in the cheer
        // test's second refresh, the first passes at once and the hidden waiting layer is what
        // shows that the new answer is in.
        return waitFor([state] { return PeakArenaDataPool::get().nowState() == state; }) &&
               waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); });
    }
};

TEST_F(PeakArenaRoadTest, PagesFollowThePhaseTheServerReports) {
    login();
    setPhase(eSignUp, 3 * 3600);
    client.open(eUI::UI_PEAKARENA_MAINUI);
    ASSERT_TRUE(waitFor([] { return PeakArenaDataPool::get().hasBaseInfo(); }));
    auto main = client.window<PeakArenaMainUI>(eUI::UI_PEAKARENA_MAINUI);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->pageIndex(), PeakArenaPage::signUpPage);
    EXPECT_EQ(client.text("//Panel_signUp//Text_signCount"), "报名人数：128人");
    EXPECT_EQ(client.text("//Panel_signUp//Text_cd").substr(0, 5), "03:00") << "LastTime in hh:mm:ss";

    struct Case {
        std::uint32_t state;
        std::int64_t left;
        int page;
        int revealed;
    };
    // One match is revealed per five minutes gone of 600: 585 minutes left is 15 gone, so 3; 60
    // left gives 540 / 5 = 108. The eTop2Battle row has 130 minutes gone yet expects 2 instead of
    // 26, because the final's battle phase counts by a rule of its own.
    const Case cases[] = {
        {eSeaSelect, 120 * 3600, PeakArenaPage::auditionPage, 0},
        {eTop64Battle, 585 * 60, PeakArenaPage::top32Or64Page, 3},
        {eTop32Bet, 3600, PeakArenaPage::top32Or64Page, 108},  // worked out in every phase
        {eTop16Battle, 590 * 60, PeakArenaPage::top16Page, 2},
        {eTop2Battle, 470 * 60, PeakArenaPage::top16Page, 2},
        {eTopEnd, 0, PeakArenaPage::top16Page, 120},
    };
    for (const Case& c : cases) {
        setPhase(c.state, c.left);
        ASSERT_TRUE(refresh(c.state)) << c.state;
        EXPECT_EQ(main->pageIndex(), c.page) << c.state;
        // The first row's page lies below the bracket pages, so its revealed value is not
        // compared.
        if (c.page >= PeakArenaPage::top32Or64Page) {
            EXPECT_EQ(main->maxBattledCount(), c.revealed) << c.state;
        }
    }
    EXPECT_EQ(client.text("//Panel_top16//Text_title"), "冠  军");

    setPhase(eSeaSelect, 120 * 3600);
    ASSERT_TRUE(refresh(eSeaSelect));
    EXPECT_EQ(client.text("//Panel_audition//Text_cd"), "120:00:00");
    EXPECT_EQ(main->auditionRows(), 4u) << "seven auditioners";

    // A refused state keeps the shown phase, and its arrival still ends the wait.
    devserver::peakArenaState(server).stateError = 1;
    setPhase(eTop8Bet, 100);
    // refresh() would not do here, as it waits for the pool to reach the new state, which a
    // refused reply does not bring.
    reqInitPeakArenaData();
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    EXPECT_EQ(PeakArenaDataPool::get().nowState(), static_cast<std::uint32_t>(eSeaSelect));
    EXPECT_EQ(main->pageIndex(), PeakArenaPage::auditionPage);
}

TEST_F(PeakArenaRoadTest, ACheerCostsFiftyCouponsOncePerMatch) {
    login();
    setPhase(eTop64Bet, 3600);
    ASSERT_TRUE(refresh(eTop64Bet));
    // A copy, so betsnum keeps its value from before the cheer and can be compared with the count
    // after it.
    const pkt::TopOneGroup match = PeakArenaDataPool::get().baseInfo().TopList.at(0);
    const double coupons = PlayerData::get().getUnbind();
    ASSERT_GE(coupons, 50);
    client.open(eUI::UI_PEAKARENA_POWERUI,
                PeakArenaPowerUI::Args{.one = match.PlayerOne, .two = match.PlayerTwo});
    auto power = client.window<PeakArenaPowerUI>(eUI::UI_PEAKARENA_POWERUI);
    ASSERT_TRUE(power);
    ASSERT_TRUE(waitFor([&power] { return power->drawn(1) && power->drawn(2); })) << "both formations";
    power->cheer(2);
    ASSERT_TRUE(client.tap("//Button_yes"));
    ASSERT_TRUE(waitFor([&power] { return power->hadBet(); }));
    EXPECT_TRUE(waitFor([coupons] { return PlayerData::get().getUnbind() == coupons - 50; }));
    // One cheer raises the side's count by 1, not by the 50 coupons paid; the amount appears in
    // getMyBetScore().
    EXPECT_EQ(power->cheerCount(2), match.PlayerTwo.betsnum + 1);

    // The server keeps the cheer: the next state marks the side and refuses a second cheer of the match.
    ASSERT_TRUE(refresh(eTop64Bet));
    EXPECT_EQ(PeakArenaDataPool::get().baseInfo().TopList.at(0).PlayerTwo.mybet, 1);
    EXPECT_EQ(PeakArenaDataPool::get().getMyBetScore(), 50u);
    server.clearReceived();
    // Requested directly for the other side of the same match, without the window, so it is the
    // server's refusal that is tested. The balance must stay where the first cheer left it.
    reqPeakArenaPower(match.PlayerOne.pid, 50);
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    EXPECT_EQ(PlayerData::get().getUnbind(), coupons - 50) << "refused, nothing taken";
}

TEST_F(PeakArenaRoadTest, TheBattleRecordsReplayEndsTheWaitAndTheFight) {
    login();
    setPhase(eTop64Battle, 585 * 60);
    client.open(eUI::UI_PEAKARENA_MAINUI);
    ASSERT_TRUE(refresh(eTop64Battle));
    ASSERT_TRUE(client.tap("//Panel_top64or32//Button_record"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_PEAKARENA_BATTLE_RECORDUI); }));
    auto record = client.window<PeakArenaBattleRecordUI>(eUI::UI_PEAKARENA_BATTLE_RECORDUI);
    ASSERT_EQ(record->shown().size(), 3u) << "three revealed matches";
    ASSERT_EQ(record->records().mine.size(), 1u) << "the role plays in group 3";
    record->showMine(true);
    EXPECT_EQ(record->shown().size(), 1u);

    bool over = false;
    EventManager::registEvent(EVT::BATTLE_OVER, EventHandler([&over](const EventArgs&) { over = true; }),
                              this);
    // A type left by an earlier fight must not choose the replay's end: an arena fight without its result
    // would open the reconnect box.
    BattleDataPool::get().setBattleType(eFightType::FT_Arena);
    // Taken before the replay starts, as the baseline for the request the main window sends
    // afterwards; the later check asks for more than this, not for exactly one more.
    const int asked = server.countReceived(packetId(PktType::CS_TopAreanGetMain));
    reqPeakArenaReplayBattle(record->shown().front().key);
    ASSERT_TRUE(waitFor([this] {
        return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isOpen(eUI::UI_BATTLE);
    })) << "the report plays";
    EXPECT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
        << "SC_BattleReply is S2C_BattleQueue";
    EXPECT_TRUE(tapThroughTalksUntil([&over] { return over; }, 600)) << "the replay ends in BATTLE_OVER";
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonReconnectMsgBox));
    EXPECT_FALSE(client.isOpen(eUI::UI_Arena_Lose));
    EXPECT_FALSE(client.isOpen(eUI::UI_Arena_Win));
    EXPECT_TRUE(waitFor([this, asked] {
        return server.countReceived(packetId(PktType::CS_TopAreanGetMain)) > asked;
    })) << "the main window asks again after the fight";
    // The handler writes to the local over through a reference, so it is removed under the owner
    // it was registered with before that variable goes.
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, this);
}

}  // namespace
