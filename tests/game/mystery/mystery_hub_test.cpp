/*
 * Runs the mystery hub through a test client: server packets are pushed in, time is moved on by
 * hand, and windows, data pools and sent requests are then compared with what is expected. The
 * pools are singletons that the hub draws from, so a pushed info packet reorders the entries of an
 * open window. An entry's place follows from two countdowns in seconds, one for the play and one
 * for the claim. The same pools also carry the red point, the rankings and the reward claim tested
 * further down.
 */
#include "game/mystery/MysteryFixture.h"

#include "app/global/EVT.h"
#include "app/public/KFPacket.h"
#include "app/public/MysteryPacket.h"
#include "app/public/MysterySortPacket.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/PubCardPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryMainUI.h"
#include "app/ui/mystery/MysteryRankUI.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/pub/PubDataPool.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"

namespace mysterytest {
namespace {

class MysteryHubTest : public MysteryTest {
  protected:
    std::shared_ptr<MysteryMainUI> hub() { return client_->window<MysteryMainUI>(eUI::UI_MysteryMain); }
    void openHub() {
        client_->open(eUI::UI_MysteryMain);
        client_->step();
        clearCover();
    }
};

TEST_F(MysteryHubTest, TheHubAsksEveryGameOnceAndOrdersEntriesAcrossPlaySettlingClaimAndClosed) {
    const std::size_t before = client_->sentIds().size();
    openHub();
    EXPECT_EQ(hub()->shownOrder(), (std::vector<int>{1, 2, 3, 4})) << "nothing known yet: all closed";
    // The replies to the hub's own requests redraw it.
    push(PktType::SC_GetPubInfo, pubInfo(5, 400));
    push(PktType::SC_YHZJ_OpenDlg, wellInfo(300, 600));
    std::vector<std::uint16_t> sent = client_->sentIds();
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    // The comparison is exact in ids and order, so an extra or repeated request fails it. The list
    // is read after two replies were pushed, which shows that they set off no further requests.
    const std::vector<std::uint16_t> wanted{
        packetId(PktType::CS_XDTM_OpenDlg),  packetId(PktType::CS_GetSortData),
        packetId(PktType::CS_HSDB_OpenDlg),  packetId(PktType::CS_WanFaSortData),
        packetId(PktType::CS_GetSortData),   packetId(PktType::CS_GetPubInfo),
        packetId(PktType::CS_WanFaSortData), packetId(PktType::CS_GetSortData),
        packetId(PktType::CS_YHZJ_OpenDlg),  packetId(PktType::CS_GetSortData),
        packetId(PktType::CS_WanFaSortData)};
    EXPECT_EQ(sent, wanted);
    // The explore and match games have not answered: closed and last.
    EXPECT_EQ(hub()->shownOrder(), (std::vector<int>{3, 4, 1, 2}));

    // The pub's play ends: its window would close and the hub redraws with the pub settling.
    client_->runFor(6);
    // 5 s minus 6 s leaves the pub at -1, while the well still has 294 s to play and moves ahead.
    EXPECT_EQ(hub()->shownOrder(), (std::vector<int>{4, 3, 1, 2}));
    EXPECT_EQ(topButton(9), std::optional<bool>(true));
    client_->tap("//Panel_btn3/Button_btn");
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_MysteryPub)) << "a settling entry only tells";
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "活动结算中，请稍后再来");

    // 120 s after the end the pub can be claimed; the well still runs.
    client_->runFor(120);
    // 126 s have run since the pub's 5 s were set, and -121 is past the -120 at which settling
    // turns into claiming.
    EXPECT_EQ(PubDataPool::get().getEndtime(), -121);
    const auto pub =
        MysteryMainUI::entryState(PubDataPool::get().getEndtime(), PubDataPool::get().getEncendtime());
    EXPECT_EQ(pub.state, MysteryMainUI::State::Claim);
    EXPECT_EQ(hub()->shownOrder(), (std::vector<int>{4, 3, 1, 2}));

    // Both claims run out: every entry closed, top button 9 hidden.
    client_->runFor(600);
    EXPECT_EQ(topButton(9), std::optional<bool>(false));
    // After 726 s the claim countdowns stand at 400 - 726 = -326 for the pub and 600 - 726 = -126
    // for the well. With no entry open, the order falls back to the entry numbers.
    EXPECT_EQ(hub()->shownOrder(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MysteryHubTest, EveryGameTakesItsPlaceByItsOwnCountdowns) {
    openHub();
    pkt::SC_XDTM_OpenDlg explore;
    explore.endtime = 500;
    explore.encendtime = 900;
    push(PktType::SC_XDTM_OpenDlg, explore);
    pkt::SC_HSDB_OpenDlg match;
    match.endtime = -300;
    match.encendtime = 900;
    push(PktType::SC_HSDB_OpenDlg, match);
    push(PktType::SC_YHZJ_OpenDlg, wellInfo(-30, 900));
    // Explore plays, match can be claimed, the well settles, the pub never answered.
    EXPECT_EQ(hub()->shownOrder(), (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(MysteryHubTest, TheHubRedPointKeepsOneRecordPerEntryAndNeedsLevelSixty) {
    MysteryDataPool& pool = MysteryDataPool::get();
    pool.setRedInfo(1, true);
    pool.setRedInfo(1, true);
    pool.setRedInfo(4, false);
    // The second call for entry 1 updates its record, and entry 4 gets one even though it is off,
    // which makes two.
    EXPECT_EQ(pool.redRecords().size(), 2U);
    EXPECT_EQ(red(eUI::UI_MysteryMain), std::optional<bool>(true));
    pool.setRedInfo(1, false);
    EXPECT_EQ(red(eUI::UI_MysteryMain), std::optional<bool>(false));

    // The well lights its red point at its play end only with an unclaimed reward, from level 60.
    for (const std::int64_t level : {59, 60}) {
        SCOPED_TRACE(level);
        PlayerData::get().level = level;
        // Both records are off when the loop starts. The 3 s below take the play countdown from 2
        // to -1, so the end is crossed while the client runs and not by the packet itself.
        pkt::SC_YHZJ_OpenDlg info = wellInfo(2, 500);
        info.getenc = 1;
        push(PktType::SC_YHZJ_OpenDlg, info);
        client_->runFor(3);
        EXPECT_EQ(red(eUI::UI_MysteryMain), std::optional<bool>(level >= 60));
        // The well is entry 4, which already has its record, so the count stays at two.
        EXPECT_EQ(pool.redRecords().size(), 2U);
    }
}

TEST_F(MysteryHubTest, HighRankingsGoToTheGameOfTheirTypeAndOthersAreIgnored) {
    pkt::SC_WanFaSortData high;
    high.sorttype = 6;
    high.playerlist.resize(2);
    push(PktType::SC_WanFaSortData, high);
    EXPECT_EQ(MysteryWellDataPool::get().getHighList().size(), 2U);
    high.sorttype = 4;
    high.playerlist.resize(5);
    push(PktType::SC_WanFaSortData, high);
    EXPECT_EQ(MysteryWellDataPool::get().getHighList().size(), 2U);

    // The pub's normal ranking derives its high one from scores above 1350 until the server's arrives.
    pkt::SC_GetSortData normal;
    normal.index = 10;
    normal.sortlist.resize(3);
    normal.sortlist[0].value = 1400;
    normal.sortlist[1].value = 1350;
    normal.sortlist[2].value = 90;
    // Index 10 leads to the pub. Of the scores 1400, 1350 and 90 only the first enters the high
    // list, since 1350 itself is not above the threshold.
    receiveMysteryRankInfo(normal);
    EXPECT_EQ(PubDataPool::get().getNormalList().size(), 3U);
    EXPECT_EQ(PubDataPool::get().getHighList().size(), 1U);
}

TEST_F(MysteryHubTest, AClaimShowsTheRewardsOnlyWhenTheFreshInfoHasTheFlagDropped) {
    pkt::SC_GetPubInfo info = pubInfo(-500, 3000);
    info.NormalSortNo = 1;
    info.GetEnc = 1;
    push(PktType::SC_GetPubInfo, info);
    // The type tells getRewardEvent which game to claim for, so it has to be set first; SMJG goes
    // out as wftype 3.
    MysteryDataPool::get().setGetType(g_qzmztype::SMJG);
    MysteryDataPool::get().getRewardEvent();
    const auto claim = client_->lastSent<pkt::CS_VTMZ_GetEnc>(PktType::CS_VTMZ_GetEnc);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->wftype, 3);

    // Refused: the reply carries nothing, the fresh info keeps the flag, no popup.
    const std::size_t infos = client_->sentCount(PktType::CS_GetPubInfo);
    // An empty reply cannot tell a grant from a refusal, so it only leads to a new info request,
    // and the flag in that info decides.
    push(PktType::SC_VTMZ_GetEnc, pkt::SC_VTMZ_GetEnc{});
    EXPECT_EQ(client_->sentCount(PktType::CS_GetPubInfo), infos + 1);
    push(PktType::SC_GetPubInfo, info);
    EXPECT_FALSE(takePopup());
    EXPECT_FALSE(MysteryDataPool::get().claimAwaitingInfo());

    // Granted: the flag dropped, row 1's three normal rewards of the pub.
    push(PktType::SC_VTMZ_GetEnc, pkt::SC_VTMZ_GetEnc{});
    // No second claim was sent: the flag was still 1 after the refusal, so this reply could start
    // the same wait, which now ends with the flag at 0.
    info.GetEnc = 0;
    push(PktType::SC_GetPubInfo, info);
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->size(), 3U);

    // A second reply once claimed asks nothing and shows nothing.
    const std::size_t after = client_->sentCount(PktType::CS_GetPubInfo);
    push(PktType::SC_VTMZ_GetEnc, pkt::SC_VTMZ_GetEnc{});
    EXPECT_EQ(client_->sentCount(PktType::CS_GetPubInfo), after);
    EXPECT_FALSE(takePopup());
}

TEST_F(MysteryHubTest, CountdownsStandStillAfterTheExitAndAnotherAccountEmptiesThePools) {
    push(PktType::SC_GetPubInfo, pubInfo(100, 200));
    client_->runFor(5);
    EXPECT_EQ(PubDataPool::get().getEndtime(), 95);
    client_->enterLoginScene();
    client_->step();
    client_->runFor(10);
    EXPECT_EQ(PubDataPool::get().getEndtime(), 95) << "kept over the exit, standing still";
    client_->connectGameServer();
    client_->enterMainScene();
    EventManager::sendEvent(EVT::ENTER_MAIN);
    // Counting goes on once the main scene is entered again: 5 s take 95 to 90, and the 10 s spent
    // outside are not made up for.
    client_->runFor(5);
    EXPECT_EQ(PubDataPool::get().getEndtime(), 90);
    MainSceneExit::accountChanged();
    // Unlike the exit, an account change drops the record, and an empty pool gives 0 as its
    // countdown.
    EXPECT_FALSE(PubDataPool::get().getInfoData());
    EXPECT_EQ(PubDataPool::get().getEndtime(), 0);
}

TEST_F(MysteryHubTest, TheRankingWindowShowsThePlayerAndTheLowestListedScore) {
    // A full ranking has 100 entries. Index 4 is place 5, and the last entry holds the lowest
    // listed score.
    std::vector<pkt::KFSortPlayerData> high(100);
    high[4].playerId = "role-me";
    high.back().value = 30000;
    PubDataPool::get().setHighList(high);
    client_->open(eUI::UI_MysterRank, MysteryRankUI::Args{g_qzmztype::SMJG});
    client_->step();
    auto rank = client_->window<MysteryRankUI>(eUI::UI_MysterRank);
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->tab(), 1);
    rank->checkBoxEvent(3);
    EXPECT_EQ(client_->text("//Text_myRank"), "5");
    EXPECT_EQ(client_->text("//Text_tip_txt"), "上榜最低积分：30000");
    // 99 entries: the pub's high threshold instead.
    high.pop_back();
    PubDataPool::get().setHighList(high);
    // The window is already open, so choosing a tab again is what redraws its texts from the new
    // list. Tab 2 is the normal ranking and tab 3 the high one.
    rank->checkBoxEvent(2);
    EXPECT_EQ(client_->text("//Text_myRank"), "未上榜") << "an empty normal list";
    EXPECT_EQ(client_->text("//Text_scoreStr"), "0");
    rank->checkBoxEvent(3);
    EXPECT_EQ(client_->text("//Text_tip_txt"), "上榜最低积分：1350");
}

}  // namespace
}  // namespace mysterytest
